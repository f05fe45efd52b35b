/*
 * RegistroCorsa ties the class register to a pupil's run. collegaInizio puts a name chooser on the
 * start window and keeps that window's wait suspended until a name is chosen. collegaEsercizio
 * writes a record through registra when a series closes, or when the pupil leaves partway through
 * one. The pupil list is read on a detached thread, which reaches the register only through the
 * shared Ritorno, whose mutex guards a pointer that the destructor clears. apriRegistroDalModulo
 * opens the teacher's window from a library found beside the program.
 */
#include "app/registro_corsa.h"

#include "core/servizi.h"
#include "core/stato_corsa.h"
#include "qt/moduli.h"
#include "qt/servizi_qt.h"
#include "ui/finestra_esercizio.h"
#include "ui/finestra_iniziale.h"
#include "ui/scelta_alunno.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSysInfo>
#include <QTextStream>
#include <mutex>
#include <thread>

// Shared between the register and the reader thread. The thread's own shared_ptr keeps it alive
// after the register is gone, so the thread can still lock m and find ricevente null.
struct RegistroCorsa::Ritorno {
    std::mutex m;
    QObject* ricevente = nullptr; // the register, while it lives
};

RegistroCorsa::RegistroCorsa(const ConfigRegistro& c, const StatoCorsa& s, const Orologio& o)
    : config(c), corsa(s), orologio(o), scrive(c.cartella), ritorno(std::make_shared<Ritorno>()) {
    ritorno->ricevente = this;
}

RegistroCorsa::~RegistroCorsa() {
    // Under the lock, the reader thread either posts its call before the pointer is cleared, or
    // finds null and posts nothing.
    const std::lock_guard<std::mutex> g(ritorno->m);
    ritorno->ricevente = nullptr;
}

void RegistroCorsa::collegaInizio(FinestraIniziale& inizio) {
    scelta = new SceltaAlunno(&inizio);
    scelta->show();
    inizio.sospendi(); // until there is a name
    connect(scelta, &SceltaAlunno::sceltoCambiato, &inizio,
            [w = &inizio](bool scelto) { scelto ? w->riprendi() : w->sospendi(); });
    // The list open, or a name being typed: the ten seconds wait, then start afresh.
    connect(scelta, &SceltaAlunno::occupata, &inizio,
            [w = &inizio](bool si) { si ? w->sospendi() : w->riprendi(); });
    // Suspending and then resuming restarts the wait from its beginning on every touch.
    connect(scelta, &SceltaAlunno::toccata, &inizio, [w = &inizio] {
        w->sospendi();
        w->riprendi();
    });
    // Without a chooser, opening is allowed. Otherwise the name is taken from the chooser at that
    // moment, and an empty name makes the chooser ask for one and blocks opening.
    inizio.puoAprire = [this] {
        if (!scelta) return true;
        nome = scelta->nome();
        if (nome.isEmpty()) scelta->chiedi();
        return !nome.isEmpty();
    };
    // The list is on the class's folder, which may be slow to answer: read
    // aside, shown when it comes, while the pupil may already type.
    std::thread([r = ritorno, cartella = config.cartella] {
        ElencoAlunni e = leggiAlunni(cartella);
        const std::lock_guard<std::mutex> g(r->m);
        if (!r->ricevente) return;
        // The queued call runs in the receiver's thread, not the reader's, so the chooser gets the
        // names there. Each problem found while reading is printed to stderr.
        QMetaObject::invokeMethod(
            r->ricevente,
            [chi = static_cast<RegistroCorsa*>(r->ricevente), e = std::move(e)] {
                if (chi->scelta) chi->scelta->impostaElenco(e.nomi);
                QTextStream err(stderr);
                for (const QString& p : e.problemi) err << p << '\n';
            },
            Qt::QueuedConnection);
    }).detach();
    scrive.inviaInAttesa();
}

void RegistroCorsa::collegaEsercizio(FinestraEsercizio& esercizio) {
    connect(&esercizio, &FinestraEsercizio::serieChiusa, this,
            [this] { registra(static_cast<int>(corsa.livello)); });
    // Wraps whatever termina held before: the record first, then the old action, if there was one.
    esercizio.termina = [this, fine = esercizio.termina] {
        // Left in the middle of a series: "non finita". A series just closed
        // has its record already.
        if (corsa.nrisposte > 0 && corsa.nrisposte < corsa.maxrisposte) registra(0);
        if (fine) fine();
    };
}

void RegistroCorsa::registra(int livello) {
    // Nothing is written without a name, or for a livello outside 0..5. Level 0 marks a series
    // left unfinished.
    if (nome.isEmpty() || livello < 0 || livello > 5) return;
    registro::Record r =
        registro::recordSerie(corsa, livello, orologio.secondi() - corsa.iniziotest.reale());
    r.data =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    r.alunno = nome.toStdString();
    r.computer = QSysInfo::machineHostName().toStdString();
    if (frasiInUso) r.frasi = frasiInUso().toStdString();
    scrive.scrivi(r);
}

bool apriRegistroDalModulo(const QString& cartella, QString& errore) {
    const QString file = QStringLiteral(AGGETTIVI_MODULO_REGISTRO);
    // Candidates are tried in order. A path that does not exist, does not load or lacks the symbol
    // is skipped, and the first one that resolves is called with the folder.
    for (const QString& m : ModuloDifferito::accantoAlProgramma(file)) {
        QLibrary modulo(m);
        if (!QFileInfo::exists(m) || !modulo.load()) continue;
        if (const auto apri =
                reinterpret_cast<moduli::ApriRegistro>(modulo.resolve(moduli::registro))) {
            apri(&cartella);
            return true;
        }
    }
    errore = QStringLiteral("manca il modulo del registro della classe (%1): reinstalla il "
                            "programma")
                 .arg(file);
    return false;
}
