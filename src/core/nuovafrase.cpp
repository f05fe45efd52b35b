/*
 * Checks a sentence from the writing window by writing it with the sentence file's writer and
 * reading that text back, and appends the written sentence to an existing file's text.
 * problemiNuovaFrase returns the reader's own problems first. Failing those, it reports a changed
 * count of sentences or words, then the first word whose text or analysis key would come back
 * different.
 */
#include "core/nuovafrase.h"

#include "core/formato.h"
#include "core/testo.h"

#include <span>

std::vector<std::string> problemiNuovaFrase(const Frase& f) {
    std::vector<std::string> v;
    // The round trip: a word that the writer cannot express exactly is read back changed, and the
    // checks below look for that change.
    const Lettura l = leggiFrasi(scriviFrasi(std::span(&f, 1)));
    for (const Problema& p : l.problemi) v.push_back(p.testo);
    if (!v.empty()) return v;
    // The counts must match before the loop, because the loop indexes the words read back by the
    // original's positions.
    if (l.frasi.size() != 1 || l.frasi.front().parole.size() != f.parole.size()) {
        v.emplace_back("una volta salvata la frase si rileggerebbe diversa: controlla il testo "
                       "esatto di ogni parola");
        return v;
    }
    // Name the first word that would come back different, and what to do.
    for (std::size_t i = 0; i < f.parole.size(); ++i) {
        const Parola& letta = l.frasi.front().parole[i];
        if (letta.testo != f.parole[i].testo) {
            v.push_back("una volta salvata la parola " + tra(pulito(f.parole[i].testo)) +
                        " si rileggerebbe diversa: correggi il suo testo esatto");
            break;
        }
        if (letta.chiave != f.parole[i].chiave) {
            v.push_back("una volta salvata l'analisi di " + tra(pulito(f.parole[i].testo)) +
                        " si rileggerebbe diversa: analizza di nuovo la parola");
            break;
        }
    }
    return v;
}

std::string accodaFrase(std::string_view esistente, const Frase& f) {
    // A file written on Windows keeps its CRLF line ends: the lines added
    // follow the file's first line end.
    const std::size_t primoCapo = esistente.find('\n');
    // With no line end in the file, or an LF with no CR before it as the first line end, the file
    // counts as LF.
    const bool crlf =
        primoCapo != std::string_view::npos && primoCapo > 0 && esistente[primoCapo - 1] == '\r';
    const std::string capo = crlf ? "\r\n" : "\n";
    std::string r(esistente);
    // An empty file gets the sentence alone. Otherwise an unended last line is ended and one blank
    // line follows, e.g. "a\r\nb" becomes "a\r\nb\r\n\r\n".
    if (!r.empty()) {
        if (r.back() != '\n') r += capo;
        r += capo;
    }
    std::string nuova = scriviFrasi(std::span(&f, 1));
    // Each LF in the written sentence gets a CR before it, so the appended lines match the file.
    if (crlf) {
        std::string conCr;
        for (const char c : nuova) {
            if (c == '\n') conCr += '\r';
            conCr += c;
        }
        nuova = std::move(conCr);
    }
    return r + nuova;
}
