/*
 * Tests for the result window. The fixture advances the fake clock and sets the error count to
 * reach a level, closes the series through Sessione (or only asks for the standings), and builds
 * FinestraRisultato. It then records the caption, the background, the record labels and the dots
 * shown in each of the five rows, and may press PROSEGUI. The tests check captions and colours per
 * level, the record rules, the ten-dot cap, and that standings-only views leave the state alone.
 */
#include "fakes.h"

#include "ui/finestra_risultato.h"
#include "ui/forme.h"

#include <gtest/gtest.h>

namespace {

struct Risultato {
    // The starting record is 200 seconds, so a level-5 series only beats it by finishing in less;
    // 200 itself stays unbeaten.
    Risultato() { m.record = 200; }
    // Shows the window for a series graded `livello` that took `secondi`;
    // returns what it showed, then closes it as `chiudi` says.
    void mostra(int livello, double secondi, bool prosegui = true) {
        // Moves the fake clock past the series start, so the series lasts exactly `secondi`.
        banco.orologio.t = m.iniziotest.reale() + secondi;
        bool record = false;
        // Levels outside 1..5 (the tests use 6) skip closing the series, so the counters, the
        // clock and the dots stay as they were.
        if (livello >= 1 && livello <= 5) {
            m.nerrori = 5 - livello; // the errors that give this level
            // The window is told about the record here; it does not compare times itself.
            record = sessione.chiudiSerie(banco.orologio.t).nuovoRecord;
        } else {
            sessione.soloClassifica();
        }
        FinestraRisultato f(sessione, banco.servizi(), nullptr, record);
        EXPECT_EQ(static_cast<int>(m.livello), livello);
        risultato = etichetta(f, "RISULTATO")->text();
        sfondo = etichetta(f, "RISULTATO")->palette().color(QPalette::Window);
        nuovoRecord = etichetta(f, "LbNuovoRecord")->text();
        tempo = etichetta(f, "LbTrecord")->text();
        // Counts the visible circles out of ten in each row; `colori` ends up holding the tenth
        // circle's colour, since the inner loop overwrites it.
        for (int r = 0; r < 5; ++r) {
            punti[r] = 0;
            for (int i = 1; i <= 10; ++i) {
                auto* c = f.findChild<Cerchio*>(elemento(righe[r], i));
                if (!c->isHidden()) ++punti[r];
                colori[r] = c->coloreAttuale();
            }
        }
        // The window is destroyed at the end of this call either way; only `prosegui` starts a new
        // series.
        if (prosegui) f.prosegui();
    }
    // Rows from best to worst, so row index = 5 - level; for example, level 3 is ShBuono at index
    // 2.
    static constexpr const char* righe[5] = {"ShOttimo", "ShDistinto", "ShBuono", "ShSufficiente",
                                             "ShOccorre"};
    StatoCorsa m;
    Sessione sessione{m};
    Banco banco;
    QString risultato, nuovoRecord, tempo;
    QColor sfondo;
    int punti[5]{};
    QColor colori[5];
};

TEST(Classificaform, LevelCaptionsColoursAndDots) {
    Risultato r;
    r.mostra(5, 150.3);
    EXPECT_EQ(r.risultato, "ottimo!!!");
    EXPECT_EQ(r.sfondo, QColor(255, 255, 0));
    EXPECT_EQ(r.punti[0], 1);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(r.punti[i], 0);
    EXPECT_EQ(r.colori[0], QColor(255, 255, 0));
    EXPECT_EQ(r.colori[4], QColor(255, 128, 128));
    r.mostra(4, 10);
    EXPECT_EQ(r.risultato, "distinto!! ");
    EXPECT_EQ(r.sfondo, QColor(0, 192, 0));
    r.mostra(2, 10);
    EXPECT_EQ(r.risultato, "sufficiente");
    r.mostra(1, 10);
    EXPECT_EQ(r.risultato, "occorre esercitarsi");
    // Levels 5, 4, 2 and 1 each added one dot; buono (index 2) got none.
    EXPECT_EQ((std::vector<int>(r.punti, r.punti + 5)), (std::vector<int>{1, 1, 0, 1, 1}));
}

TEST(Classificaform, RecordScenarios) {
    Risultato r;
    r.mostra(5, 150.3);
    EXPECT_EQ(r.nuovoRecord, "Nuovo Record!");
    // The time is shown in whole seconds: 150.3 shows as "150", and so does 149.6 later.
    EXPECT_EQ(r.tempo, "150");
    r.mostra(5, 170);
    EXPECT_EQ(r.nuovoRecord, "");
    EXPECT_EQ(r.tempo, "150");
    // A slower level-5 series still adds a second dot to ottimo.
    EXPECT_EQ(r.punti[0], 2);
    r.mostra(5, 150); // equal: no record
    EXPECT_EQ(r.nuovoRecord, "");
    r.mostra(5, 149.6);
    EXPECT_EQ(r.nuovoRecord, "Nuovo Record!");
    EXPECT_EQ(r.tempo, "150");
    for (int lv = 1; lv <= 4; ++lv) {
        r.mostra(lv, 1);
        EXPECT_EQ(r.nuovoRecord, "");
        EXPECT_EQ(r.tempo, "150");
    }
    Risultato lento;
    lento.mostra(5, 200);
    EXPECT_EQ(lento.nuovoRecord, "");
    EXPECT_EQ(lento.tempo, "200");
    lento.mostra(5, 250);
    EXPECT_EQ(lento.tempo, "200");
}

TEST(Classificaform, RowsStopAtTenDotsAndStandingsModeChangesNothing) {
    Risultato r;
    // Twelve level-3 series leave both the row and `nbuono` at ten.
    for (int i = 0; i < 12; ++i) r.mostra(3, 5);
    EXPECT_EQ(r.punti[2], 10);
    EXPECT_EQ(r.m.nbuono, 10);
    r.m.nrisposte = 7;
    r.mostra(6, 1, false);
    EXPECT_EQ(r.risultato, "RISULTATO");
    EXPECT_EQ(r.sfondo, QColor(255, 255, 128));
    EXPECT_EQ(r.punti[2], 10);
    EXPECT_EQ(r.nuovoRecord, "");
    EXPECT_EQ(r.tempo, "200");
    EXPECT_EQ(r.m.nrisposte, 7); // closed without PROSEGUI
    // PROSEGUI after a look only closes: the series under way and its clock go on.
    r.m.nerrori = 2;
    // Sets known values so the checks below can show that PROSEGUI in standings mode leaves them
    // alone.
    r.m.iniziotest = 4000;
    r.mostra(6, 1, true);
    EXPECT_EQ(r.m.nrisposte, 7);
    EXPECT_EQ(r.m.nerrori, 2);
    EXPECT_DOUBLE_EQ(r.m.iniziotest.reale(), 4000);
    EXPECT_EQ(r.m.nbuono, 10);
    EXPECT_EQ(r.m.record, 200);
}

TEST(Classificaform, ProseguiStartsTheNextSeries) {
    Risultato r;
    r.m.nrisposte = 20;
    r.m.nerrori = 3;
    r.mostra(2, 42);
    EXPECT_EQ(r.m.nrisposte, 0);
    EXPECT_EQ(r.m.nerrori, 0);
    // PROSEGUI zeroes the counters and restarts the series clock at the current fake time.
    EXPECT_DOUBLE_EQ(r.m.iniziotest.reale(), r.banco.orologio.t);
}

} // namespace
