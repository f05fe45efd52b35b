/*
 * Finds the settings, data and program folders (a portable copy keeps all of them beside the
 * program), reads INI files defensively, and reads and writes the remembered preferences.
 * leggiImpostazioni checks a file's type by name and again on the opened descriptor, caps its size
 * and returns an Italian reason on failure. leggiIni turns the bytes into lower-case "group/key"
 * entries after dealing with a UTF-8 BOM, UTF-16 and ANSI text. filePreferenze puts preferenze.ini
 * before the teacher's files, and leggiPreferenze takes each key from the first file that states
 * it clearly; salvaPreferenze rewrites only preferenze.ini.
 */
#include "app/impostazioni.h"

#include "app/caricafrasi.h"
#include "app/piattaforma.h"
#include "core/testo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cerrno>
#include <optional>

namespace {

// When not empty it replaces applicationDirPath in every folder lookup.
QString provaProgramma; // set by tests

const QString nomePortatile = QStringLiteral("aggettivi.ini");
const QString nomePreferenze = QStringLiteral("preferenze.ini");

#ifdef Q_OS_WIN
const QString nomeImpostazioni = QStringLiteral("aggettivi.ini");

// An unset or empty variable falls back to `altrimenti`; backslashes become forward slashes.
QString daAmbiente(const char* variabile, const QString& altrimenti) {
    const QString v = qEnvironmentVariable(variabile);
    return QDir::fromNativeSeparators(v.isEmpty() ? altrimenti : v);
}
#else
const QString nomeImpostazioni = QStringLiteral("aggettivi.conf");
#endif

// Settings folders, the user's first: each holds aggettivi/<file>.
QStringList basiImpostazioni() {
#ifdef Q_OS_WIN
    // %APPDATA% (roaming with the user) and %PROGRAMDATA% (the school's, for everyone).
    return {daAmbiente("APPDATA", QDir::homePath() + QStringLiteral("/AppData/Roaming")),
            daAmbiente("PROGRAMDATA", QStringLiteral("C:/ProgramData"))};
#else
    // Qt lists the writable, user's location first, so the user's settings come before the
    // system's.
    return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
#endif
}

QString tipoNonFile(sistema::Tipo t) {
    using sistema::Tipo;
    switch (t) {
    case Tipo::cartella:
        return QStringLiteral("è una cartella, non un file");
    case Tipo::pipe:
        return QStringLiteral("non è un file ma una pipe");
    case Tipo::dispositivo:
        return QStringLiteral("non è un file ma un dispositivo");
    case Tipo::socket:
        return QStringLiteral("non è un file ma un socket");
    // Any other kind of non-regular file gets the generic reason.
    default:
        return QStringLiteral("non è un file di testo ma un file speciale del sistema");
    }
}

// Why the file is not used, or empty when it is read into `dati`.
QString leggiImpostazioni(const QString& nome, QByteArray& dati, bool& presente) {
    using sistema::Tipo;
    // Only a missing name (ENOENT, ENOTDIR) leaves `presente` false with no reason; any other
    // failure counts as present, so the teacher is told.
    presente = false;
    sistema::Stato s;
    const QString vietato = QStringLiteral("non si può leggere: non hai il permesso");
    if (!sistema::stato(nome, s)) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        presente = true;
        return errno == EACCES ? vietato : QStringLiteral("non si apre");
    }
    presente = true;
    // Refused before opening, so a pipe or device in the file's place is never opened.
    if (s.tipo != Tipo::file) return tipoNonFile(s.tipo);
    const int fd = sistema::apriInLettura(nome);
    if (fd < 0) return errno == EACCES ? vietato : QStringLiteral("non si apre");
    const auto chiudi = qScopeGuard([fd] { sistema::chiudi(fd); });
    // Checked on what was opened: it may have been swapped since.
    if (!sistema::statoAperto(fd, s)) return QStringLiteral("non si apre");
    if (s.tipo != Tipo::file) return tipoNonFile(s.tipo);
    const QString grande = QStringLiteral("è troppo grande (al massimo %1 KB) per essere un file "
                                          "di impostazioni")
                               .arg(maxByteFile / 1024);
    if (s.byte > maxByteFile) return grande;
    // One byte over the limit: a file that grew after the status check fills it, with 1048576 as
    // the limit, 1048577 bytes read means too big at the check below.
    dati.resize(maxByteFile + 1);
    qint64 letti = 0;
    // Short reads go on; stops at end of file or when the buffer is full.
    while (letti < dati.size()) {
        const std::ptrdiff_t n =
            sistema::leggi(fd, dati.data() + letti, static_cast<std::size_t>(dati.size() - letti));
        if (n < 0) {
            dati.clear();
            return QStringLiteral("la lettura si è interrotta");
        }
        if (n == 0) break;
        letti += n;
    }
    dati.truncate(letti);
    if (letti > maxByteFile) {
        dati.clear();
        return grande;
    }
    return {};
}

QString senzaVirgolette(QString v) {
    v = v.trimmed();
    // Only one enclosing pair goes; a lone quote (size 1) stays.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

std::optional<bool> comeSi(const QString& v) {
    // Lower-cased, so "TRUE" and "Vero" match; any other word gives nullopt, and the key counts as
    // not said.
    const QString s = senzaVirgolette(v).toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1") || s == QLatin1String("sì") ||
        s == QLatin1String("si") || s == QLatin1String("vero"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0") || s == QLatin1String("no") ||
        s == QLatin1String("falso"))
        return false;
    return std::nullopt;
}

// The files that say a preference, heaviest first.
QList<FileIni> filePreferenze() {
    // preferenze.ini comes first, so a remembered choice outweighs the teacher's files.
    QList<FileIni> f{leggiIni(QDir(cartellaImpostazioni()).filePath(nomePreferenze))};
    for (const QString& n : fileImpostazioni()) f << leggiIni(n);
    return f;
}

} // namespace

void usaCartellaProgramma(const QString& cartella) {
    provaProgramma = cartella;
}

QString cartellaProgramma() {
    if (!provaProgramma.isEmpty()) return provaProgramma;
    // Before the application object (the command line's first look) it is not known.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

bool copiaPortatile() {
    const QString programma = cartellaProgramma();
    // An empty program folder (before the application object exists) means no portable copy.
    return !programma.isEmpty() && QFileInfo::exists(QDir(programma).filePath(nomePortatile));
}

QString cartellaImpostazioni() {
    if (copiaPortatile()) return cartellaProgramma();
#ifdef Q_OS_WIN
    // The first base is %APPDATA% or its fallback, the user's own.
    return basiImpostazioni().constFirst() + QStringLiteral("/aggettivi");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/aggettivi");
#endif
}

QString cartellaDati() {
    if (copiaPortatile()) return cartellaProgramma();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/aggettivi");
}

QStringList fileImpostazioni() {
    // A portable copy reads only the aggettivi.ini beside it; the user's and the school's files
    // are ignored.
    if (copiaPortatile()) return {QDir(cartellaProgramma()).filePath(nomePortatile)};
    QStringList f;
    for (const QString& base : basiImpostazioni())
        f << QDir(base).filePath(QStringLiteral("aggettivi/") + nomeImpostazioni);
    return f;
}

const VoceIni* FileIni::trova(const QString& chiave) const {
    // Keys are stored lower-cased, so lower-casing the one sought makes the match case-blind.
    const QString c = chiave.toLower();
    // The last of a key written twice, as other INI readers take it.
    for (qsizetype i = voci.size() - 1; i >= 0; --i)
        if (voci[i].chiave == c) return &voci[i];
    return nullptr;
}

FileIni leggiIni(const QString& nome) {
    FileIni f;
    f.nome = nome;
    QByteArray dati;
    const QString perche = leggiImpostazioni(nome, dati, f.presente);
    const QString mostrato = QDir::toNativeSeparators(nome);
    auto nonUsato = [&](const QString& p) {
        f.problema = QStringLiteral("%1: il file di impostazioni %2; il programma parte come se "
                                    "non ci fosse")
                         .arg(mostrato, p);
    };
    if (!perche.isEmpty()) {
        nonUsato(perche);
        return f;
    }
    // A UTF-8 BOM is dropped so it does not end up in the first key.
    if (dati.startsWith("\xEF\xBB\xBF")) dati.remove(0, 3);
    if (dati.startsWith("\xFF\xFE") || dati.startsWith("\xFE\xFF")) {
        nonUsato(QStringLiteral("è salvato in UTF-16: salvalo con la codifica UTF-8"));
        return f;
    }
    QString testo = QString::fromUtf8(dati);
    // Invalid UTF-8 becomes replacement characters, so the round trip differs and the bytes are
    // tried as ANSI instead.
    if (testo.toUtf8() != dati) {
        // Notepad's "ANSI".
        const auto ansi =
            daAnsi(std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
        if (!ansi) {
            nonUsato(QStringLiteral("non è un file di testo"));
            return f;
        }
        testo = QString::fromStdString(*ansi);
    }
    // A NUL marks binary data, which is refused whole.
    if (testo.contains(QChar(0))) {
        nonUsato(QStringLiteral("non è un file di testo"));
        return f;
    }
    QString gruppo;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < righe.size(); ++i) {
        // trimmed() also removes the \r of Windows line ends.
        const QString r = righe[i].trimmed();
        if (r.isEmpty() || r.startsWith(QLatin1Char('#')) || r.startsWith(QLatin1Char(';')))
            continue;
        if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) {
            gruppo = r.mid(1, r.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype uguale = r.indexOf(QLatin1Char('='));
        // No '=' (-1) or an empty key (0): the line is skipped without a problem.
        if (uguale <= 0) continue;
        const QString c = r.left(uguale).trimmed().toLower();
        f.voci.append({gruppo.isEmpty() ? c : gruppo + QLatin1Char('/') + c,
                       r.mid(uguale + 1).trimmed(), int(i + 1)});
    }
    return f;
}

// Commas inside quotes do not split: "\"a,b\", c" gives pieces "\"a,b\"" and " c", then "a,b" and
// "c" once trimmed and unquoted; empty pieces are dropped.
QStringList elencoIni(const QString& valore) {
    QStringList v;
    QString pezzo;
    bool virgolette = false;
    for (const QChar c : valore) {
        if (c == QLatin1Char('"')) virgolette = !virgolette;
        if (c == QLatin1Char(',') && !virgolette) {
            v << senzaVirgolette(pezzo);
            pezzo.clear();
        } else {
            pezzo += c;
        }
    }
    v << senzaVirgolette(pezzo);
    v.removeAll(QString());
    return v;
}

// Only files that are present but unusable; absent ones say nothing.
QStringList problemiImpostazioni() {
    QStringList p;
    for (const FileIni& f : filePreferenze())
        if (!f.problema.isEmpty()) p << f.problema;
    return p;
}

Preferenze leggiPreferenze() {
    std::optional<bool> voce, leggibile;
    // The heaviest file that says it clearly.
    for (const FileIni& f : filePreferenze()) {
        // `voce` stays unset when a file's value is not a clear yes or no, so a lighter file can
        // still decide.
        if (const VoceIni* v = f.trova(chiave::voce); v && !voce) voce = comeSi(v->valore);
        if (const VoceIni* v = f.trova(chiave::leggibile); v && !leggibile)
            leggibile = comeSi(v->valore);
    }
    Preferenze p;
    // When no file decides, the struct's default, off, stays.
    p.voce = voce.value_or(p.voce);
    p.leggibile = leggibile.value_or(p.leggibile);
    return p;
}

bool salvaPreferenze(const Preferenze& p) {
    const QString cartella = cartellaImpostazioni();
    if (!QDir().mkpath(cartella)) return false;
    // QSaveFile writes a temporary file and replaces preferenze.ini only on commit, so a failed
    // save leaves the old one whole.
    QSaveFile f(QDir(cartella).filePath(nomePreferenze));
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Written as "true"/"false", words comeSi() reads back.
    auto si = [](bool b) { return b ? "true" : "false"; };
    f.write(QStringLiteral("# Le scelte ricordate dal programma: lo riscrive a ogni cambio.\n"
                           "# Le impostazioni dell'insegnante vanno in %1.\n"
                           "[accessibilita]\nvoce=%2\nleggibile=%3\n")
                .arg(nomeImpostazioni, QLatin1String(si(p.voce)), QLatin1String(si(p.leggibile)))
                .toUtf8());
    return f.commit();
}
