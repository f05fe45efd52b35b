#include "pupil.h"

#include "ui/registro_errori.h"

#include <gtest/gtest.h>

#include <set>

namespace {

QString conteggio(RegistroErrori& f, int i) {
    return etichetta(f, elemento("RR", i))->text();
}

TEST(FrmErrori, EmptyBeforeAnyErrorAndNamedFromTheButtons) {
    Esercizio e;
    clicca(e.b("Command8"));
    RegistroErrori& f = *registroErrori(*e.f);
    EXPECT_EQ(f.windowTitle(), "Aggettivi – errori");
    const char* nomi[] = {"Articolo",
                          "Nome",
                          "Aggettivo",
                          "Pronome",
                          "Verbo",
                          "Avverbio  e locuzione avv.",
                          "Preposizione  e locuzione prep.",
                          "Congiunzione  e locuzione cong.",
                          "Esclamazione  e locuzione escl.",
                          "PARTE VARIABILE",
                          "PARTE  INVARIABILE"};
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(etichetta(f, QStringLiteral("Lberrori") + QString::number(i))->text(),
                  nomi[i - 1]);
        EXPECT_EQ(conteggio(f, i), "");
        EXPECT_TRUE(etichetta(f, elemento("RR", i))->isVisible());
    }
    for (int i = 12; i <= 14; ++i)
        EXPECT_FALSE(etichetta(f, QStringLiteral("Lberrori") + QString::number(i))->isVisible());
    EXPECT_FALSE(etichetta(f, elemento("RR", 0))->isVisible());
}

TEST(FrmErrori, CountsSurviveProseguiAndStandingsCanBeOpened) {
    Esercizio e(0);
    e.banco.casuale.prossimaFrase(29); // starts with a preposition
    clicca(e.b("VIA"));
    clicca(e.b("Com10"));
    clicca(e.b("Com10"));
    clicca(e.b("Command8"));
    RegistroErrori* f = registroErrori(*e.f);
    EXPECT_EQ(conteggio(*f, 10), "2");
    EXPECT_EQ(conteggio(*f, 11), "");

    // "mostra classifica": standings only; PROSEGUI closes it and the series goes on.
    Livello livello = Livello::nessuno;
    e.banco.modale.risposta = [&](QDialog& d) {
        livello = e.m.livello;
        EXPECT_EQ(d.parentWidget(), f);
        d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };
    clicca(bottone(*f, "Command2"));
    EXPECT_EQ(livello, Livello::soloClassifica);
    EXPECT_EQ(e.m.nrisposte, 2);
    EXPECT_EQ(e.m.nerrori, 2);
    EXPECT_EQ(e.m.nottimo + e.m.ndistinto + e.m.nbuono + e.m.nsufficiente + e.m.noccorre, 0);
    clicca(e.b("Command8"));
    EXPECT_EQ(conteggio(*f, 10), "2");

    // CHIUDI FINESTRA discards it; the next "mostra errori" builds it again.
    QPointer<RegistroErrori> vecchia = f;
    clicca(bottone(*f, "Command1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vecchia.isNull());
    clicca(e.b("Command8"));
    ASSERT_NE(registroErrori(*e.f), nullptr);
    EXPECT_EQ(conteggio(*registroErrori(*e.f), 10), "2");
}

// A key as the platform delivers it: to the focused widget of the active window.
void tasto(Qt::Key k) {
    QCoreApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k);
}

// A pupil with the keyboard alone: the error log opened and closed, the
// standings looked at, and not one answer lost on the way.
TEST(FrmErrori, TheKeyboardAloneWithTheLogOpen) {
    Esercizio e(0);
    EXPECT_EQ(e.f->windowTitle(), "Aggettivi");
    e.f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.f.get()));
    EXPECT_EQ(QApplication::focusWidget(), e.f.get()); // no button framed before Tab
    e.banco.casuale.prossimaFrase(29);                 // its first word is invariable
    tasto(Qt::Key_Return);                             // VIA
    tasto(Qt::Key_1);                                  // PARTE VARIABILE: wrong
    ASSERT_EQ(e.m.nerrori, 1);

    tasto(Qt::Key_E);
    QPointer<RegistroErrori> log = registroErrori(*e.f);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(log));
    EXPECT_EQ(conteggio(*log, 10), "1");
    EXPECT_TRUE(e.b("Command8")->toolTip().contains(QStringLiteral("tasto E")));

    // With the log in front, digits and Enter still answer the drill.
    const int risposte = e.m.nrisposte;
    tasto(Qt::Key_2); // PARTE  INVARIABILE
    EXPECT_EQ(e.m.nrisposte, risposte + 1);
    EXPECT_EQ(e.m.nerrori, 1);
    EXPECT_EQ(traccia(e).size(), 1u);

    // Tab goes round the log's two buttons; Space presses the one with the focus.
    QPushButton* classifica = bottone(*log, "Command2");
    QPushButton* chiudi = bottone(*log, "Command1");
    std::set<QWidget*> raggiunti;
    for (int i = 0; i < 4; ++i) {
        tasto(Qt::Key_Tab);
        raggiunti.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(raggiunti, (std::set<QWidget*>{classifica, chiudi}));
    if (QApplication::focusWidget() != classifica) tasto(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), classifica);
    Livello visto = Livello::nessuno;
    e.banco.modale.risposta = [&](QDialog& d) {
        visto = e.m.livello;
        QTest::keyClick(&d, Qt::Key_Return); // PROSEGUI is the default button
    };
    tasto(Qt::Key_Space);
    EXPECT_EQ(e.banco.modale.volte, 1);
    EXPECT_EQ(visto, Livello::soloClassifica);
    EXPECT_EQ(e.m.nrisposte, risposte + 1); // the series goes on

    // E brings it up to date; Esc closes it and the keys go back to the drill.
    tasto(Qt::Key_1); // Avverbio, for a preposition
    tasto(Qt::Key_E);
    EXPECT_EQ(registroErrori(*e.f), log.data());
    EXPECT_EQ(conteggio(*log, 7), "1");
    tasto(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(log.isNull());
    EXPECT_TRUE(QTest::qWaitForWindowActive(e.f.get()));
    const int prima = e.m.nrisposte;
    tasto(Qt::Key_2); // Preposizione
    EXPECT_EQ(e.m.nrisposte, prima + 1);
    EXPECT_EQ(e.m.nparola, 2);

    // Esc in the drill closes a log left open behind it.
    tasto(Qt::Key_E);
    log = registroErrori(*e.f);
    e.f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.f.get()));
    tasto(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(log.isNull());

    // FINE: Tab along the bar, then Space.
    for (int i = 0; i < 3 && QApplication::focusWidget() != e.b("FINE"); ++i) tasto(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), e.b("FINE"));
    tasto(Qt::Key_Space);
    EXPECT_EQ(e.terminato, 1);
}

} // namespace
