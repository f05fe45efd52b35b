/*
 * Tests Compositore, which cuts a typed sentence into word groups, lets groups be joined, split or
 * retyped, and takes each group through a question tree whose answers fill a ten-column Chiave.
 * The tests use it as an editor would: impostaFrase or ritaglia cut the text, unisci, dividi and
 * impostaTesto reshape the groups, seleziona picks a group, then rispondiPrima followed by
 * rispondi or salta runs until completa holds. They also check that confronta and ritaglia keep
 * the answers of groups whose words survive a recut. The last test checks that every sentence in
 * the Frasi bank can be rebuilt from its key and read back unchanged through frase().
 */
#include "colonne.h"
#include "core/compositore.h"
#include "core/frasi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Collects the text of each group in order, from 0 to numeroGruppi()-1, so that a whole cut can be
// compared with one EXPECT_EQ.
std::vector<std::string> testi(const Compositore& c) {
    std::vector<std::string> v;
    for (int g = 0; g < c.numeroGruppi(); ++g) v.push_back(c.testo(g));
    return v;
}

using V = std::vector<std::string>;

TEST(Compositore, CutsAtSpacesKeepingPunctuationAndJoinsAndSplitsGroups) {
    // The input has leading, doubled and tab whitespace and a trailing newline. Each group comes
    // back as its word plus one space, while testoFrase joins the words with single spaces and
    // drops the final one.
    Compositore c;
    c.impostaFrase("  La mia  macchina\tè meno grande della tua.\n");
    EXPECT_EQ(testi(c),
              (V{"La ", "mia ", "macchina ", "è ", "meno ", "grande ", "della ", "tua. "}));
    EXPECT_EQ(c.testoFrase(), "La mia macchina è meno grande della tua.");
    // unisci(4) merges group 4 with the group after it, "meno " with "grande ", so eight groups
    // become seven.
    EXPECT_TRUE(c.unisci(4));
    EXPECT_EQ(c.testo(4), "meno grande ");
    EXPECT_EQ(c.numeroGruppi(), 7);
    EXPECT_TRUE(c.unisci(c.corrente())); // the joined group stays selected
    EXPECT_EQ(c.testo(4), "meno grande della ");
    EXPECT_FALSE(c.unisci(6)); // nothing after the last group
    // dividi(4) breaks the three-word group back into its words, restoring the original eight
    // groups while group 4 stays selected.
    EXPECT_TRUE(c.dividi(4));
    EXPECT_EQ(testi(c),
              (V{"La ", "mia ", "macchina ", "è ", "meno ", "grande ", "della ", "tua. "}));
    EXPECT_EQ(c.corrente(), 4);
    EXPECT_FALSE(c.dividi(0)); // a single word
    c.seleziona(0);
    // impostaTesto stores the text as given, here without the trailing space. A text made only of
    // spaces is refused and the old text is kept.
    EXPECT_TRUE(c.impostaTesto(7, "tua."));
    EXPECT_EQ(c.testo(7), "tua.");
    EXPECT_FALSE(c.impostaTesto(7, "   "));
    EXPECT_EQ(c.testo(7), "tua.");
    // Joining discards what the two groups had.
    c.rispondiPrima(true);
    // With group 0 selected, a first answer plus a part answer of 1 is enough for finito(0).
    // Joining it with group 1 then clears that state.
    c.rispondi(Domanda::parte, 1);
    EXPECT_TRUE(c.finito(0));
    c.unisci(0);
    EXPECT_FALSE(c.finito(0));
    EXPECT_EQ(c.testo(0), "La mia ");
}

// A typo fixed and the sentence cut again: what the teacher did on the words
// that stayed is kept.
// Punctuation typed apart goes with the word before it (or, at the start,
// the word after): no word a pupil would have to classify as "!".
TEST(Compositore, PunctuationStandingAloneJoinsItsWord) {
    // Each case pairs a typed sentence with its expected groups. "« Ciao »" shows both rules at
    // once: the opening mark attaches forward to Ciao and the closing mark attaches back to it.
    const struct {
        const char* frase;
        V gruppi;
    } casi[] = {
        {"Che bella giornata !", {"Che ", "bella ", "giornata ! "}},
        {"Che bella giornata !!! ...", {"Che ", "bella ", "giornata !!! ... "}},
        {"« Ciao » disse , felice", {"« Ciao » ", "disse , ", "felice "}},
        {"Sono 3 - 2 gatti", {"Sono ", "3 - ", "2 ", "gatti "}},
        {"perché ? È bello", {"perché ? ", "È ", "bello "}},
        {"...", {"... "}}, // nothing to join: the checker says why it cannot go
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.frase);
        Compositore c;
        c.impostaFrase(k.frase);
        EXPECT_EQ(testi(c), k.gruppi);
        // Typing again keeps the same cut.
        EXPECT_EQ(c.confronta(k.frase).gruppi, static_cast<int>(k.gruppi.size()));
    }
}

TEST(Compositore, CuttingAgainKeepsTheGroupsWhoseWordsStayed) {
    // Each case holds a new text to recut with, the groups expected after ritaglia, which of them
    // are still finished, and how many finished groups confronta reports as lost. Since
    // analizzati() must equal 4 - perse, perse counts lost finished groups.
    struct Caso {
        const char* nuova;
        V gruppi;
        std::vector<bool> finiti;
        int perse;
    };
    // In the third case, inserting "Bianco" breaks the joined "Monte Rosa " into three unfinished
    // groups, so one finished group is lost. In the last case the words are reordered, so "è" and
    // "alto." lose their answers (2 lost), while "Il " and "Monte Rosa " keep theirs.
    const Caso casi[] = {
        {"Il Monte Rosa è alto.", {"Il ", "Monte Rosa ", "è", "alto. "}, {1, 1, 1, 1}, 0},
        {"Il  Monte Rosa è altissimo.",
         {"Il ", "Monte Rosa ", "è", "altissimo. "},
         {1, 1, 1, 0},
         1},
        {"Il Monte Bianco Rosa è alto.",
         {"Il ", "Monte ", "Bianco ", "Rosa ", "è", "alto. "},
         {1, 0, 0, 0, 1, 1},
         1},
        {"Ora il Monte Rosa è alto.",
         {"Ora ", "il ", "Monte Rosa ", "è", "alto. "},
         {0, 0, 1, 1, 1},
         1},
        {"è alto. Il Monte Rosa", {"è ", "alto. ", "Il ", "Monte Rosa "}, {0, 0, 1, 1}, 2},
    };
    for (const Caso& k : casi) {
        Compositore c;
        // Base state for every case: cut the sentence, join group 1 into "Monte Rosa ", set group
        // 2 exactly to "è", then give each of the four groups a true first answer and the part
        // answers 1, 2, 5 and 2.
        c.impostaFrase("Il Monte Rosa è alto.");
        c.unisci(1);
        c.impostaTesto(2, "è"); // an exact text stays with its group
        for (int g = 0; g < 4; ++g) {
            c.seleziona(g);
            c.rispondiPrima(true);
            c.rispondi(Domanda::parte, std::array{1, 2, 5, 2}[static_cast<std::size_t>(g)]);
        }
        ASSERT_TRUE(c.completa());
        // confronta is checked before ritaglia, so the predicted loss is compared with what the
        // recut then actually keeps.
        EXPECT_EQ(c.confronta(k.nuova).perse, k.perse) << k.nuova;
        ASSERT_TRUE(c.ritaglia(k.nuova));
        EXPECT_EQ(testi(c), k.gruppi) << k.nuova;
        for (std::size_t g = 0; g < k.finiti.size(); ++g)
            EXPECT_EQ(c.finito(static_cast<int>(g)), k.finiti[g]) << k.nuova << " " << g;
        EXPECT_EQ(c.analizzati(), 4 - k.perse) << k.nuova;
    }
    // Too many groups: refused, nothing changed; joined groups count once.
    Compositore c;
    // 22 copies of "parola " make 22 groups, and adding "ultima" would make 23, which is refused.
    // After unisci(0) the first two words form one group, so the same 23 words cut into 22 groups,
    // ending with "ultima ".
    std::string lunga;
    for (int i = 0; i < 22; ++i) lunga += "parola ";
    ASSERT_TRUE(c.ritaglia(lunga));
    EXPECT_FALSE(c.ritaglia(lunga + "ultima"));
    EXPECT_EQ(c.numeroGruppi(), 22);
    c.unisci(0);
    EXPECT_TRUE(c.ritaglia(lunga + "ultima"));
    EXPECT_EQ(c.testo(21), "ultima ");
}

TEST(Compositore, TheTreeDecidesEveryQuestionAndRefusesAnswersItDoesNotAsk) {
    Compositore c;
    // Joining "meno grande" into one group makes the whole phrase a single item to classify.
    c.impostaFrase("meno grande");
    c.unisci(0);
    EXPECT_EQ(c.aperta().tipo, Compositore::Aperta::prima);
    EXPECT_FALSE(c.rispondi(Domanda::parte, 3)); // the first question comes first
    EXPECT_TRUE(c.rispondiPrima(false));
    // indietro undoes the first answer, false, so that it can be given again as true.
    EXPECT_FALSE(c.rispondi(Domanda::parte, 3)); // an adjective is not invariable
    EXPECT_TRUE(c.indietro());
    EXPECT_TRUE(c.rispondiPrima(true));
    EXPECT_EQ(c.aperta().ultimaParte, 5);
    EXPECT_TRUE(c.rispondi(Domanda::parte, 3));
    // Kind 1 then degree 2 opens the comparativo question, after which gender is asked as a plain
    // domanda rather than an optional one.
    EXPECT_FALSE(c.rispondi(Domanda::grado, 2)); // the kind comes before the degree
    EXPECT_TRUE(c.rispondi(Domanda::tipo, 1));
    EXPECT_TRUE(c.rispondi(Domanda::grado, 2));
    EXPECT_EQ(c.aperta().d, Domanda::comparativo);
    EXPECT_TRUE(c.rispondi(Domanda::comparativo, 1));
    EXPECT_EQ(c.aperta().d, Domanda::genere);
    EXPECT_EQ(c.aperta().tipo, Compositore::Aperta::domanda);
    EXPECT_FALSE(c.salta()); // a qualifying adjective's gender is not optional
    EXPECT_TRUE(c.rispondi(Domanda::genere, 2));
    EXPECT_TRUE(c.rispondi(Domanda::numero, 1));
    EXPECT_TRUE(c.completa());
    // Each answer lands in its column, and columns for questions never asked stay 0. Here part 3
    // is in column 1, kind 1 in column 2, degree 2 in column 3, comparativo 1 in column 5, gender
    // 2 in column 9 and number 1 in column 10.
    EXPECT_EQ(c.chiave(0), (Chiave{3, 1, 2, 0, 1, 0, 0, 0, 2, 1}));
    std::vector<std::string> t;
    // traccia(0) gives one labelled step per answer, starting with the first answer.
    for (const auto& v : c.traccia(0)) t.emplace_back(v.testo);
    EXPECT_EQ(t, (V{"Parte variabile", "Aggettivo", "Qualificativo", "Comparativo", "di minoranza",
                    "Femminile", "Singolare"}));
}

TEST(Compositore, NumeralsAndIndefinitesMayOrMayNotHaveAGender) {
    Compositore c;
    c.impostaFrase("due doppie ogni molte");
    // All four groups get part 3 and kind 2. The first two continue with determinativo 4 and a
    // numerale answer (1 or 3); the last two stop at determinativo 3. Each then reaches an
    // optional gender: even groups skip it, odd groups give gender 2 and then must give a number.
    for (int g = 0; g < 4; ++g) {
        c.rispondiPrima(true);
        c.rispondi(Domanda::parte, 3);
        c.rispondi(Domanda::tipo, 2);
        if (g < 2) {
            c.rispondi(Domanda::determinativo, 4);
            c.rispondi(Domanda::numerale, g == 0 ? 1 : 3);
        } else {
            c.rispondi(Domanda::determinativo, 3);
        }
        EXPECT_EQ(c.aperta().tipo, Compositore::Aperta::facoltativa) << g;
        if (g % 2 == 0) {
            EXPECT_TRUE(c.salta());
        } else {
            EXPECT_TRUE(c.rispondi(Domanda::genere, 2));
            EXPECT_FALSE(c.salta()); // once a gender is given, the number is due
            EXPECT_TRUE(c.rispondi(Domanda::numero, 2));
        }
    }
    EXPECT_TRUE(c.completa());
    // A skipped gender leaves columns 9 and 10 at 0. Group 1 shows its numerale answer 3 in column
    // 8 and 2, 2 at the end.
    EXPECT_EQ(c.chiave(0), (Chiave{3, 2, 0, 4, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(c.chiave(1), (Chiave{3, 2, 0, 4, 0, 0, 0, 3, 2, 2}));
    EXPECT_EQ(c.chiave(2), (Chiave{3, 2, 0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.chiave(3), (Chiave{3, 2, 0, 3, 0, 0, 0, 0, 2, 2}));
}

TEST(Compositore, StepsBackAcrossGroupsAndReopensAnyGroup) {
    Compositore c;
    c.impostaFrase("Il cane");
    EXPECT_FALSE(c.indietro()); // nothing yet
    c.rispondiPrima(true);
    // Finishing group 0 moves the selection to group 1, and indietro from there steps back into
    // group 0's last question.
    c.rispondi(Domanda::parte, 1);
    EXPECT_EQ(c.corrente(), 1);
    EXPECT_TRUE(c.indietro()); // back into the article
    EXPECT_EQ(c.corrente(), 0);
    EXPECT_EQ(c.aperta().d, Domanda::parte);
    c.rispondi(Domanda::parte, 1);
    c.rispondiPrima(true);
    c.rispondi(Domanda::parte, 2);
    EXPECT_TRUE(c.completa());
    // riapri reopens only group 0. completa turns false, group 0 is selected and waits for its
    // first answer, and group 1 stays finished.
    c.riapri(0);
    EXPECT_FALSE(c.completa());
    EXPECT_EQ(c.corrente(), 0);
    EXPECT_EQ(c.aperta().tipo, Compositore::Aperta::prima);
    EXPECT_TRUE(c.finito(1));
    // Finishing the last group goes back to an earlier one still to classify.
    c.impostaFrase("Il cane");
    // Finishing group 1 does not leave the selection at the end: it moves back to group 0, which
    // is still open.
    c.seleziona(1);
    c.rispondiPrima(true);
    c.rispondi(Domanda::parte, 2);
    EXPECT_EQ(c.corrente(), 0);
}

// Every built-in sentence can be written again from its key: the groups by
// joining words, the exact spacing where it differs from one space, then the
// answers the key gives.
TEST(Compositore, EveryBuiltInSentenceCanBeWrittenAgain) {
    Frasi banca;
    banca.riempi();
    for (int s = 0; s < banca.numeroFrasi(); ++s) {
        std::vector<Parola> celle;
        std::string detta;
        // Words are read from index 1 while their part column is nonzero, up to maxParole. Key
        // columns 1 to 10 of the bank go into chiave[0] to chiave[9].
        for (int w = 1; w < Frasi::maxParole && banca.chiave(Domanda::parte, s, w) != 0; ++w) {
            celle.push_back({banca.testo(s, w), {}});
            for (int k = 1; k <= 10; ++k)
                celle.back().chiave[static_cast<std::size_t>(k - 1)] =
                    static_cast<std::int8_t>(banca.chiave(k, s, w));
            // detta joins the bank words with single spaces, so a bank word containing spaces may
            // be cut into several groups.
            detta += banca.testo(s, w) + ' ';
        }
        Compositore c;
        c.impostaFrase(detta);
        for (std::size_t g = 0; g < celle.size(); ++g) {
            // Cutting the word on its own tells how many groups it makes. Joining group g that
            // many minus one times makes it one group again, and impostaTesto restores exact
            // spacing where the text still differs.
            Compositore solo;
            solo.impostaFrase(celle[g].testo);
            for (int k = 1; k < solo.numeroGruppi(); ++k) c.unisci(static_cast<int>(g));
            if (c.testo(static_cast<int>(g)) != celle[g].testo)
                c.impostaTesto(static_cast<int>(g), celle[g].testo);
        }
        ASSERT_EQ(c.numeroGruppi(), static_cast<int>(celle.size())) << s;
        c.seleziona(0);
        for (const Parola& p : celle) {
            const Chiave& k = p.chiave;
            // The first answer is true for part values below 6, as the window tests also assume
            // when they choose Com11 or Com10.
            c.rispondiPrima(k[0] < 6);
            // Each step answers whatever aperta asks, taking the value from the key column that
            // colonnaDi maps the question to. An optional question with 0 in the key is skipped.
            // The loop stops when the selection reaches a group waiting for its first answer, when
            // everything is complete, or after 12 steps.
            for (int passi = 0;
                 passi < 12 && c.aperta(c.corrente()).tipo != Compositore::Aperta::prima &&
                 !c.completa();
                 ++passi) {
                const auto a = c.aperta();
                const int risposta = k[static_cast<std::size_t>(colonnaDi(a.d) - 1)];
                if (a.tipo == Compositore::Aperta::facoltativa && risposta == 0)
                    ASSERT_TRUE(c.salta());
                else
                    ASSERT_TRUE(c.rispondi(a.d, risposta)) << s << " " << p.testo;
            }
        }
        ASSERT_TRUE(c.completa()) << s;
        // frase() must give back exactly the texts and keys taken from the bank, group by group.
        const Frase f = c.frase();
        ASSERT_EQ(f.parole.size(), celle.size());
        for (std::size_t g = 0; g < celle.size(); ++g) {
            EXPECT_EQ(f.parole[g].testo, celle[g].testo) << s;
            EXPECT_EQ(f.parole[g].chiave, celle[g].chiave) << s << " " << celle[g].testo;
        }
    }
}

} // namespace
