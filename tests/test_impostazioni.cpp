/*
 * Tests how settings and sentence files are read and written: where the settings files are looked
 * for, how files that are no text file are named without stopping the start, how Windows paths,
 * device names and encodings are handled, and how a portable copy keeps everything beside the
 * program. Impostazioni points the XDG folders and the program folder into a temporary folder for
 * each test, and resets the program folder on destruction, so a test sees only the files it
 * writes. The main function runs all registered tests under one QCoreApplication.
 */
#include "app/caricafrasi.h"
#include "app/frasi_corsa.h"
#include "app/impostazioni.h"
#include "app/piattaforma.h"
#include "app/rigacomando.h"
#include "app/salvafrasi.h"
#include "core/formato.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A valid adjective line, appended so each test sentence holds an adjective.
const QByteArray aggettivo = "bello | Aggettivo, Qualificativo, Positivo, Maschile, Singolare\n";

// Creates the parent folders first, so paths several levels deep can be written.
void scrivi(const QString& percorso, const QByteArray& dati) {
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

QByteArray leggi(const QString& nome) {
    QFile f(nome);
    // Returns a marker for a file that cannot be opened, so a comparison with expected bytes fails
    // with a readable value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(assente)");
}

// The user's and the school's settings folders, the test's own.
struct Impostazioni {
    // XDG_CONFIG_HOME becomes the user's folder, XDG_CONFIG_DIRS the school's and XDG_DATA_HOME
    // the data folder; dir is a member, created before this body runs.
    Impostazioni() {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("utente")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("scuola")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("dati")).toUtf8());
        usaCartellaProgramma(dir.filePath(QStringLiteral("programma")));
    }
    // Clears the program folder so later tests do not inherit it.
    ~Impostazioni() { usaCartellaProgramma({}); }
    QString conf(const char* chi) const {
#ifdef Q_OS_WIN
        // Windows' own folders cannot be moved for a test: the user's file is
        // the one a portable copy keeps beside the program.
        if (QByteArray(chi) == "utente")
            return dir.filePath(QStringLiteral("programma/aggettivi.ini"));
#endif
        // Example: conf("scuola") gives the temporary folder plus scuola/aggettivi/aggettivi.conf.
        return dir.filePath(QString::fromLatin1(chi) + QStringLiteral("/aggettivi/aggettivi.conf"));
    }
    QTemporaryDir dir;
};

#ifndef Q_OS_WIN
// A configuration that is no file must not hold up the start: read on a
// thread, given five seconds, and a writer sent to a pipe that still waits.
TEST(Impostazioni, HostileSettingsFilesAreNamedAndTheStartGoesOn) {
    const struct {
        const char* nome;
        const char* causa;
    } casi[] = {
        {"pipe", "non è un file ma una pipe"},
        {"cartella", "è una cartella, non un file"},
        {"dispositivo", "non è un file ma un dispositivo"},
        {"enorme", "è troppo grande (al massimo 1024 KB)"},
        {"spazzatura", "non è un file di testo"},
        {"utf16", "è salvato in UTF-16"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Impostazioni i;
        const QString conf = i.conf("utente");
        QDir().mkpath(QFileInfo(conf).path());
        const QByteArray nome = QFile::encodeName(conf);
        const std::string tipo = c.nome;
        if (tipo == "pipe") {
            // mkfifo makes a named pipe; opening it for reading blocks until a writer opens it,
            // which is the hang the five seconds detect.
            ASSERT_EQ(::mkfifo(nome.constData(), 0644), 0);
        }
        // The configuration path itself becomes a folder.
        if (tipo == "cartella") QDir().mkpath(conf);
        // A symbolic link to /dev/zero, a device with no end.
        if (tipo == "dispositivo") QFile::link(QStringLiteral("/dev/zero"), conf);
        // One byte over the limit.
        if (tipo == "enorme") scrivi(conf, QByteArray(maxByteFile + 1, '#'));
        static const char spazzatura[] = "[frasi]\ncartelle=/x\n\0\1\2";
        // sizeof minus one drops only the literal's final NUL and keeps the embedded bytes;
        // building from a plain char pointer would stop at the first NUL.
        if (tipo == "spazzatura") scrivi(conf, QByteArray(spazzatura, sizeof spazzatura - 1));
        // Six bytes: a UTF-16 little-endian byte-order mark and UTF-16 text.
        if (tipo == "utf16") scrivi(conf, QByteArray("\xFF\xFE[\0f\0", 6));
        // The school's folder still counts: the start goes on as without the file.
        scrivi(i.conf("scuola"), "[frasi]\ncartelle=/srv/classe\n[accessibilita]\nvoce=1\n");

        // The read runs on a separate thread so a blocked open cannot hang the test; the notices,
        // folders and preferences come back for checking.
        auto lettura = std::async(std::launch::async, [] {
            auto banca = std::make_unique<Frasi>();
            FrasiCorsa corsa(*banca, {}, {});
            return std::tuple{corsa.avvisi(), leggiConfigurazione(), leggiPreferenze()};
        });
        if (lettura.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the start waits for the settings file";
            // Opening the pipe for writing without blocking releases a reader blocked in open, so
            // get() below can return; the descriptor is closed at once.
            const int fd = ::open(nome.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        const auto [avvisi, cartelle, preferenze] = lettura.get();
        // Exactly one notice, for the user's file.
        ASSERT_EQ(avvisi.size(), 1) << avvisi.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(avvisi[0].startsWith(conf + QStringLiteral(": il file di impostazioni ") +
                                         QString::fromUtf8(c.causa)))
            << avvisi[0].toStdString();
        EXPECT_TRUE(avvisi[0].endsWith(QStringLiteral("parte come se non ci fosse")));
        // The school's file is read as if the user's did not exist: its folder and its voce
        // preference come through.
        ASSERT_EQ(cartelle.size(), 1);
        EXPECT_EQ(cartelle[0].cartella, QStringLiteral("/srv/classe"));
        EXPECT_TRUE(preferenze.voce);
    }
}
#endif

// A Windows teacher's paths, in the settings file and on the command line,
// with backslashes: kept as written, and named as written when missing.
TEST(Impostazioni, PathsAsAWindowsTeacherWritesThem) {
    Impostazioni i;
    scrivi(i.conf("utente"), "[frasi]\n"
                             "cartelle = \\\\server\\classe\\frasi, Z:\\frasi 2B, "
                             "\"C:\\Classe, 2B\\frasi\", \\\\server\\classe\\frasi\n");
    QStringList lette;
    for (const CartellaConfigurata& c : leggiConfigurazione()) {
        lette << QDir::toNativeSeparators(c.cartella);
        // Each entry names where it came from as file path and line number.
        EXPECT_EQ(c.dove, QDir::toNativeSeparators(i.conf("utente")) + QStringLiteral(":2"));
    }
    EXPECT_EQ(lette,
              (QStringList{QStringLiteral("\\\\server\\classe\\frasi"),
                           QStringLiteral("Z:\\frasi 2B"), QStringLiteral("C:\\Classe, 2B\\frasi"),
                           QStringLiteral("\\\\server\\classe\\frasi")}));
    // cartelleConfigurate drops the repeated entry, leaving 3.
    EXPECT_EQ(cartelleConfigurate().size(), 3);

    for (const char* scritto : {"\\\\server\\classe\\frasi\\2B.txt", "Z:\\frasi 2B\\gennaio.txt"}) {
        auto banca = std::make_unique<Frasi>();
        // Outside Windows these names are missing files; the problem names the path as written.
        const RapportoFrasi r = caricaFrasi(*banca, {QString::fromUtf8(scritto)});
        ASSERT_FALSE(r.problemi.isEmpty());
        EXPECT_EQ(r.problemi[0], QString::fromUtf8(scritto) +
                                     QStringLiteral(": il file non esiste: controlla il nome e "
                                                    "la cartella"));
    }

    // Windows opens the device behind these names, whatever the folder.
    const struct {
        const char* nome;
        bool dispositivo;
    } nomi[] = {
        {"CON", true},
        {"con.txt", true},
        {"Nul.tar.gz", true},
        {"nul .txt", true},
        {"COM1.txt", true},
        {"lpt9", true},
        {"C:\\frasi\\Aux.txt", true},
        {"\\\\server\\classe\\prn.txt", true},
        {"\\\\.\\pipe\\aggettivi", true},
        {"CONSOLE.txt", false},
        {"COM0.txt", false},
        {"com10.txt", false},
        {"nulla.txt", false},
        {"2B-con.txt", false},
        {"C:\\con\\frasi.txt", false},
    };
    // Reserved names count regardless of case, extension, a space before the dot or the folder;
    // only the last component is checked, so a folder named con does not count, and COM or LPT
    // count only with a digit 1 to 9.
    for (const auto& n : nomi) {
        SCOPED_TRACE(n.nome);
        EXPECT_EQ(sistema::nomeDispositivo(QString::fromUtf8(n.nome)), n.dispositivo);
    }
#ifdef Q_OS_WIN
    for (const char* n : {"NUL.txt", "con", "COM1.txt"}) {
        // On Windows reading such a name reports the device in the error.
        const Contenuto c = leggiFileFrasi(i.dir.filePath(QString::fromLatin1(n)));
        EXPECT_TRUE(c.errore.contains(QStringLiteral("(un dispositivo)"))) << n;
    }
#endif
}

// Files as Notepad saves them: UTF-8 with or without a BOM, CRLF, "ANSI";
// UTF-16 and what is no Windows-1252 refused. Saving never mixes encodings.
TEST(Impostazioni, EncodingsAsNotepadSavesThem) {
    const struct {
        const char* nome;
        QByteArray dati;
        const char* parola; // the first word as loaded; nullptr = nothing loads
        const char* detto;  // the line for the teacher, after "file"
    } casi[] = {
        {"utf8", "frase\nperch\xC3\xA9 | Congiunzione\n" + aggettivo, "perché ", nullptr},
        {"bom-crlf",
         "\xEF\xBB\xBF"
         "frase\r\nperch\xC3\xA9 | Congiunzione\r\n" +
             QByteArray(aggettivo).replace("\n", "\r\n"),
         "perché ", nullptr},
        {"ansi", "frase\r\n\x80 5 \x96 perch\xE9 l\x92 | Congiunzione\r\n" + aggettivo,
         "€ 5 – perché l’ ", ": il file è salvato con la codifica ANSI (Windows-1252)"},
        {"ansi-buco", "frase\nperch\xE9\x81 | Congiunzione\n" + aggettivo, nullptr,
         ":2: la riga non è testo UTF-8"},
        {"ansi-controllo", "frase\nperch\xE9\x01 | Congiunzione\n" + aggettivo, nullptr,
         ":2: la riga non è testo UTF-8"},
        {"utf16le",
         QByteArray("\xFF\xFE"
                    "f\0r\0",
                    6),
         nullptr, ": il file è salvato in UTF-16"},
        {"utf16be", QByteArray("\xFE\xFF\0f\0r", 6), nullptr, ": il file è salvato in UTF-16"},
    };
    // One archive for all cases; a new sentence is added to each file after it is loaded.
    QTemporaryDir dir;
    ArchivioFile archivio;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString nome = dir.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".txt"));
        scrivi(nome, c.dati);
        auto banca = std::make_unique<Frasi>();
        // Problems and notices are joined so the checks below see every message for the file.
        const RapportoFrasi r = caricaFile(*banca, {nome});
        const QString tutto = (r.problemi + r.avvisi).join(QLatin1Char('\n'));
        if (c.parola) {
            ASSERT_EQ(banca->numeroFrasi(), 1) << tutto.toStdString();
            // testo(0, 1) is the first word of the first sentence, with its trailing space.
            EXPECT_EQ(banca->testo(0, 1), c.parola);
            EXPECT_TRUE(r.problemi.isEmpty()) << tutto.toStdString();
        } else {
            EXPECT_EQ(banca->numeroFrasi(), 0);
        }
        if (c.detto)
            EXPECT_TRUE(
                tutto.startsWith(QDir::toNativeSeparators(nome) + QString::fromUtf8(c.detto)))
                << tutto.toStdString();
        else
            EXPECT_TRUE(tutto.isEmpty()) << tutto.toStdString();
        // Only the utf8 and bom-crlf cases are UTF-8 files, so only they can take a new sentence.
        const bool utf8 =
            QByteArray(c.nome).startsWith("utf8") || c.dati.startsWith("\xEF\xBB\xBF");
        // A new sentence parsed from text, which aggiungi tries to append to the file.
        const Frase nuova =
            leggiFrasi("frase\nnuova | Nome\n" + aggettivo.toStdString()).frasi.at(0);
        const Archivio::Esito e = archivio.aggiungi(nome, nuova);
        EXPECT_EQ(e.ok, utf8) << e.messaggio.toStdString();
        if (!utf8) {
            // A refused save leaves the file byte for byte as written.
            EXPECT_EQ(leggi(nome), c.dati);
        }
    }
    // --verifica shows the notice, and a file read as ANSI is still all in order.
    Impostazioni i; // no folder of the user's
    const QString ansi = dir.filePath(QStringLiteral("ansi.txt"));
    QString out, err;
    QTextStream o(&out), e(&err);
    // Runs --verifica on the ANSI file without a window; exit code 0 means nothing blocked the
    // load.
    EXPECT_EQ(
        eseguiSenzaFinestra(
            leggiComando({QStringLiteral("aggettivi"), QStringLiteral("--verifica"), ansi}), o, e),
        0);
    o.flush();
    EXPECT_TRUE(out.startsWith(QDir::toNativeSeparators(ansi) +
                               QStringLiteral(": il file è salvato con la codifica ANSI")))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("\nTutto a posto: 1 frase caricata dal file aperto da solo;")))
        << out.toStdString();
}

// A copy with aggettivi.ini beside it keeps everything there, and nothing in
// the user's profile.
TEST(Impostazioni, APortableCopyKeepsEverythingBesideItself) {
    Impostazioni i;
    const QString programma = i.dir.filePath(QStringLiteral("programma"));
    // No aggettivi.ini beside the program yet.
    EXPECT_FALSE(copiaPortatile());
#ifndef Q_OS_WIN
    // Without it, the user's file then the school's are read, and new sentences go under the data
    // folder.
    EXPECT_EQ(fileImpostazioni(), (QStringList{i.conf("utente"), i.conf("scuola")}));
    EXPECT_EQ(fileNuoveFrasi(),
              i.dir.filePath(QStringLiteral("dati/aggettivi/frasi/nuove-frasi.txt")));
#endif

    scrivi(i.conf("utente"), "[accessibilita]\nleggibile=true\n[frasi]\ncartelle=/srv/utente\n");
    scrivi(programma + QStringLiteral("/aggettivi.ini"),
           "; Aggettivi portatile\r\n[frasi]\r\ncartelle=E:\\classe\r\n");
    // The ini alone makes the copy portable, and it becomes the only settings file read.
    EXPECT_TRUE(copiaPortatile());
    EXPECT_EQ(fileImpostazioni(), QStringList{programma + QStringLiteral("/aggettivi.ini")});
    EXPECT_EQ(cartelleFrasi(), QStringList{programma + QStringLiteral("/frasi")});
    EXPECT_EQ(fileNuoveFrasi(), programma + QStringLiteral("/frasi/nuove-frasi.txt"));
    ASSERT_EQ(cartelleConfigurate().size(), 1);
    EXPECT_EQ(QDir::toNativeSeparators(cartelleConfigurate()[0]), QStringLiteral("E:\\classe"));
    // The one list of folders the drill, --verifica and the saves read: the
    // folder beside the program, then the class folder of the copy's own file.
    const QList<CartellaConfigurata> lette = cartelleLette();
    ASSERT_EQ(lette.size(), 2);
    EXPECT_EQ(lette[0].cartella, programma + QStringLiteral("/frasi"));
    // The folder beside the program comes from no settings line, so dove is empty.
    EXPECT_TRUE(lette[0].dove.isEmpty());
    EXPECT_EQ(QDir::toNativeSeparators(lette[1].cartella), QStringLiteral("E:\\classe"));
    EXPECT_EQ(lette[1].dove,
              QDir::toNativeSeparators(programma + QStringLiteral("/aggettivi.ini")) +
                  QStringLiteral(":3"));
    EXPECT_FALSE(leggiPreferenze().leggibile) << "the user's file is not read";

    // Preferences saved as {true, false} come back with voce set and go to preferenze.ini beside
    // the program, not to the user's folder.
    EXPECT_TRUE(salvaPreferenze({true, false}));
    EXPECT_TRUE(leggiPreferenze().voce);
    EXPECT_TRUE(QFile::exists(programma + QStringLiteral("/preferenze.ini")));
    EXPECT_FALSE(QFile::exists(i.dir.filePath(QStringLiteral("utente/aggettivi/preferenze.ini"))));
}

} // namespace

int main(int argc, char** argv) {
    // The application object exists before the tests run; InitGoogleTest then removes from argv
    // the flags it handles.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
