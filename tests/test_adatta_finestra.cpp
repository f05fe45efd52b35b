#include "albero_inventato.h"
#include "fakes.h"

#include "ui/adatta_finestra.h"
#include "ui/finestra_iniziale.h"
#include "ui/geometria.h"
#include "ui/pannello.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct Finestra {
    Finestra() {
        w.resize(400, 300);
        a = new QPushButton(QStringLiteral("a"), &w);
        a->setGeometry(10, 20, 100, 40);
        QFont f = a->font();
        f.setPointSizeF(12);
        a->setFont(f);
        b = new QLabel(QStringLiteral("b"), &w);
        b->setGeometry(200, 150, 50, 30);
        f.setPointSizeF(9);
        b->setFont(f);
        r.impostaFinestra(&w);
        r.registra(a);
        r.registra(b);
        r.registra(a); // twice: the same as once
    }
    void ridimensiona(int larghezza, int altezza) {
        w.resize(larghezza, altezza);
        r.ridimensiona();
    }
    QWidget w;
    QPushButton* a;
    QLabel* b;
    AdattaFinestra r;
};

TEST(AdattaFinestra, ScalesFromTheRecordedDesignWithoutDrift) {
    Finestra f;
    f.ridimensiona(1000, 1000); // before recording: nothing happens
    EXPECT_EQ(f.a->geometry(), QRect(10, 20, 100, 40));
    f.ridimensiona(400, 300);
    f.r.adattaschermo();
    ASSERT_EQ(f.r.controlli().size(), 2u);
    EXPECT_EQ(f.r.controlli()[0].disegno, QRect(10, 20, 100, 40));

    f.ridimensiona(800, 600);
    EXPECT_EQ(f.a->geometry(), QRect(20, 40, 200, 80));
    EXPECT_EQ(f.b->geometry(), QRect(400, 300, 100, 60));
    EXPECT_DOUBLE_EQ(f.a->font().pointSizeF(), 24);
    EXPECT_DOUBLE_EQ(f.b->font().pointSizeF(), 18);

    f.ridimensiona(800, 300); // wider only: positions and widths stretch
    EXPECT_EQ(f.a->geometry(), QRect(20, 20, 200, 40));
    EXPECT_DOUBLE_EQ(f.a->font().pointSizeF(), 12);

    for (int i = 0; i < 50; ++i) f.ridimensiona(401 + 7 * i, 301 + 3 * i);
    f.ridimensiona(400, 300);
    EXPECT_EQ(f.a->geometry(), QRect(10, 20, 100, 40));
    EXPECT_EQ(f.b->geometry(), QRect(200, 150, 50, 30));
    EXPECT_DOUBLE_EQ(f.b->font().pointSizeF(), 9);
}

// A label that sizes itself to its text (a word of the sentence) is widened to
// its text when the font grows faster than the width; other controls are not.
TEST(AdattaFinestra, SelfSizingLabelsAreNeverCutShort) {
    Finestra f;
    f.b->setText(QStringLiteral("dovranno essere rinnovati."));
    f.b->setProperty("autosize", true);
    f.r.adattaschermo();
    f.ridimensiona(400, 900); // the font triples, the width stays
    EXPECT_GE(f.b->width(), f.b->sizeHint().width());
    EXPECT_GT(f.b->width(), 50);
    f.a->setText(QStringLiteral("dovranno essere rinnovati."));
    f.ridimensiona(400, 901);
    EXPECT_EQ(f.a->width(), 100);
}

TEST(AdattaFinestra, AMinimizedWindowIsLeftAlone) {
    Finestra f;
    f.r.adattaschermo();
    f.ridimensiona(400, 300);
    f.w.setWindowState(Qt::WindowMinimized);
    f.ridimensiona(40, 30);
    EXPECT_EQ(f.a->geometry(), QRect(10, 20, 100, 40));
}

// Controls drawn flush stay flush at any size: edges are rounded, not sizes.
TEST(AdattaFinestra, FlushControlsStayFlush) {
    QWidget w;
    w.resize(100, 50);
    QLabel* pezzi[3];
    for (int i = 0; i < 3; ++i) {
        pezzi[i] = new QLabel(&w);
        pezzi[i]->setGeometry(33 * i, 5 * i, 33, 5);
    }
    AdattaFinestra r;
    r.impostaFinestra(&w);
    for (QLabel* l : pezzi) r.registra(l);
    r.adattaschermo();
    for (int larghezza = 101; larghezza < 400; larghezza += 7) {
        w.resize(larghezza, larghezza / 2 + 3);
        r.ridimensiona();
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(pezzi[i - 1]->geometry().right() + 1, pezzi[i]->geometry().left())
                << larghezza;
            EXPECT_EQ(pezzi[i - 1]->geometry().bottom() + 1, pezzi[i]->geometry().top())
                << larghezza;
        }
    }
}

// Every named control of a window follows it: none keeps its place when the
// window doubles. Texts that size themselves may grow, never shrink.
void raddoppiaTutto(QWidget& finestra, const std::string& quale) {
    std::vector<std::pair<QWidget*, QRect>> prima;
    for (QWidget* c : finestra.findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && c->window() == &finestra)
            prima.emplace_back(c, c->geometry());
    ASSERT_GT(prima.size(), 10u) << quale;
    finestra.resize(finestra.size() * 2);
    for (const auto& [c, g] : prima) {
        const QRect ora = c->geometry();
        const std::string n = quale + " " + c->objectName().toStdString();
        const bool suTesto =
            c->property("autosize").toBool() || c->property("altezzaAlTesto").toBool();
        EXPECT_NEAR(ora.left(), 2 * g.left(), 2) << n;
        if (suTesto) {
            EXPECT_GE(ora.width(), 2 * g.width() - 2) << n;
        } else {
            EXPECT_NEAR(ora.top(), 2 * g.top(), 2) << n;
            EXPECT_NEAR(ora.width(), 2 * g.width(), 2) << n;
            EXPECT_NEAR(ora.height(), 2 * g.height(), 2) << n;
        }
    }
}

TEST(AdattaFinestra, EveryNamedControlFollowsItsWindow) {
    Esercizio e(0, 1, {}, true, true); // the voice's button, and high legibility
    e.f->resize(825, 596);
    raddoppiaTutto(*e.f, "exercise window");

    StatoCorsa m;
    Banco banco;
    FinestraIniziale iniziale(m, banco.servizi(), [] {});
    iniziale.show();
    iniziale.resize(800, 581);
    // The teacher's notice comes later than the rest, and follows it the same.
    iniziale.mostraFrasi({QStringLiteral("30 frasi incluse"), 1, {QStringLiteral("a.txt: 3")}});
    ASSERT_NE(iniziale.findChild<QWidget*>(QStringLiteral("AvvisoFrasi")), nullptr);
    raddoppiaTutto(iniziale, "start window");
}

// A question added to the tree's table in one place: the panel makes its
// buttons, at their places and in their colours, the digit keys reach them,
// the panel's reset hides them and the window's scaling carries them.
TEST(PannelloDomande, AQuestionAddedToTheTableAppearsInThePanelAndTheScaling) {
    const AlberoInventato t;
    const Domanda caso = AlberoInventato::caso;
    QWidget w;
    w.resize(825, 596);
    PannelloDomande p(&w, t.albero());
    std::vector<std::pair<Domanda, int>> premuti;
    p.costruisciBottoni([&](Domanda d, int i) { premuti.emplace_back(d, i); });
    p.costruisciTraccia();

    auto* obliquo = w.findChild<QPushButton*>(QStringLiteral("Caso(2)"));
    ASSERT_NE(obliquo, nullptr);
    EXPECT_EQ(p.bottone(caso, 2), obliquo);
    EXPECT_EQ(obliquo->text(), "Obliquo");
    EXPECT_EQ(obliquo->geometry(), pixel(AlberoInventato::secondo));
    EXPECT_EQ(obliquo->palette().color(QPalette::Button), QColor(40, 50, 60));
    EXPECT_TRUE(obliquo->isHidden());

    p.Com10->hide();
    p.Com11->hide();
    p.mostra(caso, true);
    EXPECT_EQ(p.perTasto(2), obliquo);
    p.perTasto(1)->click();
    obliquo->click();
    EXPECT_EQ(premuti, (std::vector<std::pair<Domanda, int>>{{caso, 1}, {caso, 2}}));
    p.azzera();
    EXPECT_TRUE(obliquo->isHidden());
    EXPECT_TRUE(p.bottone(caso, 1)->isHidden());

    AdattaFinestra r;
    r.impostaFinestra(&w);
    r.registraTutti();
    r.adattaschermo();
    w.resize(r.disegno() * 2);
    r.ridimensiona();
    const QRect g = pixel(AlberoInventato::secondo);
    EXPECT_EQ(obliquo->geometry(), QRect(2 * g.x(), 2 * g.y(), 2 * g.width(), 2 * g.height()));
}

} // namespace
