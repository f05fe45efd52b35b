/*
 * Text helpers for a sentence file's words. They trim and collapse spaces, count UTF-8 code
 * points, quote text in messages, and classify code points as control characters or letters. They
 * also read a word's text (quoted with doubled quotes, or bare with one space added) and write it
 * back, and convert Windows-1252 bytes to UTF-8. Reading goes `leggiTesto` → `fineVirgolette` →
 * `erroreTesto`, and `scriviTesto` chooses the form that reads back unchanged. Decoding relies on
 * `perCarattere`, which rejects invalid UTF-8.
 */
#include "core/testo.h"

#include <algorithm>

// The result is a view into `s`, so it lives only as long as the text `s` views; all-space input
// gives an empty view.
std::string_view pulito(std::string_view s) {
    while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
    while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
    return s;
}

// A space is written only before the next non-space, and only when output exists, so leading and
// trailing runs vanish. With `minuscole`, "  Il\t Cane " gives "il cane". CR and LF are not spaces
// here.
std::string compatto(std::string_view s, bool minuscole) {
    std::string r;
    bool pausa = false;
    for (char c : s) {
        if (spazio(c)) {
            pausa = !r.empty();
            continue;
        }
        if (pausa) r += ' ';
        pausa = false;
        r += minuscole && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return r;
}

// An empty string counts as blanks only.
bool soloSpazi(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// Counts every byte that is not a continuation byte (10xxxxxx); the text is not validated.
int caratteri(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
    return n;
}

// The cut falls where the 61st character begins, so no multibyte character is split; 70 ASCII
// letters give the first 60 followed by "…".
std::string tra(std::string_view s) {
    // A whole line of a broken file can be huge: its start is enough to find it.
    constexpr int massimo = 60;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0u) != 0x80u && ++n > massimo)
            return "«" + std::string(s.substr(0, i)) + "…»";
    return "«" + std::string(s) + "»";
}

// Covers the ASCII and C1 controls plus invisible formatting characters, such as zero-width marks
// and direction controls, that would hide or reorder text.
bool controllo(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool letteraOCifra(char32_t c) {
    // `c | 0x20` folds ASCII upper case onto lower case, so one range test covers both.
    if (c < 0x80) return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA; // ª µ º; the rest are signs
    if (c == 0xD7 || c == 0xF7) return false;                 // × ÷
    // Punctuation and symbol blocks: general punctuation to dingbats and
    // arrows, CJK punctuation, small and full-width forms, emoji.
    if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x2E00 && c <= 0x2E7F) ||
        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE6F) ||
        (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0x1F000 && c <= 0x1FAFF))
        return false;
    // Any code point not excluded above counts as a letter, so a symbol outside the listed blocks
    // passes.
    return !controllo(c);
}

bool haLettere(std::string_view s) {
    bool trovata = false;
    // Whether the text is valid UTF-8 is ignored; only the characters decoded before any bad byte
    // are looked at.
    perCarattere(s, [&](char32_t c) { trovata = trovata || letteraOCifra(c); });
    return trovata;
}

std::string soloLettere(std::string_view s) {
    std::string r;
    std::size_t i = 0;
    perCarattere(s, [&](char32_t c) {
        // The byte length is rebuilt from the code point; this matches the input because
        // `perCarattere` rejects overlong forms. For example, "l'uomo" gives "luomo".
        std::size_t n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (letteraOCifra(c)) r.append(s.substr(i, n));
        i += n;
    });
    return r;
}

// Starts at index 1, assuming `s[0]` is the opening quote. A doubled quote is a literal one: for
// `"a""b"` the content is a"b and the result is 6.
std::size_t fineVirgolette(std::string_view s, std::string* contenuto) {
    std::size_t i = 1;
    while (i < s.size()) {
        if (s[i] == '"') {
            if (i + 1 < s.size() && s[i + 1] == '"') {
                if (contenuto) *contenuto += '"';
                i += 2;
                continue;
            }
            return i + 1;
        }
        if (contenuto) *contenuto += s[i];
        ++i;
    }
    return std::string_view::npos;
}

std::string erroreTesto(std::string_view testo) {
    bool vietato = false;
    // The checks run in order (UTF-8, control characters, visible length, total length), and only
    // the first failure is reported.
    if (!perCarattere(testo, [&](char32_t c) { vietato = vietato || controllo(c); }))
        return "il testo non è UTF-8: salva il file con la codifica UTF-8";
    if (vietato)
        return "il testo contiene un carattere di controllo o invisibile: riscrivilo a mano";
    std::string_view visibile = testo;
    while (!visibile.empty() && visibile.back() == ' ') visibile.remove_suffix(1);
    // Trailing blanks are left out of the visible length. Thirty letters followed by fifteen
    // spaces pass this check but fail the next one, with 45 > 40.
    if (const int n = caratteri(visibile); n > maxLunghezzaTesto)
        return "il testo " + tra(pulito(testo)) + " è troppo lungo per la finestra (" +
               std::to_string(n) + " caratteri; al massimo " + std::to_string(maxLunghezzaTesto) +
               "): dividi il gruppo di parole o accorcialo";
    if (const int n = caratteri(testo); n > maxCaratteriCella)
        return "il testo ha troppi spazi (" + std::to_string(n) +
               " caratteri in tutto, spazi compresi; al massimo " +
               std::to_string(maxCaratteriCella) + "): togli qualche spazio tra le virgolette";
    return {};
}

TestoParola leggiTesto(std::string_view scritto) {
    TestoParola r;
    const std::string_view s = pulito(scritto);
    if (s.empty()) {
        r.errore = "manca il testo della parola prima di «|»";
        return r;
    }
    // The text has already been trimmed, so anything after the closing quote other than end of
    // text is an error.
    if (s.front() == '"') {
        const std::size_t fine = fineVirgolette(s, &r.testo);
        if (fine == std::string_view::npos) {
            r.errore = "manca la virgoletta «\"» che chiude il testo: aggiungila prima di «|»";
            return r;
        }
        if (fine != s.size()) {
            r.errore = "dopo la virgoletta che chiude il testo deve venire «|»: togli quello che "
                       "c'è in mezzo";
            return r;
        }
    } else {
        // A bare text gets exactly one trailing space; quoted text keeps its own spacing.
        r.testo = std::string(s) + ' ';
    }
    r.errore = erroreTesto(r.testo);
    return r;
}

std::string scriviTesto(std::string_view testo) {
    // The bare form is used only when reading it back through `leggiTesto` (trim, then add one
    // space) gives the same text. That means exactly one trailing space, no space at the start, no
    // leading '"' or '#', and no '|' or tab. So "il cane " is written as il cane, while "ciao" is
    // written as "ciao" in quotes.
    const bool normale = testo.size() >= 2 && testo.back() == ' ' && !spazio(testo.front()) &&
                         !spazio(testo[testo.size() - 2]) && testo.front() != '"' &&
                         testo.front() != '#' && testo.find('|') == std::string_view::npos &&
                         testo.find('\t') == std::string_view::npos;
    if (normale) return std::string(testo.substr(0, testo.size() - 1));
    std::string r = "\"";
    for (char c : testo) r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + '"';
}

// Bytes 0x80–0x9F go through the table, and every other byte is its own code point. A table zero,
// a NUL, DEL or a control other than tab, CR and LF rejects the whole text.
std::optional<std::string> daAnsi(std::string_view s) {
    // 0x80-0x9F; 0 where Windows-1252 defines nothing. The rest is Latin-1.
    static constexpr char16_t alti[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string r;
    r.reserve(s.size() + s.size() / 4);
    for (const char b : s) {
        char32_t c = static_cast<unsigned char>(b);
        if (c >= 0x80 && c <= 0x9F) c = alti[c - 0x80];
        if (c == 0 || (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return std::nullopt;
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}
