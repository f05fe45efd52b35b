#include "albero_inventato.h"

#include "core/parlato.h"
#include "core/statistiche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Buttons may overlap by a sliver, as drawn; never by half of one.
bool coperto(const Twips& a, const Twips& b) {
    const int x = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int y = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return x > 0 && y * 2 >= std::min(a.height, b.height);
}

// One row holds a question: a pupil hears it asked, and can press each of its
// buttons, all in the answer column and none hidden under another.
TEST(Albero, EveryQuestionIsAskedAndItsButtonsStandApartInTheAnswerColumn) {
    const int sinistra = variabile.posto.left;
    const int destra = variabile.posto.left + variabile.posto.width;
    const int fondo = invariabile.posto.top + invariabile.posto.height;
    for (const DescrizioneDomanda& d : tutteLeDomande()) {
        const std::string_view detta = d.detta;
        ASSERT_FALSE(detta.empty()) << d.nome;
        EXPECT_EQ(detta.back(), '?') << d.nome;
        for (std::size_t i = 0; i < d.bottoni.size(); ++i) {
            const Twips& p = d.bottoni[i].posto;
            EXPECT_GT(p.width, 0) << d.nome << " " << i + 1;
            EXPECT_GT(p.height, 0) << d.nome << " " << i + 1;
            EXPECT_GE(p.left, sinistra) << d.nome << " " << i + 1;
            EXPECT_LE(p.left + p.width, destra) << d.nome << " " << i + 1;
            EXPECT_LE(p.top + p.height, fondo) << d.nome << " " << i + 1;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(coperto(p, d.bottoni[j].posto))
                    << d.nome << " " << j + 1 << " and " << i + 1;
        }
    }
    EXPECT_EQ(Parlato::primaDomanda, primaDomandaDetta);
}

// A question added to the table in one place: the walk reaches it, and the
// voice asks it; the drill's own tree is untouched.
TEST(Albero, AQuestionAddedInItsRowIsWalkedAndAsked) {
    const AlberoInventato t;
    const Domanda caso = AlberoInventato::caso;
    const Passo dopoGenere = passoDopo(t.albero(), Domanda::genere, 2);
    EXPECT_EQ(dopoGenere.tipo, Passo::domanda);
    EXPECT_EQ(dopoGenere.prossima, caso);
    const Passo dopoDiretto = passoDopo(t.albero(), caso, 1);
    EXPECT_EQ(dopoDiretto.tipo, Passo::domanda);
    EXPECT_EQ(dopoDiretto.prossima, Domanda::numero);
    EXPECT_EQ(passoDopo(t.albero(), caso, 2).tipo, Passo::fine);
    EXPECT_EQ(Parlato::domanda(t.albero(), caso), "In che caso è?");

    // A word whose key is known: the walk reads the new question's column.
    Chiave k{};
    k[8] = 2;
    EXPECT_EQ(risposta(t.albero(), k, caso), 2);
    EXPECT_EQ(passoDopo(t.albero(), Domanda::numerale, 1, k, Uso::file).prossima, Domanda::genere);

    EXPECT_EQ(passoDopo(Domanda::genere, 2).prossima, Domanda::numero);
    EXPECT_EQ(tutteLeDomande().size(), static_cast<std::size_t>(numDomande));
}

// The grade a series is told: the standings' name, said, not shouted; nothing
// for what is not a grade.
TEST(Albero, TheGradeSaidIsTheStandingsName) {
    const std::pair<int, std::string> casi[] = {
        {1, "Risultato della serie: occorre esercitarsi."},
        {2, "Risultato della serie: sufficiente."},
        {3, "Risultato della serie: buono."},
        {4, "Risultato della serie: distinto."},
        {5, "Risultato della serie: ottimo."},
        {0, ""},
        {6, ""},
        {261, ""},
        {-1, ""},
    };
    for (const auto& [livello, detto] : casi)
        EXPECT_EQ(Parlato::livello(livello), detto) << livello;
}

} // namespace
