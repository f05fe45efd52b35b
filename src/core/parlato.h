#pragma once

#include "core/albero.h"
#include "core/servizi.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the voice says to the pupil, in Italian, and the last reading, to say
// again on request. Without a voice every call does nothing.
class Parlato {
public:
    explicit Parlato(Voce* voce = nullptr) : voce_(voce) {}

    bool attiva() const { return voce_ != nullptr; }
    // Reads `testi`, cutting the reading in progress; it is the one to repeat.
    void leggi(std::vector<std::string> testi);
    // The answer's feedback: read at once, but not the one to repeat.
    void esito(bool giusta);
    void ripeti();
    const std::vector<std::string>& ultima() const { return ultima_; }

    // The sentence as it is said: its cells joined as the file's sentence line
    // joins them ("l'albergo", "comperarmi"), ordinals in words ("1°" is "primo").
    static std::string frase(std::span<const std::string> celle);
    // A word without the punctuation and quotation marks around it.
    static std::string parola(std::string_view cella);
    // The word of cell `i` (0-based) as it is said when it is the one to
    // analyse: a word ending in an apostrophe with the word after it
    // ("l'" "albero:" is "l'albero"), so that the voice does not spell it.
    static std::string parolaRossa(std::span<const std::string> celle, std::size_t i);
    // The question in a pupil's words, as the tree's row writes it.
    static std::string_view domanda(Domanda d);
    static std::string_view domanda(Albero a, Domanda d);
    static constexpr std::string_view primaDomanda = primaDomandaDetta;
    // A button's caption as it is said: no capitals only, no abbreviations,
    // ordinals in words.
    static std::string didascalia(std::string_view testo);
    // The grade of a series (level 1..5).
    static std::string livello(int livello);

    static constexpr std::string_view giusto = "Giusto!";
    static constexpr std::string_view sbagliato = "No, riprova.";
    static constexpr std::string_view completata = "Frase completata:";

    // Numbers with an ordinal sign in words: "1°" "primo", "3ª" "terza",
    // "21°" "ventunesimo"; "30°C" and numbers over 100 stay as they are.
    static std::string ordinali(std::string_view testo);

private:
    Voce* voce_;
    std::vector<std::string> ultima_;
};
