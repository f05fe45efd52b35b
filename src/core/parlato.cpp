/*
 * Turns the drill's texts into what a speech voice reads, and hands them to an optional Voce.
 * leggi keeps its texts as the reading that ripeti repeats, while esito speaks feedback without
 * replacing it. frase, parola, parolaRossa and didascalia first collapse spaces with semplifica
 * and then pass the result through ordinali. ordinali rewrites a number followed by an ordinal
 * sign as Italian words, using radiceOrdinale.
 */
#include "core/parlato.h"

#include "core/formato.h"
#include "core/statistiche.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Tabs become spaces, runs of spaces collapse to one, and leading and trailing spaces go: " a\t\tb
// " gives "a b". Other characters, newlines included, stay.
std::string semplifica(std::string_view s) {
    std::string r;
    for (char c : s) {
        const bool spazio = c == ' ' || c == '\t';
        if (spazio && (r.empty() || r.back() == ' ')) continue;
        r += spazio ? ' ' : c;
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

void sostituisci(std::string& s, std::string_view da, std::string_view a) {
    // The search resumes past the inserted text, so a replacement that contains `da` is not
    // replaced again.
    for (auto p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size()))
        s.replace(p, da.size(), a);
}

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// The ordinal of 1..100 without its ending: "prim", "ventun", "ventitreesim".
std::string radiceOrdinale(int n) {
    static constexpr std::string_view primi[] = {"prim", "second", "terz",  "quart", "quint",
                                                 "sest", "settim", "ottav", "non",   "decim"};
    static constexpr std::string_view unita[] = {"",       "uno", "due",   "tre",  "quattro",
                                                 "cinque", "sei", "sette", "otto", "nove"};
    static constexpr std::string_view decine[] = {"",         "dieci",     "venti",    "trenta",
                                                  "quaranta", "cinquanta", "sessanta", "settanta",
                                                  "ottanta",  "novanta"};
    static constexpr std::string_view undici[] = {"undici",      "dodici",   "tredici",
                                                  "quattordici", "quindici", "sedici",
                                                  "diciassette", "diciotto", "diciannove"};
    // Callers pass 1..100 only. For 1..10 the irregular forms come straight from the table.
    if (n <= 10) return std::string(primi[n - 1]);
    if (n == 100) return "centesim";
    std::string cardinale;
    const int u = n % 10;
    if (n < 20) {
        cardinale = undici[n - 11];
    } else {
        cardinale = decine[n / 10];
        // Example 21: "venti" loses its "i" and takes "uno", giving "ventuno". The final step
        // below then drops the "o", giving "ventunesim".
        if (u == 1 || u == 8) cardinale.pop_back(); // ventuno, ventotto
        cardinale += unita[u];
    }
    // "ventitreesimo", "ventiseiesimo" keep their last vowel; the others drop it.
    if (n > 20 && (u == 3 || u == 6)) return cardinale + "esim";
    // Example 15: "quindici" becomes "quindic" + "esim". Example 20: "venti" becomes "ventesim".
    cardinale.pop_back();
    return cardinale + "esim";
}

} // namespace

void Parlato::leggi(std::vector<std::string> testi) {
    ultima_ = std::move(testi);
    if (voce_) voce_->leggi(ultima_);
}

void Parlato::esito(bool giusta) {
    if (voce_) voce_->leggi({std::string(giusta ? giusto : sbagliato)});
}

void Parlato::ripeti() {
    if (voce_ && !ultima_.empty()) voce_->leggi(ultima_);
}

std::string Parlato::ordinali(std::string_view testo) {
    static constexpr std::pair<std::string_view, char> segni[] = {
        {"\u00B0", 'o'}, {"\u00BA", 'o'}, {"\u00AA", 'a'}}; // °, º, ª
    std::string r;
    std::size_t i = 0;
    // Copies the text, but a run of digits directly followed by °, º or ª is checked as a possible
    // ordinal.
    while (i < testo.size()) {
        std::size_t j = i;
        while (j < testo.size() && cifra(testo[j])) ++j;
        if (j == i) {
            r += testo[i++];
            continue;
        }
        const std::string_view numero = testo.substr(i, j - i);
        const std::string_view dopo = testo.substr(j);
        i = j;
        r += numero;
        const auto segno = std::find_if(std::begin(segni), std::end(segni),
                                        [&](const auto& s) { return dopo.starts_with(s.first); });
        // With four or more digits the number stays as digits, and stoi is never reached.
        if (segno == std::end(segni) || numero.size() > 3) continue;
        const int n = std::stoi(std::string(numero));
        // "30°C": a temperature, not an ordinal.
        const std::string_view resto = dopo.substr(segno->first.size());
        const bool gradi =
            segno->second == 'o' && !resto.empty() &&
            (resto.front() == 'C' || resto.front() == 'F') &&
            (resto.size() == 1 || !std::isalpha(static_cast<unsigned char>(resto[1])));
        // Zero, numbers over 100 and temperatures keep their digits and sign, since the sign bytes
        // are copied on later passes.
        if (n < 1 || n > 100 || gradi) continue;
        // The digits just copied are taken back and replaced: "3ª" becomes "terz" + 'a', and "21°"
        // becomes "ventunesim" + 'o'.
        r.resize(r.size() - numero.size());
        r += radiceOrdinale(n) + segno->second;
        i += segno->first.size();
    }
    return r;
}

std::string Parlato::frase(std::span<const std::string> celle) {
    std::vector<std::string> parole;
    for (const std::string& c : celle) parole.push_back(semplifica(c));
    return ordinali(unisciParole(parole));
}

std::string Parlato::parola(std::string_view cella) {
    std::string p = semplifica(cella);
    static constexpr std::string_view aperte[] = {"\u00AB", "\u201C", "\""}; // «, “
    static constexpr std::string_view chiuse[] = {",", ".", ";",      ":",      "!",
                                                  "?", "-", "\u00BB", "\u201D", "\""};
    // Repeats until a pass removes nothing, so nested marks all go: «ciao!» loses « and » on the
    // first pass and "!" on the second. Apostrophes are not in either list, so "l'" keeps its
    // apostrophe.
    for (bool tolta = true; tolta;) {
        tolta = false;
        for (std::string_view a : aperte)
            if (p.starts_with(a)) p.erase(0, a.size()), tolta = true;
        for (std::string_view c : chiuse)
            if (p.ends_with(c)) p.resize(p.size() - c.size()), tolta = true;
    }
    return ordinali(p);
}

std::string Parlato::parolaRossa(std::span<const std::string> celle, std::size_t i) {
    if (i >= celle.size()) return {};
    std::string p = semplifica(celle[i]);
    // Both the straight apostrophe and U+2019 count. Empty cells after the word are skipped, and
    // only the first non-empty one is joined.
    if (p.ends_with('\'') || p.ends_with("\u2019"))
        for (std::size_t j = i + 1; j < celle.size(); ++j) {
            std::string dopo = semplifica(celle[j]);
            if (dopo.empty()) continue;
            const std::string coppia[] = {p, dopo};
            p = unisciParole(coppia);
            break;
        }
    // The joined pair, or the lone word, still loses its surrounding punctuation through parola.
    return parola(p);
}

std::string_view Parlato::domanda(Domanda d) {
    return ::domanda(d).detta;
}

std::string_view Parlato::domanda(Albero a, Domanda d) {
    return ::domanda(a, d).detta;
}

std::string Parlato::didascalia(std::string_view testo) {
    std::string s = semplifica(testo);
    while (!s.empty() && (s.front() == '?' || s.front() == '!' || s.front() == ' ')) s.erase(0, 1);
    // A voice spells out a word in capitals, or reads it shouting.
    if (std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::islower(c); }))
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::pair<std::string_view, std::string_view> abbreviazioni[] = {
        {"avv.", "avverbiale"},
        {"prep.", "prepositiva"},
        {"cong.", "congiuntiva"},
        {"escl.", "esclamativa"},
        {"Sup.", "Superlativo"}};
    // The replacements are case-sensitive and run after the lowering above.
    for (const auto& [da, a] : abbreviazioni) sostituisci(s, da, a);
    return ordinali(s);
}

std::string Parlato::livello(int livello) {
    // The range check keeps the cast to Livello within 1..5. datiLivello can still give null, and
    // then nothing is said.
    if (livello < 1 || livello > 5) return {};
    const DatiLivello* l = datiLivello(static_cast<Livello>(livello));
    if (!l) return {};
    // The standings' name, not shouted.
    std::string nome(l->nome);
    for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Risultato della serie: " + nome + ".";
}
