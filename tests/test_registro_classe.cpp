// The class register's format and what the teacher's window makes of it.
#include "core/registro_classe.h"
#include "core/servizi.h"
#include "core/sessione.h"

#include <gtest/gtest.h>

#include <regex>

using namespace registro;

namespace {

// Builds a finished record with fixed computer, mode, sentence set and 20 answers. The errors go
// to the total, to category 2 and to one played sentence, so class totals can be checked against
// sums of errors. Seconds default to 300.
Record record(std::string alunno, std::string data, int livello, int errori, int secondi = 300) {
    Record r;
    r.data = std::move(data);
    r.alunno = std::move(alunno);
    r.computer = "aula-3";
    r.modo = "analisi completa";
    r.frasi = "frasi incluse";
    r.risposte = 20;
    r.errori = errori;
    r.livello = livello;
    r.secondi = secondi;
    r.categorie[2] = errori;
    r.giocate = {{"Il gatto nero dorme", errori}};
    return r;
}

// A CSV reader written from the rules a spreadsheet follows (RFC 4180 with
// ";"), not from the program's own: fields, quotes doubled inside quotes.
std::vector<std::vector<std::string>> comeUnFoglio(std::string_view t) {
    // Starts with one row holding one empty field; each ";" outside quotes opens a new field, and
    // each newline opens a new row.
    std::vector<std::vector<std::string>> righe(1, std::vector<std::string>(1));
    bool dentro = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (dentro) {
            // Inside quotes, a doubled quote stands for one quote and the index skips its second
            // half; a lone quote closes the field.
            if (c == '"' && i + 1 < t.size() && t[i + 1] == '"')
                righe.back().back() += t[++i];
            else if (c == '"')
                dentro = false;
            else
                righe.back().back() += c;
        } else if (c == '"') {
            dentro = true;
        } else if (c == ';') {
            righe.back().emplace_back();
        } else if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
        } else if (c == '\n') {
            // A carriage return just before a newline is dropped by the empty branch above, so
            // CRLF and LF end a row alike.
            righe.emplace_back(1);
        } else {
            righe.back().back() += c;
        }
    }
    // Text ending in a newline leaves a last row with one empty field; removing it makes the row
    // count equal the number of lines written.
    if (righe.back() == std::vector<std::string>(1)) righe.pop_back();
    return righe;
}

} // namespace

TEST(RegistroClasse, TheFileOpensInASpreadsheetWithAccentsAndColumnsRight) {
    // The name holds the separator, quotes and an apostrophe, and the sentence set holds a comma,
    // so every quoting rule is exercised in one row.
    Record strano = record("Niccolò D'Amico; \"Nico\"", "2026-12-07 09:05", 3, 4);
    strano.frasi = "frasi incluse, 2B-città.txt";
    strano.giocate = {{"Perché l'albero è alto…", 3}, {"La più bella", 1}};
    // Level 0 marks a series left unfinished, with 7 answers in 95 seconds.
    Record formula = record("=HYPERLINK(\"x\")", "2026-12-07 09:30", 0, 2, 95);
    formula.risposte = 7;
    const std::string file = intestazione() + riga(strano) + riga(formula);

    ASSERT_EQ(file.substr(0, 3), "\xEF\xBB\xBF"); // UTF-8 says so to Excel
    // The three bytes of the byte order mark are skipped before parsing.
    const auto righe = comeUnFoglio(std::string_view(file).substr(3));
    ASSERT_EQ(righe.size(), 3u);
    const std::vector<std::string>& testa = righe[0];
    EXPECT_EQ(testa.size(), 21u);
    EXPECT_EQ(testa[0], "data");
    EXPECT_EQ(testa[7], "livello");
    EXPECT_EQ(testa[9], "errori articolo");
    EXPECT_EQ(testa[20], "frasi giocate");
    // Equal widths show that separators and quotes inside values were quoted, not taken as field
    // breaks.
    for (const auto& r : righe) EXPECT_EQ(r.size(), testa.size());
    EXPECT_EQ(righe[1][1], "Niccolò D'Amico; \"Nico\"");
    EXPECT_EQ(righe[1][4], "frasi incluse, 2B-città.txt");
    EXPECT_TRUE(std::regex_match(righe[1][0], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d)")));
    // Played sentences are written as "sentence (errors)", joined by " | ".
    EXPECT_EQ(righe[1][20], "Perché l'albero è alto… (3) | La più bella (1)");
    // A name that looks like a formula is shown as text, not run.
    EXPECT_NE(righe[2][1][0], '=');
    EXPECT_EQ(righe[2][7], "non finita");

    // And the program reads back exactly what it wrote.
    Lettura l;
    // Equality with the originals shows that reading undoes the quoting, and whatever keeps the
    // formula name from starting with "=".
    leggi(file, "x.csv", l);
    EXPECT_TRUE(l.problemi.empty());
    ASSERT_EQ(l.record.size(), 2u);
    EXPECT_EQ(l.record[0], strano);
    EXPECT_EQ(l.record[1], formula);
}

TEST(RegistroClasse, DamagedAndForeignLinesAreSkippedAndNamed) {
    const Record buono = record("Anna Bianchi", "2026-12-07 10:00", 5, 0);
    std::string troncata = riga(buono);
    // Halving a valid row cuts it mid-field, and the "\n" added below ends it.
    troncata.resize(troncata.size() / 2);
    std::string dataGuasta = riga(buono);
    // Overwrites the 16-character date at the start of the row with a day-first form.
    dataGuasta.replace(0, 16, "07/12/2026 10:00");
    std::string virgolette = riga(buono);
    // Puts an opening quote at offset 17, just past the date and its separator, so the row's
    // quotes no longer pair up.
    virgolette.insert(17, "\"Anna");
    const std::string file = intestazione() + riga(buono) + troncata + "\n" +
                             "nome,cognome,voto\n" + "\n" + dataGuasta + virgolette +
                             riga(record("Anna Bianchi", "2026-12-08 10:00", 4, 1));
    Lettura l;
    leggi(file, "Anna Bianchi.csv", l);
    ASSERT_EQ(l.record.size(), 2u);
    EXPECT_EQ(l.record[1].data, "2026-12-08 10:00");
    ASSERT_EQ(l.problemi.size(), 4u);
    // rfind with position 0 can only match at the start, so each check is a starts-with test on
    // "file:line: ".
    EXPECT_EQ(l.problemi[0].rfind("Anna Bianchi.csv:3: ", 0), 0u) << l.problemi[0];
    EXPECT_EQ(l.problemi[1].rfind("Anna Bianchi.csv:4: la riga non è del registro", 0), 0u);
    EXPECT_EQ(l.problemi[2].rfind("Anna Bianchi.csv:6: la riga è guasta", 0), 0u);
    EXPECT_EQ(l.problemi[3].rfind("Anna Bianchi.csv:7: ", 0), 0u);
}

TEST(RegistroClasse, NamesBecomeSafeFileNamesAndStayApart) {
    const struct {
        const char* nome;
        const char* file; // the beginning of the file name
    } casi[] = {
        {"Rossi Maria", "Rossi Maria.csv"},
        {"  Rossi   Maria ", "Rossi Maria.csv"}, // the same pupil
        {"Rossi/Maria", "Rossi_Maria ~"},
        {"Rossi:Maria", "Rossi_Maria ~"},
        {"CON", "CON_ ~"},
        {"..", "alunno ~"},
        {".nascosta", "_nascosta ~"},
        {"Zoë", "Zoë.csv"},
    };
    // Spaces are trimmed and collapsed, so both spellings of Rossi Maria share one file. "/" and
    // ":" become "_" with a " ~" suffix, a reserved device name or ".." is changed, a leading dot
    // becomes "_", and accented letters stay.
    for (const auto& c : casi)
        EXPECT_EQ(nomeFile(c.nome).rfind(c.file, 0), 0u) << c.nome << " -> " << nomeFile(c.nome);
    // Names that differ only in a replaced character, or that already contain "_", must still get
    // distinct files.
    EXPECT_NE(nomeFile("Rossi/Maria"), nomeFile("Rossi:Maria"));
    EXPECT_NE(nomeFile("Rossi/Maria"), nomeFile("Rossi_Maria"));
    // Even a 300-letter name gives a file name of at most 100 bytes.
    EXPECT_LE(nomeFile(std::string(300, 'a')).size(), 100u);
    EXPECT_TRUE(stessoAlunno("rossi  maria", "Rossi Maria"));
    EXPECT_FALSE(stessoAlunno("Rossi Mario", "Rossi Maria"));
}

TEST(RegistroClasse, TheClassListInUtf8OrAnsi) {
    const Elenco utf8 = leggiElenco(
        "\xEF\xBB\xBFRossi Maria\r\n# 2B\r\n\r\nNiccolò Verdi\r\nrossi  maria\r\n", "alunni.txt");
    EXPECT_EQ(utf8.nomi, (std::vector<std::string>{"Rossi Maria", "Niccolò Verdi"}));
    ASSERT_EQ(utf8.problemi.size(), 1u);
    EXPECT_EQ(utf8.problemi[0].rfind("alunni.txt:5: «rossi maria» è già nell'elenco", 0), 0u);
    EXPECT_FALSE(utf8.ansi);

    // These bytes are not valid UTF-8, so they are read as Windows-1252: 0xF2 gives ò and 0x80
    // gives €, and ansi is set.
    const Elenco ansi = leggiElenco("Niccol\xF2 Verdi\r\nPaolo \x80uro\r\n", "alunni.txt");
    EXPECT_TRUE(ansi.ansi);
    EXPECT_EQ(ansi.nomi, (std::vector<std::string>{"Niccolò Verdi", "Paolo €uro"}));
    // 0x81 is defined nowhere in Windows-1252: not a text file.
    EXPECT_TRUE(leggiElenco("Rossi\x81\n", "alunni.txt").nomi.empty());
    EXPECT_FALSE(leggiElenco("Rossi\x81\n", "alunni.txt").problemi.empty());
}

TEST(RegistroClasse, PeriodsStartOnMondayAndOnTheFirst) {
    const struct {
        Periodo p;
        Giorno oggi;
        const char* inizio;
    } casi[] = {
        {Periodo::settimana, {2026, 12, 9}, "2026-12-07"},  // Wednesday
        {Periodo::settimana, {2026, 12, 7}, "2026-12-07"},  // Monday
        {Periodo::settimana, {2026, 12, 13}, "2026-12-07"}, // Sunday
        {Periodo::settimana, {2027, 1, 1}, "2026-12-28"},
        {Periodo::mese, {2026, 12, 13}, "2026-12-01"},
        {Periodo::tutto, {2026, 12, 13}, ""},
    };
    for (const auto& c : casi) EXPECT_EQ(inizioPeriodo(c.p, c.oggi), c.inizio) << c.inizio;
}

TEST(RegistroClasse, TheClassTableAndAPupilsSheet) {
    std::vector<Record> tutti;
    // Anna: twelve series over three days, getting better; one left unfinished.
    for (int i = 0; i < 12; ++i) {
        // The first four series are on 30 November at level 1 with 10 errors; the other eight are
        // on 7 and 9 December at level 4 with 2 errors.
        const std::string giorno = i < 4 ? "2026-11-30" : i < 8 ? "2026-12-07" : "2026-12-09";
        tutti.push_back(record("Anna", giorno + " 1" + std::to_string(i % 10) + ":00",
                               i < 4 ? 1 : 4, i < 4 ? 10 : 2, 240));
    }
    // Lower-case "anna" with level 0 is an unfinished series by the same pupil, 5 answers and 3
    // errors in 60 seconds.
    Record lasciata = record("anna", "2026-12-09 19:50", 0, 3, 60);
    lasciata.risposte = 5;
    lasciata.giocate = {{"Il gatto nero dorme", 3}};
    tutti.push_back(lasciata);
    tutti.push_back(record("Bruno", "2026-11-02 09:00", 5, 0, 200));

    const Classe c = classe(tutti);
    // "anna" merges into Anna's row, which keeps the spelling "Anna".
    ASSERT_EQ(c.righe.size(), 2u);
    const RigaClasse& anna = c.righe[0];
    EXPECT_EQ(anna.alunno, "Anna");
    // Three distinct days and 12 series: the unfinished one is not a series, but its time is the
    // latest and becomes ultima.
    EXPECT_EQ(anna.giorni, 3);
    EXPECT_EQ(anna.serie, 12);
    EXPECT_EQ(anna.ultima, "2026-12-09 19:50");
    // Mean over finished series only: (4×1 + 8×4) / 12 = 3.0.
    EXPECT_NEAR(anna.livelloMedio, (4 * 1 + 8 * 4) / 12.0, 1e-9);
    ASSERT_TRUE(anna.erroriUltime && anna.erroriPrima);
    // The last five finished series each have 2 errors in 20 answers, so 10%. The five before them
    // have two with 10 errors and three with 2, so 26 errors in 100 answers, or 26%.
    EXPECT_NEAR(*anna.erroriUltime, 10.0, 1e-9);                  // 2 of 20, five times
    EXPECT_NEAR(*anna.erroriPrima, (2 * 10 + 3 * 2) / 1.0, 1e-9); // 26 of 100
    // Time counts the unfinished series too: 12×240 + 60 = 2940 seconds.
    EXPECT_EQ(anna.secondi, 12 * 240 + 60);
    EXPECT_FALSE(c.righe[1].erroriPrima); // a single series: nothing before it
    // Category totals take every record: 40 + 16 from the series, 3 from the unfinished one, and
    // Bruno's 0.
    EXPECT_EQ(c.categorie[2], 4 * 10 + 8 * 2 + 3 + 0);

    const Classe settimana =
        classe(filtra(tutti, inizioPeriodo(Periodo::settimana, {2026, 12, 10})));
    ASSERT_EQ(settimana.righe.size(), 1u);
    EXPECT_EQ(settimana.righe[0].serie, 8);
    EXPECT_EQ(classe(filtra(tutti, inizioPeriodo(Periodo::mese, {2026, 12, 10}))).righe.size(), 1u);

    // The sheet finds Anna regardless of case, with one level per finished series in date order,
    // from 1 to 4.
    const SchedaAlunno s = scheda(tutti, "ANNA");
    ASSERT_EQ(s.livelli.size(), 12u);
    EXPECT_EQ(s.livelli.front().second, 1);
    EXPECT_EQ(s.livelli.back().second, 4);
    ASSERT_EQ(s.piuSbagliate.size(), 1u);
    // All of Anna's plays are one sentence, so their errors add up in a single entry, the
    // unfinished series' 3 included.
    EXPECT_EQ(s.piuSbagliate[0].errori, 4 * 10 + 8 * 2 + 3);

    const auto foglio = comeUnFoglio(std::string_view(esportaClasse(c)).substr(3));
    ASSERT_EQ(foglio.size(), 3u);
    // Decimals are written with a comma, and the last column is 2940 seconds shown as 49.
    EXPECT_EQ(foglio[1], (std::vector<std::string>{"Anna", "3", "12", "2026-12-09 19:50", "3,0",
                                                   "10,0", "26,0", "49"}));
}

namespace {
// uniforme returns whatever the test sets in valore, and rimescola does nothing, so estrai draws a
// chosen sentence each time.
struct Sempre : Casuale {
    double valore = 0;
    void rimescola() override {}
    double uniforme() override { return valore; }
};
} // namespace

TEST(RegistroClasse, ARecordHoldsTheSeriesSentencesAndAnOpenOneGoesOn) {
    StatoCorsa m;
    Sessione s(m);
    s.carica();
    Sempre casuale;
    s.estrai(casuale, 0);
    // A key below 6 is a variable part, so invariabile is the wrong answer here and the other way
    // round: each of the three calls is one error.
    s.rispondiPrima(m.frasi.chiave(Domanda::parte, m.nfrase, m.nparola) < 6 ? invariabile
                                                                            : variabile);
    casuale.valore = 0.5;
    s.estrai(casuale, 10);
    s.rispondiPrima(m.frasi.chiave(Domanda::parte, m.nfrase, m.nparola) < 6 ? invariabile
                                                                            : variabile);
    s.rispondiPrima(m.frasi.chiave(Domanda::parte, m.nfrase, m.nparola) < 6 ? invariabile
                                                                            : variabile);
    // Seconds 42.4 become 42. The first sentence has 1 error and the second 2, and the categories
    // hold all 3.
    const Record r = recordSerie(m, 0, 42.4);
    EXPECT_EQ(r.errori, 3);
    EXPECT_EQ(r.secondi, 42);
    ASSERT_EQ(r.giocate.size(), 2u);
    EXPECT_EQ(r.giocate[0].errori, 1);
    EXPECT_EQ(r.giocate[1].errori, 2);
    int categorie = 0;
    for (int n : r.categorie) categorie += n;
    EXPECT_EQ(categorie, 3);

    // The series closes on the second sentence, which stays on screen.
    s.nuovaSerie(50);
    // After nuovaSerie the record starts again from the sentence still on screen, with no errors
    // and every category at zero.
    const Record dopo = recordSerie(m, 0, 1);
    ASSERT_EQ(dopo.giocate.size(), 1u);
    EXPECT_EQ(dopo.giocate[0].inizio, r.giocate[1].inizio);
    EXPECT_EQ(dopo.giocate[0].errori, 0);
    EXPECT_EQ(dopo.categorie, (std::array<int, numeroCategorie>{}));

    // The cells of a sentence as the bank holds them, trailing spaces and all.
    EXPECT_EQ(inizioFrase({"Nella ", "nostra ", "", "scuola ", "Paolo ", "in ", "gita "}),
              "Nella nostra scuola Paolo in…");
    EXPECT_EQ(inizioFrase({"l'", "albero ", "è ", "alto"}), "l'albero è alto");
}
