/*
 * Exercises the loading of sentence files, from the built-in set, the XDG data folders, configured
 * class folders and the command line, against a bank of at most 101 sentences. The helpers work
 * together: frasi() builds valid sentence text, scrivi() writes it to disk, and Cartelle or
 * Configurazione point the XDG variables of the whole process at a temporary tree. Each test that
 * builds a new Cartelle overwrites those variables, so no test depends on the folders of an
 * earlier one. Other tests cover checking a sentence before a save, command-line parsing, headless
 * runs, preferences and the desktop's MIME type.
 */
#include "app/caricafrasi.h"
#include "app/frasi_corsa.h"
#include "app/impostazioni.h"
#include "app/rigacomando.h"
#include "app/salvafrasi.h"
#include "config.h"
#include "core/formato.h"
#include "core/incorporate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every sentence that frasi() builds carries this line, because a sentence without an adjective is
// not loaded ("la frase non ha aggettivi").
const QByteArray aggettivo = "bello | Aggettivo, Qualificativo, Positivo, Maschile, Singolare\n";

// A file of `n` sentences; sentence i begins with the word "p<i>".
QByteArray frasi(int n, const QString& prefisso = QStringLiteral("p")) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "frase\n" + (prefisso + QString::number(i)).toUtf8() + " | Nome\n" + aggettivo;
    return b;
}

// Opening with WriteOnly truncates the file, so writing an existing path replaces its contents. A
// failed ASSERT here returns only from this helper, and the calling test keeps running.
void scrivi(const QString& percorso, const QByteArray& dati) {
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// Data locations of the test's own: a user folder and two system folders.
struct Cartelle {
    // The member dir is built before this body runs, so its path already exists here. sistema1
    // comes before sistema2 in XDG_DATA_DIRS. The variables stay set after the object dies, until
    // the next Cartelle replaces them.
    Cartelle() {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("utente")).toUtf8());
        qputenv("XDG_DATA_DIRS", (dir.filePath(QStringLiteral("sistema1")) + QLatin1Char(':') +
                                  dir.filePath(QStringLiteral("sistema2")))
                                     .toUtf8());
    }
    // With an empty name the result ends in '/', which is why callers use chopped(1) to get the
    // folder itself.
    QString frasi(const char* dove, const char* nome) const {
        return dir.filePath(QString::fromLatin1(dove) + QStringLiteral("/aggettivi/frasi/") +
                            QString::fromLatin1(nome));
    }
    // Removed with everything under it when the object goes out of scope.
    QTemporaryDir dir;
};

// Order is folder by folder and then by name within each folder. That is why sistema2/0.txt comes
// after sistema1/c.txt. sistema1/a.txt is hidden by the user's a.txt of the same name, and
// leggimi.md is skipped for not being .txt.
TEST(CaricaFrasi, BuiltInThenUserThenSystemFoldersInNameOrder) {
    Cartelle c;
    scrivi(c.frasi("utente", "b.txt"), frasi(1, QStringLiteral("b")));
    scrivi(c.frasi("utente", "a.txt"), frasi(2, QStringLiteral("a")));
    scrivi(c.frasi("sistema1", "a.txt"), frasi(1, QStringLiteral("nascosta")));
    scrivi(c.frasi("sistema1", "c.txt"), frasi(1, QStringLiteral("c")));
    scrivi(c.frasi("sistema2", "0.txt"), frasi(1, QStringLiteral("zero")));
    scrivi(c.frasi("sistema2", "leggimi.md"), "niente");
    EXPECT_EQ(cartelleFrasi().constFirst(), c.frasi("utente", "").chopped(1));
    EXPECT_EQ(fileFrasiPredefiniti(),
              (QStringList{c.frasi("utente", "a.txt"), c.frasi("utente", "b.txt"),
                           c.frasi("sistema1", "c.txt"), c.frasi("sistema2", "0.txt")}));

    auto banca = std::make_unique<Frasi>();
    const RapportoFrasi r = caricaFrasi(*banca, {});
    EXPECT_TRUE(r.problemi.isEmpty()) << r.problemi.join('\n').toStdString();
    // 30 built-in sentences plus 2 from a.txt and 1 each from b.txt, c.txt and 0.txt, which gives
    // 35.
    EXPECT_EQ(r.caricate, 35);
    EXPECT_EQ(banca->numeroFrasi(), 35);
    EXPECT_EQ(banca->testo(0, 1), " Questo");
    const char* attese[] = {"a0 ", "a1 ", "b0 ", "c0 ", "zero0 "};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(banca->testo(30 + i, 1), attese[i]);
}

// A file of 80 sentences after the 30 built-in ones: 71 fit to reach 101, and the other 9 are each
// reported.
TEST(CaricaFrasi, UpToTheCapacityAndWhatIsLeftOutIsReported) {
    Cartelle c;
    scrivi(c.frasi("utente", "molte.txt"), frasi(80));
    auto banca = std::make_unique<Frasi>();
    const RapportoFrasi r = caricaFrasi(*banca, {});
    EXPECT_EQ(banca->numeroFrasi(), 101);
    EXPECT_EQ(r.caricate, 101);
    EXPECT_EQ(r.scartate, 9);
    ASSERT_EQ(r.problemi.size(), 9);
    // Sentence 72 of the file (the first left out) starts at line 3 * 71 + 1.
    EXPECT_EQ(r.problemi[0], c.frasi("utente", "molte.txt") +
                                 QStringLiteral(":214: frase non caricata: non c'è più posto (al "
                                                "massimo 101 frasi in tutto): togli qualche file "
                                                "o qualche frase"));

    // Thousands of sentences: still bounded, the list cut short.
    scrivi(c.frasi("utente", "molte.txt"), frasi(5000));
    // 5000 - 71 = 4929 are left out. 100 are listed one by one, and a last entry says "e altri
    // 4829 problemi", so the list holds 101 entries.
    const RapportoFrasi tante = caricaFrasi(*banca, {});
    EXPECT_EQ(banca->numeroFrasi(), 101);
    EXPECT_EQ(tante.scartate, 5000 - 71);
    EXPECT_LE(tante.problemi.size(), 101);
    EXPECT_TRUE(
        tante.problemi.last().contains(QStringLiteral("e altri 4829 problemi, non elencati")))
        << tante.problemi.last().toStdString();
}

// Before a save: what the drill will make of the sentence at its next start.
TEST(CaricaFrasi, ASentenceIsSavedOnlyWhereTheDrillWillLoadIt) {
    // Turns a one-sentence file into a parsed Frase. The prefix "p" gives the same sentence as the
    // first one of frasi(3), which the "twice" case relies on.
    auto una = [](const char* prefisso) {
        const QByteArray b = frasi(1, QString::fromLatin1(prefisso));
        return leggiFrasi(std::string_view(b.constData(), static_cast<std::size_t>(b.size())))
            .frasi.front();
    };
    // posti is the room expected after an accepted save. A case with a non-empty esito and posti 0
    // expects a refusal.
    struct Caso {
        const char* nome;
        QByteArray a, b; // utente/a.txt, utente/b.txt
        QString dove;    // the file saved into; empty: utente/a.txt
        Frase frase;
        const char* esito; // part of the refusal or of the warning; empty: fine
        int posti;
    };
    Cartelle c;
    const QString fuori = c.dir.filePath(QStringLiteral("chiavetta/mie.txt"));
    const QString ombra = c.frasi("sistema1", "a.txt");
    const Caso casi[] = {
        {"new", frasi(3), {}, {}, una("nuova"), "", 101 - 34},
        {"new file", {}, {}, {}, una("nuova"), "", 101 - 31},
        {"twice", frasi(3), {}, {}, una("p"), "è già in questo file, alla riga 1", 0},
        {"built-in", frasi(3), {}, {}, frasiIncorporate()[4], "incluse nel programma", 0},
        {"other file", frasi(3), frasi(1, QStringLiteral("b")), {}, una("b"), "b.txt", 0},
        {"full", frasi(71), {}, {}, una("nuova"), "non c'è più posto", 0},
        {"pushes out",
         frasi(70),
         frasi(1, QStringLiteral("b")),
         {},
         una("nuova"),
         "una frase di un altro file",
         0},
        {"utf-16", "\xFF\xFE" + frasi(1), {}, {}, una("nuova"), "UTF-8", 0},
        {"latin-1", "# citt\xE0\n" + frasi(1), {}, {}, una("nuova"), "UTF-8", 0},
        {"shadowed", frasi(1), {}, ombra, una("nuova"), "al posto di questo", 0},
        {"alone", {}, {}, fuori, una("nuova"), "aggettivi --frasi", 101 - 91},
    };
    // In "new", 3 sentences in a.txt plus the new one plus 30 built-in make 34, so 67 places
    // remain. In "alone", the outside file is counted by itself: 90 + 1 = 91, leaving 10, with no
    // built-in sentences.
    for (const Caso& k : casi) {
        // Deletes the whole temporary tree, so every case starts empty; scrivi recreates the
        // folders it needs.
        QDir(c.dir.path()).removeRecursively();
        if (!k.a.isEmpty()) scrivi(c.frasi("utente", "a.txt"), k.a);
        if (!k.b.isEmpty()) scrivi(c.frasi("utente", "b.txt"), k.b);
        const QString dove = k.dove.isEmpty() ? c.frasi("utente", "a.txt") : k.dove;
        // The file's current bytes are passed in rather than read from dove. The outside file is
        // given 90 sentences, and the shadowed system file is given nothing without being written.
        const QByteArray esistente = dove == fuori ? frasi(90) : dove == ombra ? QByteArray() : k.a;
        const EsameAggiunta e = esaminaAggiunta(dove, esistente, k.frase);
        // Joining the refusal and the warnings lets esito match text in either of them.
        const QString tutto = e.rifiuto + e.avvisi.join(QLatin1Char(' '));
        // "alone" has both a warning text and room left, so it must be accepted with a warning,
        // not refused.
        if (*k.esito == 0 || k.posti > 0) {
            EXPECT_TRUE(e.rifiuto.isEmpty()) << k.nome << ": " << e.rifiuto.toStdString();
            EXPECT_EQ(e.posti, k.posti) << k.nome;
        } else {
            EXPECT_FALSE(e.rifiuto.isEmpty()) << k.nome;
        }
        EXPECT_TRUE(tutto.contains(QString::fromUtf8(k.esito)))
            << k.nome << ": " << tutto.toStdString();
    }
}

// The copy repeats 29 built-in sentences unchanged, plus one edited sentence and p0 twice. 29
// built-in duplicates and the second p0 make the 30 discarded, and 30 built-in + edited + p0 make
// 32 loaded.
TEST(CaricaFrasi, ASentenceMetTwiceLoadsOnce) {
    Cartelle c;
    // A copy of the built-in sentences, one of them edited, and a sentence saved twice.
    QByteArray copia = QByteArray::fromStdString(std::string(testoFrasiIncorporate()));
    copia.replace("frase: Ho due cugini", "frase: Ho due cugini\n# corretta");
    // Dropping the quoted padding of "cugini" is enough for the edited sentence to differ from the
    // built-in one, together with the added comment line.
    copia.replace("\"cugini   \" | Nome", "cugini | Nome");
    scrivi(c.frasi("utente", "copia.txt"), copia + frasi(1) + frasi(1));
    auto banca = std::make_unique<Frasi>();
    const RapportoFrasi r = caricaFrasi(*banca, {});
    EXPECT_EQ(banca->numeroFrasi(), 32);
    EXPECT_EQ(banca->testo(30, 3), "cugini ");
    EXPECT_EQ(banca->testo(31, 1), "p0 ");
    EXPECT_EQ(r.scartate, 30);
    ASSERT_EQ(r.problemi.size(), 30);
    EXPECT_TRUE(r.problemi[0].endsWith(
        QStringLiteral(":12: frase non caricata: è uguale a una frase già caricata")))
        << r.problemi[0].toStdString();
    EXPECT_EQ(banca->frase(30).parole.size(), 16u);
    EXPECT_EQ(banca->frase(5).parole.back().testo, "    "); // a filler is part of it
}

// caricaFrasi refills the bank rather than appending: after a load of 2 the next load shows 30,
// not 32.
TEST(CaricaFrasi, NamedFilesOnlyOrTheBuiltInOnesWhenNoneLoads) {
    Cartelle c;
    scrivi(c.frasi("utente", "a.txt"), frasi(3, QStringLiteral("a")));
    const QString mia = c.dir.filePath(QStringLiteral("mia.txt"));
    scrivi(mia, frasi(2, QStringLiteral("m")));
    auto banca = std::make_unique<Frasi>();
    // Files named explicitly are the only source: the user folder's a.txt is not read, and the
    // built-in sentences are not added.
    RapportoFrasi r = caricaFrasi(*banca, {mia});
    EXPECT_TRUE(r.problemi.isEmpty());
    EXPECT_EQ(banca->numeroFrasi(), 2);
    EXPECT_EQ(banca->testo(1, 1), "m1 ");

    const QString rotta = c.dir.filePath(QStringLiteral("rotta.txt"));
    scrivi(rotta, "frase\ncane | Nomi\n");
    r = caricaFrasi(*banca, {rotta});
    // The named file loads nothing, because «Nomi» is not a known tag, so the load falls back to
    // the 30 built-in sentences. That fallback is reported as the second problem.
    EXPECT_EQ(banca->numeroFrasi(), 30);
    EXPECT_EQ(banca->testo(0, 1), " Questo");
    ASSERT_EQ(r.problemi.size(), 2);
    EXPECT_TRUE(r.problemi[0].startsWith(rotta + QStringLiteral(":2: «Nomi»")));
    EXPECT_TRUE(r.problemi[1].contains(QStringLiteral("si usano le frasi incluse nel programma")));
}

// Each file is broken in a different way, and the only one that should load is buona.txt. It has a
// UTF-8 byte-order mark and CRLF line ends and still loads.
TEST(CaricaFrasi, BadFilesOfEveryKindAreNamedAndTheGoodOnesStillLoad) {
    QTemporaryDir dir;
    auto percorso = [&](const char* n) { return dir.filePath(QString::fromLatin1(n)); };
    scrivi(percorso("buona.txt"), "\xEF\xBB\xBF" + frasi(1).replace("\n", "\r\n"));
    scrivi(percorso("vuota.txt"), "");
    // Arbitrary bytes from a fixed formula, so the file is the same on every run.
    QByteArray spazzatura(4096, '\0');
    for (int i = 0; i < spazzatura.size(); ++i) spazzatura[i] = static_cast<char>((i * 7919) % 251);
    scrivi(percorso("binario.txt"), spazzatura);
    scrivi(percorso("grande.txt"), QByteArray(maxByteFile + 1, 'a'));
    // Neither UTF-8 nor Windows-1252, which leaves 0x81 undefined.
    scrivi(percorso("latino.txt"), "frase\nperch\xE9\x81 | Congiunzione\n" + aggettivo);
    scrivi(percorso("segreta.txt"), frasi(1, QStringLiteral("s")));
    // Write permission only for the owner, so reading fails unless the test runs as root.
    QFile::setPermissions(percorso("segreta.txt"), QFileDevice::WriteOwner);
    QDir().mkdir(percorso("cartella.txt"));

    // buona.txt appears three times: once plainly, once repeated and once through "/./". Only the
    // first reading loads, and the check at the end shows the plain path reported as already read
    // exactly once.
    const QStringList file = {percorso("buona.txt"),
                              percorso("manca.txt"),
                              percorso("cartella.txt"),
                              percorso("vuota.txt"),
                              percorso("binario.txt"),
                              percorso("grande.txt"),
                              percorso("latino.txt"),
                              percorso("segreta.txt"),
                              QStringLiteral("/dev/zero"),
                              percorso("buona.txt"),
                              dir.path() + QStringLiteral("/./buona.txt")};
    auto banca = std::make_unique<Frasi>();
    // Unlike caricaFrasi, caricaFile neither adds the built-in sentences nor falls back to them:
    // sentence 0 here is p0.
    const RapportoFrasi r = caricaFile(*banca, file);
    // Root reads a file whatever its permissions.
    const bool radice = geteuid() == 0;
    EXPECT_EQ(banca->numeroFrasi(), radice ? 2 : 1);
    EXPECT_EQ(banca->testo(0, 1), "p0 ");
    const QString tutto = r.problemi.join(QLatin1Char('\n'));
    SCOPED_TRACE(tutto.toStdString());
    // Absolute names such as /dev/zero are used as given, and other names are taken inside the
    // temporary folder.
    auto detto = [&](const char* nome, const char* testo) {
        const QString riga = (nome[0] == '/' ? QString::fromLatin1(nome) : percorso(nome)) +
                             QString::fromUtf8(testo);
        EXPECT_TRUE(tutto.contains(riga)) << riga.toStdString();
    };
    detto("manca.txt", ": il file non esiste");
    detto("cartella.txt", ": è una cartella, non un file");
    detto("vuota.txt", ": il file non contiene nessuna frase");
    detto("binario.txt", ":1: la riga ");
    detto("grande.txt", ": il file è troppo grande (1025 KB; al massimo 1024 KB)");
    detto("latino.txt", ":2: la riga non è testo UTF-8");
    detto("/dev/zero", ": non è un file di testo ma un file speciale");
    detto("buona.txt", ": file già letto");
    EXPECT_EQ(r.problemi.count(percorso("buona.txt") +
                               QStringLiteral(": file già letto: le sue frasi non si caricano "
                                              "due volte")),
              1);
    if (!radice) detto("segreta.txt", ": non hai il permesso di leggere il file");
    EXPECT_GE(r.scartate, 1); // latino.txt's sentence, and any the garbage seemed to start
}

TEST(CaricaFrasi, OneLineSaysWhatTheRunUses) {
    struct Caso {
        int incorporate;
        QList<QPair<QString, int>> daFile;
        const char* riga;
    };
    const QString d = QStringLiteral("/media/chiavetta/");
    for (const Caso& c : std::initializer_list<Caso>{
             {30, {}, "30 frasi incluse"},
             {30, {{d + "2B-gennaio.txt", 12}}, "30 frasi incluse e 12 da 2B-gennaio.txt"},
             {30,
              {{d + "a.txt", 1}, {d + "b.txt", 5}},
              "30 frasi incluse, 1 da a.txt e 5 da b.txt"},
             {30, {{"a", 1}, {"b", 2}, {"c", 3}}, "30 frasi incluse e 6 da 3 file"},
             {0, {{d + "oggi.txt", 1}}, "1 frase da oggi.txt"},
             {0, {{d + "a.txt", 2}, {d + "b.txt", 3}}, "2 frasi da a.txt e 3 da b.txt"},
         }) {
        // With three or more files the names give way to a total: 1 + 2 + 3 = 6 from 3 files. Only
        // the last part of each path appears, and a count of 1 takes the singular "frase".
        RapportoFrasi r;
        r.incorporate = c.incorporate;
        r.daFile = c.daFile;
        EXPECT_EQ(rigaInUso(r), QString::fromUtf8(c.riga));
    }
    // From a real load: the counts are those of the sentences that went in.
    Cartelle c;
    // The broken sentence at the end does not count: the summary shows the 12 that loaded.
    scrivi(c.frasi("utente", "2B-gennaio.txt"), frasi(12) + "frase\ncane | Nomi\n");
    auto banca = std::make_unique<Frasi>();
    EXPECT_EQ(rigaInUso(caricaFrasi(*banca, {})), "30 frasi incluse e 12 da 2B-gennaio.txt");
}

// A class folder named in the configuration, read on the side: present,
// missing, and one that does not answer (a network share that is down).
struct Configurazione : Cartelle {
    // Adds the configuration folders on top of the data folders set up by Cartelle, in the same
    // temporary tree.
    Configurazione() {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("conf-utente")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("conf-sistema")).toUtf8());
    }
    QString conf(const char* dove) const {
        return dir.filePath(QString::fromLatin1(dove) +
                            QStringLiteral("/aggettivi/aggettivi.conf"));
    }
    // With an empty name the path ends in '/', and the configuration reading tests check that it
    // comes back cleaned.
    QString classe(const char* nome) const {
        return dir.filePath(QStringLiteral("classe/") + QString::fromLatin1(nome));
    }
};

// Holds a folder's reading until the test lets it go, as a share that is down would.
struct Bloccata {
    // Guards libera; the predicate in leggi also covers a lascia() that comes before the wait
    // starts.
    std::mutex m;
    std::condition_variable cv;
    bool libera = false;
    CartellaLetta leggi(const QString& c) {
        std::unique_lock<std::mutex> l(m);
        // The 30-second limit bounds the reading thread if the test fails before it calls
        // lascia(). After the wait, the folder is read for real.
        cv.wait_for(l, std::chrono::seconds(30), [this] { return libera; });
        return leggiCartella(c);
    }
    void lascia() {
        const std::lock_guard<std::mutex> l(m);
        libera = true;
        cv.notify_all();
    }
};

TEST(CaricaFrasi, ConfiguredClassFoldersPresentMissingAndNotAnswering) {
    Configurazione c;
    EXPECT_TRUE(leggiConfigurazione().isEmpty());
    const QString assente = c.dir.filePath(QStringLiteral("non-collegata"));
    scrivi(c.conf("conf-sistema"), "# la cartella della 2B\n[frasi]\ncartelle=" +
                                       c.classe("").toUtf8() + ", " + assente.toUtf8() + "\n");
    scrivi(c.conf("conf-utente"), "[frasi]\ncartelle=~/mie\n");
    const QList<CartellaConfigurata> lette = leggiConfigurazione();
    ASSERT_EQ(lette.size(), 3);
    EXPECT_EQ(lette[0].cartella, QDir::homePath() + QStringLiteral("/mie"));
    EXPECT_EQ(lette[0].dove, c.conf("conf-utente") + QStringLiteral(":2"));
    EXPECT_EQ(lette[1].cartella, QDir::cleanPath(c.classe("")));
    EXPECT_EQ(lette[2].dove, c.conf("conf-sistema") + QStringLiteral(":3"));
    EXPECT_EQ(cartelleConfigurate().size(), 3);

    // The user's own file of the same name wins; the folder's other file loads.
    scrivi(c.frasi("utente", "nuove-frasi.txt"), frasi(2, QStringLiteral("mia")));
    scrivi(c.classe("nuove-frasi.txt"), frasi(1, QStringLiteral("altra")));
    scrivi(c.classe("2B-gennaio.txt"), frasi(12, QStringLiteral("classe")));
    const QList<CartellaConfigurata> classe = {lette[1], lette[2]};
    auto banca = std::make_unique<Frasi>();
    {
        FrasiCorsa f(*banca, {}, classe);
        f.concludi(); // files on a disk that answers: read well within the moment
        // 30 built-in + 2 of the user's own + 12 from 2B-gennaio.txt = 44. The missing folder is
        // the only problem, since ~/mie is not among the folders passed.
        EXPECT_EQ(banca->numeroFrasi(), 44);
        EXPECT_EQ(f.inUso().riga, "30 frasi incluse, 2 da nuove-frasi.txt e 12 da 2B-gennaio.txt");
        ASSERT_EQ(f.inUso().problemi.size(), 1);
        EXPECT_EQ(f.inUso().problemi[0],
                  lette[2].dove + QStringLiteral(": la cartella «") + assente +
                      QStringLiteral("» non esiste, oppure il disco o la rete su cui si trova "
                                     "non sono collegati"));
    }
    {
        // --verifica with no file checks what the drill loads, class folders in.
        QStringList l{QStringLiteral("aggettivi"), QStringLiteral("--verifica")};
        QString out, err;
        QTextStream o(&out), e(&err);
        // The missing folder counts as a problem, so --verifica exits with 1.
        EXPECT_EQ(eseguiSenzaFinestra(leggiComando(l), o, e), 1);
        o.flush();
        EXPECT_TRUE(out.contains(lette[2].dove + QStringLiteral(": la cartella «") + assente +
                                 QStringLiteral("» non esiste")))
            << out.toStdString();
        // 2 + 12 = 14 from the files, 44 in all, and 101 - 44 = 57 places left.
        EXPECT_TRUE(out.endsWith(QStringLiteral(
            "14 frasi caricate dai file; in tutto, con le 30 incluse nel programma, le frasi "
            "sono 44 su 101: restano 57 posti per altre frasi. Correggi i problemi elencati e "
            "controlla di nuovo.\n")))
            << out.toStdString();
    }
    {
        // The command line's files are all a run uses: no folder is read.
        const QString mia = c.dir.filePath(QStringLiteral("mia.txt"));
        scrivi(mia, frasi(1, QStringLiteral("m")));
        // The reader is injected, and with files named on the command line it must never be
        // called. The empty return only satisfies its type.
        FrasiCorsa f(*banca, {mia}, classe, [](const QString&) -> CartellaLetta {
            ADD_FAILURE() << "a folder read";
            return {};
        });
        f.concludi();
        EXPECT_EQ(banca->numeroFrasi(), 1);
    }
    // Shared with the reading thread, which may outlive a failed test.
    auto rete = std::make_shared<Bloccata>();
    // The reading thread holds its own copy of the shared pointer, so Bloccata outlives this
    // test's scope if the thread is still waiting.
    FrasiCorsa f(*banca, {}, {lette[1]}, [rete](const QString& x) { return rete->leggi(x); });
    // The built-in sentences and the user's own two load at once, 30 + 2, while the class folder
    // is still being read.
    EXPECT_EQ(banca->numeroFrasi(), 32); // the start window shows now, not after the network
    const auto adesso = FrasiCorsa::Orologio::now();
    // Before the patience has passed, aggiorna reports no change and no problem. Once it has
    // passed, it returns true and adds the folder's "non risponde" problem.
    EXPECT_FALSE(f.aggiorna(adesso));
    EXPECT_TRUE(f.inUso().problemi.isEmpty());
    EXPECT_TRUE(f.aggiorna(adesso + FrasiCorsa::pazienza));
    ASSERT_EQ(f.inUso().problemi.size(), 1);
    EXPECT_TRUE(
        f.inUso().problemi[0].startsWith(lette[1].dove + QStringLiteral(": la cartella «")));
    EXPECT_TRUE(f.inUso().problemi[0].contains(QStringLiteral("non risponde")));
    // It answers after all, while the start window is still there.
    rete->lascia();
    // concludi waits for the late answer. The class folder's 12 sentences then come in, 44 in all,
    // and the timeout problem is dropped.
    f.concludi();
    EXPECT_EQ(banca->numeroFrasi(), 44);
    EXPECT_TRUE(f.inUso().problemi.isEmpty());
}

// Puts the program name first, as argv[0] would be, before parsing.
Comando comando(std::initializer_list<const char*> a) {
    QStringList l{QStringLiteral("aggettivi")};
    for (const char* s : a) l << QString::fromUtf8(s);
    return leggiComando(l);
}

// Same argument list as comando(), but asks whether the run can go ahead without a window.
bool senza(std::initializer_list<const char*> a) {
    QStringList l{QStringLiteral("aggettivi")};
    for (const char* s : a) l << QString::fromUtf8(s);
    return senzaFinestra(l);
}

// Whatever sits in a folder under a *.txt name is either loaded or named with
// its cause: at the start, and by --verifica given the folder.
// A teacher's saves, whole messages: where the file is decides how it is
// counted (with the built-in sentences and the folders, or opened alone).
TEST(CaricaFrasi, ATeachersSavesSayWhatTheDrillWillDo) {
    // Identical to the earlier una: one parsed sentence built from a file with the given prefix.
    const auto una = [](const char* prefisso) {
        const QByteArray b = frasi(1, QString::fromLatin1(prefisso));
        return leggiFrasi(std::string_view(b.constData(), static_cast<std::size_t>(b.size())))
            .frasi.front();
    };
    const QByteArray rotta = "frase\ncane | Nomi\n";
    QByteArray crlf = frasi(1, QStringLiteral("w"));
    crlf.replace("\n", "\r\n");
    struct Caso {
        const char* nome;
        const char* file; // under the test's folder
        QByteArray prima; // empty: no file yet
        Frase frase;
        // %2 is filled with the class folder path without its trailing slash; see the arg() call
        // below.
        const char* messaggio; // %1: the file; %2: the class folder
        bool ok;
    };
    // Places remaining are counted the way a run would count them. Example: the first case has 30
    // built-in + 3 in the class folder + 1 new = 34, so 67 remain. The stick file counts alone: 5
    // + 1 = 6, so 95 remain. The file with a problem has 30 + 3 + c0 + the new one = 35, so 66
    // remain, since the broken sentence does not load.
    const Caso casi[] = {
        {"first save to a new file",
         "utente/aggettivi/frasi/nuove-frasi.txt",
         {},
         una("n"),
         "Frase salvata in «%1»; restano 67 posti per altre frasi.",
         true},
        {"class folder", "classe/b.txt", frasi(2, QStringLiteral("b")), una("n"),
         "Frase salvata in «%1»; restano 65 posti per altre frasi.", true},
        {"stick", "chiavetta/mie.txt", frasi(5, QStringLiteral("s")), una("n"),
         "Frase salvata in «%1»; restano 95 posti per altre frasi. Il programma non legge da "
         "solo questo file: per usarne le frasi aprilo con «Altre frasi…» nella finestra "
         "iniziale (o con: aggettivi --frasi \"%1\").",
         true},
        {"CRLF file", "utente/aggettivi/frasi/win.txt", crlf, una("n"),
         "Frase salvata in «%1»; restano 66 posti per altre frasi.", true},
        {"duplicate in another file",
         "utente/aggettivi/frasi/nuove-frasi.txt",
         {},
         una("p"),
         "La frase non è stata salvata in «%1»: la frase è già nel file «%2/a.txt», alla riga "
         "2.",
         false},
        {"duplicate in the same file", "classe/b.txt", "# mie\n" + frasi(2, QStringLiteral("b")),
         una("b"),
         "La frase non è stata salvata in «%1»: la frase è già in questo file, alla riga 2.",
         false},
        {"a file with a problem", "utente/aggettivi/frasi/c.txt",
         frasi(1, QStringLiteral("c")) + rotta, una("n"),
         "Frase salvata in «%1»; restano 66 posti per altre frasi. Il file ha 1 problema, e le "
         "frasi con un problema non si caricano: per vederli apri il file con «Altre frasi…» "
         "nella finestra iniziale e clicca la riga «Per l'insegnante…» in basso.",
         true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // A fresh temporary tree for each case, with the class folder holding "# la 2B" followed
        // by p0, p1 and p2.
        Configurazione c;
        // The class folder, with three sentences: "p0" starts at line 2.
        scrivi(c.conf("conf-sistema"), "[frasi]\ncartelle=" + c.classe("").toUtf8() + "\n");
        scrivi(c.classe("a.txt"), "# la 2B\n" + frasi(3));
        const QString file = c.dir.filePath(QString::fromUtf8(k.file));
        if (!k.prima.isEmpty()) scrivi(file, k.prima);
        ArchivioFile archivio;
        const Archivio::Esito e = archivio.aggiungi(file, k.frase);
        EXPECT_EQ(e.ok, k.ok);
        EXPECT_EQ(e.messaggio.toStdString(),
                  QString::fromUtf8(k.messaggio).arg(file, c.classe("").chopped(1)).toStdString());
        if (!k.ok) continue;
        // Counted as the drill will count at its next start.
        auto banca = std::make_unique<Frasi>();
        // A file outside the data and class folders is only used when named on the command line,
        // so only that case passes it. Named files then load without the built-in sentences.
        FrasiCorsa corsa(*banca, file.contains(QLatin1String("chiavetta")) ? QStringList{file}
                                                                           : QStringList{});
        corsa.concludi();
        // Reads N out of "restano N" in the message, to check it against a real load.
        const int posti =
            e.messaggio.section(QStringLiteral("restano "), 1).section(' ', 0, 0).toInt();
        EXPECT_EQ(Frasi::maxFrasi - banca->numeroFrasi(), posti);
    }
    // The CRLF file has no bare LF after the save.
    Configurazione c;
    const QString win = c.frasi("utente", "win.txt");
    scrivi(win, crlf);
    ArchivioFile archivio;
    ASSERT_TRUE(archivio.aggiungi(win, una("n")).ok);
    // Every "\n" must belong to a "\r\n", so the save kept the file's CRLF line ends.
    QFile f(win);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dopo = f.readAll();
    EXPECT_EQ(dopo.count("\n"), dopo.count("\r\n")) << dopo.toStdString();

    // A sentence already in an ANSI file of the folders is found there, as
    // the load reads that file, not refused for want of room.
    const QString vecchie = c.frasi("utente", "vecchie.txt");
    // The literal is split because "\xE80" would read as a single hex escape. The file holds byte
    // E8, which is not UTF-8 on its own.
    scrivi(vecchie, "frase\ncaff\xE8"
                    "0 | Nome\n" +
                        aggettivo);
    const QString nuove = c.frasi("utente", "nuove-frasi.txt");
    // fromLatin1 turns byte E8 into "è" before frasi() encodes it as UTF-8, so the word matches
    // the one the load decodes from the single-byte file.
    EXPECT_EQ(archivio.aggiungi(nuove, una("caff\xE8")).messaggio.toStdString(),
              QStringLiteral("La frase non è stata salvata in «%1»: la frase è già nel file «%2», "
                             "alla riga 1.")
                  .arg(nuove, vecchie)
                  .toStdString());
}

TEST(CaricaFrasi, EveryEntryOfAFolderThatIsSkippedIsNamed) {
    Cartelle c;
    const QString cartella = c.frasi("utente", "").chopped(1);
    scrivi(c.frasi("utente", "buona.txt"), frasi(1));
    // A named pipe with a .txt name, created with mkfifo.
    ASSERT_EQ(::mkfifo(QFile::encodeName(c.frasi("utente", "pipe.txt")).constData(), 0644), 0);
    QDir().mkdir(c.frasi("utente", "cartella.txt"));
    // A link to a target that does not exist, and below it a link that points to itself.
    QFile::link(c.frasi("utente", "manca"), c.frasi("utente", "rotto.txt"));
    QFile::link(c.frasi("utente", "giro.txt"), c.frasi("utente", "giro.txt"));
    ::close(::open((QFile::encodeName(cartella) + "/perch\xE9.txt").constData(), O_CREAT | O_WRONLY,
                   0644));
    // Created with raw open() because its name is not valid UTF-8. The program reports the name
    // with the replacement character U+FFFD.
    const char* attesi[] = {
        "/cartella.txt: è una cartella, non un file: indica un file .txt",
        "/giro.txt: è un collegamento che rimanda a sé stesso (un giro di collegamenti)",
        "/pipe.txt: non è un file di testo ma un file speciale del sistema (una pipe)",
        "/rotto.txt: è un collegamento a un file che non esiste",
        "/perch\uFFFD.txt: il nome del file contiene caratteri che il programma non sa leggere",
    };
    auto banca = std::make_unique<Frasi>();
    const RapportoFrasi avvio = caricaFrasi(*banca, {});
    // Only buona.txt loads, so 30 + 1 = 31; all five other entries are skipped.
    EXPECT_EQ(avvio.caricate, 31);
    QStringList verificati;
    auto altra = std::make_unique<Frasi>();
    // fileIndicati expands the folder into files and puts the entries it skips into verificati.
    // Together with the load's own problems, this must give the same five reports as the start-up
    // load.
    const RapportoFrasi verifica = caricaFile(*altra, fileIndicati({cartella}, &verificati));
    for (const QStringList& problemi : {avvio.problemi, verificati + verifica.problemi}) {
        EXPECT_EQ(problemi.size(), 5) << problemi.join('\n').toStdString();
        for (const char* a : attesi)
            EXPECT_TRUE(problemi.join('\n').contains(cartella + QString::fromUtf8(a)))
                << a << "\n"
                << problemi.join('\n').toStdString();
    }
    ::unlink(
        (QFile::encodeName(cartella) + "/perch\xE9.txt").constData()); // Qt could not remove it
}

// Bare file names are taken as --frasi. --help wins even after other options, and each error
// message below is matched only at its start.
TEST(RigaComando, OptionsAndTheirMistakes) {
    using A = Comando::Azione;
    EXPECT_EQ(comando({}).azione, A::finestra);
    EXPECT_TRUE(comando({}).file.isEmpty());
    const Comando f = comando({"--frasi", "a.txt", "b.txt"});
    EXPECT_EQ(f.azione, A::finestra);
    EXPECT_EQ(f.file, (QStringList{"a.txt", "b.txt"}));
    // Files without an option, as a file manager passes them, are played the same way.
    EXPECT_EQ(comando({"a.txt", "b.txt"}).azione, A::finestra);
    EXPECT_EQ(comando({"a.txt", "b.txt"}).file, f.file);
    EXPECT_EQ(comando({"--verifica", "a.txt"}).azione, A::verifica);
    EXPECT_EQ(comando({"--esporta"}).azione, A::esporta);
    EXPECT_EQ(comando({"--help"}).azione, A::aiuto);
    EXPECT_EQ(comando({"-h"}).azione, A::aiuto);
    EXPECT_EQ(comando({"--version"}).azione, A::versione);
    EXPECT_EQ(comando({"--frasi", "x", "--help"}).azione, A::aiuto);
    EXPECT_EQ(comando({"--scrivi"}).azione, A::scrivi);
    EXPECT_TRUE(comando({"--scrivi"}).file.isEmpty());
    EXPECT_EQ(comando({"--scrivi", "mie.txt"}).file, QStringList{"mie.txt"});
    EXPECT_FALSE(senza({"--scrivi"})); // a window
    EXPECT_EQ(comando({"--registro"}).azione, A::registro);
    EXPECT_EQ(comando({"--registro", "/srv/2B"}).file, QStringList{"/srv/2B"});
    EXPECT_FALSE(senza({"--registro"}));
    EXPECT_EQ(comando({"--guida"}).azione, A::guida); // the Start menu's entry on Windows
    EXPECT_FALSE(senza({"--guida"}));

    struct Sbaglio {
        std::initializer_list<const char*> a;
        const char* testo;
    };
    // Each argument list must parse to an error whose text begins with the expected message.
    for (const Sbaglio& s : std::initializer_list<Sbaglio>{
             {{"--frasi"}, "--frasi vuole almeno un file."},
             {{"--esporta", "a.txt"}, "--esporta non vuole file."},
             {{"--frasi", "a", "--verifica"},
              "--frasi, --verifica, --esporta e --scrivi non si usano insieme."},
             {{"--scrivi", "a.txt", "b.txt"}, "--scrivi vuole al più un file."},
             {{"--registro", "a", "b"}, "--registro vuole al più una cartella."},
             {{"--registro", "--scrivi"}, "--registro non si usa con --frasi"},
             {{"--guida", "a.txt"}, "--guida si usa da solo."},
         }) {
        const Comando c = leggiComando([&] {
            QStringList l{QStringLiteral("aggettivi")};
            for (const char* x : s.a) l << QString::fromUtf8(x);
            return l;
        }());
        EXPECT_EQ(c.azione, A::errore) << s.testo;
        EXPECT_TRUE(c.testo.startsWith(QString::fromUtf8(s.testo))) << c.testo.toStdString();
    }

    // No display needed for these; the toolkit's own options wait for the toolkit.
    EXPECT_TRUE(senza({"--verifica", "a.txt"}));
    EXPECT_EQ(comando({"--verifica"}).azione, A::verifica); // the folders' files
    EXPECT_TRUE(senza({"--esporta"}));
    EXPECT_TRUE(senza({"--help"}));
    EXPECT_TRUE(senza({"--version"}));
    EXPECT_TRUE(senza({"--bogus"}));
    EXPECT_FALSE(senza({"a.txt"}));
    EXPECT_FALSE(senza({}));
    EXPECT_FALSE(senza({"--frasi", "a.txt"}));
    // Toolkit options such as -platform and -style are skipped when deciding. With --frasi a
    // window is still needed, while with --verifica it is not.
    EXPECT_FALSE(senza({"-platform", "offscreen", "--frasi", "a.txt"}));
    EXPECT_FALSE(senza({"-style", "fusion"}));
    EXPECT_TRUE(senza({"-platform", "offscreen", "--verifica", "a.txt"}));
}

// Both flags are off by default and set only by their own options. --leggibile alone still needs a
// window.
TEST(RigaComando, VoiceAndLegibilityAreOnForTheRunOnlyWhenAsked) {
    EXPECT_FALSE(comando({}).voce);
    EXPECT_FALSE(comando({}).leggibile);
    const Comando c = comando({"--voce", "--leggibile", "--frasi", "a.txt"});
    EXPECT_EQ(c.azione, Comando::Azione::finestra);
    EXPECT_TRUE(c.voce && c.leggibile);
    EXPECT_TRUE(comando({"--scrivi", "--voce"}).voce);
    EXPECT_FALSE(senza({"--leggibile"}));
}

// The user's choice over the school's default over off. The program writes
// only its own preferenze.ini: the teacher's files keep every byte.
TEST(Impostazioni, TheUsersChoiceOverTheSchoolsDefault) {
    // The user's settings go under utente and the school's under xdg, both inside the temporary
    // folder.
    QTemporaryDir dir;
    const QString utente = dir.filePath(QStringLiteral("utente"));
    const QString scuola = dir.filePath(QStringLiteral("xdg"));
    qputenv("XDG_CONFIG_HOME", utente.toUtf8());
    qputenv("XDG_CONFIG_DIRS", scuola.toUtf8());
    EXPECT_FALSE(leggiPreferenze().voce);
    EXPECT_FALSE(leggiPreferenze().leggibile);

    const QString fileScuola = scuola + QStringLiteral("/aggettivi/aggettivi.conf");
    const QByteArray predefinito = "[accessibilita]\nvoce=true\n";
    scrivi(fileScuola, predefinito);
    EXPECT_TRUE(leggiPreferenze().voce);
    EXPECT_FALSE(leggiPreferenze().leggibile);

    const QString fileUtente = utente + QStringLiteral("/aggettivi/aggettivi.conf");
    // Hand-written with mixed-case section and key names and the value "sì". It is checked
    // afterwards to be unchanged byte for byte.
    const QByteArray mio = "# scritto a mano\n[Accessibilita]\nLeggibile = sì\n"
                           "[frasi]\ncartelle = /srv/classe\n";
    scrivi(fileUtente, mio);
    // Read back as voce off and leggibile on. The saved off overrides the school's voce=true.
    salvaPreferenze({false, true});
    EXPECT_FALSE(leggiPreferenze().voce);
    EXPECT_TRUE(leggiPreferenze().leggibile);
    for (const auto& [nome, dati] : {std::pair{fileScuola, predefinito}, {fileUtente, mio}}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), dati);
    }
    EXPECT_TRUE(QFile::exists(utente + QStringLiteral("/aggettivi/preferenze.ini")));
}

// What an in-process run returns: its exit code and the text of its two streams.
struct Uscita {
    int codice;
    QString out, err;
};

Uscita esegui(std::initializer_list<const char*> a) {
    QStringList l{QStringLiteral("aggettivi")};
    for (const char* s : a) l << QString::fromUtf8(s);
    Uscita u;
    // QTextStream buffers its output, so both streams are flushed before the strings are read.
    QTextStream out(&u.out), err(&u.err);
    u.codice = eseguiSenzaFinestra(leggiComando(l), out, err);
    out.flush();
    err.flush();
    return u;
}

// --esporta must reproduce the built-in text exactly. That output is then written to x.txt to be
// checked as a file of its own.
TEST(RigaComando, VersionHelpExportAndCheck) {
    EXPECT_EQ(esegui({"--version"}).out, QStringLiteral("aggettivi " AGGETTIVI_VERSIONE "\n"));
    const Uscita aiuto = esegui({"--help"});
    EXPECT_EQ(aiuto.codice, 0);
    for (const char* o : {"--help", "--version", "--frasi", "--verifica", "--esporta", "FILE"})
        EXPECT_TRUE(aiuto.out.contains(QLatin1String(o))) << o;

    const Uscita esportate = esegui({"--esporta"});
    EXPECT_EQ(esportate.codice, 0);
    EXPECT_EQ(esportate.out.toStdString(), std::string(testoFrasiIncorporate()));

    Cartelle cartelle; // none of the user's own folders
    QTemporaryDir dir;
    const QString x = dir.filePath(QStringLiteral("x.txt"));
    scrivi(x, esportate.out.toUtf8());
    const QByteArray xs = x.toUtf8();
    // A file is judged as opened alone; then how it would fare in the folders,
    // where a copy of the built-in sentences brings nothing.
    const Uscita copia = esegui({"--verifica", xs.constData()});
    EXPECT_EQ(copia.codice, 0);
    EXPECT_EQ(copia.out,
              QStringLiteral("Tutto a posto: 30 frasi caricate dal file aperto da solo; restano "
                             "71 posti per altre frasi.\nMesse in una cartella che il programma "
                             "legge, insieme alle 30 frasi incluse, non entrerebbe nessuna delle "
                             "30 frasi: le altre sono uguali a frasi già caricate o non trovano "
                             "posto.\n"));
    // A file already in a folder the drill reads is counted once.
    const QByteArray dentro = cartelle.frasi("utente", "x.txt").toUtf8();
    // x.txt is now inside the user folder, with 100 sentences; altre.txt adds 2. Opened alone 100
    // leave 1 place. In the folders, 30 + 2 + 69 reach 101, and x.txt is not counted a second
    // time.
    scrivi(cartelle.frasi("utente", "x.txt"), frasi(100));
    scrivi(cartelle.frasi("utente", "altre.txt"), frasi(2, QStringLiteral("a")));
    const Uscita bene = esegui({"--verifica", dentro.constData()});
    EXPECT_EQ(bene.codice, 0);
    EXPECT_EQ(bene.out, QStringLiteral(
                            "Tutto a posto: 100 frasi caricate dal file aperto da solo; resta 1 "
                            "posto per altre frasi.\nMesse in una cartella che il programma "
                            "legge, insieme alle 30 frasi incluse e alle 2 frasi degli altri file, "
                            "entrerebbero solo 69 delle 100 frasi: le altre sono uguali a frasi "
                            "già caricate o non trovano posto.\n"));
    // The user folder is emptied, so the next check is judged against the built-in sentences
    // alone.
    QDir(cartelle.dir.filePath(QStringLiteral("utente"))).removeRecursively();
    scrivi(x, frasi(70));

    const QString y = dir.filePath(QStringLiteral("y.txt"));
    scrivi(y, "frase\ncane | Nome\nbello | Aggettivo, Qualificativo\nfrase\nIl | Articolo\n" +
                  aggettivo + "frase\nun | Articolo\n");
    const QByteArray ys = y.toUtf8();
    const Uscita male = esegui({"--verifica", xs.constData(), ys.constData()});
    EXPECT_EQ(male.codice, 1);
    const QStringList righe = male.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 4) << male.out.toStdString();
    EXPECT_TRUE(righe[0].startsWith(y + QStringLiteral(":3: l'analisi è incompleta")));
    EXPECT_TRUE(righe[1].startsWith(y + QStringLiteral(":7: la frase non ha aggettivi")));
    EXPECT_EQ(righe[2], QStringLiteral("71 frasi caricate dai file aperti da soli, 2 frasi non "
                                       "caricate; restano 30 posti per altre frasi. Correggi i "
                                       "problemi elencati e controlla di nuovo."));
    // 30 + 71: the room is full, and all of them fit.
    EXPECT_EQ(righe[3], QStringLiteral("Messe in una cartella che il programma legge, insieme "
                                       "alle 30 frasi incluse, le 71 frasi entrerebbero tutte: "
                                       "non resterebbe nessun posto per altre frasi."));

    // An unknown option exits with 2 and writes only to the error stream.
    const Uscita sbagliato = esegui({"--bogus"});
    EXPECT_EQ(sbagliato.codice, 2);
    EXPECT_TRUE(sbagliato.out.isEmpty());
    EXPECT_TRUE(sbagliato.err.startsWith(QStringLiteral("aggettivi: opzione sconosciuta")));
}

// Each message must match its count in singular and plural. For the last case, 1 + 30 = 31
// sentences leave 70 places.
TEST(RigaComando, CountedMessagesAgreeWithTheirCount) {
    Cartelle cartelle;
    QTemporaryDir dir;
    const QByteArray rotta = "frase\ncane | Nomi\n";
    // Each "x" line is a problem of its own. 100 of them are listed; a 101st becomes "e un altro
    // problema", and a 102nd gives "e altri 2 problemi".
    const QByteArray righeStrane = QByteArray("frase\n") + QByteArray("x\n").repeated(100);
    struct Caso {
        QByteArray dati;
        const char* atteso;
    };
    const Caso casi[] = {
        {frasi(1), "Tutto a posto: 1 frase caricata dal file aperto da solo;"},
        {frasi(2), "Tutto a posto: 2 frasi caricate dal file aperto da solo;"},
        {frasi(1) + rotta, "1 frase caricata dal file aperto da solo, 1 frase non caricata;"},
        {frasi(2) + rotta + rotta,
         "2 frasi caricate dal file aperto da solo, 2 frasi non caricate;"},
        {frasi(1) + rotta, "entrerebbe: resterebbero 70 posti per altre frasi."},
        {righeStrane + "x\n", "e un altro problema, non elencato:"},
        {righeStrane + "x\nx\n", "e altri 2 problemi, non elencati:"},
    };
    for (const Caso& c : casi) {
        const QString f = dir.filePath(QStringLiteral("f.txt"));
        scrivi(f, c.dati);
        const QByteArray nome = f.toUtf8();
        const Uscita u = esegui({"--verifica", nome.constData()});
        EXPECT_TRUE(u.out.contains(QString::fromUtf8(c.atteso))) << u.out.toStdString();
    }
}

// The real program, with no display at all: checking needs none.
TEST(RigaComando, TheProgramChecksAndExportsWithoutADisplay) {
    // With no DISPLAY or WAYLAND_DISPLAY and the xcb platform forced, any attempt to open a
    // display would fail, so these runs prove the commands need none.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    auto lancia = [&](const QStringList& a, QByteArray* out = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(AGGETTIVI_PROGRAMMA), a);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (out) *out = p.readAllStandardOutput();
        // A crash or kill counts as -1, so it cannot be mistaken for an exit code.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray esportate;
    EXPECT_EQ(lancia({QStringLiteral("--esporta")}, &esportate), 0);
    EXPECT_EQ(esportate.toStdString(), std::string(testoFrasiIncorporate()));
    QTemporaryDir dir;
    const QString x = dir.filePath(QStringLiteral("x.txt"));
    scrivi(x, frasi(2));
    EXPECT_EQ(lancia({QStringLiteral("--verifica"), x}), 0);
    scrivi(x, frasi(2) + "frase\ncane | Nomi\n");
    EXPECT_EQ(lancia({QStringLiteral("--verifica"), x}), 1);
    // --frasi with no file is a command-line error, hence 2.
    EXPECT_EQ(lancia({QStringLiteral("--frasi")}), 2);
    QByteArray versione;
    EXPECT_EQ(lancia({QStringLiteral("--version")}, &versione), 0);
    EXPECT_EQ(versione, "aggettivi " AGGETTIVI_VERSIONE "\n");
}

// What a teacher meets first: help, a mistyped option, a file that cannot be
// read. No English reaches her, with or without the toolkit's translation.
TEST(RigaComando, TheProgramSpeaksOnlyItalian) {
    // Each entry in illeggibili fails in its own way: a folder, a missing file, a read error and a
    // permission refusal.
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("cartella.txt"));
    QDir().mkpath(cartella);
    QStringList illeggibili = {cartella, dir.filePath(QStringLiteral("manca.txt"))};
    // Opens, then fails at the first read (EIO): a read error, as from a bad disk.
    if (QFileInfo::exists(QStringLiteral("/proc/self/mem")))
        illeggibili << QStringLiteral("/proc/self/mem");
    const QString chiuso = dir.filePath(QStringLiteral("chiuso.txt"));
    scrivi(chiuso, frasi(1));
    // With no permissions at all the file is unreadable to anyone but root.
    QFile(chiuso).setPermissions({}); // unreadable, except to root
    illeggibili << chiuso;

    // The "=x" forms give a value to options that take none, so each one must produce an Italian
    // error.
    const QList<QStringList> comandi = {
        {QStringLiteral("--help")},
        {QStringLiteral("--esporta=x")},
        {QStringLiteral("--frasi=a.txt")},
        {QStringLiteral("--bogus")},
        {QStringLiteral("-x")},
        {QStringLiteral("--verifica")},
        QStringList{QStringLiteral("--verifica")} + illeggibili,
    };
    // Common English words from command-line and system error messages, matched as whole words
    // only.
    const QRegularExpression inglese(
        QStringLiteral("\\b(Usage|Options|Arguments|Unknown|Unexpected|Missing|value|option|"
                       "Permission|denied|such|error|Input|output|Is a|Displays)\\b"));
    // Each command must print something, and none of it may contain one of those words.
    for (const QStringList& a : comandi) {
        QProcess p;
        p.start(QStringLiteral(AGGETTIVI_PROGRAMMA), a);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString testo =
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_FALSE(testo.isEmpty()) << a.join(' ').toStdString();
        const QRegularExpressionMatch m = inglese.match(testo);
        EXPECT_FALSE(m.hasMatch())
            << a.join(' ').toStdString() << ": «" << m.captured().toStdString() << "» in\n"
            << testo.toStdString();
    }
}

// The desktop tells sentence files from other text files by their content,
// so that a plain note never opens in the drill.
TEST(TipoMime, SentenceFilesAreRecognisedAndOtherTextIsNot) {
    // The test is skipped, not failed, where the database tool is missing.
    const QString aggiorna = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (aggiorna.isEmpty()) GTEST_SKIP() << "update-mime-database is not installed";
    QTemporaryDir dir;
    const QString mime = dir.filePath(QStringLiteral("dati/mime"));
    QDir().mkpath(mime + QStringLiteral("/packages"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(AGGETTIVI_TIPO_MIME),
                            mime + QStringLiteral("/packages/aggettivi.xml")));
    // Builds a MIME database from the program's type definition, in the temporary folder.
    ASSERT_EQ(QProcess::execute(aggiorna, {mime}), 0);
    // The toolkit reads the MIME folders once per process: the check runs in
    // a process of its own, which finds the database in its XDG_DATA_HOME.
    if (qEnvironmentVariableIsEmpty("AGGETTIVI_PROVA_MIME")) {
        // The child runs this same binary with only the MIME tests. It sees AGGETTIVI_PROVA_MIME
        // and goes on to the cases, reading the database built here through XDG_DATA_HOME.
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("AGGETTIVI_PROVA_MIME"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("dati")));
        // With XDG_DATA_DIRS removed, the child falls back to the system's default data folders,
        // where text/plain is defined.
        env.remove(QStringLiteral("XDG_DATA_DIRS")); // the system's database, text/plain in it
        figlio.setProcessEnvironment(env);
        figlio.setProcessChannelMode(QProcess::MergedChannels);
        figlio.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=TipoMime.*")});
        ASSERT_TRUE(figlio.waitForFinished(60000));
        EXPECT_EQ(figlio.exitCode(), 0) << figlio.readAll().toStdString();
        return;
    }
    // Two cases are decided by name and three by content. Every type found must still be a kind of
    // text/plain.
    const struct {
        const char* nome;
        QByteArray dati;
        bool frasi;
    } casi[] = {
        // By name: a .txt is text (the desktop's own rule, content unread), unless
        // the name says it holds sentences.
        {"nota.txt", "comprare il pane\nla frase del giorno\n", false},
        {"2B.frasi.txt", "", true},
        // By content, where the name says nothing.
        {"2B", "# la 2B\n\nfrase: Il cane\n" + aggettivo, true},
        {"bom", QByteArray("\xEF\xBB\xBF") + "Frase\n" + aggettivo, true},
        {"appunti", "# appunti\nspesa\nla frase del giorno\n", false},
    };
    // This part runs only in the child, where the database is read from the folder set by the
    // parent.
    const QMimeDatabase db;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString f = dir.filePath(QString::fromLatin1(c.nome));
        scrivi(f, c.dati);
        const QMimeType t = db.mimeTypeForFile(f);
        EXPECT_EQ(t.name() == QLatin1String("text/x-aggettivi-frasi"), c.frasi)
            << t.name().toStdString();
        EXPECT_TRUE(t.inherits(QStringLiteral("text/plain"))) << t.name().toStdString();
    }
}

} // namespace

// QCoreApplication must exist before any test, since QProcess and applicationFilePath() rely on
// it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Returns nonzero if any test failed, which the MIME test's parent reads from its child.
    return RUN_ALL_TESTS();
}
