/*
 * Holds the drill's decision tree as constant tables and answers, for any tree, what an answer
 * opens next and where a key keeps each answer. Each question's buttons are an array whose order
 * gives the 1-based Index, and each button's Seguito says what follows it. The domande table, laid
 * out in Domanda order, ties each question to its buttons and to its key column. passoDopo turns a
 * Seguito into a Passo, and its key-aware overload settles the optional gender by reading the key
 * through risposta, so it never returns facoltativa. The overloads without a tree all walk
 * domande.
 */
#include "core/albero.h"

#include "core/verifica.h"

#include <algorithm>

namespace {

// A default Seguito is fineParola: the word ends after this answer.
constexpr Seguito fine{};
constexpr Seguito apre(Domanda d) {
    return {Seguito::apre, d};
}
// passoDopo turns this into facoltativa; once the key is known, the gender is asked whenever the
// key holds one, in the drill as in a file.
constexpr Seguito genereOppureFine{Seguito::genereOppureFine, Domanda::genere};

// Index 1 to 5 are the variable parts and 6 to 9 the invariable ones, the split
// primaRispostaGiusta makes; only Aggettivo, Index 3 (codiceAggettivo), goes on to further
// questions.
constexpr Bottone parte[] = {
    {"Articolo", "Articolo", {255, 224, 192}, fine, {5160, 600, 2100, 645}},
    {"Nome", "Nome", {255, 192, 128}, fine, {5160, 1200, 2100, 600}},
    {"Aggettivo", "Aggettivo", {255, 255, 192}, apre(Domanda::tipo), {5160, 1800, 2100, 600}},
    {"Pronome", "Pronome", {255, 255, 128}, fine, {5160, 2400, 2100, 600}},
    {"Verbo", "Verbo", {128, 255, 128}, fine, {5160, 3000, 2100, 600}},
    {"Avverbio  e locuzione avv.",
     "Avverbio  e locuzione avv.",
     {192, 192, 0},
     fine,
     {5175, 3705, 2100, 800}},
    {"Preposizione  e locuzione prep.",
     "Preposizione  e locuzione prep.",
     {0, 255, 0},
     fine,
     {5175, 4440, 2100, 800}},
    {"Congiunzione  e locuzione cong.",
     "Congiunzione  e locuzione cong.",
     {128, 128, 255},
     fine,
     {5175, 5160, 2100, 800}},
    {"Esclamazione  e locuzione escl.",
     "Esclamazione  e locuzione escl.",
     {255, 0, 255},
     fine,
     {5175, 5880, 2100, 800}},
};
// Index 1, 2 and 3 open grado, determinativo and genere in turn, so a nominalised adjective goes
// straight to gender.
constexpr Bottone tipo[] = {
    {"Qualificativo",
     "Qualificativo",
     {192, 255, 192},
     apre(Domanda::grado),
     {5160, 600, 2100, 645}},
    {"Determinativo",
     "Determinativo",
     {255, 255, 192},
     apre(Domanda::determinativo),
     {5160, 1200, 2100, 645}},
    {"Sostantivato",
     "Sostantivato",
     {174, 140, 98},
     apre(Domanda::genere),
     {5160, 1800, 2100, 645}},
};
constexpr Bottone grado[] = {
    {"Positivo", "Positivo", {255, 224, 192}, apre(Domanda::genere), {5160, 480, 2055, 705}},
    {"Comparativo",
     "Comparativo",
     {255, 192, 128},
     apre(Domanda::comparativo),
     {5160, 1200, 2055, 705}},
    {"Superlativo",
     "Superlativo",
     {255, 128, 0},
     apre(Domanda::superlativo),
     {5160, 1920, 2055, 705}},
};
// Majority on top.
constexpr Bottone comparativo[] = {
    {"Comparativo di minoranza",
     "di minoranza",
     {224, 224, 224},
     apre(Domanda::genere),
     {5160, 1200, 2055, 690}},
    {"Comparativo di uguaglianza",
     "di uguaglianza",
     {192, 192, 192},
     apre(Domanda::genere),
     {5160, 1920, 2055, 690}},
    {"Comparativo di maggioranza",
     "di maggioranza",
     {128, 128, 128},
     apre(Domanda::genere),
     {5160, 480, 2055, 690}},
};
constexpr Bottone superlativo[] = {
    {"Superlativo assoluto",
     "Assoluto",
     {255, 0, 0},
     apre(Domanda::genere),
     {5160, 480, 2055, 720}},
    {"Sup. relativo di maggioranza",
     "Relativo di maggioranza",
     {255, 128, 128},
     apre(Domanda::genere),
     {5160, 1200, 2055, 720}},
    {"Sup. relativo di minoranza",
     "Relativo di minoranza",
     {255, 192, 192},
     apre(Domanda::genere),
     {5160, 1920, 2055, 720}},
};
constexpr Bottone determinativo[] = {
    {"Possessivo", "Possessivo", {192, 192, 0}, apre(Domanda::persona), {5160, 480, 2055, 705}},
    {"Dimostrativo",
     "Dimostrativo",
     {192, 255, 192},
     apre(Domanda::genere),
     {5160, 1200, 2055, 705}},
    // An invariable indefinite (ogni, qualche) has no gender to ask.
    {"Indefinito", "Indefinito", {224, 224, 224}, genereOppureFine, {5160, 1920, 2055, 705}},
    {"Numerale", "Numerale", {255, 255, 255}, apre(Domanda::numerale), {5160, 2640, 2055, 705}},
    {"?  Interrogativo",
     "Interrogativo",
     {255, 192, 192},
     apre(Domanda::genere),
     {5175, 3330, 2055, 585}},
    {"!  Esclamativo",
     "esclamativo",
     {255, 128, 0},
     apre(Domanda::genere),
     {5175, 3915, 2055, 585}},
};
// Numerals are not asked gender and number.
constexpr Seguito genereMaiChiesto{Seguito::genereMaiChiesto, Domanda::genere};
// Every numeral stops the drill here: with Uso::gioco the word ends, while with Uso::file gender
// and number follow when the key holds a gender.
constexpr Bottone numerale[] = {
    {"Cardinale", "Cardinale", {255, 192, 192}, genereMaiChiesto, {5280, 480, 1935, 855}},
    {"Ordinale", "Ordinale", {224, 224, 224}, genereMaiChiesto, {5280, 1200, 1935, 855}},
    {"Moltiplicativo",
     "Moltiplicativo",
     {128, 255, 128},
     genereMaiChiesto,
     {5280, 1920, 1935, 855}},
    {"Frazionario", "Frazionario", {192, 192, 255}, genereMaiChiesto, {5280, 2640, 1935, 855}},
    {"Collettivo", "Collettivo", {255, 192, 255}, genereMaiChiesto, {5280, 3360, 1935, 855}},
    {"Distributivo", "Distributivo", {255, 255, 192}, genereMaiChiesto, {5280, 4080, 1935, 855}},
};
constexpr Bottone persona[] = {
    {"1ª persona", "1ª persona", {192, 192, 0}, apre(Domanda::genere), {5160, 480, 2055, 600}},
    {"2ª persona", "2ª persona", {192, 192, 0}, apre(Domanda::genere), {5160, 1080, 2055, 600}},
    {"3ª persona", "3ª persona", {192, 192, 0}, apre(Domanda::genere), {5160, 1680, 2055, 585}},
};
// Gender always leads to number, and every number answer ends the word, so gender and number are
// always a word's last two answers.
constexpr Bottone genere[] = {
    {"Maschile", "Maschile", {0, 255, 255}, apre(Domanda::numero), {5160, 480, 2100, 765}},
    {"Femminile", "Femminile", {255, 192, 192}, apre(Domanda::numero), {5160, 1200, 2100, 765}},
};
constexpr Bottone numero[] = {
    {"Singolare", "Singolare", {224, 224, 224}, fine, {5160, 480, 2100, 765}},
    {"Plurale", "Plurale", {255, 192, 255}, fine, {5160, 1200, 2100, 765}},
};

// In the order of the Domanda enumeration.
const DescrizioneDomanda domande[numDomande] = {
    {"Com", 1, parte, "Che parte del discorso è?", true},
    {"art", 2, tipo, "Che tipo di aggettivo è?"},
    {"pcf", 3, grado, "Di che grado è?"},
    {"Compar", 5, comparativo, "Che tipo di comparativo è?"},
    {"sup", 6, superlativo, "Che superlativo è?"},
    {"det", 4, determinativo, "Che tipo di aggettivo determinativo è?"},
    {"numerale", 8, numerale, "Che tipo di numerale è?"},
    {"persona", 7, persona, "Di che persona è?"},
    {"Masfem", 9, genere, "È maschile o femminile?"},
    {"Singplu", 10, numero, "È singolare o plurale?"},
};

} // namespace

// A Domanda value indexes the tree directly; a value past the tree's end fails VERIFICA and, past
// that check, yields the tree's last question.
const DescrizioneDomanda& domanda(Albero a, Domanda d) {
    const auto i = static_cast<std::size_t>(d);
    VERIFICA(i < a.size());
    return a[std::min(i, a.size() - 1)];
}

const DescrizioneDomanda& domanda(Domanda d) {
    return domanda(domande, d);
}

Albero tutteLeDomande() {
    return domande;
}

Passo passoDopo(Domanda d, int indice) {
    return passoDopo(domande, d, indice);
}

Passo passoDopo(Albero a, Domanda d, int indice) {
    const auto& b = domanda(a, d).bottoni;
    VERIFICA(indice >= 1 && indice <= static_cast<int>(b.size()));
    // An Index outside 1..size, such as 0 or 4 for grado's three buttons, gives the default Passo,
    // fine, so the button array is never read out of range.
    if (indice < 1 || indice > static_cast<int>(b.size())) return {};
    const Seguito s = b[static_cast<std::size_t>(indice - 1)].seguito;
    // Both optional kinds become facoltativa here; the difference between them stays only in the
    // table, which the key-aware overload reads again.
    switch (s.tipo) {
    case Seguito::apre:
        return {Passo::domanda, s.prossima};
    case Seguito::genereOppureFine:
    case Seguito::genereMaiChiesto:
        return {Passo::facoltativa, s.prossima};
    case Seguito::fineParola:
        break;
    }
    return {};
}

Passo passoDopo(Domanda d, int indice, const Chiave& k, Uso chi) {
    return passoDopo(domande, d, indice, k, chi);
}

Passo passoDopo(Albero a, Domanda d, int indice, const Chiave& k, Uso chi) {
    const Passo p = passoDopo(a, d, indice);
    if (p.tipo != Passo::facoltativa) return p;
    // A file always takes an optional gender that the key holds, while the drill takes one only
    // after genereOppureFine; after genereMaiChiesto the drill ends the word.
    const bool chiesta = chi == Uso::file ||
                         domanda(a, d).bottoni[static_cast<std::size_t>(indice - 1)].seguito.tipo ==
                             Seguito::genereOppureFine;
    // Example: Indefinito, Index 3 of determinativo, gives facoltativa with genere; risposta reads
    // genere's column 9, that is k[8], and a nonzero value yields domanda genere, while 0 yields
    // fine.
    if (chiesta && risposta(a, k, p.prossima) != 0) return {Passo::domanda, p.prossima};
    return {};
}

int risposta(const Chiave& k, Domanda d) {
    return risposta(domande, k, d);
}

int risposta(Albero a, const Chiave& k, Domanda d) {
    const int c = domanda(a, d).colonna;
    // Columns do not follow the enum order: determinativo, sixth in Domanda, keeps its answer in
    // column 4, k[3]. A column outside 1..k.size() gives 0, the same as a question not asked.
    VERIFICA(c >= 1 && c <= static_cast<int>(k.size()));
    return c >= 1 && c <= static_cast<int>(k.size()) ? k[static_cast<std::size_t>(c - 1)] : 0;
}
