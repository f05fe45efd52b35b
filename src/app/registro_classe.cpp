/*
 * Keeps the class register: CSV record lines appended to each pupil's file in a register folder,
 * with a local waiting folder as a fallback. ScrittoreRegistro::scrivi writes each record on a
 * detached thread, first into the waiting file, then into the register, removing it from the
 * waiting file once it arrives; inviaAttesa later resends what still waits. Both paths rewrite
 * files through riscriviFile, and the shared Stato counters are held by shared_ptr so threads can
 * finish after the writer is gone. The rest reads the configuration, the pupil list and the whole
 * folder for the teacher.
 */
#include "app/registro_classe.h"

#include "app/caricafrasi.h"
#include "app/impostazioni.h"
#include "app/scrittura_sicura.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <thread>

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// `riga` between a line feed and `dopo` (appended, not added up: GCC 12's
// -Wrestrict misjudges "\n" + std::string once inlined).
std::string traCapi(std::string_view riga, std::string_view dopo = {}) {
    std::string s(1, '\n');
    s.append(riga).append(dopo);
    return s;
}

// Every line of `righe` that `testo` does not hold yet, at its end.
std::string aggiungiRighe(std::string testo, std::string_view righe) {
    // A new file starts with the register header.
    if (testo.empty()) testo = registro::intestazione();
    // A text that does not end in a line feed gets CRLF, so the next line starts on its own.
    if (testo.back() != '\n') testo += "\r\n";
    while (!righe.empty()) {
        const std::size_t fine = righe.find('\n');
        std::string_view r = righe.substr(0, fine);
        righe = fine == std::string_view::npos ? std::string_view() : righe.substr(fine + 1);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (r.empty()) continue;
        // Searching for "\n" + line + "\r\n" matches whole lines only: "a,b" does not match inside
        // "xa,b\r\n".
        const std::string cercata = traCapi(r, "\r\n");
        if (testo.find(cercata) == std::string::npos) testo += std::string(r) + "\r\n";
    }
    return testo;
}

// `testo` without the lines of `righe`.
std::string togliRighe(const std::string& testo, std::string_view righe) {
    std::string resto;
    std::string_view t = testo;
    // Kept lines are searched in "\n" + righe, ending in either "\r" or "\n", so only whole lines
    // are matched.
    const std::string tutte = traCapi(righe);
    while (!t.empty()) {
        const std::size_t fine = t.find('\n');
        std::string_view r = t.substr(0, fine + (fine == std::string_view::npos ? 0 : 1));
        t = fine == std::string_view::npos ? std::string_view() : t.substr(fine + 1);
        std::string_view nuda = r;
        while (!nuda.empty() && (nuda.back() == '\n' || nuda.back() == '\r')) nuda.remove_suffix(1);
        if (nuda.empty() || tutte.find(traCapi(nuda, "\r")) != std::string::npos ||
            tutte.find(traCapi(nuda, "\n")) != std::string::npos)
            continue;
        // Kept lines are rewritten with CRLF; blank lines are dropped.
        resto += std::string(nuda) + "\r\n";
    }
    return resto;
}

QString accodaIn(const QString& file, const std::string& righe, bool intestazione) {
    Riscrittura r;
    // A whole class may write at once: nobody waits for this thread, so it
    // may wait for its turn longer than a teacher saving a sentence would.
    for (int prova = 0; prova < 6 && (prova == 0 || r.occupato); ++prova)
        r = riscriviFile(
            file,
            [&](const QString&, const Contenuto& vecchio, QString&) -> std::optional<std::string> {
                std::string testo = vecchio.dati.toStdString();
                // The waiting file takes the lines as they are, with LF, no header and no
                // duplicate check.
                if (!intestazione) {
                    for (std::string_view x = righe; !x.empty();) {
                        const std::size_t f = x.find('\n');
                        testo += std::string(x.substr(0, f)) + "\n";
                        x = f == std::string_view::npos ? std::string_view() : x.substr(f + 1);
                    }
                    return testo;
                }
                // The register file gets the header and skips lines it already holds.
                return aggiungiRighe(std::move(testo), righe);
            },
            {}, 10000, maxByteRegistro);
    // An empty string means success.
    return r.riuscita ? QString() : r.causa;
}

void togliDaAttesa(const QString& file, const std::string& righe) {
    riscriviFile(
        file,
        [&](const QString&, const Contenuto& vecchio, QString&) -> std::optional<std::string> {
            return togliRighe(vecchio.dati.toStdString(), righe);
        },
        {}, 10000, maxByteRegistro);
    // An empty waiting file would still name the pupil on this computer.
    const QFileInfo f(file);
    // The lock file is "." + name + ".lock" beside the file; the empty file is removed only if the
    // lock is taken within 1000 ms.
    QLockFile lucchetto(
        f.dir().filePath(QLatin1Char('.') + f.fileName() + QStringLiteral(".lock")));
    if (lucchetto.tryLock(1000) && QFileInfo(file).size() == 0) QFile::remove(file);
}

} // namespace

std::optional<ConfigRegistro> leggiConfigRegistro() {
    // The same settings files, and the same reader, as the sentence folders.
    for (const QString& conf : fileImpostazioni()) {
        const FileIni ini = leggiIni(conf);
        const VoceIni* v = ini.trova(QStringLiteral("registro/cartella"));
        if (!v) continue;
        QString c = v->valore.trimmed();
        if (c.isEmpty()) continue;
        // "~" and "~/x" become the home folder; "~name" is left as it is.
        if (c == QLatin1String("~") || c.startsWith(QLatin1String("~/")))
            c = QDir::homePath() + c.mid(1);
        return ConfigRegistro{QDir::cleanPath(c), QDir::toNativeSeparators(conf)};
    }
    return std::nullopt;
}

QString fileInUso(const RapportoFrasi& r) {
    QStringList parti;
    // Included sentences come first, then file names without folders, as in "frasi incluse,
    // 2B.txt".
    if (r.incorporate > 0) parti << QStringLiteral("frasi incluse");
    for (const auto& f : r.daFile) parti << QFileInfo(f.first).fileName();
    return parti.join(QStringLiteral(", "));
}

QString cartellaAttesa() {
    return QDir(cartellaDati()).filePath(QStringLiteral("registro-in-attesa"));
}

ElencoAlunni leggiAlunni(const QString& cartella) {
    ElencoAlunni e;
    const QString file = QDir(cartella).filePath(QStringLiteral("alunni.txt"));
    const QString nome = QDir::toNativeSeparators(file);
    const Contenuto c = leggiFileFrasi(file);
    // A missing file gives an empty list with no problem reported.
    if (c.manca) return e;
    if (!c.errore.isEmpty()) {
        e.problemi << nome + QStringLiteral(": ") + c.errore;
        return e;
    }
    const registro::Elenco l = registro::leggiElenco(
        std::string_view(c.dati.constData(), static_cast<std::size_t>(c.dati.size())),
        nome.toStdString());
    for (const std::string& n : l.nomi) e.nomi << qs(n);
    for (const std::string& p : l.problemi) e.problemi << qs(p);
    if (l.ansi)
        e.problemi << QStringLiteral("%1: il file è stato letto come ANSI (Windows-1252); "
                                     "salvalo in UTF-8")
                          .arg(nome);
    return e;
}

QString accoda(const QString& cartella, const QString& nomeFile, const std::string& righe) {
    // A folder on a share that is not mounted must not be made on the local disk.
    if (!QFileInfo(cartella).isDir())
        return QStringLiteral("la cartella «%1» non si raggiunge")
            .arg(QDir::toNativeSeparators(cartella));
    return accodaIn(QDir(cartella).filePath(nomeFile), righe, true);
}

ScrittoreRegistro::ScrittoreRegistro(QString c, QString a)
    : cartella(std::move(c)), attesa(std::move(a)), stato(std::make_shared<Stato>()) {}

void ScrittoreRegistro::scrivi(const registro::Record& r) {
    const std::string riga = registro::riga(r);
    const QString nome = qs(registro::nomeFile(r.alunno));
    // Counted before the thread starts, so nonArrivati includes the record at once.
    ++stato->inCorso;
    // The thread captures the shared counters and copies of the strings, not `this`, so the writer
    // may be destroyed first.
    std::thread([st = stato, cartella = cartella, attesa = attesa, nome, riga] {
        // Kept here first: should the program end while the folder does not
        // answer, the record is sent at the next start.
        const QString locale = QDir(attesa).filePath(nome);
        const bool tenuto = accodaIn(locale, riga, false).isEmpty();
        if (accoda(cartella, nome, riga).isEmpty()) {
            // Taken out of the waiting file only when it was stored there and also reached the
            // register; a failed send counts in falliti.
            if (tenuto) togliDaAttesa(locale, riga);
        } else {
            ++st->falliti;
        }
        --st->inCorso;
    }).detach();
}

void ScrittoreRegistro::inviaInAttesa() {
    ++stato->inCorso;
    std::thread([st = stato, cartella = cartella, attesa = attesa] {
        inviaAttesa(cartella, attesa);
        --st->inCorso;
    }).detach();
}

int ScrittoreRegistro::nonArrivati() const {
    // A record still being written counts as not arrived.
    return stato->inCorso + stato->falliti;
}

bool ScrittoreRegistro::attendi(int ms) const {
    QDeadlineTimer fine(ms);
    while (stato->inCorso > 0 && !fine.hasExpired()) QThread::msleep(5);
    return stato->inCorso == 0;
}

QString ScrittoreRegistro::rigaFinale() const {
    // With n = 1 the sentence is singular; with n = 3 it reads "3 schede non sono arrivate",
    // "aspettano" and "saranno inviate".
    const int n = stato->falliti + stato->inCorso;
    if (n == 0) return {};
    return QStringLiteral("aggettivi: %1 nella cartella del registro «%2»; %3 in «%4» e %5 al "
                          "prossimo avvio.")
        .arg(n == 1 ? QStringLiteral("1 scheda non è arrivata")
                    : QStringLiteral("%1 schede non sono arrivate").arg(n),
             QDir::toNativeSeparators(cartella),
             n == 1 ? QStringLiteral("aspetta") : QStringLiteral("aspettano"),
             QDir::toNativeSeparators(attesa),
             n == 1 ? QStringLiteral("sarà inviata") : QStringLiteral("saranno inviate"));
}

int inviaAttesa(const QString& cartella, const QString& attesa) {
    int restano = 0;
    // No name filter: QDir matches one with a QRegularExpression, whose
    // per-thread stack crashes a MinGW std::thread, this one, when it ends.
    const QFileInfoList file = QDir(attesa).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& f : file) {
        if (!f.fileName().endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) continue;
        const Contenuto c = leggiFileFrasi(f.filePath(), maxByteRegistro);
        // Unreadable or empty files are skipped and not counted in the result.
        if (!c.errore.isEmpty() || c.dati.isEmpty()) continue;
        const std::string righe = c.dati.toStdString();
        if (accoda(cartella, f.fileName(), righe).isEmpty()) {
            togliDaAttesa(f.filePath(), righe);
        } else {
            // Each line feed counts as one waiting record: a file with three lines ending in "\n"
            // adds 3.
            restano += static_cast<int>(std::count(righe.begin(), righe.end(), '\n'));
        }
    }
    return restano;
}

LetturaRegistro leggiRegistro(const QString& cartella) {
    LetturaRegistro l;
    const QDir d(cartella);
    if (!d.exists()) {
        l.problemi << QStringLiteral("La cartella del registro «%1» non si raggiunge.")
                          .arg(QDir::toNativeSeparators(cartella));
        return l;
    }
    registro::Lettura tutto;
    for (const QFileInfo& f :
         d.entryInfoList({QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden, QDir::Name)) {
        if (f.fileName().startsWith(QLatin1Char('.'))) continue; // a write in progress
        const Contenuto c = leggiFileFrasi(f.filePath(), maxByteRegistro);
        if (!c.errore.isEmpty()) {
            l.problemi << QDir::toNativeSeparators(f.filePath()) + QStringLiteral(": ") + c.errore;
            continue;
        }
        // A file counts only when it could be read.
        ++l.file;
        // Every file's records gather into the same `tutto`, across the whole folder.
        registro::leggi(
            std::string_view(c.dati.constData(), static_cast<std::size_t>(c.dati.size())),
            f.fileName().toStdString(), tutto);
    }
    l.record = std::move(tutto.record);
    for (const std::string& p : tutto.problemi) l.problemi << qs(p);
    return l;
}
