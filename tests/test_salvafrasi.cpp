/*
 * Exercises ArchivioFile::aggiungi, which appends one sentence to a teacher's sentence file, and
 * leggiFileFrasi, which loads one. Each refusal is checked with rifiutato for one message shape,
 * and the tests also check that the old bytes are unchanged and that no temporary or lock file is
 * left beside the file. Failures come from a write function handed to ArchivioFile, from a small
 * real tmpfs, from a lock held by the test or raced for by a second thread, from non-regular paths
 * and from read-only permissions. Sentences are built and checked by parsing text with leggiFrasi,
 * so a saved file is verified by reading it back.
 */
#include "app/caricafrasi.h"
#include "app/salvafrasi.h"
#include "core/formato.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The refusal: the file, the cause (then what to do), and that nothing was lost.
void rifiutato(const Archivio::Esito& e, const QString& file, const char* causa) {
    EXPECT_FALSE(e.ok);
    // Only the start (file and cause) and the end are fixed; any advice in between is free.
    const QString inizio =
        QStringLiteral("Non riesco a salvare in «%1»: %2").arg(file, QString::fromUtf8(causa));
    EXPECT_TRUE(e.messaggio.startsWith(inizio)) << e.messaggio.toStdString();
    EXPECT_TRUE(e.messaggio.endsWith(QStringLiteral(". Nulla è andato perso.")))
        << e.messaggio.toStdString();
}

// Sentence i, told apart by its first word "p<i>".
Frase frase(int i) {
    // Two words in the text format leggiFrasi parses; at(0) throws if the parse yields no
    // sentence.
    const std::string t =
        "frase\np" + std::to_string(i) +
        " | Nome\nbello | Aggettivo, Qualificativo, Positivo, Maschile, Singolare\n";
    return leggiFrasi(t).frasi.at(0);
}

QByteArray leggi(const QString& nome) {
    QFile f(nome);
    // A missing file reads as the marker (assente), unlike an empty one, so a save that deletes
    // the file differs from one that leaves it empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(assente)");
}

void scrivi(const QString& nome, const QByteArray& dati) {
    QFile f(nome);
    // ASSERT in a void helper only leaves the helper on failure; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dati), dati.size());
}

// A file that was there, of `n` bytes: lines of text that end wherever n falls.
QByteArray vecchio(int n) {
    QByteArray b;
    while (b.size() < n) b += "# una riga di commento di un file di prova\n";
    return b.left(n);
}

TEST(SalvaFrasi, AWriteThatFailsAtAnyByteLeavesTheFileAsItWas) {
    const struct {
        int prima;         // bytes of the file before the save; -1 = no file
        std::size_t rotto; // the disk takes this many bytes, then fails
        // errno set when the disk refuses; 0 only where rotto is SIZE_MAX and the refusal never
        // comes.
        int errore;
        const char* causa;
    } casi[] = {
        {60, 0, ENOSPC, "il disco è pieno"},
        {1000, 1, ENOSPC, "il disco è pieno"},
        {8000, 4096, ENOSPC, "il disco è pieno"},
        {15000, 15001, EDQUOT, "lo spazio concesso a questo utente sul disco è finito"},
        {-1, 10, ENOSPC, "il disco è pieno"},
        {0, 3, EIO, "il disco non risponde"},
        {20000, SIZE_MAX, 0, nullptr}, // the disk takes everything: saved
        {-1, SIZE_MAX, 0, nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.prima) + " bytes, broken at " + std::to_string(c.rotto));
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("classe.txt"));
        if (c.prima >= 0) scrivi(nome, vecchio(c.prima));
        const QByteArray prima = leggi(nome);
        std::size_t presi = 0;
        // Short writes of 7 bytes at most, as a slow disk may give.
        ArchivioFile archivio([&](int fd, const char* d, std::size_t n) -> ssize_t {
            if (presi >= c.rotto) {
                errno = c.errore;
                return -1;
            }
            const ssize_t w = ::write(fd, d, std::min({n, std::size_t{7}, c.rotto - presi}));
            if (w > 0) presi += static_cast<std::size_t>(w);
            return w;
        });
        const Archivio::Esito e = archivio.aggiungi(nome, frase(1));
        // A failed save onto a file that did not exist must leave the folder empty; otherwise only
        // classe.txt may be there.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            c.prima >= 0 || e.ok ? QStringList{QStringLiteral("classe.txt")} : QStringList{})
            << "no temporary file, no lock left";
        // A case with a cause must be refused and leave the file byte for byte; the rest must
        // succeed.
        if (c.causa) {
            rifiutato(e, nome, c.causa);
            EXPECT_EQ(leggi(nome), prima);
            continue;
        }
        EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
        EXPECT_TRUE(e.messaggio.startsWith(QStringLiteral("Frase salvata in «%1»;").arg(nome)));
        const QByteArray dopo = leggi(nome);
        // With no file beforehand, prima holds the missing-file marker, so the prefix checked is
        // empty instead.
        EXPECT_TRUE(dopo.startsWith(c.prima >= 0 ? prima : QByteArray()));
        EXPECT_TRUE(dopo.endsWith("Singolare\n"));
        // The old content can stop mid-line, yet reading the result back must find exactly the one
        // sentence with its words intact.
        const Lettura l = leggiFrasi(dopo.toStdString());
        ASSERT_EQ(l.frasi.size(), 1u);
        EXPECT_EQ(l.frasi[0].parole, frase(1).parole);
    }
}

// A real small disk: a 64 KiB tmpfs, where the test may mount one.
TEST(SalvaFrasi, AFullDiskRefusesTheSaveAndKeepsEveryFileWhole) {
    QTemporaryDir dir;
    const QByteArray punto = QFile::encodeName(dir.path());
    // mount needs privileges; where it fails the test is skipped.
    if (::mount("tmpfs", punto.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs here: " << std::strerror(errno);
    ArchivioFile archivio;
    // No room at all (not even for the lock), then room for the lock only.
    for (qint64 libero : {0, 4096})
        for (int byte : {60, 1000, 8000, 15000}) {
            SCOPED_TRACE(std::to_string(byte) + " bytes, " + std::to_string(libero) + " free");
            const QString nome = dir.filePath(QStringLiteral("f%1.txt").arg(byte));
            scrivi(nome, vecchio(byte));
            const QString pieno = dir.filePath(QStringLiteral("riempimento"));
            {
                QFile r(pieno);
                ASSERT_TRUE(r.open(QIODevice::WriteOnly));
                const QByteArray blocco(4096, 'x');
                // The loop body is empty: each step writes and flushes one block and stops at the
                // first short write or failed flush, or after 64 blocks, the whole 64 KiB.
                for (int i = 0; i < 64 && r.write(blocco) == blocco.size() && r.flush(); ++i) {
                }
                r.close();
                // Rounds the filler down to whole 4096-byte blocks, then frees libero more: a
                // 61,500-byte filler with libero 4096 becomes 57,344 bytes.
                r.resize(r.size() / 4096 * 4096 - libero);
            }
            const Archivio::Esito e = archivio.aggiungi(nome, frase(byte));
            rifiutato(e, nome, "il disco è pieno");
            EXPECT_EQ(leggi(nome), vecchio(byte));
            // The target and the filler only: the refused save left no lock or temporary file.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size(), 2);
            QFile::remove(pieno);
            // With the filler gone the same save goes through, appending after the unchanged old
            // content.
            EXPECT_TRUE(archivio.aggiungi(nome, frase(byte)).ok);
            EXPECT_TRUE(leggi(nome).startsWith(vecchio(byte)));
            QFile::remove(nome);
        }
    // The mount point is a temporary folder, so it is unmounted before the folder is removed.
    EXPECT_EQ(::umount(punto.constData()), 0);
}

TEST(SalvaFrasi, TwoSaversAtOnceBothFindTheirSentences) {
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("classe.txt"));
    scrivi(nome, vecchio(200000));
    constexpr int volte = 15;
    std::atomic<int> pronti = 0;
    // Each thread has its own ArchivioFile and shares only the file on disk; first numbers 0 and
    // 100 keep the 30 sentences distinct.
    auto salvatore = [&](int primo, int* salvate) {
        ArchivioFile archivio;
        ++pronti;
        // Each thread counts itself in and spins until both have; the iteration cap keeps a thread
        // from spinning forever.
        for (int giri = 0; pronti < 2 && giri < 100000000; ++giri) {
        } // start together
        // ok adds 1 for each successful save.
        for (int i = 0; i < volte; ++i) *salvate += archivio.aggiungi(nome, frase(primo + i)).ok;
    };
    int a = 0, b = 0;
    std::thread uno(salvatore, 0, &a);
    std::thread due(salvatore, 100, &b);
    uno.join();
    due.join();
    EXPECT_EQ(a + b, 2 * volte);
    const Lettura l = leggiFrasi(leggi(nome).toStdString());
    // All 30 sentences are in the file, so neither thread's append overwrote the other's.
    EXPECT_EQ(static_cast<int>(l.frasi.size()), 2 * volte);

    // A save that never ends (held here): the next one says the file is busy.
    QLockFile altro(dir.filePath(QStringLiteral(".classe.txt.lock")));
    ASSERT_TRUE(altro.lock());
    ArchivioFile archivio;
    // With attesaMs at 50, the save gives up while the lock is held, says the file is in use and
    // leaves it unchanged.
    archivio.attesaMs = 50;
    const QByteArray prima = leggi(nome);
    const Archivio::Esito e = archivio.aggiungi(nome, frase(999));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(QStringLiteral("è in uso"))) << e.messaggio.toStdString();
    EXPECT_EQ(leggi(nome), prima);
}

TEST(SalvaFrasi, OnlyRegularFilesAreReadOrWritten) {
    QTemporaryDir dir;
    auto p = [&](const char* n) { return dir.filePath(QString::fromLatin1(n)); };
    scrivi(p("vero.txt"), vecchio(100));
    ASSERT_EQ(::mkfifo(QFile::encodeName(p("pipe.txt")).constData(), 0644), 0);
    QDir().mkdir(p("cartella.txt"));
    // Besides the real file: a FIFO, a directory, a link to a device, a link to itself, a dangling
    // link and a link to the real file.
    QFile::link(QStringLiteral("/dev/null"), p("nulla.txt"));
    QFile::link(p("giro.txt"), p("giro.txt"));
    QFile::link(p("manca"), p("rotto.txt"));
    QFile::link(p("vero.txt"), p("collegato.txt"));
    const struct {
        const char* nome;
        const char* causa; // on loading and on saving; nullptr = read and saved
    } casi[] = {
        {"pipe.txt", "non è un file di testo ma un file speciale del sistema (una pipe)"},
        {"cartella.txt", "è una cartella, non un file"},
        {"nulla.txt", "non è un file di testo ma un file speciale del sistema (un dispositivo)"},
        {"giro.txt", "è un collegamento che rimanda a sé stesso (un giro di collegamenti)"},
        {"rotto.txt", "è un collegamento a un file che non esiste"},
        {"collegato.txt", nullptr},
    };
    ArchivioFile archivio;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each path is loaded and then saved to; for a refused one the load error begins with the
        // same cause as the save message.
        const Contenuto letto = leggiFileFrasi(p(c.nome));
        const Archivio::Esito e = archivio.aggiungi(p(c.nome), frase(1));
        if (!c.causa) {
            EXPECT_EQ(letto.errore, QString());
            EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
            continue;
        }
        EXPECT_TRUE(letto.errore.startsWith(QString::fromUtf8(c.causa)))
            << letto.errore.toStdString();
        rifiutato(e, p(c.nome), c.causa);
    }
    // Saved through the link: the link is still there, the file has the sentence.
    EXPECT_TRUE(QFileInfo(p("collegato.txt")).isSymLink());
    // vero.txt held only comments, so the save through the link put the one sentence there.
    EXPECT_EQ(leggiFrasi(leggi(p("vero.txt")).toStdString()).frasi.size(), 1u);
    struct stat s {};
    // lstat reports the link itself, unlike stat, so this shows the refused save did not replace
    // the link.
    ASSERT_EQ(::lstat(QFile::encodeName(p("nulla.txt")).constData(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode)) << "the link to the device is still a link";

    // Another teacher's file keeps its owner and permissions (root can keep them).
    if (geteuid() == 0) {
        const QByteArray suo = QFile::encodeName(p("suo.txt"));
        scrivi(p("suo.txt"), vecchio(100));
        // chown to another owner needs root; the hard link made next gives the file a second name,
        // which the success message must mention.
        ASSERT_EQ(::chown(suo.constData(), 1234, 1234), 0);
        ASSERT_EQ(::chmod(suo.constData(), 0640), 0);
        ::link(suo.constData(), QFile::encodeName(p("altro-nome.txt")).constData());
        const Archivio::Esito e = archivio.aggiungi(p("suo.txt"), frase(2));
        EXPECT_TRUE(e.ok);
        EXPECT_TRUE(e.messaggio.contains(QStringLiteral("altri nomi")))
            << e.messaggio.toStdString();
        // Owner, group and permission bits all survive the save.
        ASSERT_EQ(::stat(suo.constData(), &s), 0);
        EXPECT_EQ(s.st_uid, 1234u);
        EXPECT_EQ(s.st_gid, 1234u);
        EXPECT_EQ(s.st_mode & 07777, 0640u);
    }
}

// A file its teacher protected is refused before anything is made beside
// it, for Salva as for «Salva in…», through a link too.
TEST(SalvaFrasi, AProtectedFileIsRefusedAndLeftAsItWas) {
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("classe.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    scrivi(nome, vecchio(200));
    ASSERT_TRUE(QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    QFile::link(nome, link);
    ArchivioFile archivio;
    // The file and a link to it are refused with the same cause, quoted up to the opening
    // parenthesis where the way to lift the protection follows.
    for (const QString& n : {nome, link}) {
        rifiutato(archivio.aggiungi(n, frase(1)), n,
                  "il file è protetto dalla scrittura (sola lettura): per salvarci togli la "
                  "protezione (");
        EXPECT_EQ(leggi(nome), vecchio(200));
        struct stat s {};
        ASSERT_EQ(::stat(QFile::encodeName(nome).constData(), &s), 0);
        // The refusal did not change the permission bits either.
        EXPECT_EQ(s.st_mode & 07777, 0444u);
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("classe.txt"), QStringLiteral("link.txt")}));
    }
    // With write permission back for the owner the same save succeeds.
    QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(archivio.aggiungi(nome, frase(1)).ok);
}

// What a save killed halfway left: gone at the next save beside it once it
// is old and its save surely over; anything else stays.
TEST(SalvaFrasi, StaleTemporaryFilesOfThisProgramAreRemovedByTheNextSave) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    // As the table shows, only a name made of a dot, a non-empty target name, .nuovo- and a short
    // tail of lowercase letters and digits is removed, whatever file it belongs to, and only when
    // 11 or more minutes old with no lock held for its target.
    const struct {
        const char* nome;
        int minuti; // age
        bool resta;
    } casi[] = {
        {".classe.txt.nuovo-1a2b3c", 11, false},
        {".classe.txt.nuovo-zz", 60 * 24, false},
        {".altro.txt.nuovo-k3", 30, false}, // another file's, no save running
        {".vivo.txt.nuovo-k4", 30, true},   // its save holds the lock
        {".classe.txt.nuovo-1a2b3d", 5, true},
        {".classe.txt.swp", 30, true},
        {"classe.txt.nuovo-1a2b3c", 30, true},
        {".classe.txt.nuovo-ABC", 30, true},
        {".classe.txt.nuovo-1a2b3c.bak", 30, true},
        {".classe.txt.nuovo-12345678", 30, true}, // eight after the dash: not ours
        {".classe.txt.nuovo-", 30, true},
        {"..nuovo-k6", 30, true},
        {".a.nuovo-b.txt.nuovo-k7", 30, false}, // the temporary file of "a.nuovo-b.txt"
    };
    scrivi(d.filePath(QStringLiteral("classe.txt")), vecchio(100));
    for (const auto& c : casi) {
        const QString n = d.filePath(QString::fromLatin1(c.nome));
        scrivi(n, "resto");
        QFile f(n);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // setFileTime needs the file open, hence the ReadWrite open; an age of 11 minutes sets the
        // time back 660 seconds.
        ASSERT_TRUE(f.setFileTime(adesso.addSecs(-60 * c.minuti).toLocalTime(),
                                  QFileDevice::FileModificationTime));
    }
    QLockFile vivo(d.filePath(QStringLiteral(".vivo.txt.lock")));
    // tryLock(0) returns at once; holding this lock marks .vivo.txt's save as running.
    ASSERT_TRUE(vivo.tryLock(0));
    ArchivioFile archivio;
    // Saving classe.txt is what clears the stale files, including those of other targets.
    ASSERT_TRUE(archivio.aggiungi(d.filePath(QStringLiteral("classe.txt")), frase(1)).ok);
    for (const auto& c : casi)
        EXPECT_EQ(QFile::exists(d.filePath(QString::fromLatin1(c.nome))), c.resta) << c.nome;
    // Checking another file's lock leaves no lock file of its own behind.
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral(".altro.txt.lock"))));
}

} // namespace

int main(int argc, char** argv) {
    // The Qt application object is made before gtest reads the arguments and lives through every
    // test.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
