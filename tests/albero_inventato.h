#pragma once

#include "core/albero.h"

#include <vector>

// A made-up tree: the drill's, with one question more ("Caso") between the
// gender and the number. It is added in its row and nowhere else.
struct AlberoInventato {
    static constexpr auto caso = static_cast<Domanda>(numDomande);
    static constexpr Twips primo{5160, 480, 2100, 765}, secondo{5160, 1200, 2100, 765};

    AlberoInventato() : righe(tutteLeDomande().begin(), tutteLeDomande().end()) {
        righe[static_cast<std::size_t>(Domanda::genere)].bottoni = genere;
        righe.push_back({"Caso", 9, casi, "In che caso è?"});
    }
    Albero albero() const { return righe; }

    static constexpr Bottone casi[] = {
        {"Diretto", "diretto", {10, 20, 30}, {Seguito::apre, Domanda::numero}, primo},
        {"Obliquo", "obliquo", {40, 50, 60}, {}, secondo},
    };
    static constexpr Bottone genere[] = {
        {"Maschile", "Maschile", {0, 255, 255}, {Seguito::apre, caso}, primo},
        {"Femminile", "Femminile", {255, 192, 192}, {Seguito::apre, caso}, secondo},
    };
    std::vector<DescrizioneDomanda> righe;
};
