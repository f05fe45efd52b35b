/*
 * Reads the configured class folders on detached threads and adds their sentences to the bank
 * while the start window is up. LetturaCartelle keeps a shared block (mutex, condition variable,
 * one optional result per folder, the receiver) that outlives it, so each thread stores its result
 * and queues a call to the receiver. The owner takes finished results with nuove() and asks
 * inAttesa() for the rest. FrasiCorsa loads the default or named files first; aggiorna() then adds
 * each read folder's files, skipping file names already loaded, and flags slow folders once
 * pazienza has passed. concludi() waits until at most attesaMassima after the start, takes in what
 * arrived and freezes the bank.
 */
#include "app/frasi_corsa.h"

#include "app/impostazioni.h"
#include "ui/luoghi.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

// Held through shared_ptr by the reader and by every thread, so a thread that ends after the
// reader is destroyed still writes into live memory; lette[i] is empty until folder i's thread
// stores its result.
struct LetturaCartelle::Condiviso {
    std::mutex m;
    std::condition_variable pronta;
    std::vector<std::optional<CartellaLetta>> lette;
    QObject* ricevente = nullptr; // set and cleared under `m`
    std::function<void()> avviso;
};

// `prese` holds one flag per folder for results already handed out; it is a member of the reader,
// never captured by the threads.
LetturaCartelle::LetturaCartelle(const QStringList& cartelle, Lettore leggi)
    : condiviso(std::make_shared<Condiviso>()), prese(cartelle.size(), false) {
    // Sized before any thread starts, so a thread's write at index i never reallocates the vector
    // under another thread.
    condiviso->lette.resize(cartelle.size());
    for (qsizetype i = 0; i < cartelle.size(); ++i) {
        // Detached: a thread stuck on a dead network share must not keep the
        // program from ending. It holds all it uses.
        std::thread([c = condiviso, i, cartella = cartelle[i], leggi] {
            CartellaLetta letta = leggi(cartella);
            const std::lock_guard<std::mutex> l(c->m);
            c->lette[static_cast<std::size_t>(i)] = std::move(letta);
            // Wakes attendi(), which checks again whether every folder has a result.
            c->pronta.notify_all();
            // Under the lock: the receiver cannot go while the call is queued.
            if (c->ricevente)
                QMetaObject::invokeMethod(c->ricevente, c->avviso, Qt::QueuedConnection);
        }).detach();
    }
}

// Threads are not joined; clearing the receiver is enough to stop later results queueing calls to
// it.
LetturaCartelle::~LetturaCartelle() {
    taci();
}

void LetturaCartelle::avvisa(QObject* ricevente, std::function<void()> f) {
    const std::lock_guard<std::mutex> l(condiviso->m);
    condiviso->ricevente = ricevente;
    condiviso->avviso = std::move(f);
}

void LetturaCartelle::taci() {
    const std::lock_guard<std::mutex> l(condiviso->m);
    condiviso->ricevente = nullptr;
}

// Walks in index order, so results come in configured order; each is moved out and marked taken,
// so a folder is returned only once.
std::vector<CartellaLetta> LetturaCartelle::nuove() {
    std::vector<CartellaLetta> v;
    const std::lock_guard<std::mutex> l(condiviso->m);
    for (std::size_t i = 0; i < prese.size(); ++i)
        if (!prese[i] && condiviso->lette[i]) {
            prese[i] = true;
            v.push_back(std::move(*condiviso->lette[i]));
        }
    return v;
}

// A folder read but not yet taken by nuove() counts neither here nor as taken.
std::vector<int> LetturaCartelle::inAttesa() const {
    std::vector<int> v;
    const std::lock_guard<std::mutex> l(condiviso->m);
    for (std::size_t i = 0; i < prese.size(); ++i)
        if (!prese[i] && !condiviso->lette[i]) v.push_back(static_cast<int>(i));
    return v;
}

bool LetturaCartelle::attendi(std::chrono::steady_clock::time_point fino) {
    std::unique_lock<std::mutex> l(condiviso->m);
    // Taken results stay engaged after the move, so they count as read; returns false when `fino`
    // passes first.
    return condiviso->pronta.wait_until(l, fino, [this] {
        for (const auto& c : condiviso->lette)
            if (!c) return false;
        return true;
    });
}

FrasiCorsa::FrasiCorsa(Frasi& b, const QStringList& file,
                       const QList<CartellaConfigurata>& cartelle, LetturaCartelle::Lettore leggi)
    : banca(b), impostazioni(problemiImpostazioni()), inizio(Orologio::now()) {
    r = caricaFrasi(banca, file);
    // Files named on the command line are all the run uses.
    if (!file.isEmpty() || cartelle.isEmpty()) return;
    // Seeded with the default folders' file names, so a class folder's file with one of those
    // names is skipped in aggiorna().
    for (const QString& f : fileFrasiPredefiniti()) nomi.insert(QFileInfo(f).fileName());
    configurate = cartelle;
    QStringList nomiCartelle;
    for (const CartellaConfigurata& c : configurate) nomiCartelle << c.cartella;
    lettura.emplace(nomiCartelle, std::move(leggi));
}

// Members are destroyed in reverse order, so `ricevente` would go before `lettura`; this body runs
// before both.
FrasiCorsa::~FrasiCorsa() {
    // Before the receiver goes: a folder read later sends word to no one.
    if (lettura) lettura->taci();
}

QStringList FrasiCorsa::avvisi() const {
    return impostazioni + r.avvisi;
}

FrasiInUso FrasiCorsa::inUso() const {
    FrasiInUso u{rigaInUso(r), r.scartate, r.problemi + avvisi()};
    if (tarda && lettura)
        for (int i : lettura->inAttesa()) {
            const CartellaConfigurata& c = configurate[i];
            u.problemi << c.dove +
                              QStringLiteral(": la cartella «%1» non risponde: le sue frasi non "
                                             "si usano (la rete o il disco sono collegati?)")
                                  .arg(QDir::toNativeSeparators(c.cartella));
        }
    return u;
}

FrasiInUso FrasiCorsa::usa(const QStringList& file) {
    // Drops the reader; its threads run on, but their results and calls go nowhere.
    lettura.reset();
    tarda = false;
    r = caricaFrasi(banca, file);
    return inUso();
}

bool FrasiCorsa::aggiorna(Orologio::time_point adesso) {
    // After concludi() nothing more is taken in, so the bank stays as the exercise found it.
    if (!lettura || conclusa) return false;
    bool cambiato = false;
    std::vector<CartellaLetta> lette = lettura->nuove();
    for (CartellaLetta& c : lette) {
        cambiato = true;
        // The first configured entry with that path gives `dove`; none gives an empty one.
        const auto pos =
            std::find_if(configurate.cbegin(), configurate.cend(),
                         [&](const CartellaConfigurata& v) { return v.cartella == c.cartella; });
        const QString dove = pos != configurate.cend() ? pos->dove : QString();
        if (!c.errore.isEmpty()) {
            r.problemi << dove +
                              QStringLiteral(": la cartella «%1» ")
                                  .arg(QDir::toNativeSeparators(c.cartella)) +
                              c.errore;
            continue;
        }
        r.problemi << c.problemi;
        std::vector<FileLetto> file;
        for (FileLetto& f : c.file) {
            const QString n = QFileInfo(f.nome).fileName();
            // A name already loaded, from the default folders or from a class folder taken in
            // earlier, is left out.
            if (nomi.contains(n)) continue;
            nomi.insert(n);
            file.push_back(std::move(f));
        }
        caricaLetti(banca, file, r);
    }
    const bool ancora = !lettura->inAttesa().empty();
    // Set once: with inizio at 0 and pazienza 3000 ms, a call at 2999 ms leaves tarda false, one
    // at 3000 ms with a folder still out sets it and reports a change so the window shows the
    // warning.
    if (ancora && !tarda && adesso - inizio >= pazienza) {
        tarda = true;
        cambiato = true;
    }
    if (!ancora && tarda) tarda = false;
    return cambiato;
}

void FrasiCorsa::concludi() {
    if (lettura && !conclusa) {
        // Waits only until 1500 ms after the start: an exercise opened at 2 s does not wait at
        // all.
        lettura->attendi(inizio + attesaMassima);
        aggiorna(Orologio::now());
    }
    conclusa = true;
}

void FrasiCorsa::collega(FinestraIniziale& w) {
    // Both callbacks capture `this`, so the window calls back into this object.
    w.usaFile = [this](const QStringList& file) { return usa(file); };
    // «Altre frasi…» offers the class folders the drill reads.
    w.chiediFile = [](QWidget* finestra) {
        QStringList cartelle;
        for (const CartellaConfigurata& c : cartelleLette()) cartelle << c.cartella;
        return scegliFileFrasi(finestra, cartelle);
    };
    w.mostraFrasi(inUso());
    if (!lettura) return;
    // The folders' threads never touch a widget: each read one queues a look
    // here, and one more look comes when the patience runs out.
    const auto guarda = [this, finestra = QPointer<FinestraIniziale>(&w)] {
        if (aggiorna(Orologio::now()) && finestra) finestra->mostraFrasi(inUso());
    };
    // A receiver set before the old one goes.
    auto nuovo = std::make_unique<QObject>();
    lettura->avvisa(nuovo.get(), guarda);
    ricevente = std::move(nuovo);
    const auto resta =
        std::chrono::duration_cast<std::chrono::milliseconds>(inizio + pazienza - Orologio::now());
    // Fires 1 ms after pazienza has run out from the start, clamped at zero: connected at 1200 ms,
    // it fires after 1801 ms; parented to `ricevente`, it dies with it.
    QTimer::singleShot(std::max(resta, std::chrono::milliseconds(0)) + std::chrono::milliseconds(1),
                       ricevente.get(), guarda);
    guarda(); // the folders read before now
}
