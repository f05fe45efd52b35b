/*
 * Reads and writes the sentence file and checks whole sentences. leggiFrasi walks the file line by
 * line: a "frase" line opens a sentence, other lines are words parsed into text and
 * classification, and each sentence is checked as a whole when the next opens or the file ends;
 * any problem discards the sentence while parsing goes on. erroriFrase runs the same sentence
 * checks on a sentence built elsewhere, also re-checking texts and keys. scriviFrasi writes
 * sentences back in the read format, and testoFrase and unisciParole rebuild the spoken sentence
 * with elision and enclitic joins.
 */
#include "core/formato.h"

#include "core/incorporate.h"

#include <algorithm>

namespace {

// Punctuation alone would be a red word that has nothing to classify.
std::string senzaLettere(std::string_view testo) {
    return "il testo " + tra(pulito(testo)) +
           " non ha né lettere né cifre, e non c'è niente da analizzare: scrivi la "
           "punteggiatura sulla riga della parola prima (per esempio «giornata!»)";
}

const std::string messaggioUtf8 =
    "la riga non è testo UTF-8: salva il file con la codifica UTF-8 (in Blocco note: "
    "«Salva con nome», codifica UTF-8)";
const std::string messaggioControllo =
    "la riga contiene un carattere di controllo o invisibile: riscrivila a mano";

struct ErroreFrase {
    int posizione; // 0 = the whole sentence, else the word
    std::string testo;
};

// `chiaviLette`: texts and keys come from the parser, checked already.
std::vector<ErroreFrase> erroriInFrase(const Frase& f, bool chiaviLette) {
    std::vector<ErroreFrase> e;
    int parole = 0;
    // primoRiempitivo is the first filler of the current run of fillers, 0 once a word follows;
    // parole counts non-filler cells only.
    int primoRiempitivo = 0;
    bool aggettivo = false;
    for (std::size_t i = 0; i < f.parole.size(); ++i) {
        const Parola& p = f.parole[i];
        const int pos = static_cast<int>(i) + 1;
        if (!chiaviLette)
            if (std::string t = erroreTesto(p.testo); !t.empty()) e.push_back({pos, t});
        // A zero first column marks a filler: its text must be only spaces and the rest of its key
        // zero as well.
        if (p.chiave[0] == 0) {
            if (primoRiempitivo == 0) primoRiempitivo = pos;
            if (!soloSpazi(p.testo))
                e.push_back(
                    {pos, "una casella " + tra(parolaRiempitivo) +
                              " deve avere per testo solo spazi, tra virgolette (per esempio "
                              "\"   \")"});
            if (p.chiave != Chiave{})
                e.push_back({pos, "una casella vuota non ha analisi: dopo la barra scrivi solo " +
                                      tra(parolaRiempitivo)});
            continue;
        }
        ++parole;
        // A word after fillers means they were not at the end: one error per run, at its first
        // filler; word, filler, filler, word reports position 2.
        if (primoRiempitivo)
            e.push_back({primoRiempitivo, "una casella " + tra(parolaRiempitivo) +
                                              " può stare solo dopo l'ultima parola della frase: "
                                              "spostala in fondo o toglila"});
        primoRiempitivo = 0;
        aggettivo = aggettivo || p.chiave[0] == codiceAggettivo;
        if (soloSpazi(p.testo))
            e.push_back({pos, "il testo della parola è fatto solo di spazi"});
        else if (!haLettere(p.testo))
            e.push_back({pos, senzaLettere(p.testo)});
        if (chiaviLette) continue;
        // Writing the key out and reading it back catches any key leggiClassificazione would not
        // produce from its own spelling, i.e. one off the tree's order.
        const Classificazione c = leggiClassificazione(scriviClassificazione(p.chiave));
        if (!c.errore.empty() || c.chiave != p.chiave)
            e.push_back({pos, "l'analisi non segue l'ordine delle domande del programma" +
                                  (c.errore.empty() ? std::string() : ": " + c.errore)});
    }
    const int celle = static_cast<int>(f.parole.size());
    // With no words the function returns at once, so the cell count and adjective rules are not
    // reported.
    if (parole == 0) {
        e.push_back({0, "la frase non ha parole: scrivile sotto la riga «frase», una per riga"});
        return e;
    }
    // celle counts fillers too, since each takes a cell.
    if (celle > maxCelle)
        e.push_back({0, "la frase ha " + std::to_string(celle) + " righe di parole: al massimo " +
                            std::to_string(maxCelle) +
                            "; unisci le parole che si analizzano insieme o dividi la frase in "
                            "due"});
    if (!aggettivo)
        e.push_back({0,
                     "la frase non ha aggettivi: ogni frase ne deve avere almeno uno, perché con "
                     "«solo aggettivi» non ci sarebbe niente da chiedere"});
    return e;
}

} // namespace

bool rigaFrase(std::string_view riga) {
    // A bar makes the line a word even if it begins with frase.
    if (riga.size() < 5 || riga.find('|') != std::string_view::npos) return false;
    for (std::size_t i = 0; i < 5; ++i)
        if ((riga[i] | 0x20) != "frase"[i]) return false;
    if (riga.size() == 5) return true;
    const char c = riga[5];
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

std::vector<std::string> erroriFrase(const Frase& f) {
    std::vector<std::string> v;
    for (ErroreFrase& e : erroriInFrase(f, false))
        v.push_back(e.posizione ? "parola " + std::to_string(e.posizione) + ": " + e.testo
                                : std::move(e.testo));
    return v;
}

Lettura leggiFrasi(std::string_view contenuto) {
    Lettura l;
    auto problema = [&l](int riga, std::string testo) {
        // Past maxProblemi only the count grows.
        if (static_cast<int>(l.problemi.size()) < maxProblemi)
            l.problemi.push_back({riga, std::move(testo)});
        else
            ++l.altriProblemi;
    };
    // A UTF-16 byte-order mark ends reading with one whole-file problem; no line is parsed.
    if (contenuto.starts_with("\xFF\xFE") || contenuto.starts_with("\xFE\xFF")) {
        problema(0, "il file è salvato in UTF-16: salvalo con la codifica UTF-8 (in Blocco note: "
                    "«Salva con nome», codifica UTF-8)");
        return l;
    }
    // A UTF-8 byte-order mark is dropped so it does not stick to the first line.
    if (contenuto.starts_with("\xEF\xBB\xBF")) contenuto.remove_prefix(3);

    Frase frase;
    std::vector<int> righe; // line of each word of `frase`
    bool aperta = false;
    bool rotta = false;
    bool qualcosa = false;
    auto chiudi = [&] {
        if (!aperta) return;
        // Sentence rules run only when no line broke it, with true since texts and keys were
        // checked line by line; each message goes to its word's line, or the frase line, and
        // discards the sentence. They follow the lines' own problems.
        if (!rotta) {
            for (ErroreFrase& e : erroriInFrase(frase, true)) {
                const int riga =
                    e.posizione ? righe[static_cast<std::size_t>(e.posizione - 1)] : frase.riga;
                problema(riga, std::move(e.testo));
                rotta = true;
            }
        }
        if (rotta)
            ++l.scartate;
        else
            l.frasi.push_back(std::move(frase));
        frase = {};
        righe.clear();
        aperta = rotta = false;
    };
    auto apri = [&](int riga) {
        chiudi();
        aperta = true;
        rotta = false;
        frase.riga = riga;
        // qualcosa records that at least one sentence opened, orphan words included.
        qualcosa = true;
    };

    int numero = 0;
    std::size_t pos = 0;
    while (pos < contenuto.size()) {
        // A line ends at LF, CR LF or a lone CR (the old Mac editors).
        std::size_t fine = contenuto.find_first_of("\r\n", pos);
        if (fine == std::string_view::npos) fine = contenuto.size();
        const std::string_view riga = contenuto.substr(pos, fine - pos);
        // A CR LF pair is taken as one ending; at the end substr is empty and pos passes the size,
        // ending the loop. "a\r\nb" gives lines "a" and "b".
        pos = fine + (contenuto.substr(fine, 2) == "\r\n" ? 2 : 1);
        ++numero;
        const std::string_view s = pulito(riga);
        // Skipped lines still count in numero, so problems name real file lines.
        if (s.empty() || s.front() == '#') continue;
        if (rigaFrase(s)) {
            apri(numero);
            continue;
        }
        bool vietato = false;
        // The raw line is checked: perCarattere's result says whether it is UTF-8, and any control
        // character but tab is refused.
        const bool utf8 = perCarattere(
            riga, [&](char32_t c) { vietato = vietato || (c != '\t' && controllo(c)); });
        std::string errore;
        if (!utf8)
            errore = messaggioUtf8;
        else if (vietato)
            errore = messaggioControllo;
        const std::size_t inizioTesto = riga.find_first_not_of(" \t");
        std::size_t barra = std::string_view::npos;
        if (errore.empty()) {
            std::size_t da = inizioTesto;
            // For quoted text the bar is searched after the closing quote, so a bar inside the
            // quotes is text; with no bar after it, the first bar anywhere is used.
            if (riga[inizioTesto] == '"') {
                const std::size_t f = fineVirgolette(riga.substr(inizioTesto), nullptr);
                if (f != std::string_view::npos) da = inizioTesto + f;
            }
            barra = riga.find('|', da);
            if (barra == std::string_view::npos) barra = riga.find('|');
            if (barra == std::string_view::npos)
                errore = "riga non riconosciuta: una parola si scrive «testo | analisi», una frase "
                         "nuova comincia con una riga «frase»";
        }
        // Only the first orphan word opens a sentence; later ones join it, and the whole run is
        // discarded as one sentence.
        if (!aperta && errore.empty()) {
            // Words before any "frase" line: a sentence without its start, left out.
            apri(numero);
            rotta = true;
            errore = "questa parola non appartiene a una frase: scrivi prima una riga «frase»";
        }
        if (errore.empty()) {
            TestoParola t = leggiTesto(riga.substr(0, barra));
            Classificazione c = leggiClassificazione(riga.substr(barra + 1));
            // Only the first failing check is reported: text, classification, then how filler and
            // text agree.
            if (!t.errore.empty())
                errore = t.errore;
            else if (!c.errore.empty())
                errore = c.errore;
            else if (c.riempitivo && !soloSpazi(t.testo))
                errore = "una casella " + tra(parolaRiempitivo) +
                         " deve avere per testo solo spazi, tra virgolette (per esempio \"   \")";
            else if (!c.riempitivo && soloSpazi(t.testo))
                errore = "il testo della parola è fatto solo di spazi";
            else if (!c.riempitivo && !haLettere(t.testo))
                errore = senzaLettere(t.testo);
            if (errore.empty()) {
                // righe keeps each word's line at the same index, for chiudi.
                frase.parole.push_back({std::move(t.testo), c.chiave});
                righe.push_back(numero);
            }
        }
        if (!errore.empty()) {
            problema(numero, std::move(errore));
            // A line error breaks the open sentence; with none open, rotta stays false and the
            // error stands alone.
            rotta = aperta;
        }
    }
    chiudi();
    // With no frase line and no orphan word one whole-file problem is added, even when every line
    // was a comment or an error.
    if (!qualcosa)
        problema(0, "il file non contiene nessuna frase: ogni frase comincia con una riga «frase»");
    return l;
}

namespace {

bool lettera(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool consonante(char c) {
    return lettera(c) && std::string_view("aeiouAEIOU").find(c) == std::string_view::npos;
}

// How `prima` meets the word after it, `dopo`: an elided word joins it
// ("l'utile", "dell'automobile"), an enclitic cut joins it without its hyphen
// ("comperar-", "mi": "comperarmi"). An apostrophe after a vowel is a
// truncation or an accent ("po' di", "E' la"): a space follows as usual.
std::string_view giunzione(std::string& prima, std::string_view dopo) {
    // dopo starts a word when its first byte is an ASCII letter or 0xC3 or above; after
    // punctuation a space is used.
    const bool iniziaLettera = !dopo.empty() && (lettera(dopo.front()) ||
                                                 static_cast<unsigned char>(dopo.front()) >= 0xC3);
    if (!iniziaLettera) return " ";
    // An apostrophe, straight or typographic, after a consonant joins: "l'" and "utile" give
    // "l'utile"; after a vowel, as in "po'", the space stays. The size test keeps a byte before
    // it.
    for (std::string_view apostrofo : {std::string_view("'"), std::string_view("\u2019")})
        if (prima.size() > apostrofo.size() && prima.ends_with(apostrofo) &&
            consonante(prima[prima.size() - apostrofo.size() - 1]))
            return "";
    // The hyphen is removed from prima itself, so the caller's string loses it: "comperar-" and
    // "mi" give "comperarmi"; before a capital the hyphen and a space stay.
    if (prima.size() > 1 && prima.back() == '-' && lettera(prima[prima.size() - 2]) &&
        dopo.front() >= 'a' && dopo.front() <= 'z') {
        prima.pop_back();
        return "";
    }
    return " ";
}

} // namespace

std::string unisciParole(std::span<const std::string> parole) {
    std::string r;
    for (const std::string& c : parole) {
        if (c.empty()) continue;
        // giunzione runs before the append because it may shorten r.
        if (!r.empty()) r += giunzione(r, c);
        r += c;
    }
    return r;
}

std::string testoFrase(const Frase& f) {
    std::vector<std::string> parole;
    // Each text goes through compatto first; any that comes out empty adds nothing to the join.
    for (const Parola& p : f.parole) parole.push_back(compatto(p.testo, false));
    return unisciParole(parole);
}

std::string scriviFrasi(std::span<const Frase> frasi) {
    std::string r;
    for (const Frase& f : frasi) {
        if (!r.empty()) r += '\n';
        std::string titolo = testoFrase(f);
        // A bar would make the line a word.
        std::replace(titolo.begin(), titolo.end(), '|', '/');
        r += "frase: " + titolo + '\n';
        // The text column is as wide as the widest written text, counted by caratteri: with "La"
        // and "macchina" it is 8, so "La" gets 6 spaces before " | ".
        int larghezza = 0;
        for (const Parola& p : f.parole)
            larghezza = std::max(larghezza, caratteri(scriviTesto(p.testo)));
        for (const Parola& p : f.parole) {
            const std::string t = scriviTesto(p.testo);
            r += t + std::string(static_cast<std::size_t>(larghezza - caratteri(t)), ' ') + " | " +
                 scriviClassificazione(p.chiave) + '\n';
        }
    }
    return r;
}

std::string formatta(std::string_view file, const Problema& p) {
    std::string r(file);
    if (p.riga > 0) r += ':' + std::to_string(p.riga);
    return r + ": " + p.testo;
}

const std::vector<Frase>& frasiIncorporate() {
    // Parsed once, on first call, as a function-local static; only the sentences are kept,
    // problems and discarded counts dropped.
    static const std::vector<Frase> frasi = leggiFrasi(testoFrasiIncorporate()).frasi;
    return frasi;
}
