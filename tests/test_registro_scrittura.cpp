// A class's week on disk: pupils on several computers writing at once to one
// folder, a folder that cannot be reached, the records sent later.
#include "app/registro_classe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace {

// Builds a record whose fields all vary with n: for n = 52 the day digit is 7 + 52 % 3 = 8, the
// time is 10:12, errori is 52 % 7 = 3 and livello is 1 + 52 % 5 = 3.
registro::Record scheda(const std::string& alunno, int n) {
    registro::Record r;
    r.data = "2026-12-0" + std::to_string(7 + n % 3) + " 10:" + std::to_string(10 + n % 50);
    r.alunno = alunno;
    r.computer = "pc-" + std::to_string(n);
    r.modo = "solo aggettivi";
    r.risposte = 20;
    r.errori = n % 7;
    r.livello = 1 + n % 5;
    r.secondi = 100 + n; // tells records apart
    r.giocate = {{"La città è bella", n % 7}};
    return r;
}

// Reads a whole file. A file that cannot be opened gives an empty array, so the header check below
// fails instead of the test stopping.
QByteArray contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each of the 30 writers has its own local folder for records it cannot deliver. Computer c writes
// for pupil c % 3, so each pupil's file is shared by ten writers, and the writes go round all
// computers three times.
TEST(RegistroScrittura, ThirtyComputersAtOnceLoseNothingAndWriteEachRecordOnce) {
    QTemporaryDir classe, locale;
    const QString cartella = classe.filePath(QStringLiteral("registro"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    // The third name holds a slash, yet the folder must end up with exactly three files, so that
    // name cannot become a subfolder.
    const std::vector<std::string> alunni = {"Anna Rossi", "Niccolò Bianchi", "Zoë/Verdi"};
    constexpr int computer = 30, perComputer = 3;
    std::vector<std::unique_ptr<ScrittoreRegistro>> scrittori;
    for (int c = 0; c < computer; ++c)
        scrittori.push_back(std::make_unique<ScrittoreRegistro>(
            cartella, locale.filePath(QStringLiteral("pc%1").arg(c))));
    for (int k = 0; k < perComputer; ++k)
        for (int c = 0; c < computer; ++c)
            scrittori[std::size_t(c)]->scrivi(
                scheda(alunni[std::size_t(c) % alunni.size()], c * perComputer + k));
    // attendi must return true for every writer before the counts mean anything; nothing waiting
    // and an empty final line mean every record reached the shared folder.
    for (auto& s : scrittori) {
        ASSERT_TRUE(s->attendi(120000));
        EXPECT_EQ(s->nonArrivati(), 0);
        EXPECT_TRUE(s->rigaFinale().isEmpty());
    }

    const LetturaRegistro l = leggiRegistro(cartella);
    EXPECT_TRUE(l.problemi.isEmpty()) << l.problemi.join('\n').toStdString();
    EXPECT_EQ(l.file, 3);
    // The record numbers n run from 0 to 89, so secondi runs from 100 to 189; 90 records with 90
    // distinct secondi show that none was lost and none was written twice.
    ASSERT_EQ(l.record.size(), std::size_t(computer * perComputer));
    std::set<int> visti;
    for (const auto& r : l.record) visti.insert(r.secondi);
    EXPECT_EQ(visti.size(), std::size_t(computer * perComputer));
    // One header per file, at its top; no temporary or lock file left behind.
    for (const QString& f : QDir(cartella).entryList(QDir::Files | QDir::Hidden)) {
        // Hidden entries are listed too, so a leftover lock or temporary file with any other
        // ending fails here.
        EXPECT_TRUE(f.endsWith(QLatin1String(".csv"))) << f.toStdString();
        const QByteArray b = contenuto(QDir(cartella).filePath(f));
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"
                                 "data;alunno;"));
        // Exactly one header per file, so several writers starting the same empty file did not
        // each add one.
        EXPECT_EQ(b.count("data;alunno;"), 1);
    }
}

TEST(RegistroScrittura, AnUnreachableFolderKeepsTheRecordsUntilTheNextStart) {
    QTemporaryDir classe, locale;
    const QString cartella = classe.filePath(QStringLiteral("condivisa")); // not mounted yet
    const QString attesa = locale.filePath(QStringLiteral("in-attesa"));
    {
        ScrittoreRegistro s(cartella, attesa);
        s.scrivi(scheda("Anna Rossi", 1));
        s.scrivi(scheda("Anna Rossi", 2));
        s.scrivi(scheda("Bruno", 3));
        // All three records stay waiting, and the final line must give their count and both
        // folders in native form.
        ASSERT_TRUE(s.attendi(20000));
        EXPECT_EQ(s.nonArrivati(), 3);
        const QString riga = s.rigaFinale();
        EXPECT_TRUE(riga.contains(QStringLiteral("3 schede non sono arrivate")))
            << riga.toStdString();
        EXPECT_TRUE(riga.contains(QDir::toNativeSeparators(cartella)));
        EXPECT_TRUE(riga.contains(QDir::toNativeSeparators(attesa)));
    }
    // The share's mount point must not turn into a local folder.
    EXPECT_FALSE(QFileInfo::exists(cartella));

    // Next start, the folder is back; a second computer's start sends nothing twice.
    ASSERT_TRUE(QDir().mkpath(cartella));
    // The two calls stand for two computers starting. Both return 0, and the folder then holds
    // exactly three records, so the second call sent nothing again.
    EXPECT_EQ(inviaAttesa(cartella, attesa), 0);
    EXPECT_EQ(inviaAttesa(cartella, attesa), 0);
    const LetturaRegistro l = leggiRegistro(cartella);
    EXPECT_EQ(l.record.size(), 3u);
    EXPECT_TRUE(l.problemi.isEmpty());
    // Nothing is left there, not even a name.
    EXPECT_TRUE(QDir(attesa).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(attesa).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

TEST(RegistroScrittura, OnlyRegularFilesAreWrittenAndReadAndABadFileIsNamed) {
    QTemporaryDir classe, locale;
    const QString cartella = classe.path();
    // Something that is no file where the pupil's file would be.
    ASSERT_TRUE(QDir(cartella).mkdir(QString::fromStdString(registro::nomeFile("Anna Rossi"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(cartella).filePath("Bruno.csv")).constData(), 0600),
              0);
    ScrittoreRegistro s(cartella, locale.path());
    s.scrivi(scheda("Anna Rossi", 1));
    s.scrivi(scheda("Bruno", 2));
    ASSERT_TRUE(s.attendi(20000));
    EXPECT_EQ(s.nonArrivati(), 2); // waiting, not lost
    {
        QFile f(QDir(cartella).filePath(QStringLiteral("Carla.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(registro::intestazione() + "una riga a caso\r\n" +
                                          registro::riga(scheda("Carla", 4))));
    }
    // The FIFO and the folder are passed over without blocking the reading.
    const LetturaRegistro l = leggiRegistro(cartella);
    ASSERT_EQ(l.record.size(), 1u);
    ASSERT_EQ(l.problemi.size(), 1) << l.problemi.join('\n').toStdString();
    // A problem is reported as the file name and line number, then the reason.
    EXPECT_TRUE(l.problemi[0].startsWith(QStringLiteral("Carla.csv:2: ")))
        << l.problemi[0].toStdString();
}

TEST(RegistroScrittura, TheRegisterIsOnlyWhereTheConfigurationSaysAndTheListIsRead) {
    QTemporaryDir casa, sistema, cartella;
    // Both XDG variables point at empty temporary folders, so only the file written below can be
    // found; they stay set for the rest of the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(sistema.path()));
    EXPECT_FALSE(leggiConfigRegistro().has_value());
    QDir(sistema.path()).mkpath(QStringLiteral("aggettivi"));
    QFile conf(QDir(sistema.path()).filePath(QStringLiteral("aggettivi/aggettivi.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The [frasi] section comes before [registro] in the same file, and only the [registro]
    // cartella must come back.
    conf.write("[frasi]\ncartelle=/srv/frasi\n[registro]\ncartella=" +
               QFile::encodeName(cartella.path()) + "\n");
    conf.close();
    const auto c = leggiConfigRegistro();
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->cartella, cartella.path());

    EXPECT_TRUE(leggiAlunni(cartella.path()).nomi.isEmpty()); // no list: a text box
    QFile elenco(QDir(cartella.path()).filePath(QStringLiteral("alunni.txt")));
    ASSERT_TRUE(elenco.open(QIODevice::WriteOnly));
    // CRLF line ends and a second name in a non-UTF-8 single-byte form: the names come back
    // without the line ends, the second as Niccolò, with one problem naming the file and UTF-8.
    elenco.write("Anna Rossi\r\nNiccol\xF2 Bianchi\r\n");
    elenco.close();
    const ElencoAlunni e = leggiAlunni(cartella.path());
    EXPECT_EQ(e.nomi,
              (QStringList{QStringLiteral("Anna Rossi"), QStringLiteral("Niccolò Bianchi")}));
    ASSERT_EQ(e.problemi.size(), 1);
    EXPECT_TRUE(e.problemi[0].contains(QStringLiteral("alunni.txt")));
    EXPECT_TRUE(e.problemi[0].contains(QStringLiteral("UTF-8")));
}

int main(int argc, char** argv) {
    // The Qt application object is made before gtest reads the arguments and lives through every
    // test.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
