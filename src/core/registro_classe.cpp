/*
 * Writes and reads the class register as semicolon-separated CSV lines, one per series, and
 * derives the teacher's views from the records. campo and campi are the matching quote and unquote
 * pair that riga, intestazione, leggi and esportaClasse share. leggi checks each line against the
 * header, the column count and each value, and names every line it skips. classe, scheda, filtra
 * and inizioPeriodo group and select the records read. normalizzaNome and chiave decide which
 * names are one pupil, and nomeFile turns a name into a file name.
 */
#include "core/registro_classe.h"

#include "core/testo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>

namespace registro {

// This order is also the order of the "errori …" columns and of each Record's categorie array.
const std::array<std::string_view, numeroCategorie> nomiCategorie = {
    "articolo",          "nome",         "aggettivo",    "pronome",      "verbo",
    "avverbio",          "preposizione", "congiunzione", "esclamazione", "parte variabile",
    "parte invariabile",
};

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::string_view nonFinita = "non finita";
constexpr std::size_t colonneFisse = 9; // data .. secondi
// 9 fixed columns, 11 category columns and the played-sentences column: 21 fields a line.
constexpr std::size_t numeroColonne = colonneFisse + numeroCategorie + 1;

std::vector<std::string> intestazioni() {
    std::vector<std::string> h = {"data",     "alunno", "computer", "modo",   "frasi in uso",
                                  "risposte", "errori", "livello",  "secondi"};
    for (std::string_view c : nomiCategorie) h.push_back("errori " + std::string(c));
    h.push_back("frasi giocate");
    return h;
}

std::string unisci(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) s += ';';
        s += campo(v[i]);
    }
    return s;
}

bool cifre(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> intero(std::string_view s) {
    // At most 9 digits, so the value fits an int. Signs, spaces and empty text give nullopt, and
    // because only digits get through, from_chars always succeeds.
    if (!cifre(s) || s.size() > 9) return std::nullopt;
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

bool dataValida(std::string_view d) {
    // AAAA-MM-GG HH:MM
    if (d.size() != 16 || d[4] != '-' || d[7] != '-' || d[10] != ' ' || d[13] != ':') return false;
    // The positions of every digit in "AAAA-MM-GG HH:MM".
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15})
        if (d[i] < '0' || d[i] > '9') return false;
    const int mese = (d[5] - '0') * 10 + (d[6] - '0');
    const int giorno = (d[8] - '0') * 10 + (d[9] - '0');
    const int ora = (d[11] - '0') * 10 + (d[12] - '0');
    const int minuto = (d[14] - '0') * 10 + (d[15] - '0');
    // Each part is checked against its own range only: month 1..12, day 1..31, hour under 24,
    // minute under 60.
    return mese >= 1 && mese <= 12 && giorno >= 1 && giorno <= 31 && ora < 24 && minuto < 60;
}

std::string testoGiocate(const std::vector<FraseGiocata>& g) {
    std::string s;
    for (const FraseGiocata& f : g) {
        if (!s.empty()) s += " | ";
        // {"Il gatto", 2} and {"Oggi", 0} become "Il gatto (2) | Oggi (0)".
        s += f.inizio + " (" + std::to_string(f.errori) + ")";
    }
    return s;
}

std::optional<std::vector<FraseGiocata>> leggiGiocate(std::string_view s) {
    std::vector<FraseGiocata> g;
    // Each entry runs up to the next " | ". An empty column gives an empty list, which is valid.
    while (!s.empty()) {
        const std::size_t sep = s.find(" | ");
        const std::string_view voce = s.substr(0, sep);
        s = sep == std::string_view::npos ? std::string_view() : s.substr(sep + 3);
        // The last " (" is the one that opens the count, so a sentence start may contain " ("
        // itself. inizioFrase, though, replaces every parenthesis.
        const std::size_t aperta = voce.rfind(" (");
        if (aperta == std::string_view::npos || voce.back() != ')') return std::nullopt;
        const auto n = intero(voce.substr(aperta + 2, voce.size() - aperta - 3));
        // A count that is missing, signed or over nine digits makes the whole column unreadable.
        if (!n) return std::nullopt;
        g.push_back({std::string(voce.substr(0, aperta)), *n});
    }
    return g;
}

std::string chiave(std::string_view nome) {
    std::string k = normalizzaNome(nome);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

std::uint32_t fnv1a(std::string_view s) {
    // 32-bit FNV-1a, with its standard offset basis and prime.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Error % over a run of records.
std::optional<double> percentuale(std::vector<const Record*>::const_iterator da,
                                  std::vector<const Record*>::const_iterator a) {
    int risposte = 0, errori = 0;
    for (auto i = da; i != a; ++i) {
        risposte += (*i)->risposte;
        errori += (*i)->errori;
    }
    // Errors are pooled over the answers of all the series, not averaged per series: 2 errors in
    // 10 answers plus 3 in 30 give 5/40 = 12.5.
    if (da == a || risposte == 0) return std::nullopt;
    return 100.0 * errori / risposte;
}

} // namespace

std::string campo(std::string_view testo) {
    std::string t;
    // Line ends become spaces, so one record always stays on one line.
    for (char c : testo) t += (c == '\n' || c == '\r') ? ' ' : c;
    // A spreadsheet would run a field that starts like a formula.
    if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@' || t[0] == '\t'))
        t.insert(t.begin(), '\'');
    // Quoted only when needed: a ';', a '"', or a leading or trailing space that a spreadsheet
    // could drop.
    if (t.find_first_of(";\"") == std::string::npos &&
        (t.empty() || (t.front() != ' ' && t.back() != ' ')))
        return t;
    std::string q = "\"";
    // Inner quotes are doubled: a;"b" becomes "a;""b""".
    for (char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

std::vector<std::string> campi(std::string_view riga, bool* chiusa) {
    // Starts with one field, so an empty line gives one empty field and "a;" gives two.
    std::vector<std::string> v(1);
    bool virgolette = false;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if (virgolette) {
            if (c == '"' && i + 1 < riga.size() && riga[i + 1] == '"') {
                v.back() += '"';
                ++i;
            } else if (c == '"') {
                virgolette = false;
            } else {
                v.back() += c;
            }
        } else if (c == '"') {
            virgolette = true;
        } else if (c == ';') {
            v.emplace_back();
        } else {
            v.back() += c;
        }
    }
    // Undoes the apostrophe that campo puts before a formula sign, so "'=x" reads back as "=x".
    for (std::string& s : v)
        if (s.size() > 1 && s[0] == '\'' &&
            (s[1] == '=' || s[1] == '+' || s[1] == '-' || s[1] == '@' || s[1] == '\t'))
            s.erase(0, 1);
    // False when the line ends inside quotes, i.e. a field was cut.
    if (chiusa) *chiusa = !virgolette;
    return v;
}

std::string intestazione() {
    return std::string(bom) + unisci(intestazioni()) + "\r\n";
}

std::string riga(const Record& r) {
    std::vector<std::string> v = {r.data,
                                  r.alunno,
                                  r.computer,
                                  r.modo,
                                  r.frasi,
                                  std::to_string(r.risposte),
                                  std::to_string(r.errori),
                                  r.livello > 0 ? std::to_string(r.livello)
                                                : std::string(nonFinita),
                                  std::to_string(r.secondi)};
    for (int c : r.categorie) v.push_back(std::to_string(c));
    v.push_back(testoGiocate(r.giocate));
    return unisci(v) + "\r\n";
}

Record recordSerie(const StatoCorsa& corsa, int livello, double secondi) {
    Record r;
    r.modo = corsa.modo == Modo::soloAggettivi ? "solo aggettivi" : "analisi completa";
    r.risposte = corsa.nrisposte;
    r.errori = corsa.nerrori;
    r.livello = livello;
    // Clamped at zero and rounded to the nearest second: 12.4 gives 12, 12.5 gives 13.
    r.secondi = static_cast<int>(std::max(0.0, secondi) + 0.5);
    for (int i = 0; i < numeroCategorie; ++i)
        r.categorie[static_cast<std::size_t>(i)] =
            corsa.erroriSerie[static_cast<std::size_t>(i + 1)];
    for (const StatoCorsa::FraseSerie& f : corsa.frasiSerie) {
        std::vector<std::string> parole;
        // Takes every cell from 1 up to but excluding Frasi::maxParole, blanks included;
        // inizioFrase skips the blanks.
        for (int w = 1; w < Frasi::maxParole; ++w) parole.push_back(corsa.frasi.testo(f.nfrase, w));
        r.giocate.push_back({inizioFrase(parole), f.errori});
    }
    return r;
}

std::string inizioFrase(const std::vector<std::string>& parole, std::size_t quante) {
    std::string s;
    std::size_t n = 0;
    for (const std::string& cella : parole) {
        const std::string p = normalizzaNome(cella);
        if (p.empty()) continue;
        // Counts non-empty words only. When a word beyond `quante` exists, "…" marks the cut: with
        // quante 5, "l'" "albero" "è" "alto" "e" "verde" gives "l'albero è alto e…".
        if (n++ == quante) {
            s += "…";
            break;
        }
        // No space after an apostrophe, so elided words stay joined.
        if (!s.empty() && s.back() != '\'') s += ' ';
        s += p;
    }
    // The separators of the column stay unambiguous.
    for (char& c : s)
        if (c == '|' || c == '(' || c == ')' || c == ';' || c == '"') c = ' ';
    // Normalized again so the spaces left by the replaced separators collapse.
    return normalizzaNome(s);
}

void leggi(std::string_view dati, std::string_view nome, Lettura& l) {
    if (dati.substr(0, bom.size()) == bom) dati.remove_prefix(bom.size());
    const std::vector<std::string> attese = intestazioni();
    const std::string file(nome);
    int numero = 0;
    while (!dati.empty()) {
        const std::size_t fine = dati.find('\n');
        std::string_view r = dati.substr(0, fine);
        dati = fine == std::string_view::npos ? std::string_view() : dati.substr(fine + 1);
        // Counts blank lines too, so each problem cites the line's real position in the file.
        ++numero;
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (r.find_first_not_of(" \t") == std::string_view::npos) continue;
        auto problema = [&](const std::string& perche) {
            l.problemi.push_back(file + ":" + std::to_string(numero) + ": " + perche);
        };
        bool chiusa = true;
        const std::vector<std::string> v = campi(r, &chiusa);
        // The header row is skipped wherever it appears, not only on the first line.
        if (v == attese) continue;
        // The checks run in this order, and each failure names its own reason: unclosed quotes,
        // then the column count, then the values.
        if (!chiusa) {
            problema("riga interrotta (virgolette non chiuse): saltata");
            continue;
        }
        if (v.size() != numeroColonne) {
            problema("la riga non è del registro (" + std::to_string(v.size()) +
                     " campi invece di " + std::to_string(numeroColonne) + "): saltata");
            continue;
        }
        Record rec;
        rec.data = v[0];
        rec.alunno = v[1];
        rec.computer = v[2];
        rec.modo = v[3];
        rec.frasi = v[4];
        const auto risposte = intero(v[5]), errori = intero(v[6]), secondi = intero(v[8]);
        const auto livello = v[7] == nonFinita ? std::optional<int>(0) : intero(v[7]);
        // A record needs a valid date, a name that is not blank once normalized, digit-only
        // numbers, a level no higher than 5 and no more errors than answers.
        bool buona = dataValida(rec.data) && !normalizzaNome(rec.alunno).empty() && risposte &&
                     errori && secondi && livello && *livello <= 5 && *errori <= *risposte;
        for (std::size_t i = 0; buona && i < numeroCategorie; ++i) {
            const auto n = intero(v[colonneFisse + i]);
            buona = n.has_value();
            if (n) rec.categorie[i] = *n;
        }
        const auto giocate = leggiGiocate(v[numeroColonne - 1]);
        if (!buona || !giocate) {
            problema("la riga è guasta (una data, un nome o un numero non si leggono): saltata");
            continue;
        }
        rec.risposte = *risposte;
        rec.errori = *errori;
        rec.livello = *livello;
        rec.secondi = *secondi;
        rec.giocate = *giocate;
        l.record.push_back(std::move(rec));
    }
}

std::string normalizzaNome(std::string_view nome) {
    std::string s;
    bool spazio = false;
    for (unsigned char c : nome) {
        // Control bytes, DEL and spaces all act as separators. Bytes from 0x80 up are kept, so
        // UTF-8 names stay whole: "  Anna\t Rossi " gives "Anna Rossi".
        if (c < 0x20 || c == 0x7F || c == ' ') {
            // Only set once something has been kept, so leading separators add nothing, and a
            // trailing run is never written.
            spazio = !s.empty();
            continue;
        }
        if (spazio) s += ' ';
        spazio = false;
        s += static_cast<char>(c);
    }
    return s;
}

bool stessoAlunno(std::string_view a, std::string_view b) {
    return chiave(a) == chiave(b);
}

std::string nomeFile(std::string_view alunno) {
    const std::string nome = normalizzaNome(alunno);
    std::string s;
    for (char c : nome)
        s += std::string_view("<>:\"/\\|?*").find(c) == std::string_view::npos ? c : '_';
    // Not too long for any disk, cut where a character ends.
    if (s.size() > 80) {
        std::size_t n = 80;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
        s.resize(n);
    }
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
    if (!s.empty() && s.front() == '.') s.front() = '_';
    // Device names are matched on the part before the first dot and in lower case, so "CON.txt"
    // also gets '_'.
    std::string base = chiave(s.substr(0, s.find('.')));
    static const std::set<std::string> riservati = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    if (riservati.count(base)) s += '_';
    if (s.empty()) s = "alunno";
    // Any change from the normalized name adds " ~" and six hex digits of the name key's hash:
    // "a/b" becomes "a_b ~" plus that hash. This keeps it apart from the plain name "a_b".
    if (s != nome) {
        char segno[16];
        std::snprintf(segno, sizeof segno, " ~%06x",
                      static_cast<unsigned>(fnv1a(chiave(nome)) & 0xFFFFFF));
        s += segno;
    }
    return s + ".csv";
}

namespace {
bool utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the count of continuation bytes that the lead byte announces; 9 marks a byte that
        // cannot start a character.
        std::size_t n = c < 0x80         ? 0
                        : (c >> 5) == 6  ? 1
                        : (c >> 4) == 14 ? 2
                        : (c >> 3) == 30 ? 3
                                         : 9;
        // Rejects leads C0 and C1, which could only encode ASCII again, and any sequence that runs
        // past the end. For an ASCII byte the added 1 makes the bound never trip.
        if (n == 9 || (n == 1 && c < 0xC2) || i + n >= s.size() + (n ? 0 : 1)) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}
} // namespace

Elenco leggiElenco(std::string_view dati, std::string_view nome) {
    Elenco e;
    std::string testo;
    if (dati.substr(0, bom.size()) == bom) dati.remove_prefix(bom.size());
    // Text that is not valid UTF-8 is converted by daAnsi when it can be, and `ansi` records that
    // so the caller knows.
    if (utf8Valido(dati)) {
        testo = std::string(dati);
    } else if (auto t = daAnsi(dati)) {
        testo = *t;
        e.ansi = true;
    } else {
        e.problemi.push_back(std::string(nome) +
                             ": il file non è in UTF-8 e non si legge: salvalo in UTF-8");
        return e;
    }
    std::string_view resto = testo;
    int numero = 0;
    while (!resto.empty()) {
        const std::size_t fine = resto.find('\n');
        const std::string_view r = resto.substr(0, fine);
        resto = fine == std::string_view::npos ? std::string_view() : resto.substr(fine + 1);
        ++numero;
        // Normalizing also drops the CR of a CRLF line end and any spaces around the name.
        const std::string n = normalizzaNome(r);
        if (n.empty() || n[0] == '#') continue;
        const auto gia = std::find_if(e.nomi.begin(), e.nomi.end(),
                                      [&](const std::string& x) { return stessoAlunno(x, n); });
        // Duplicates are matched by stessoAlunno, so case and spacing do not matter. The first
        // spelling is kept and the later line is reported with its number.
        if (gia != e.nomi.end()) {
            e.problemi.push_back(std::string(nome) + ":" + std::to_string(numero) + ": «" + n +
                                 "» è già nell'elenco: i nomi devono essere diversi");
            continue;
        }
        e.nomi.push_back(n);
    }
    return e;
}

std::string inizioPeriodo(Periodo p, Giorno oggi) {
    using namespace std::chrono;
    const year_month_day g{year(oggi.anno), month(static_cast<unsigned>(oggi.mese)),
                           day(static_cast<unsigned>(oggi.giorno))};
    year_month_day da = g;
    if (p == Periodo::tutto) return {};
    if (p == Periodo::mese) {
        da = g.year() / g.month() / day(1);
    } else {
        const sys_days s{g};
        // iso_encoding gives Monday 1 through Sunday 7, so a Thursday (4) goes back 3 days and a
        // Monday stays put.
        da = year_month_day{s - days(weekday(s).iso_encoding() - 1)};
    }
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02u-%02u", static_cast<int>(da.year()),
                  static_cast<unsigned>(da.month()), static_cast<unsigned>(da.day()));
    return t;
}

std::vector<Record> filtra(const std::vector<Record>& tutti, const std::string& dal) {
    std::vector<Record> v;
    for (const Record& r : tutti)
        if (dal.empty() || r.data.compare(0, dal.size(), dal) >= 0) v.push_back(r);
    return v;
}

Classe classe(const std::vector<Record>& record) {
    std::map<std::string, std::vector<const Record*>> perAlunno;
    Classe c;
    for (const Record& r : record) {
        // The map is keyed by the name key, so case and spacing variants of one pupil merge, and
        // the rows come out in key order.
        perAlunno[chiave(r.alunno)].push_back(&r);
        for (int i = 0; i < numeroCategorie; ++i) c.categorie[i] += r.categorie[i];
    }
    for (auto& [k, v] : perAlunno) {
        std::stable_sort(v.begin(), v.end(),
                         [](const Record* a, const Record* b) { return a->data < b->data; });
        RigaClasse riga;
        // The row shows the spelling of the pupil's earliest record.
        riga.alunno = normalizzaNome(v.front()->alunno);
        std::set<std::string> giorni;
        std::vector<const Record*> finite;
        int somma = 0;
        for (const Record* r : v) {
            giorni.insert(r->data.substr(0, 10));
            riga.secondi += r->secondi;
            riga.ultima = std::max(riga.ultima, r->data);
            // Only finished series count towards serie, the average and the error windows. Seconds
            // and days count every record.
            if (r->livello > 0) {
                finite.push_back(r);
                somma += r->livello;
            }
        }
        riga.giorni = static_cast<int>(giorni.size());
        riga.serie = static_cast<int>(finite.size());
        if (!finite.empty()) riga.livelloMedio = double(somma) / double(finite.size());
        const auto fine = finite.cend();
        const auto ultime = finite.size() > 5 ? fine - 5 : finite.cbegin();
        // With 12 finished series, ultime is the last 5 and prima the 5 before them. With 7, prima
        // holds only 2. With 4 or fewer, prima is empty and gives nullopt.
        const auto prima = ultime - std::min<std::ptrdiff_t>(5, ultime - finite.cbegin());
        riga.erroriUltime = percentuale(ultime, fine);
        riga.erroriPrima = percentuale(prima, ultime);
        c.righe.push_back(std::move(riga));
    }
    return c;
}

SchedaAlunno scheda(const std::vector<Record>& record, std::string_view alunno,
                    std::size_t quante) {
    SchedaAlunno s;
    s.alunno = normalizzaNome(alunno);
    std::vector<const Record*> suoi;
    for (const Record& r : record)
        if (stessoAlunno(r.alunno, alunno)) suoi.push_back(&r);
    std::stable_sort(suoi.begin(), suoi.end(),
                     [](const Record* a, const Record* b) { return a->data < b->data; });
    std::map<std::string, int> perFrase;
    for (const Record* r : suoi) {
        if (r->livello > 0) s.livelli.emplace_back(r->data, r->livello);
        for (int i = 0; i < numeroCategorie; ++i) s.categorie[i] += r->categorie[i];
        // Sentences are matched by their exact stored start, summed over all the pupil's series.
        for (const FraseGiocata& f : r->giocate) perFrase[f.inizio] += f.errori;
    }
    for (const auto& [inizio, errori] : perFrase)
        if (errori > 0) s.piuSbagliate.push_back({inizio, errori});
    // The map gives alphabetical order, and the stable sort keeps it among sentences with equal
    // error counts.
    std::stable_sort(
        s.piuSbagliate.begin(), s.piuSbagliate.end(),
        [](const FraseGiocata& a, const FraseGiocata& b) { return a.errori > b.errori; });
    if (s.piuSbagliate.size() > quante) s.piuSbagliate.resize(quante);
    return s;
}

std::string numeroItaliano(double x, int decimali) {
    char t[64];
    const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, decimali);
    std::string s(t, r.ptr);
    // 12.345 with 1 decimal gives "12,3".
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string esportaClasse(const Classe& c) {
    std::string s(bom);
    s += unisci({"alunno", "giorni", "serie", "ultima pratica", "livello medio",
                 "errori % ultime 5 serie", "errori % 5 serie prima", "minuti"}) +
         "\r\n";
    auto forse = [](const std::optional<double>& x) {
        return x ? numeroItaliano(*x, 1) : std::string();
    };
    for (const RigaClasse& r : c.righe)
        s += unisci({r.alunno, std::to_string(r.giorni), std::to_string(r.serie), r.ultima,
                     r.serie ? numeroItaliano(r.livelloMedio, 1) : std::string(),
                     forse(r.erroriUltime), forse(r.erroriPrima),
                     std::to_string((r.secondi + 30) / 60)}) +
             "\r\n";
    return s;
}

} // namespace registro
