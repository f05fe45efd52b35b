#pragma once

#include "core/stato_corsa.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The class register: one record per series a pupil played, kept as CSV
// that spreadsheets set to Italian open as they are (UTF-8 with a BOM, ";"
// between fields, a header row), and what the teacher's window makes of it.
// No Qt here: the files are read and written by app/registro_classe.

namespace registro {

// The error log's counted categories, in its order (parts of speech 1..9,
// then the variable and invariable buttons).
inline constexpr int numeroCategorie = 11;
extern const std::array<std::string_view, numeroCategorie> nomiCategorie;

// A sentence played in the series: its first words and the errors made on it.
struct FraseGiocata {
    std::string inizio;
    int errori = 0;
    bool operator==(const FraseGiocata&) const = default;
};

struct Record {
    std::string data; // "AAAA-MM-GG HH:MM", local time
    std::string alunno;
    std::string computer;
    std::string modo;  // "analisi completa" or "solo aggettivi"
    std::string frasi; // the sentence files in use, as the start window says it
    int risposte = 0;
    int errori = 0;
    int livello = 0; // 1..5; 0: the series was left before its end ("non finita")
    int secondi = 0;
    std::array<int, numeroCategorie> categorie{};
    std::vector<FraseGiocata> giocate;
    bool operator==(const Record&) const = default;
};

// The record of the series now closing (`livello` 1..5) or left before its
// end (0), from the run; the caller adds date, pupil, computer and files.
Record recordSerie(const StatoCorsa& corsa, int livello, double secondi);

// The bytes that start a new register file: the BOM and the header row.
std::string intestazione();
// One record as one CSV line, with its line end.
std::string riga(const Record& r);
// The first words of a sentence as the register keeps them.
std::string inizioFrase(const std::vector<std::string>& parole, std::size_t quante = 5);

struct Lettura {
    std::vector<Record> record;
    std::vector<std::string> problemi; // "file:line: why", in Italian
};
// Reads a register file; a damaged or foreign line is skipped and named,
// never fatal. `nome` names the file in the problems.
void leggi(std::string_view dati, std::string_view nome, Lettura& l);

// The CSV conventions, shared with the teacher's export.
std::string campo(std::string_view testo);
std::vector<std::string> campi(std::string_view riga, bool* chiusa = nullptr);

// A pupil's name as a file name: safe on Linux and Windows, and different
// for different names (a name that had to change gets a mark of its own).
std::string nomeFile(std::string_view alunno);
// Spaces trimmed and collapsed, control characters dropped.
std::string normalizzaNome(std::string_view nome);
// True when two names are the same pupil: equal but for letter case and spaces.
bool stessoAlunno(std::string_view a, std::string_view b);

// alunni.txt: one name a line, UTF-8 (a file that is not is read as
// Windows-1252 when it can be). Blank lines and "#" comments are skipped; a
// name met twice is named in `problemi`.
struct Elenco {
    std::vector<std::string> nomi;
    std::vector<std::string> problemi;
    bool ansi = false;
};
Elenco leggiElenco(std::string_view dati, std::string_view nome);

// ---- what the teacher's window shows ----

enum class Periodo { settimana, mese, tutto };
struct Giorno {
    int anno, mese, giorno;
};
// The first date ("AAAA-MM-GG") inside the period that contains `oggi`;
// empty for tutto. Weeks begin on Monday.
std::string inizioPeriodo(Periodo p, Giorno oggi);

struct RigaClasse {
    std::string alunno;
    int giorni = 0; // different days with practice
    int serie = 0;  // finished series
    std::string ultima;
    double livelloMedio = 0; // of finished series; 0 without any
    // Error % of the last five series and of the five before (all answers
    // of those series); nullopt without such series.
    std::optional<double> erroriUltime, erroriPrima;
    int secondi = 0; // every record, finished or not
};

struct SchedaAlunno {
    std::string alunno;
    std::vector<std::pair<std::string, int>> livelli; // date, level of each finished series
    std::array<int, numeroCategorie> categorie{};
    std::vector<FraseGiocata> piuSbagliate; // most errors first, at most `quante`
};

struct Classe {
    std::vector<RigaClasse> righe; // by name
    std::array<int, numeroCategorie> categorie{};
};

// The records from `dal` ("AAAA-MM-GG", empty: all) on.
std::vector<Record> filtra(const std::vector<Record>& tutti, const std::string& dal);
Classe classe(const std::vector<Record>& record);
SchedaAlunno scheda(const std::vector<Record>& record, std::string_view alunno,
                    std::size_t quante = 5);

// The class table as CSV (BOM, header, ";"), for "Esporta".
std::string esportaClasse(const Classe& c);
// "12,5": a number as Italian spreadsheets read it.
std::string numeroItaliano(double x, int decimali);

} // namespace registro
