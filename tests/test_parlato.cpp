/*
 * Checks how Parlato turns grades, questions, button captions, sentence cells and ordinal signs
 * into text meant to be read aloud. The caption test walks every button of every question from
 * domanda, and the sentence test runs over the whole built-in bank from frasiIncorporate,
 * comparing with testoFrase. The tests share no state and can run in any order.
 */
#include "core/formato.h"
#include "core/incorporate.h"
#include "core/parlato.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Celle = std::vector<std::string>;

// Grades 1 to 5 map to the five words in this order; any other value, such as 0 or 6, gives an
// empty string.
TEST(Parlato, EveryGradeAndEveryQuestionInAPupilsWords) {
    const char* livelli[] = {"occorre esercitarsi", "sufficiente", "buono", "distinto", "ottimo"};
    for (int l = 1; l <= 5; ++l)
        EXPECT_EQ(Parlato::livello(l),
                  std::string("Risultato della serie: ") + livelli[l - 1] + ".");
    EXPECT_EQ(Parlato::livello(0), "");
    EXPECT_EQ(Parlato::livello(6), ""); // the standings only: nothing was graded

    const std::pair<Domanda, std::string_view> domande[] = {
        {Domanda::parte, "Che parte del discorso è?"},
        {Domanda::tipo, "Che tipo di aggettivo è?"},
        {Domanda::grado, "Di che grado è?"},
        {Domanda::comparativo, "Che tipo di comparativo è?"},
        {Domanda::superlativo, "Che superlativo è?"},
        {Domanda::determinativo, "Che tipo di aggettivo determinativo è?"},
        {Domanda::numerale, "Che tipo di numerale è?"},
        {Domanda::persona, "Di che persona è?"},
        {Domanda::genere, "È maschile o femminile?"},
        {Domanda::numero, "È singolare o plurale?"},
    };
    // Ties the table to numDomande, so adding a question to the enum stops the build until its
    // spoken sentence is listed here.
    static_assert(std::size(domande) == numDomande);
    for (const auto& [d, testo] : domande) EXPECT_EQ(Parlato::domanda(d), testo);
    EXPECT_EQ(Parlato::primaDomanda, "È una parte variabile o invariabile del discorso?");

    // Every caption of the tree said without capitals only, abbreviations or signs.
    for (int q = 0; q < numDomande; ++q)
        for (const Bottone& b : domanda(static_cast<Domanda>(q)).bottoni) {
            const std::string detta = Parlato::didascalia(b.didascalia);
            // The set is searched byte by byte, so any byte of the UTF-8 forms of ° and ª counts,
            // as well as a plain period.
            EXPECT_EQ(detta.find_first_of(".°ª"), std::string::npos) << detta;
        }
    // Runs of spaces shrink to one, an all-capital caption is lowered, "avv." is written out and
    // "1ª" or "3ª" become ordinal words.
    EXPECT_EQ(Parlato::didascalia("PARTE  INVARIABILE"), "parte invariabile");
    EXPECT_EQ(Parlato::didascalia("Avverbio  e locuzione avv."), "Avverbio e locuzione avverbiale");
    EXPECT_EQ(Parlato::didascalia("1ª persona"), "prima persona");
    EXPECT_EQ(Parlato::didascalia("3ª persona"), "terza persona");
}

TEST(Parlato, ElisionsAndEncliticsJoinedAsTheSentenceLine) {
    // Trailing spaces are trimmed. A cell ending in an apostrophe after a consonant, as "L'" or
    // "dell'", joins the next cell with no space, and blank cells in between are dropped.
    EXPECT_EQ(Parlato::frase(Celle{"L'   ", "albergo ", "ha ", "un'", "ottima  ", "posizione;  "}),
              "L'albergo ha un'ottima posizione;");
    EXPECT_EQ(Parlato::frase(Celle{"quello ", "dell'    ", "automobile  ", "", "   "}),
              "quello dell'automobile");
    // A trailing hyphen is removed and the two pieces are joined, so "comperar-" with "mi" gives
    // "comperarmi".
    EXPECT_EQ(Parlato::frase(Celle{"vorrei ", "comperar-   ", "mi   ", "una"}),
              "vorrei comperarmi una");
    // After a vowel the apostrophe is a truncation or an accent: a space follows.
    EXPECT_EQ(Parlato::frase(Celle{"un ", "po' ", "di ", "E'", "la"}), "un po' di E' la");
    EXPECT_EQ(Parlato::frase(Celle{"l\u2019", "albero"}), "l\u2019albero");

    // Every built-in sentence is said as its sentence line is written.
    int conApostrofo = 0;
    for (const Frase& f : frasiIncorporate()) {
        Celle celle;
        for (const Parola& p : f.parole) celle.push_back(p.testo);
        EXPECT_EQ(Parlato::frase(celle), testoFrase(f));
        for (std::size_t i = 0; i < celle.size(); ++i)
            if (Parlato::parola(celle[i]).ends_with('\'')) {
                ++conApostrofo;
                const std::string detta = Parlato::parolaRossa(celle, i);
                EXPECT_EQ(detta.find(' '), std::string::npos) << detta;
                EXPECT_GT(detta.size(), Parlato::parola(celle[i]).size()) << detta;
            }
    }
    // Keeps the loop above from passing vacuously on a bank with no elisions.
    EXPECT_GE(conApostrofo, 4);
}

TEST(Parlato, TheRedWordAlone) {
    const Celle celle = {"«Compra   ",    "l'",   "albero:   ", "dell'    ",   "   ",
                         "automobile.  ", "po' ", "di",         "vetrina».  ", "ultima l'"};
    // Cell 1 "l'" takes "albero" with its colon stripped. Cell 3 skips the blank cell 4 to reach
    // "automobile". Cell 6 "po'" follows a vowel and is given with the next word after a space.
    // Cell 9 is last and stays as written, and 99 is out of range, so it gives "".
    const std::pair<std::size_t, std::string_view> casi[] = {
        {0, "Compra"},          {1, "l'albero"},  {2, "albero"},
        {3, "dell'automobile"}, {6, "po' di"},    {7, "di"},
        {8, "vetrina"},         {9, "ultima l'"}, {99, ""},
    };
    for (const auto& [i, detta] : casi) EXPECT_EQ(Parlato::parolaRossa(celle, i), detta) << i;
}

TEST(Parlato, OrdinalsInWords) {
    // Only 1 to 100 followed directly by °, º or ª become words, masculine or feminine by sign; 0,
    // 101, "30°C" and bare numbers are left alone.
    const std::pair<std::string_view, std::string_view> casi[] = {
        {"il 1° maggio", "il primo maggio"},
        {"la 1ª classe", "la prima classe"},
        {"il 2º posto", "il secondo posto"},
        {"10° 11° 17ª", "decimo undicesimo diciassettesima"},
        {"20° 21° 23° 26° 28°", "ventesimo ventunesimo ventitreesimo ventiseiesimo ventottesimo"},
        {"99° 100°", "novantanovesimo centesimo"},
        // Temperatures, numbers without a sign and numbers out of reach stay as written.
        {"fa 30°C oggi", "fa 30°C oggi"},
        {"12 e 101° e 0°", "12 e 101° e 0°"},
    };
    for (const auto& [testo, detto] : casi) EXPECT_EQ(Parlato::ordinali(testo), detto);
    // frase and parola apply the same ordinal conversion; parola also trims trailing spaces and
    // punctuation.
    EXPECT_EQ(Parlato::frase(Celle{"Il  ", "1° ", "giorno"}), "Il primo giorno");
    EXPECT_EQ(Parlato::parola("3ª,  "), "terza");
}

} // namespace
