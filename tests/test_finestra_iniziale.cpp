#include "fakes.h"

#include "qt/servizi_qt.h"
#include "ui/finestra_iniziale.h"
#include "ui/leggibile.h"

#include <QCheckBox>
#include <QLabel>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Avvio {
    Avvio() {
        f = new FinestraIniziale(m, banco.servizi(), [this] { ++aperture; });
        f->show();
    }
    ~Avvio() { delete f.data(); }
    StatoCorsa m;
    Banco banco;
    QPointer<FinestraIniziale> f;
    int aperture = 0;
};

TEST(FinestraIniziale, FourWaysOutEachOpeningTheExerciseOnce) {
    {
        Avvio a;
        EXPECT_EQ(a.banco.lettore.suonati, std::vector<std::string>{"conga"});
        QTest::mouseClick(bottone(*a.f, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(a.m.modo == Modo::ogniParola);
        EXPECT_TRUE(a.m.modo.has_value());
        EXPECT_EQ(a.aperture, 1);
        EXPECT_FALSE(a.f->isVisible());
        a.f->apriPerTempo(); // a late tick opens nothing more
        a.f->apriConClic();
        EXPECT_EQ(a.aperture, 1);
    }
    {
        Avvio a;
        QTest::mouseClick(bottone(*a.f, "Command2"), Qt::LeftButton);
        EXPECT_TRUE(a.m.modo == Modo::soloAggettivi);
        EXPECT_EQ(a.aperture, 1);
    }
    {
        Avvio a;
        QTest::mouseClick(a.f.data(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(a.m.modo.has_value());
        EXPECT_EQ(a.aperture, 1);
    }
    {
        Avvio a;
        auto* timer = a.f->findChild<QTimer*>(QStringLiteral("Timer1"));
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 10000);
        a.f->apriPerTempo();
        EXPECT_FALSE(a.m.modo.has_value());
        EXPECT_EQ(a.aperture, 1);
        EXPECT_FALSE(timer->isActive());
    }
}

TEST(FinestraIniziale, TheTwoChoices) {
    Avvio a;
    EXPECT_EQ(bottone(*a.f, "Command1")->text(), "analisi completa");
    EXPECT_EQ(bottone(*a.f, "Command2")->text(), "solo aggettivi");
}

// The two toggles answer the keyboard; the voice's absence is said once.
TEST(FinestraIniziale, TogglesByKeyboardAndTheMissingVoiceSaidOnce) {
    Avvio a;
    a.f->impostaOpzioni(false, true);
    std::vector<std::pair<bool, bool>> scelte;
    a.f->opzioniCambiate = [&](bool v, bool l) { scelte.emplace_back(v, l); };
    auto* voce = a.f->findChild<QCheckBox*>(QStringLiteral("Voce"));
    auto* leggibile = a.f->findChild<QCheckBox*>(QStringLiteral("Leggibile"));
    ASSERT_TRUE(voce && leggibile);
    EXPECT_FALSE(voce->isChecked());
    EXPECT_TRUE(leggibile->isChecked());
    QTest::keyClick(voce, Qt::Key_Space);
    QTest::keyClick(leggibile, Qt::Key_Space);
    for (QCheckBox* c : {voce, leggibile}) EXPECT_TRUE(c->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(scelte, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}}));
    EXPECT_EQ(a.aperture, 0); // a toggle does not start the drill

    // A voice whose module is missing reports it once, and says nothing.
    VoceQt muta({QStringLiteral("/nonexistent/libaggettivi_voce.so")});
    int volte = 0;
    muta.quandoGuasta = [&](const QString& perche) {
        ++volte;
        a.f->voceNonDisponibile(perche);
    };
    muta.leggi({"Questo"});
    muta.carica();
    muta.carica();
    muta.leggi({"Questo"});
    EXPECT_EQ(volte, 1);
    EXPECT_TRUE(muta.guasta());
    auto* avviso = a.f->findChild<QLabel*>(QStringLiteral("AvvisoVoce"));
    ASSERT_TRUE(avviso && avviso->isVisible());
    const QString detto = avviso->text();
    a.f->voceNonDisponibile(QStringLiteral("altro"));
    EXPECT_EQ(avviso->text(), detto);
    EXPECT_TRUE(detto.startsWith(QStringLiteral("La voce non è disponibile")))
        << detto.toStdString();
    // What to do is shown, not only in a tooltip.
    EXPECT_TRUE(detto.contains(QStringLiteral("\nManca il modulo della voce")) &&
                detto.contains(QStringLiteral("reinstalla il programma")))
        << detto.toStdString();
}

// How thick the line along a button's left edge is, just inside its border:
// the pixels that stand out (3:1) against the button's colour.
int cornice(QPushButton* b) {
    const QImage img = b->grab().toImage();
    const QColor fondo = b->palette().color(QPalette::Button);
    int n = 0;
    for (int x = 1; x < img.width() / 4; ++x) {
        const bool spicca = leggibile::contrasto(img.pixelColor(x, img.height() / 2), fondo) >= 3;
        if (spicca)
            ++n;
        else if (n > 0)
            break;
    }
    return n;
}

// The button a key would press wears a frame a pupil sees: the start
// window's two big buttons, and the exercise window's FINE in both looks.
TEST(FinestraIniziale, TheFocusedButtonWearsAFrame) {
    Avvio a;
    EXPECT_EQ(a.f->windowTitle(), "Aggettivi");
    a.f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.f.data()));
    for (const char* nome : {"Command1", "Command2"}) {
        QPushButton* b = bottone(*a.f, nome);
        b->setFocus();
        ASSERT_TRUE(b->hasFocus());
        EXPECT_GE(cornice(b), 3) << nome;
        bottone(*a.f, nome == std::string("Command1") ? "Command2" : "Command1")->setFocus();
        EXPECT_LE(cornice(b), 1) << nome;
    }
    // The two toggles: a solid frame round box and text, where the style drew
    // a dotted pixel.
    for (const char* nome : {"Voce", "Leggibile"}) {
        auto* c = a.f->findChild<QCheckBox*>(QString::fromLatin1(nome));
        bottone(*a.f, "Command1")->setFocus();
        const QImage senza = c->grab().toImage();
        c->setFocus();
        const QImage con = c->grab().toImage();
        int diversi = 0;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x) diversi += con.pixel(x, y) != senza.pixel(x, y);
        const int testo = QFontMetrics(c->font()).horizontalAdvance(c->text().remove('&'));
        EXPECT_GE(diversi, 3 * testo) << nome;
    }
    for (bool leggibile : {false, true}) {
        Esercizio e(0, 1, {}, false, leggibile);
        e.f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(e.f.get()));
        QPushButton* fine = e.b("FINE");
        EXPECT_LE(cornice(fine), 1);
        for (int i = 0; i < 3 && !fine->hasFocus(); ++i) QTest::keyClick(e.f.get(), Qt::Key_Tab);
        ASSERT_TRUE(fine->hasFocus());
        EXPECT_GE(cornice(fine), 3) << (leggibile ? "high legibility" : "plain");
    }
}

} // namespace
