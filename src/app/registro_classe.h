#pragma once

#include "app/caricafrasi.h"
#include "core/registro_classe.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

// The class register on disk: where it is, the class list, writing a record
// without holding up the pupil, reading the folder for the teacher's window.

// The folder named by the key `cartella` of group [registro] in the settings
// files (fileImpostazioni(): the user's first, then the school's, or the
// portable copy's), and where it is named; nullopt without a register: then
// nothing of it runs.
struct ConfigRegistro {
    QString cartella;
    QString dove;
};
std::optional<ConfigRegistro> leggiConfigRegistro();

// The run's sentence files, for the records: "frasi incluse, 2B-gennaio.txt".
QString fileInUso(const RapportoFrasi& r);

// Where records wait when the register folder cannot be reached: in the
// user's data folder, or beside a portable copy (cartellaDati()).
QString cartellaAttesa();

// The class's alunni.txt in the register folder; no file, no list.
struct ElencoAlunni {
    QStringList nomi;
    QStringList problemi; // Italian, naming the file and line
};
ElencoAlunni leggiAlunni(const QString& cartella);

// Register files are larger than sentence files may be.
inline constexpr qint64 maxByteRegistro = 64 * 1024 * 1024;

// Adds `righe` (CSV lines) to the pupil's file `nomeFile` in `cartella`, with
// the header when the file is new; a line the file already has is not added
// twice. Complete or nothing, under the file's lock. Empty when done, else why not.
QString accoda(const QString& cartella, const QString& nomeFile, const std::string& righe);

// Writes records off the interface thread, each on a thread of its own that
// nobody waits for: the program's end never waits for a folder. A record is
// first put in the waiting folder (local), then sent to the register folder
// and taken out of the waiting one; what cannot be sent waits for the next start.
class ScrittoreRegistro {
public:
    ScrittoreRegistro(QString cartella, QString attesa = cartellaAttesa());
    void scrivi(const registro::Record& r);
    // Sends what waits from earlier runs.
    void inviaInAttesa();
    // Records not (yet) in the register folder: failed or still being written.
    int nonArrivati() const;
    // One line for the end of the run, empty when every record arrived.
    QString rigaFinale() const;
    // For tests: waits (bounded) for the threads started so far.
    bool attendi(int ms) const;

    struct Stato {
        std::atomic<int> inCorso{0};
        std::atomic<int> falliti{0};
    };

private:
    QString cartella, attesa;
    std::shared_ptr<Stato> stato;
};

// Sends every waiting file of `attesa` to `cartella`; the records that could
// not be sent stay. Returns how many records still wait.
int inviaAttesa(const QString& cartella, const QString& attesa);

// The whole register folder, for the teacher's window.
struct LetturaRegistro {
    std::vector<registro::Record> record;
    QStringList problemi;
    int file = 0;
};
LetturaRegistro leggiRegistro(const QString& cartella);
