// The class register seen by pupils and teacher: the name on the start
// window, the records of a run, the teacher's table, filters, export, print.
#include "app/impostazioni.h"
#include "app/registro_corsa.h"
#include "pupil.h"
#include "ui/esiti.h"
#include "ui/finestra_iniziale.h"
#include "ui/registro_classe.h"
#include "ui/scelta_alunno.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

registro::Record serie(const std::string& alunno, const std::string& data, int livello, int errori,
                       const std::string& frase = "Il cane abbaia") {
    registro::Record r;
    r.data = data;
    r.alunno = alunno;
    r.computer = "aula";
    r.modo = "analisi completa";
    r.risposte = 20;
    r.errori = errori;
    r.livello = livello;
    r.secondi = 120;
    r.categorie[0] = errori;
    r.giocate = {{frase, errori}};
    return r;
}

std::vector<registro::Record> settimanaDellaClasse() {
    return {serie("Anna", "2026-12-07 09:00", 2, 7, "La casa è grande"),
            serie("Anna", "2026-12-09 09:00", 4, 2, "Il cane abbaia"),
            serie("Bruno", "2026-11-20 09:00", 5, 0),
            serie("Carla", "2026-12-01 09:00", 3, 4),
            serie("Carla", "2026-12-08 09:00", 3, 4),
            serie("Carla", "2026-12-09 10:00", 3, 4)};
}

QStringList colonna(QTableWidget* t, int c) {
    QStringList v;
    for (int r = 0; r < t->rowCount(); ++r) v << t->item(r, c)->text();
    return v;
}

// Lets queued calls and threads' results in, for at most `ms`.
template <class F> bool finche(F condizione, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condizione();
}

} // namespace

TEST(RegistroClasseFinestra, TheTableItsPeriodsAndSortingAndAPupilsSheet) {
    RegistroClasse w(settimanaDellaClasse(), {}, QStringLiteral("/srv/registro"));
    w.oggi = [] { return registro::Giorno{2026, 12, 10}; };
    w.show();
    auto* t = trova<QTableWidget>(w, QStringLiteral("TabellaClasse"));
    const struct {
        registro::Periodo p;
        QStringList alunni;
    } casi[] = {
        {registro::Periodo::tutto, {"Anna", "Bruno", "Carla"}},
        {registro::Periodo::mese, {"Anna", "Carla"}},
        {registro::Periodo::settimana, {"Anna", "Carla"}},
    };
    for (const auto& c : casi) {
        w.scegliPeriodo(c.p);
        t->sortItems(0);
        EXPECT_EQ(colonna(t, 0), c.alunni);
    }
    EXPECT_EQ(colonna(t, 2), (QStringList{"2", "2"})); // Carla's 1 December is last month
    w.scegliPeriodo(registro::Periodo::tutto);
    t->sortItems(2, Qt::DescendingOrder); // by series, numerically
    EXPECT_EQ(colonna(t, 0), (QStringList{"Carla", "Anna", "Bruno"}));
    EXPECT_EQ(colonna(t, 4), (QStringList{"3,0", "3,0", "5,0"}));

    w.scegliAlunno(QStringLiteral("anna"));
    EXPECT_EQ(w.schedaAperta().alunno, "Anna");
    auto* frasi = trova<QListWidget>(w, QStringLiteral("FrasiSbagliate"));
    ASSERT_EQ(frasi->count(), 2);
    EXPECT_TRUE(frasi->item(0)->text().contains(QStringLiteral("La casa è grande")));
    EXPECT_TRUE(frasi->item(0)->text().startsWith(QStringLiteral("7 errori")));

    // It fits the smallest screen the school has.
    EXPECT_LE(w.minimumSizeHint().width(), 800);
    EXPECT_LE(w.minimumSizeHint().height(), 600);
}

TEST(RegistroClasseFinestra, ExportAndPdfAreFilesASpreadsheetAndAReaderOpen) {
    QTemporaryDir d;
    RegistroClasse w(settimanaDellaClasse(), {QStringLiteral("Anna.csv:3: la riga è guasta")},
                     d.path());
    EXPECT_TRUE(
        trova<QLabel>(w, QStringLiteral("Avvisi"))->text().contains(QStringLiteral("Anna.csv:3")));
    const QString csv = d.filePath(QStringLiteral("classe.csv"));
    EXPECT_TRUE(w.esporta(csv).isEmpty());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    ASSERT_GE(righe.size(), 4);
    EXPECT_TRUE(righe[0].startsWith("\xEF\xBB\xBF"
                                    "alunno;giorni;serie;"));
    EXPECT_TRUE(righe[1].startsWith("Anna;2;2;2026-12-09 09:00;3,0;"));
    // Where it cannot write, it says so, naming the file.
    const QString no = d.filePath(QStringLiteral("manca/classe.csv"));
    EXPECT_TRUE(w.esporta(no).contains(QDir::toNativeSeparators(no)));

    for (bool classe : {false, true}) {
        const QString pdf =
            d.filePath(classe ? QStringLiteral("classe.pdf") : QStringLiteral("anna.pdf"));
        ASSERT_TRUE(w.stampaPdf(pdf, classe));
        QFile p(pdf);
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        EXPECT_TRUE(p.read(5) == "%PDF-");
        EXPECT_GT(p.size(), 2000);
    }
}

namespace {
// Records waiting for a folder stay in the test's own data folder, so that one
// test's never reach another's register. Windows' own folders cannot be moved
// for a test: a portable copy's can.
void datiDelTest(const QString& cartella) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(cartella));
#ifdef Q_OS_WIN
    QFile ini(QDir(cartella).filePath(QStringLiteral("aggettivi.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    usaCartellaProgramma(cartella);
#endif
}

// Right answers from VIA on until the series closes; how many closes were heard.
int finisciSerie(Esercizio& e) {
    int chiuse = 0;
    const auto ascolta =
        QObject::connect(e.f.get(), &FinestraEsercizio::serieChiusa, [&] { ++chiuse; });
    clicca(e.b("VIA"));
    for (int i = 0; i < 500 && chiuse == 0; ++i)
        if (!premiGiusto(e)) clicca(e.b("VIA"));
    QObject::disconnect(ascolta);
    return chiuse;
}
} // namespace

TEST(RegistroClasseFinestra, APupilNamesHerselfPlaysAndQuitsMidSeries) {
    QTemporaryDir cartella, locale;
    datiDelTest(locale.path());
    {
        QFile f(cartella.filePath(QStringLiteral("alunni.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Anna Rossi\nNiccolò Bianchi\n");
    }
    Esercizio e(0);
    RegistroCorsa registro({cartella.path(), QString()}, e.m, e.banco.orologio);
    registro.frasiInUso = [] { return QStringLiteral("frasi incluse"); };
    int aperture = 0;
    StatoCorsa altro;
    auto* inizio = new FinestraIniziale(altro, e.banco.servizi(), [&] { ++aperture; });
    registro.collegaInizio(*inizio);
    inizio->show();
    auto* timer = inizio->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* nome = inizio->findChild<QComboBox*>(QStringLiteral("NomeAlunno"));
    ASSERT_TRUE(nome);
    EXPECT_FALSE(timer->isActive()); // the ten seconds wait for a name
    ASSERT_TRUE(finche([&] { return nome->count() == 2; }));
    EXPECT_TRUE(nome->currentText().isEmpty()); // nobody is remembered

    QTest::mouseClick(bottone(*inizio, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(aperture, 0); // not without a name: the list opens instead
    EXPECT_TRUE(nome->view()->isVisible());
    nome->hidePopup();
    nome->lineEdit()->insert(QStringLiteral("niccolò  bianchi"));
    EXPECT_TRUE(timer->isActive());
    // While the list is open the ten seconds wait; they start afresh once it closes.
    nome->showPopup();
    EXPECT_FALSE(timer->isActive());
    nome->hidePopup();
    EXPECT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), 9000);
    QTest::mouseClick(bottone(*inizio, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(registro.alunno(), QStringLiteral("Niccolò Bianchi")); // the listed pupil

    // As main does: the register hears of the close before the result window shows.
    QObject::disconnect(e.f.get(), &FinestraEsercizio::serieChiusa, nullptr, nullptr);
    QObject::disconnect(e.f.get(), &FinestraEsercizio::registroRichiesto, nullptr, nullptr);
    registro.collegaEsercizio(*e.f);
    collegaEsiti(*e.f, e.banco.servizi());
    const int chiuse = finisciSerie(e);
    ASSERT_EQ(chiuse, 1);
    // Into the next series up to a first question, then one wrong answer.
    for (int i = 0; i < 20 && domandaAperta(e) != QLatin1String("Com10"); ++i)
        if (!premiGiusto(e)) clicca(e.b("VIA"));
    ASSERT_EQ(domandaAperta(e), QStringLiteral("Com10"));
    clicca(e.b(e.m.frasi.chiave(Domanda::parte, e.m.nfrase, e.m.nparola) < 6 ? "Com11" : "Com10"));
    const int risposte = e.m.nrisposte;
    ASSERT_GT(risposte, 0);
    e.f->esci();
    EXPECT_EQ(e.terminato, 1);
    ASSERT_TRUE(registro.scrittore().attendi(20000));

    const LetturaRegistro l = leggiRegistro(cartella.path());
    EXPECT_TRUE(l.problemi.isEmpty()) << l.problemi.join('\n').toStdString();
    ASSERT_EQ(l.record.size(), 2u);
    // Two threads wrote them: either may have come first.
    const bool primaFinita = l.record[0].livello > 0;
    const registro::Record& finita = l.record[primaFinita ? 0 : 1];
    const registro::Record& lasciata = l.record[primaFinita ? 1 : 0];
    EXPECT_EQ(finita.alunno, "Niccolò Bianchi");
    EXPECT_EQ(finita.risposte, 20);
    EXPECT_FALSE(finita.giocate.empty());
    EXPECT_EQ(lasciata.livello, 0); // non finita
    EXPECT_EQ(lasciata.risposte, risposte);
    EXPECT_EQ(lasciata.errori, 1);
    EXPECT_EQ(lasciata.frasi, "frasi incluse");
    delete inizio;
}

namespace {
// One pupil's turn at the computer, as main wires it: her name typed, one
// series finished, then FINE, at once or after a wrong answer in the next.
void turno(const QString& cartella, const QString& nome, bool lasciaAMeta) {
    Esercizio e(1);
    RegistroCorsa registro({cartella, QString()}, e.m, e.banco.orologio);
    StatoCorsa altro;
    auto* inizio = new FinestraIniziale(altro, e.banco.servizi(), [] {});
    registro.collegaInizio(*inizio);
    inizio->findChild<QComboBox*>(QStringLiteral("NomeAlunno"))->lineEdit()->insert(nome);
    inizio->scegliSoloAggettivi();
    QObject::disconnect(e.f.get(), &FinestraEsercizio::serieChiusa, nullptr, nullptr);
    registro.collegaEsercizio(*e.f);
    collegaEsiti(*e.f, e.banco.servizi());
    finisciSerie(e);
    if (lasciaAMeta) {
        for (int i = 0; i < 20 && domandaAperta(e) != QLatin1String("Com10"); ++i)
            if (!premiGiusto(e)) clicca(e.b("VIA"));
        clicca(
            e.b(e.m.frasi.chiave(Domanda::parte, e.m.nfrase, e.m.nparola) < 6 ? "Com11" : "Com10"));
    }
    const bool vuota = e.m.nrisposte == 0;
    e.f->esci();
    ASSERT_TRUE(registro.scrittore().attendi(20000));
    EXPECT_TRUE(lasciaAMeta || vuota);
}
} // namespace

TEST(RegistroClasseFinestra, ThreePupilsInTurnAndTheTeacherSeesEachOne) {
    QTemporaryDir cartella, locale;
    datiDelTest(locale.path());
    turno(cartella.path(), QStringLiteral("Anna Rossi"), false);
    turno(cartella.path(), QStringLiteral("Bruno Verdi"), true);
    turno(cartella.path(), QStringLiteral("Carla/Neri"), false);

    LetturaRegistro l = leggiRegistro(cartella.path());
    EXPECT_TRUE(l.problemi.isEmpty()) << l.problemi.join('\n').toStdString();
    EXPECT_EQ(l.file, 3);
    RegistroClasse w(std::move(l.record), l.problemi, cartella.path());
    auto* t = trova<QTableWidget>(w, QStringLiteral("TabellaClasse"));
    EXPECT_EQ(colonna(t, 0), (QStringList{"Anna Rossi", "Bruno Verdi", "Carla/Neri"}));
    EXPECT_EQ(colonna(t, 2), (QStringList{"1", "1", "1"})); // the unfinished one is no series
    int erroriClasse = 0;
    for (int n : w.classe().categorie) erroriClasse += n;
    EXPECT_EQ(erroriClasse, 1); // Bruno's wrong answer, counted in its category
    w.scegliAlunno(QStringLiteral("Bruno Verdi"));
    EXPECT_EQ(w.schedaAperta().livelli.size(), 1u);
}
