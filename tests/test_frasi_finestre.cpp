/*
 * Drives the sentence exercise and its start window through Qt widgets to check that sentences
 * loaded from a teacher's text file are played as written. It also checks that the start window
 * reports the sentences left out. The helper gioca plays one sentence by correct presses and
 * records the trail after each press, and parole counts the words from those trails. Avvio builds
 * a start window around its own state and counts each time the window asks to open the drill; most
 * tests share it and reach widgets by object name. Further tests cover the ten-second start
 * countdown pausing, the problems list outliving the window, and a class folder read on another
 * thread.
 */
#include "app/caricafrasi.h"
#include "app/frasi_corsa.h"
#include "pupil.h"
#include "ui/avviso_esercizio.h"
#include "ui/avvisofrasi.h"
#include "ui/finestra_iniziale.h"

#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace {

// Two sentences a teacher wrote, with the trail each adjective must leave.
const char* const fileMaestra = R"(# Le frasi di oggi
frase: La mia cartella è più pesante della tua.
La          | Articolo
mia         | Aggettivo, Determinativo, Possessivo, 1° persona, Femminile, Singolare
cartella    | Nome
è           | Verbo
più pesante | Aggettivo, Qualificativo, Comparativo, di maggioranza, Femminile, Singolare
della       | Preposizione
"tua."      | Pronome

frase: Ho letto tre libri in ogni stanza.
Ho letto    | Verbo
tre         | Aggettivo, Determinativo, Numerale, Cardinale
libri       | Nome
in          | Preposizione
ogni        | aggettivo, determinativo, indefinito
"stanza."   | Nome
)";

using Traccia = std::vector<std::string>;

// Plays sentence `s` of two from start to COMPLETATA, answering from the key;
// returns the trail as it stood after each press.
std::vector<Traccia> gioca(Esercizio& e, int s) {
    // Asks for sentence s of two before extraction, so the played sentence does not depend on
    // chance; estraiFrase then lays it out.
    e.banco.casuale.prossimaFrase(s, 2);
    e.f->estraiFrase();
    std::vector<Traccia> viste;
    // Stops as soon as premiGiusto returns false; the cap of 200 keeps a loop that never ends from
    // hanging the test. The trail is copied after every press, so later checks can search for one
    // whole trail.
    for (int premute = 0; premute < 200 && premiGiusto(e); ++premute) viste.push_back(traccia(e));
    return viste;
}

// Words analysed: each begins with a trail of one answer.
std::size_t parole(const std::vector<Traccia>& viste) {
    // Example: a sentence of 7 words played in full leaves 7 trails of size one, however many
    // deeper steps each word took.
    return static_cast<std::size_t>(
        std::count_if(viste.begin(), viste.end(), [](const Traccia& t) { return t.size() == 1; }));
}

TEST(FrasiDaFile, APupilPlaysTheTeachersSentences) {
    // The file lives in a temporary folder removed when dir goes out of scope, after both modes
    // have run.
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("oggi.txt"));
    {
        // The inner scope closes and flushes the file before the exercise loads it.
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fileMaestra);
    }
    // Both modes load the same file: in modo 1 only the two adjectives of each sentence are
    // analysed, in modo 0 every entry, 7 in the first sentence and 6 in the second.
    for (int modo : {1, 0}) {
        SCOPED_TRACE(modo);
        Esercizio e(modo, 3, [&](StatoCorsa& m) {
            // The loader runs on the exercise's state; any problem lines are printed so a failed
            // parse is readable.
            const RapportoFrasi r = caricaFrasi(m.frasi, {nome});
            EXPECT_TRUE(r.problemi.isEmpty()) << r.problemi.join('\n').toStdString();
        });
        EXPECT_EQ(e.m.numfrasi, 2);

        const std::vector<Traccia> prima = gioca(e, 0);
        // Label slots start at 1 and follow the file's entries: slot 5 holds the two-word entry as
        // one label, and each shown word carries a trailing space.
        EXPECT_EQ(e.l("Lbmostra", 1)->text(), "La ");
        EXPECT_EQ(e.l("Lbmostra", 5)->text(), "più pesante ");
        // The quoted last entry appears without its quotes and without the trailing space.
        EXPECT_EQ(e.l("Lbmostra", 7)->text(), "tua.");
        // The sentence has seven entries, so slot 8 stays empty.
        EXPECT_EQ(e.l("Lbmostra", 8)->text(), "");
        EXPECT_EQ(e.l("gratifica")->text(), "COMPLETATA");
        // The trail shows "1ª persona" where the file wrote "1° persona", so the entry is
        // normalised on loading rather than copied.
        const Traccia mia = {"Parte variabile", "Aggettivo", "Determinativo", "Possessivo",
                             "1ª persona",      "Femminile", "Singolare"};
        const Traccia piuPesante = {"Parte variabile", "Aggettivo", "Qualificativo", "Comparativo",
                                    "di maggioranza",  "Femminile", "Singolare"};
        EXPECT_NE(std::find(prima.begin(), prima.end(), mia), prima.end());
        EXPECT_NE(std::find(prima.begin(), prima.end(), piuPesante), prima.end());
        EXPECT_EQ(parole(prima), modo == 1 ? 2u : 7u);

        // VIA must be showing before the second sentence starts, so the first one really ended.
        ASSERT_TRUE(e.b("VIA")->isVisible());
        const std::vector<Traccia> seconda = gioca(e, 1);
        EXPECT_EQ(e.l("gratifica")->text(), "COMPLETATA");
        // Numeral and invariable indefinite end before gender and number.
        const Traccia tre = {"Parte variabile", "Aggettivo", "Determinativo", "Numerale",
                             "Cardinale"};
        // The file writes this entry in lower case, yet the trail has the capitalised names, so
        // case is normalised on loading.
        const Traccia ogni = {"Parte variabile", "Aggettivo", "Determinativo", "Indefinito"};
        EXPECT_NE(std::find(seconda.begin(), seconda.end(), tre), seconda.end());
        EXPECT_NE(std::find(seconda.begin(), seconda.end(), ogni), seconda.end());
        EXPECT_EQ(parole(seconda), modo == 1 ? 2u : 6u);
        // Only correct presses were made in both sentences, so no error is counted.
        EXPECT_EQ(e.m.nerrori, 0);
    }
}

// Start window with its own state and services; aperture counts calls of the open-the-drill
// callback, so tests can tell a click that starts the drill from one that does not.
struct Avvio {
    explicit Avvio(int scartate = 0, QStringList problemi = {}) {
        // The window gets m and the banco services, members constructed before this body runs.
        f = new FinestraIniziale(m, banco.servizi(), [this] { ++aperture; });
        // Passes the loaded-sentence line, the number of sentences left out and the problem lines;
        // the clickable notice is then found by object name.
        f->mostraFrasi({QStringLiteral("30 frasi incluse"), scartate, std::move(problemi)});
        avviso = f->findChild<AvvisoFrasi*>(QStringLiteral("AvvisoFrasi"));
        f->show();
    }
    // The problems list can outlive the start window, so it is deleted on its own first; both are
    // QPointers, so a widget already gone leaves null and deleting null does nothing. The window
    // is deleted in the body, before the m and banco it was built from.
    ~Avvio() {
        if (avviso && avviso->elenco()) delete avviso->elenco();
        delete f.data();
    }
    // Timer1 is the start window's countdown that the tests stop and restart.
    QTimer* timer() { return f->findChild<QTimer*>(QStringLiteral("Timer1")); }
    StatoCorsa m;
    Banco banco;
    QPointer<FinestraIniziale> f;
    QPointer<AvvisoFrasi> avviso;
    int aperture = 0;
};

TEST(FrasiDaFile, TheStartWindowSaysWhatWasLeftOutAndAClickShowsWhy) {
    const QStringList problemi = {QStringLiteral("a.txt:3: «Nomi» non è una parte del discorso"),
                                  QStringLiteral("b.txt: il file non esiste")};
    // Three left out with two problem lines: the count and the lines are separate, and the notice
    // text uses the count.
    Avvio a(3, problemi);
    auto* l = a.f->findChild<QLabel*>(QStringLiteral("AvvisoFrasi"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), "Per l'insegnante: 3 frasi non sono state caricate. Clicca qui per "
                         "sapere perché.");
    EXPECT_TRUE(l->isVisible());
    // The notice must lie wholly inside the window, not cut off at its edge.
    EXPECT_TRUE(a.f->rect().contains(l->geometry()));

    // A click on the notice shows the list and is not the click that starts the drill.
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(a.aperture, 0);
    EXPECT_TRUE(a.f->isVisible());
    // Held in a QPointer so the checks below can see when the list is destroyed.
    QPointer<QWidget> elenco = a.avviso->elenco();
    ASSERT_TRUE(elenco);
    EXPECT_TRUE(elenco->isVisible());
    auto* testo = elenco->findChild<QPlainTextEdit*>(QStringLiteral("ElencoProblemi"));
    EXPECT_EQ(testo->toPlainText(), problemi.join('\n'));
    // Long problem lines wrap to the widget width instead of needing a horizontal scroll.
    EXPECT_EQ(testo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(testo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The whole list window fits the screen's available area.
    EXPECT_TRUE(elenco->screen()->availableGeometry().contains(elenco->geometry()));
    QTest::mouseClick(l, Qt::LeftButton); // the same list, not a second one
    EXPECT_EQ(a.avviso->elenco(), elenco.data());

    // The ten seconds wait while the teacher reads, and start afresh after.
    EXPECT_FALSE(a.timer()->isActive());
    QTest::mouseClick(elenco->findChild<QPushButton*>(QStringLiteral("Chiudi")), Qt::LeftButton);
    // Closing schedules deletion; delivering the deferred-delete events makes it happen now, so
    // the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(elenco);
    EXPECT_TRUE(a.timer()->isActive());
    // More than 9000 ms left shows the countdown restarted from the full wait rather than resumed.
    EXPECT_EQ(a.timer()->remainingTime() > 9000, true);

    // The list outlives the start window: the pupil may go on meanwhile.
    QTest::mouseClick(l, Qt::LeftButton);
    elenco = a.avviso->elenco();
    // Command1 opens the drill: aperture rises and the start window is deleted later, while the
    // list stays open.
    QTest::mouseClick(bottone(*a.f, "Command1"), Qt::LeftButton);
    EXPECT_EQ(a.aperture, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a.f);
    ASSERT_TRUE(elenco);
    // Closing the list by itself also ends in its deletion once deferred deletes run.
    elenco->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(elenco);
}

TEST(FrasiDaFile, TheProblemsListIsCentredInsideEveryScreen) {
    // Small, common, off-origin and large screens; the third lies right of x 1920, so centring is
    // measured against the screen's own left edge.
    for (const QRect schermo : {QRect(0, 0, 640, 480), QRect(0, 0, 800, 600),
                                QRect(1920, 0, 1920, 1040), QRect(0, 0, 2560, 1440)}) {
        const QRect r = AvvisoFrasi::postoElenco(schermo);
        // With a frame of 8 px a side and a 32 px title bar around it.
        EXPECT_TRUE(schermo.contains(r.marginsAdded({8, 32, 8, 8}))) << schermo.width();
        EXPECT_LE(std::abs(r.center().x() - schermo.center().x()), 1) << schermo.width();
        // Width at least 480 px, or the screen less the side frames when narrower: 640 gives
        // min(480, 624) = 480.
        EXPECT_GE(r.width(), std::min(480, schermo.width() - 16)) << schermo.width();
        EXPECT_GE(r.height(), 300) << schermo.width();
    }
}

// What a teacher sees at the foot of the start window, against its blue.
double contrasto(const QColor& a, const QColor& b) {
    // Linearises each sRGB channel and weights it into relative luminance, from 0 for black to 1
    // for white.
    auto luce = [](const QColor& c) {
        auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double x = luce(a), y = luce(b);
    // Lighter over darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21 and equal colours
    // give 1, so argument order does not matter.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(FrasiDaFile, TheTeachersLinesScaleWithTheWindowAndStandOutEnough) {
    // One sentence left out, so the notice is shown and can be measured.
    Avvio a(1, {QStringLiteral("x")});
    const QColor blu = a.f->palette().color(QPalette::Window);
    auto* inUso = etichetta(*a.f, "FrasiInUso");
    for (QLabel* l : {inUso, static_cast<QLabel*>(a.avviso.data())}) {
        // At least 4.5 to 1 against the window's background colour.
        EXPECT_GE(contrasto(l->palette().color(QPalette::WindowText), blu), 4.5)
            << l->objectName().toStdString();
        // Both lines use the font family of Label5, another label of the window.
        EXPECT_EQ(l->font().family(), etichetta(*a.f, "Label5")->font().family());
    }
    // Doubling both sides from 792×569 to 1584×1138 must double the font size and the notice's top
    // edge, within 2 px of rounding.
    a.f->resize(792, 569);
    const double piccolo = a.avviso->font().pointSizeF();
    const QRect prima = a.avviso->geometry();
    a.f->resize(1584, 1138);
    EXPECT_DOUBLE_EQ(a.avviso->font().pointSizeF(), 2 * piccolo);
    EXPECT_NEAR(a.avviso->geometry().top(), 2 * prima.top(), 2);
    // After the resize, the in-use line, the notice and AltreFrasi still fit inside the window.
    for (QWidget* w : {static_cast<QWidget*>(inUso), static_cast<QWidget*>(a.avviso.data()),
                       static_cast<QWidget*>(bottone(*a.f, "AltreFrasi"))})
        EXPECT_TRUE(a.f->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST(FrasiDaFile, TheOtherWaysOutStayAsTheyWere) {
    {
        Avvio a(1, {QStringLiteral("x")});
        // One sentence left out gives the singular wording.
        EXPECT_EQ(a.avviso->text(),
                  "Per l'insegnante: 1 frase non è stata caricata. Clicca qui per sapere perché.");
        // A click on the window itself, away from the notice, opens the drill but sets no mode.
        QTest::mouseClick(a.f.data(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(a.aperture, 1);
        EXPECT_FALSE(a.m.modo.has_value());
    }
    {
        // No sentence left out but a problem line: the notice switches to the wording about
        // notices on the files.
        Avvio a(0, {QStringLiteral("x.txt: il file non esiste")});
        EXPECT_EQ(a.avviso->text(),
                  "Per l'insegnante: ci sono avvisi sui file di frasi. Clicca qui per leggerli.");
        QTest::mouseClick(bottone(*a.f, "Command2"), Qt::LeftButton);
        // Command2 sets the adjectives-only mode before opening.
        EXPECT_TRUE(a.m.modo == Modo::soloAggettivi);
        EXPECT_EQ(a.aperture, 1);
    }
}

// A teacher reaching for her line is not overtaken by the drill, and finds the
// line again on the exercise window if the ten seconds went by all the same.
TEST(FrasiDaFile, TheTeachersLineStaysWithinReach) {
    Avvio a(1, {QStringLiteral("a.txt:3: «Nomi» non è una parte del discorso")});
    ASSERT_TRUE(a.timer()->isActive());
    for (QWidget* w : {static_cast<QWidget*>(a.avviso.data()),
                       static_cast<QWidget*>(bottone(*a.f, "AltreFrasi"))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Enter stops the countdown while the pointer is on the line or the button; Leave starts
        // it again.
        QEvent dentro(QEvent::Enter);
        QCoreApplication::sendEvent(w, &dentro);
        EXPECT_FALSE(a.timer()->isActive());
        QEvent fuori(QEvent::Leave);
        QCoreApplication::sendEvent(w, &fuori);
        EXPECT_TRUE(a.timer()->isActive());
        EXPECT_EQ(a.timer()->remainingTime() > 9000, true); // the whole wait again
    }

    Esercizio e;
    // Places the same notice on the exercise window, for when the countdown has already run out.
    avvisoSuEsercizio(*e.f, 1, {QStringLiteral("a.txt:3: «Nomi» non è una parte del discorso")});
    auto* riga = e.f->findChild<AvvisoFrasi*>(QStringLiteral("AvvisoFrasi"));
    ASSERT_NE(riga, nullptr);
    EXPECT_TRUE(riga->isVisible());
    EXPECT_TRUE(e.f->rect().contains(riga->geometry()));
    EXPECT_FALSE(riga->geometry().intersects(
        e.f->findChild<QWidget*>(QStringLiteral("Frame5"))->geometry())); // not on the bar
    QTest::mouseClick(riga, Qt::LeftButton);
    ASSERT_TRUE(riga->elenco());
    EXPECT_TRUE(riga->elenco()->isVisible());
    // Deleted by hand, since this test has no Avvio to clean it up.
    delete riga->elenco();
    QTest::mouseClick(e.b("VIA"), Qt::LeftButton);
    EXPECT_FALSE(riga->isVisible()); // the pupil's sentence takes the place
}

// The teacher's files, chosen in the dialog or dropped on the window: the run
// then uses exactly their sentences.
TEST(FrasiDaFile, FilesChosenOnTheStartWindowAreExactlyWhatTheRunUses) {
    QTemporaryDir dir;
    // Writes a file in the temporary folder and returns its full path.
    auto salva = [&](const char* nome, const QByteArray& dati) {
        const QString n = dir.filePath(QString::fromLatin1(nome));
        QFile f(n);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return n;
    };
    const QString oggi = salva("2B-gennaio.txt", fileMaestra);
    // Nomi is not a part of speech, so this sentence is left out and yields one problem line.
    const QString rotto = salva("rotto.txt", "frase\ncane | Nomi\n");
    for (bool trascinati : {false, true}) {
        SCOPED_TRACE(trascinati);
        Avvio a;
        // No files and no class folders at first; collega ties the run's sentences to the start
        // window so later choices update it.
        FrasiCorsa frasi(a.m.frasi, {}, {});
        frasi.collega(*a.f);
        // The in-use line starts as rigaInUso words the empty report.
        EXPECT_EQ(etichetta(*a.f, "FrasiInUso")->text(), rigaInUso(frasi.rapporto()));
        if (trascinati) {
            QMimeData dati;
            dati.setUrls({QUrl::fromLocalFile(oggi), QUrl::fromLocalFile(rotto)});
            // Entering with file URLs must be accepted and must stop the countdown while the
            // teacher drags.
            QDragEnterEvent entra({10, 10}, Qt::CopyAction, &dati, Qt::LeftButton, {});
            QApplication::sendEvent(a.f.data(), &entra);
            EXPECT_TRUE(entra.isAccepted());
            EXPECT_FALSE(a.timer()->isActive());
            QDropEvent lascia({10, 10}, Qt::CopyAction, &dati, Qt::LeftButton, {});
            QApplication::sendEvent(a.f.data(), &lascia);
        } else {
            int chieste = 0;
            // Replaces the file dialog, returning both files as if chosen.
            a.f->chiediFile = [&](QWidget*) {
                ++chieste;
                EXPECT_FALSE(a.timer()->isActive()); // the teacher takes her time
                return QStringList{oggi, rotto};
            };
            QTest::mouseClick(bottone(*a.f, "AltreFrasi"), Qt::LeftButton);
            EXPECT_EQ(chieste, 1);
            // Choosing files does not open the drill.
            EXPECT_EQ(a.aperture, 0);
        }
        // Whichever way the files came, the countdown runs again, only the good file's two
        // sentences are in use, and the notice counts the broken one.
        EXPECT_TRUE(a.timer()->isActive());
        EXPECT_EQ(a.m.frasi.numeroFrasi(), 2);
        EXPECT_EQ(etichetta(*a.f, "FrasiInUso")->text(), "2 frasi da 2B-gennaio.txt");
        ASSERT_TRUE(a.avviso = a.f->findChild<AvvisoFrasi*>(QStringLiteral("AvvisoFrasi")));
        EXPECT_TRUE(a.avviso->isVisible());
        EXPECT_EQ(a.avviso->text(), AvvisoFrasi::testoAvviso(1));

        QTest::mouseClick(bottone(*a.f, "Command2"), Qt::LeftButton);
        // concludi ends the run's loading before the drill copies the sentences below.
        frasi.concludi();
        EXPECT_EQ(a.aperture, 1);
        // The new exercise copies the sentences the start window ended with and plays the first.
        Esercizio e(1, 3, [&](StatoCorsa& m) { m.frasi = a.m.frasi; });
        EXPECT_EQ(e.m.numfrasi, 2);
        gioca(e, 0);
        EXPECT_EQ(e.l("Lbmostra", 5)->text(), "più pesante ");
    }
}

// A class folder read on its thread reaches the start window through the
// event queue; once the run's sentences are gone, a folder read late sends
// word to no one.
TEST(FrasiDaFile, AClassFolderReadLateReachesTheWindowOrNoOne) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("classe")));
    {
        QFile f(dir.filePath(QStringLiteral("classe/2B.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fileMaestra);
    }
    const QList<CartellaConfigurata> classe = {
        {dir.filePath(QStringLiteral("classe")), QStringLiteral("aggettivi.conf:2")}};
    for (bool chiusa : {false, true}) {
        SCOPED_TRACE(chiusa);
        // Gate between test and reader thread: aperto lets the read start, letta says it has
        // finished.
        struct Cancello {
            std::mutex m;
            std::condition_variable cv;
            bool aperto = false, letta = false;
        };
        // Shared with the reader, so the gate stays alive however long the reader runs.
        auto c = std::make_shared<Cancello>();
        Avvio a;
        auto frasi = std::make_unique<FrasiCorsa>(
            a.m.frasi, QStringList{}, classe, [c](const QString& cartella) {
                std::unique_lock<std::mutex> l(c->m);
                c->cv.wait_for(l, std::chrono::seconds(10), [&] { return c->aperto; });
                CartellaLetta r = leggiCartella(cartella);
                c->letta = true;
                c->cv.notify_all();
                return r;
            });
        frasi->collega(*a.f);
        const QString prima = etichetta(*a.f, "FrasiInUso")->text();
        // In the closed case the run's sentences are destroyed while the reader is still held at
        // the gate.
        if (chiusa) frasi.reset();
        {
            // Opens the gate, then waits up to 10 s for the read to finish.
            std::unique_lock<std::mutex> l(c->m);
            c->aperto = true;
            c->cv.notify_all();
            c->cv.wait_for(l, std::chrono::seconds(10), [&] { return c->letta; });
        }
        if (chiusa) {
            // Delivers any event the late read may have queued; the label must not change.
            QCoreApplication::processEvents();
            EXPECT_EQ(etichetta(*a.f, "FrasiInUso")->text(), prima);
            continue;
        }
        // The result comes through the event queue, so qWaitFor keeps processing events for up to
        // 5 s.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return etichetta(*a.f, "FrasiInUso")->text() != prima; }, 5000));
        // Example: the in-use line ends in " e 2 da 2B.txt", naming the folder's two sentences by
        // their file.
        EXPECT_TRUE(
            etichetta(*a.f, "FrasiInUso")->text().endsWith(QStringLiteral(" e 2 da 2B.txt")))
            << etichetta(*a.f, "FrasiInUso")->text().toStdString();
    }
}

} // namespace
