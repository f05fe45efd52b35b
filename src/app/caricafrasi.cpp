/*
 * Builds the sentence bank from text files and explains in Italian each file or sentence it leaves
 * out. The program's data folders and the class folders named in the settings become one ordered
 * list in fileDelle, where the first folder holding a name wins, and leggiFileFrasi reads each
 * file with checks on type and size. caricaFileDa is the single load: it converts Windows-1252
 * files, parses them, drops duplicates and gathers problems, reading through a function so that
 * caricaLetti can load contents read earlier and esaminaAggiunta can load a file as it would be
 * after a save.
 */
#include "app/caricafrasi.h"

#include "app/impostazioni.h"

#include "config.h"
#include "core/formato.h"

#include "core/incorporate.h"
#include "core/nuovafrase.h"
#include "core/plurale.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace {

// A folder as the disk knows it, so that two spellings of one folder compare
// equal; as written when it does not exist yet.
QString cartellaVera(const QString& percorso) {
    // canonicalPath gives an empty string for a path that does not exist, so such a folder falls
    // back to its absolute path with . and .. removed.
    const QString c = QDir(percorso).canonicalPath();
    return c.isEmpty() ? QDir::cleanPath(QDir(percorso).absolutePath()) : c;
}

// Only the folder is resolved and the file name stays as written, so a file not made yet still
// gets a key, matching the same file reached through another spelling of its folder.
QString chiaveFile(const QString& file) {
    const QFileInfo i(file);
    return cartellaVera(i.absolutePath()) + QLatin1Char('/') + i.fileName();
}

// Two sentences count as the same when scriviFrasi would write them the same; this text keys every
// duplicate check below.
std::string impronta(const Frase& f) {
    return scriviFrasi(std::span(&f, 1));
}

const QString nomeNonUtf8 =
    QStringLiteral("il nome del file contiene caratteri che il programma non sa leggere (per "
                   "esempio lettere accentate): rinominalo senza accenti");

// Why `nome` cannot be opened, from the system's error.
QString causa(int e, const QString& nome) {
    switch (e) {
    // A link whose target is missing also fails with ENOENT, so the link is checked before the
    // name.
    case ENOENT: {
        if (QFileInfo(nome).isSymLink())
            return QStringLiteral("è un collegamento a un file che non esiste: controlla dove "
                                  "porta, o indica il file vero");
        // The command line turns bytes that are not UTF-8 into this mark.
        if (nome.contains(QChar::ReplacementCharacter)) return nomeNonUtf8;
        return QStringLiteral("il file non esiste: controlla il nome e la cartella");
    }
    case ELOOP:
        return QStringLiteral("è un collegamento che rimanda a sé stesso (un giro di "
                              "collegamenti): indica il file vero");
    case EACCES:
        return QStringLiteral("non hai il permesso di leggere il file: chiedi a chi gestisce il "
                              "computer, o copia il file in una tua cartella");
    case ENOTDIR:
        return QStringLiteral("una parte del percorso non è una cartella: controlla il nome");
    case ENAMETOOLONG:
        return QStringLiteral("il nome del file è troppo lungo: accorcialo");
    default:
        return QStringLiteral("il file non si apre: controlla che non sia aperto in un altro "
                              "programma e che il disco sia collegato");
    }
}

QString nonNormale(sistema::Tipo t) {
    using sistema::Tipo;
    if (t == Tipo::cartella)
        return QStringLiteral("è una cartella, non un file: indica un file .txt");
    // Special types other than a folder add their kind in brackets; any other type adds nothing.
    const QString tipo = t == Tipo::pipe          ? QStringLiteral(" (una pipe)")
                         : t == Tipo::dispositivo ? QStringLiteral(" (un dispositivo)")
                         : t == Tipo::socket      ? QStringLiteral(" (un socket)")
                                                  : QString();
    return QStringLiteral("non è un file di testo ma un file speciale del sistema%1: indica un "
                          "file .txt")
        .arg(tipo);
}

QString troppoGrande(qint64 byte) {
    // Sizes are rounded up to whole KB: 1025 bytes show as (1025 + 1023) / 1024 = 2 KB.
    return QStringLiteral("il file è troppo grande (%1 KB; al massimo %2 KB) per essere un file "
                          "di frasi: controlla di aver indicato il file giusto")
        .arg((byte + 1023) / 1024)
        .arg(maxByteFile / 1024);
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

bool utf8(const QByteArray& b) {
    // Decoding turns any invalid sequence into a replacement character, so the round trip gives
    // back the same bytes only for valid UTF-8.
    return QString::fromUtf8(b).toUtf8() == b;
}

// Notepad's "ANSI" as the load reads it, in UTF-8; nothing when the file is
// UTF-8 (or UTF-16, or not Windows-1252 either) and is read as it is.
std::optional<QByteArray> comeAnsi(const QByteArray& dati) {
    // A byte-order mark for UTF-8, UTF-16 LE or UTF-16 BE, or bytes already valid as UTF-8, keep
    // the file as it is.
    if (dati.startsWith("\xEF\xBB\xBF") || dati.startsWith("\xFF\xFE") ||
        dati.startsWith("\xFE\xFF") || utf8(dati))
        return std::nullopt;
    const std::optional<std::string> ansi =
        daAnsi(std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
    // daAnsi gives nothing when the bytes are not Windows-1252 either; the file is then parsed
    // unconverted.
    if (!ansi) return std::nullopt;
    return QByteArray::fromStdString(*ansi);
}

} // namespace

// The name is checked before opening and the open descriptor again after, so a folder or special
// file is refused unread and one swapped in between is still caught. `manca` is set only for
// ENOENT, and `esiste` once the open file is known to be regular, even when it then proves too
// big; on any error `dati` stays empty.
Contenuto leggiFileFrasi(const QString& nome, qint64 limite) {
    Contenuto c;
    using sistema::Tipo;
    // Refused unopened when it is plainly no file; checked again once open,
    // in case it was swapped in between. Opening never waits.
    sistema::Stato prima;
    if (!sistema::stato(nome, prima)) {
        c.manca = errno == ENOENT;
        c.errore = causa(errno, nome);
        return c;
    }
    if (prima.tipo != Tipo::file) {
        c.errore = nonNormale(prima.tipo);
        return c;
    }
    const int fd = sistema::apriInLettura(nome);
    if (fd < 0) {
        c.manca = errno == ENOENT;
        c.errore = causa(errno, nome);
        return c;
    }
    // Closes the descriptor on every return below, error or not.
    const auto chiudi = qScopeGuard([fd] { sistema::chiudi(fd); });
    if (!sistema::statoAperto(fd, c.info)) {
        c.errore = causa(errno, nome);
        return c;
    }
    if (c.info.tipo != Tipo::file) {
        c.errore = nonNormale(c.info.tipo);
        return c;
    }
    c.esiste = true;
    if (c.info.byte > limite) {
        c.errore = troppoGrande(c.info.byte);
        return c;
    }
    // The size may change while reading: never more than the limit and a byte.
    c.dati.resize(limite + 1);
    qint64 letti = 0;
    // A read may return fewer bytes than asked, so it loops until the buffer is full or a read
    // returns 0 at the end of the file.
    while (letti < c.dati.size()) {
        const std::ptrdiff_t n = sistema::leggi(fd, c.dati.data() + letti,
                                                static_cast<std::size_t>(c.dati.size() - letti));
        if (n < 0) {
            c.errore = QStringLiteral("la lettura del file si è interrotta: controlla che il "
                                      "disco o la chiavetta siano collegati, o copia di nuovo "
                                      "il file");
            c.dati.clear();
            return c;
        }
        if (n == 0) break;
        letti += n;
    }
    c.dati.truncate(letti);
    if (letti > limite) {
        c.errore = troppoGrande(letti);
        c.dati.clear();
    }
    return c;
}

QStringList cartelleFrasi() {
    // A portable copy reads only its own folder.
    if (copiaPortatile()) return {QDir(cartellaDati()).filePath(QStringLiteral("frasi"))};
    QStringList cartelle;
    // One folder per standard data location, in the order the platform gives them, so an earlier
    // location's file hides a later one of the same name.
    for (const QString& base :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        cartelle << QDir(base).filePath(QStringLiteral("aggettivi/frasi"));
    return cartelle;
}

QString fileNuoveFrasi() {
    return QDir(cartellaDati()).filePath(QStringLiteral("frasi/nuove-frasi.txt"));
}

// Lists the visible .txt files of `cartella` as full paths sorted by name; problems go to
// `problemi` only when it is given. A missing folder gives an empty list and no problem, and a
// name the system cannot give as UTF-8 is reported, never returned.
QStringList fileDellaCartella(const QString& cartella, QStringList* problemi) {
    auto problema = [problemi](const QString& dove, const QString& testo) {
        if (problemi) *problemi << QDir::toNativeSeparators(dove) + QStringLiteral(": ") + testo;
    };
    sistema::Voci voci;
    if (!sistema::vociCartella(cartella, voci)) {
        if (errno != ENOENT) // a folder not made yet is no problem
            problema(cartella, errno == EACCES
                                   ? QStringLiteral("non hai il permesso di leggere la "
                                                    "cartella: i suoi file non si caricano")
                                   : QStringLiteral("la cartella non si apre: i suoi file non si "
                                                    "caricano"));
        return {};
    }
    const QDir dir(cartella);
    auto nostro = [](const QString& n) {
        return !n.startsWith(QLatin1Char('.')) && n.endsWith(QLatin1String(".txt"));
    };
    for (const QString& n : voci.nonUtf8)
        if (nostro(n)) problema(dir.filePath(n), nomeNonUtf8);
    QStringList trovati;
    for (const QString& n : voci.nomi)
        if (nostro(n)) trovati << n;
    // Sorted by name before the folder is joined, so the order does not depend on how the system
    // lists the folder.
    std::sort(trovati.begin(), trovati.end());
    for (QString& n : trovati) n = dir.filePath(n);
    return trovati;
}

// The guide beside the executable first, then under the installed data folder relative to it;
// empty when neither exists.
QString fileGuida() {
    const QDir programma(QCoreApplication::applicationDirPath());
    for (const QString& f :
         {programma.filePath(QStringLiteral("guida/frasi.md")),
          programma.filePath(QStringLiteral("../" AGGETTIVI_DATADIR "/aggettivi/guida/frasi.md"))})
        if (QFileInfo::exists(f)) return QDir::cleanPath(f);
    return {};
}

namespace {

// The files of `cartelle`, folder by folder; a name met in an earlier folder
// is skipped.
QStringList fileDelle(const QList<CartellaConfigurata>& cartelle, QStringList* problemi,
                      const QString& anche) {
    QStringList file;
    QSet<QString> nomi;
    QSet<QString> cartelleViste;
    for (const CartellaConfigurata& v : cartelle) {
        const QString& c = v.cartella;
        const QString vera = QDir(c).canonicalPath();
        if (!vera.isEmpty() && cartelleViste.contains(vera)) continue;
        cartelleViste.insert(vera);
        // Only configured class folders carry `dove`: the program's own folders may be missing
        // without a message.
        if (!v.dove.isEmpty()) {
            // A class folder is named when it is missing, as the drill names it.
            if (const QString e = erroreCartella(c); !e.isEmpty()) {
                if (problemi)
                    *problemi << v.dove +
                                     QStringLiteral(": la cartella «%1» ")
                                         .arg(QDir::toNativeSeparators(c)) +
                                     e;
                continue;
            }
        }
        QStringList qui = fileDellaCartella(c, problemi);
        // `anche` is a file about to be written in this folder: it joins the list in name order
        // although it may not exist yet, so a later load can be predicted; with a.txt and c.txt
        // present, b.txt goes between them.
        if (!anche.isEmpty() && cartellaVera(c) == cartellaVera(QFileInfo(anche).absolutePath())) {
            const QString f = QDir(c).filePath(QFileInfo(anche).fileName());
            if (!qui.contains(f)) {
                qui << f;
                std::sort(qui.begin(), qui.end());
            }
        }
        for (const QString& f : qui) {
            const QString n = QFileInfo(f).fileName();
            // The first folder to hold a name wins: a later file of the same name is left out
            // without a message.
            if (nomi.contains(n)) continue;
            nomi.insert(n);
            file << f;
        }
    }
    return file;
}

} // namespace

QStringList fileFrasiPredefiniti(QStringList* problemi, const QString& anche) {
    QList<CartellaConfigurata> proprie;
    for (const QString& c : cartelleFrasi()) proprie.append({c, {}});
    return fileDelle(proprie, problemi, anche);
}

QStringList fileLetti(QStringList* problemi, const QString& anche) {
    return fileDelle(cartelleLette(), problemi, anche);
}

// Names that are not folders, missing ones included, pass through so that reading them reports
// why; folders are replaced by their .txt files.
QStringList fileIndicati(const QStringList& file, QStringList* problemi) {
    QStringList r;
    for (const QString& f : file) {
        sistema::Stato s;
        if (!sistema::stato(f, s) || s.tipo != sistema::Tipo::cartella) {
            r << f;
            continue;
        }
        const qsizetype prima = problemi ? problemi->size() : 0;
        const QStringList dentro = fileDellaCartella(f, problemi);
        // An empty folder gets this message only when fileDellaCartella reported nothing about it,
        // such as an unreadable folder.
        if (dentro.isEmpty() && problemi && problemi->size() == prima)
            *problemi << QDir::toNativeSeparators(f) +
                             QStringLiteral(": nella cartella non c'è nessun file .txt");
        r << dentro;
    }
    return r;
}

namespace {

// The load, reading each file through `leggi`: the disk, or a file as it
// would be after a save.
RapportoFrasi caricaFileDa(Frasi& banca, const QStringList& file,
                           const std::function<Contenuto(const QString&)>& leggi) {
    RapportoFrasi r;
    // Starts from what the bank already holds, the built-in sentences when the caller filled it,
    // so `caricate` counts them too.
    r.caricate = banca.numeroFrasi();
    if (file.isEmpty()) return r; // the usual start: nothing to compare the bank with
    QSet<QString> letti;
    // A sentence met twice (a copy of the built-in file, one saved twice) would
    // take room and come up twice in a lesson.
    std::set<std::string> giaCaricate;
    // The bank's own sentences are fingerprinted first, so a file sentence equal to a built-in one
    // is dropped as a duplicate.
    for (int s = 0; s < banca.numeroFrasi(); ++s) giaCaricate.insert(impronta(banca.frase(s)));
    for (const QString& nome : file) {
        const QString mostrato = QDir::toNativeSeparators(nome);
        const std::string nomeFile = mostrato.toStdString();
        const QString vero = QFileInfo(nome).canonicalFilePath();
        if (!vero.isEmpty() && letti.contains(vero)) {
            r.problemi << mostrato +
                              QStringLiteral(": file già letto: le sue frasi non si caricano "
                                             "due volte");
            continue;
        }
        if (!vero.isEmpty()) letti.insert(vero);
        const Contenuto c = leggi(nome);
        if (!c.errore.isEmpty()) {
            r.problemi << mostrato + QStringLiteral(": ") + c.errore;
            continue;
        }
        QByteArray dati = c.dati;
        // Notepad's "ANSI": read, and the teacher told to save it as UTF-8.
        if (std::optional<QByteArray> ansi = comeAnsi(dati)) {
            dati = std::move(*ansi);
            r.avvisi << mostrato + QStringLiteral(": il file è salvato con la codifica ANSI "
                                                  "(Windows-1252) ed è stato letto come tale: "
                                                  "salvalo con la codifica UTF-8 (in Blocco "
                                                  "note: «Salva con nome», codifica UTF-8)");
        }
        const Lettura l =
            leggiFrasi(std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
        r.scartate += l.scartate;
        int mostrati = 0;
        // Every problem the parser lists is shown; altriProblemi counts those it left unlisted.
        for (const Problema& p : l.problemi) {
            r.problemi << qs(formatta(nomeFile, p));
            ++mostrati;
        }
        int taciuti = l.altriProblemi;
        const int prima = banca.numeroFrasi();
        for (const Frase& f : l.frasi) {
            const bool doppia = !giaCaricate.insert(impronta(f)).second;
            if (!doppia && banca.aggiungi(f)) continue;
            ++r.scartate;
            // Messages per file stop at maxProblemi, counting the parser's; the rest are counted
            // into one closing line.
            if (mostrati < maxProblemi) {
                r.problemi << qs(formatta(
                    nomeFile,
                    {f.riga, doppia ? std::string("frase non caricata: è uguale a una frase già "
                                                  "caricata")
                                    : "frase non caricata: non c'è più posto (al massimo " +
                                          std::to_string(Frasi::maxFrasi) +
                                          " frasi in tutto): togli qualche file o qualche frase"}));
                ++mostrati;
            } else {
                ++taciuti;
            }
        }
        // Only files that added at least one sentence are named in the report.
        if (banca.numeroFrasi() > prima) r.daFile.append({nome, banca.numeroFrasi() - prima});
        if (taciuti > 0)
            r.problemi
                << mostrato + QStringLiteral(": ") +
                       (taciuti == 1
                            ? QStringLiteral("e un altro problema, non elencato")
                            : QStringLiteral("e altri %1 problemi, non elencati").arg(taciuti)) +
                       QStringLiteral(": correggi quelli elencati e controlla di nuovo");
    }
    r.caricate = banca.numeroFrasi();
    return r;
}

bool contiene(const Frasi& banca, const std::string& cercata) {
    for (int s = 0; s < banca.numeroFrasi(); ++s)
        if (impronta(banca.frase(s)) == cercata) return true;
    return false;
}

// The line where `cercata` starts in `dati`, read as the load reads it (an
// ANSI file too); 0 when it is not there.
int rigaDi(const QByteArray& grezzi, const std::string& cercata) {
    const QByteArray dati = comeAnsi(grezzi).value_or(grezzi);
    const Lettura l =
        leggiFrasi(std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
    for (const Frase& f : l.frasi)
        if (impronta(f) == cercata) return f.riga;
    return 0;
}

} // namespace

RapportoFrasi caricaFile(Frasi& banca, const QStringList& file) {
    return caricaFileDa(banca, file, [](const QString& n) { return leggiFileFrasi(n); });
}

// Decides whether `f` may be appended to `file`, whose current bytes are `esistente`. In order it
// refuses a file not in UTF-8, works out which load will read the file, refuses when a same-named
// file of an earlier folder hides it, refuses a sentence already in this file, the built-in ones
// or another file of the load, then loads the bank without and with the sentence and refuses when
// it does not grow.
EsameAggiunta esaminaAggiunta(const QString& file, const QByteArray& esistente, const Frase& f) {
    EsameAggiunta e;
    const QString nome = QDir::toNativeSeparators(file);
    const QString altroFile = QStringLiteral("scegli un altro file con «Salva in…»");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decodificato = utf8(esistente); // decoding happens on conversion
    // A UTF-16 mark or any invalid UTF-8 byte refuses the save, an ANSI file included, although
    // the load would convert it.
    if (esistente.startsWith("\xFF\xFE") || esistente.startsWith("\xFE\xFF") || utf8.hasError()) {
        e.rifiuto = QStringLiteral("il file non è salvato con la codifica UTF-8 e la frase lo "
                                   "guasterebbe: salvalo in UTF-8 (in Blocco note: «Salva con "
                                   "nome», codifica UTF-8), o %1")
                        .arg(altroFile);
        return e;
    }

    // The load that will read the file: the folders' with the built-in
    // sentences, or the file opened alone.
    const QString chiave = chiaveFile(file);
    bool inCartella = false;
    // The file belongs to the folders' load when its real folder is one of the folders read.
    for (const CartellaConfigurata& c : cartelleLette())
        inCartella =
            inCartella || cartellaVera(c.cartella) == cartellaVera(QFileInfo(file).absolutePath());
    const bool conIncluse = inCartella && file.endsWith(QLatin1String(".txt"));
    QStringList elenco = {file};
    if (conIncluse) {
        // `file` is passed as `anche`, so a file not made yet still takes its place in the list.
        elenco = fileLetti(nullptr, file);
        if (std::none_of(elenco.begin(), elenco.end(),
                         [&](const QString& n) { return chiaveFile(n) == chiave; })) {
            e.rifiuto = QStringLiteral("in una cartella letta prima c'è un altro file «%1», che "
                                       "il programma legge al posto di questo: %2")
                            .arg(QFileInfo(file).fileName(), altroFile);
            return e;
        }
    } else {
        e.avvisi << QStringLiteral("Il programma non legge da solo questo file: per usarne le "
                                   "frasi aprilo con «Altre frasi…» nella finestra iniziale (o "
                                   "con: aggettivi --frasi \"%1\").")
                        .arg(nome);
    }
    const QByteArray dopo = QByteArray::fromStdString(accodaFrase(
        std::string_view(esistente.constData(), static_cast<std::size_t>(esistente.size())), f));
    // Builds a fresh bank as the real load would, built-in sentences first for the folders' load,
    // reading every file from disk except `file`, which reads as `dati`.
    auto carica = [&](const QByteArray& dati) {
        auto banca = std::make_unique<Frasi>();
        if (conIncluse) banca->riempi();
        caricaFileDa(*banca, elenco, [&](const QString& n) {
            if (chiaveFile(n) != chiave) return leggiFileFrasi(n);
            Contenuto c;
            c.dati = dati;
            return c;
        });
        return banca;
    };
    const std::string nuova = impronta(f);
    if (const int r = rigaDi(esistente, nuova); r > 0) {
        e.rifiuto = QStringLiteral("la frase è già in questo file, alla riga %1").arg(r);
        return e;
    }
    if (conIncluse) {
        auto incluse = std::make_unique<Frasi>();
        incluse->riempi();
        if (contiene(*incluse, nuova)) {
            e.rifiuto = QStringLiteral("la frase è uguale a una delle frasi incluse nel programma");
            return e;
        }
    }
    // The other files of the load are read from disk again; the first holding the same sentence is
    // named with its line.
    for (const QString& n : elenco)
        if (chiaveFile(n) == chiave) {
            continue;
        } else if (const int r = rigaDi(leggiFileFrasi(n).dati, nuova); r > 0) {
            e.rifiuto = QStringLiteral("la frase è già nel file «%1», alla riga %2")
                            .arg(QDir::toNativeSeparators(n))
                            .arg(r);
            return e;
        }
    const std::unique_ptr<Frasi> senza = carica(esistente);
    const std::unique_ptr<Frasi> con = carica(dopo);
    // In, but pushing a sentence of a later file out: no better.
    const bool entra = contiene(*con, nuova);
    // Equal counts mean the sentence got in by pushing another out: with the bank already full,
    // `con` holds it but loses the last sentence of a later file, so both banks hold maxFrasi and
    // the save is refused.
    if (!entra || con->numeroFrasi() <= senza->numeroFrasi()) {
        e.rifiuto =
            conIncluse
                ? QStringLiteral("non c'è più posto: il programma carica al massimo %1 frasi, "
                                 "comprese le %2 incluse, e %3 resterebbe fuori. Togli qualche "
                                 "frase dai file, oppure salvala con «Salva in…» in un file a "
                                 "parte, da aprire con «Altre frasi…»")
                      .arg(Frasi::maxFrasi)
                      .arg(frasiIncorporate().size())
                      .arg(entra ? QStringLiteral("una frase di un altro file")
                                 : QStringLiteral("questa"))
                : QStringLiteral("non c'è più posto: aperto da solo, un file dà al massimo %1 "
                                 "frasi e questa resterebbe fuori. Salvala con «Salva in…» in "
                                 "un file nuovo")
                      .arg(Frasi::maxFrasi);
        return e;
    }
    // The places left after the save: if `con` holds maxFrasi - 3 sentences, 3 remain.
    e.posti = Frasi::maxFrasi - con->numeroFrasi();
    // The file as it will be: a file just made, empty until now, has no problem.
    const Lettura l =
        leggiFrasi(std::string_view(dopo.constData(), static_cast<std::size_t>(dopo.size())));
    // The whole file as saved is parsed alone, so problems in its older lines are counted too.
    if (const int n = l.totaleProblemi(); n > 0)
        e.avvisi << QStringLiteral("Il file ha %1, e le frasi con un problema non si caricano: "
                                   "per vederli apri il file con «Altre frasi…» nella finestra "
                                   "iniziale e clicca la riga «Per l'insegnante…» in basso.")
                        .arg(QString::fromStdString(quante(n, "problema", "problemi")));
    return e;
}

// Loads contents read earlier by leggiCartella instead of the disk, adding to `r` rather than
// replacing it. Each name is looked up in `file`: when it occurs twice the last entry wins, and a
// name not found reads as empty with no error.
void caricaLetti(Frasi& banca, const std::vector<FileLetto>& file, RapportoFrasi& r) {
    QStringList nomi;
    for (const FileLetto& f : file) nomi << f.nome;
    const RapportoFrasi letti = caricaFileDa(banca, nomi, [&](const QString& n) {
        Contenuto c;
        for (const FileLetto& f : file)
            if (f.nome == n) {
                c.dati = f.dati;
                c.errore = f.errore;
            }
        return c;
    });
    r.scartate += letti.scartate;
    r.problemi << letti.problemi;
    r.avvisi << letti.avvisi;
    r.daFile << letti.daFile;
    r.caricate = banca.numeroFrasi();
}

// Empty when the folder exists and is a directory; the messages finish a sentence the caller
// begins with the folder's name.
QString erroreCartella(const QString& cartella) {
    const QFileInfo info(cartella);
    if (!info.exists())
        return QStringLiteral("non esiste, oppure il disco o la rete su cui si trova non sono "
                              "collegati");
    if (!info.isDir()) return QStringLiteral("è un file, non una cartella");
    return {};
}

// Reads every file of the folder into memory at once, keeping each file's error beside it, so
// caricaLetti can load them later without the disk.
CartellaLetta leggiCartella(const QString& cartella) {
    CartellaLetta c{cartella, {}, {}, {}};
    c.errore = erroreCartella(cartella);
    if (!c.errore.isEmpty()) return c;
    for (const QString& nome : fileDellaCartella(cartella, &c.problemi)) {
        Contenuto letto = leggiFileFrasi(nome);
        c.file.push_back({nome, std::move(letto.dati), std::move(letto.errore)});
    }
    return c;
}

// Each settings file, in the order fileImpostazioni gives, adds the folders of its `cartelle` key,
// with `dove` holding the file and line for messages; duplicates are kept here.
QList<CartellaConfigurata> leggiConfigurazione() {
    QList<CartellaConfigurata> cartelle;
    for (const QString& conf : fileImpostazioni()) {
        const FileIni ini = leggiIni(conf);
        const VoceIni* v = ini.trova(chiave::cartelle);
        if (!v) continue;
        const QString dove =
            QDir::toNativeSeparators(conf) + QLatin1Char(':') + QString::number(v->riga);
        // Backslashes as written: \\server\classe\frasi, Z:\frasi.
        for (QString c : elencoIni(v->valore)) {
            // Only ~ alone or a leading ~/ is expanded: ~/frasi becomes the home folder followed
            // by /frasi, while ~other stays as written.
            if (c == QLatin1String("~") || c.startsWith(QLatin1String("~/")))
                c = QDir::homePath() + c.mid(1);
            cartelle.append({QDir::cleanPath(c), dove});
        }
    }
    return cartelle;
}

QStringList cartelleConfigurate() {
    QStringList c;
    for (const CartellaConfigurata& v : leggiConfigurazione())
        if (!c.contains(v.cartella)) c << v.cartella;
    return c;
}

QList<CartellaConfigurata> cartelleLette() {
    QList<CartellaConfigurata> tutte;
    QSet<QString> viste;
    // The program's own folders come first with an empty `dove`, then the configured ones; a
    // folder already met under another spelling is dropped.
    for (const QString& c : cartelleFrasi())
        if (!viste.contains(cartellaVera(c))) {
            viste.insert(cartellaVera(c));
            tutte.append({c, {}});
        }
    for (const CartellaConfigurata& v : leggiConfigurazione())
        if (!viste.contains(cartellaVera(v.cartella))) {
            viste.insert(cartellaVera(v.cartella));
            tutte.append(v);
        }
    return tutte;
}

QList<CartellaConfigurata> cartelleDiClasse() {
    QList<CartellaConfigurata> c;
    // A configured folder that is also one of the program's own was dropped by cartelleLette, so
    // it is not listed here.
    for (const CartellaConfigurata& v : cartelleLette())
        if (!v.dove.isEmpty()) c.append(v);
    return c;
}

// Joins the parts with commas and a final e, and only the first part says frasi. With no built-in
// sentences, x.txt giving 1 and y.txt giving 4, it returns 1 frase da x.txt e 4 da y.txt; three or
// more files are summed, as in 9 frasi da 3 file.
QString rigaInUso(const RapportoFrasi& r) {
    QStringList parti;
    if (r.incorporate == 1) parti << QStringLiteral("1 frase inclusa");
    if (r.incorporate > 1) parti << QStringLiteral("%1 frasi incluse").arg(r.incorporate);
    // The first number says "frasi"; the others do without.
    auto quante = [&parti](int n) {
        if (!parti.isEmpty()) return QString::number(n);
        return n == 1 ? QStringLiteral("1 frase") : QStringLiteral("%1 frasi").arg(n);
    };
    if (r.daFile.size() <= 2) {
        for (const auto& [nome, n] : r.daFile)
            parti << quante(n) + QStringLiteral(" da ") + QFileInfo(nome).fileName();
    } else {
        int tutte = 0;
        for (const auto& f : r.daFile) tutte += f.second;
        parti << quante(tutte) + QStringLiteral(" da %1 file").arg(r.daFile.size());
    }
    if (parti.isEmpty()) return QStringLiteral("Nessuna frase");
    const QString ultima = parti.takeLast();
    return parti.isEmpty() ? ultima
                           : parti.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

// Empties the bank first. With no files it loads the built-in sentences and then the files of the
// program's own folders only; with files named it loads only those, and the built-in sentences
// come back only when none of theirs could be loaded.
RapportoFrasi caricaFrasi(Frasi& banca, const QStringList& file) {
    banca.svuota();
    if (file.isEmpty()) {
        banca.riempi();
        const int incorporate = banca.numeroFrasi();
        QStringList saltati;
        const QStringList trovati = fileFrasiPredefiniti(&saltati);
        RapportoFrasi r = caricaFile(banca, trovati);
        r.problemi = saltati + r.problemi;
        r.incorporate = incorporate;
        return r;
    }
    QStringList saltati;
    RapportoFrasi r = caricaFile(banca, fileIndicati(file, &saltati));
    r.problemi = saltati + r.problemi;
    if (banca.numeroFrasi() == 0) {
        banca.riempi();
        // In this fallback both counts are the built-in sentences alone.
        r.caricate = r.incorporate = banca.numeroFrasi();
        r.problemi << QStringLiteral(
            "Nessuna frase dei file indicati si è potuta caricare: si usano "
            "le frasi incluse nel programma.");
    }
    return r;
}
