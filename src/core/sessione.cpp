/*
 * Runs one pupil's session on the shared run state `m`: `carica` resets the counters, `estrai`
 * draws a sentence and opens its first word, and `rispondiPrima` and `rispondi` check each answer
 * against the expected code in `m.attesa`. Every answer goes through `conta`, which logs errors
 * and reports when the series is full; `finisciParola` then moves to the next word or ends the
 * sentence. When an answer returns `chiudeSerie`, `chiudiSerie` grades the series and `nuovaSerie`
 * starts the next one. `carica` must run before the first `estrai`, and `estrai` must run before
 * any answer, since answers read `m.nfrase`, `m.nparola` and `m.attesa`.
 */
#include "core/sessione.h"

#include "core/percorso.h"
#include "core/servizi.h"
#include "core/statistiche.h"
#include "core/verifica.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Maps a graded level to the address of its counter in `m`, or null for nessuno and
// soloClassifica. As a template it serves both the mutable state and the const view used by
// `serie`.
template <class Stato> auto* contatore(Stato& m, Livello livello) {
    using Puntatore = decltype(&m.nottimo);
    switch (livello) {
    case Livello::ottimo:
        return &m.nottimo;
    case Livello::distinto:
        return &m.ndistinto;
    case Livello::buono:
        return &m.nbuono;
    case Livello::sufficiente:
        return &m.nsufficiente;
    case Livello::occorre:
        return &m.noccorre;
    case Livello::nessuno:
    case Livello::soloClassifica:
        break;
    }
    // The cast gives the null return the same pointer type as the other branches, so `auto*`
    // deduces one return type.
    return static_cast<Puntatore>(nullptr);
}

bool soloAggettivi(const StatoCorsa& m) {
    return m.modo == Modo::soloAggettivi;
}

} // namespace

// Sentences already present are kept; the list is filled only when it is empty. The answer-trail
// label restarts at 1.
void Sessione::carica() {
    m.maxrisposte = rispostePerSerie;
    if (m.frasi.numeroFrasi() == 0) m.frasi.riempi();
    m.numfrasi = m.frasi.numeroFrasi();
    m.record = recordIniziale;
    m.nrisposte = 0;
    m.nerrori = 0;
    m.ndisplay = 1;
    m.avviato = false;
}

// Only the first call fixes the clock origins, so drawing again does not restart the series time.
Sessione::Estrazione Sessione::estrai(Casuale& casuale, double ora) {
    const bool primaVolta = !m.avviato;
    if (primaVolta) {
        m.iniziotest = ora;
        m.inizio = ora;
    }
    m.avviato = true;

    casuale.rimescola();
    // Clamping to at least 1 keeps the draw and the `fatta` index in bounds even with no sentences
    // loaded.
    const int numfrasi = std::clamp(m.numfrasi, 1, Frasi::maxFrasi);
    int tentativi = 0;
    int nfrase = 0;
    bool esaurita = false;
    for (;;) {
        // For example, with 3 sentences and a draw of 0.7, floor(2.1) gives sentence 2; the clamp
        // keeps the index in [0, numfrasi-1] whatever `uniforme` returns.
        nfrase = std::clamp(static_cast<int>(std::floor(casuale.uniforme() * numfrasi)), 0,
                            numfrasi - 1);
        if (!m.fatta[static_cast<std::size_t>(nfrase)]) break;
        // The last sentence drawn stays on screen, although it was seen before.
        if (++tentativi > tentativiMassimi) {
            esaurita = true;
            break;
        }
    }
    m.nfrase = nfrase;
    m.fatta[static_cast<std::size_t>(nfrase)] = true;
    // Each drawn sentence enters the series log with no errors yet.
    m.frasiSerie.push_back({nfrase, 0});
    m.fraseAperta = true;
    m.nparola = primaParola(m.frasi, nfrase, soloAggettivi(m));
    m.attesa = m.frasi.chiave(Domanda::parte, nfrase, m.nparola);
    return {nfrase, m.nparola, esaurita, primaVolta};
}

// An error whose category lies outside `contaerrori` (such as nessuna, -1) is not logged by
// category but still counts toward `nerrori`. The series is full once `nrisposte` reaches
// `maxrisposte`.
Sessione::Esito Sessione::conta(Esito e) {
    if (!e.giusta) {
        const int c = static_cast<int>(e.categoria);
        if (c >= 0 && c < static_cast<int>(m.contaerrori.size())) {
            ++m.contaerrori[static_cast<std::size_t>(c)];
            ++m.erroriSerie[static_cast<std::size_t>(c)];
        }
        if (!m.frasiSerie.empty()) ++m.frasiSerie.back().errori;
        ++m.nerrori;
    }
    ++m.nrisposte;
    e.chiudeSerie = m.nrisposte >= m.maxrisposte;
    return e;
}

Sessione::Esito Sessione::rispondiPrima(const PrimaDomanda& p) {
    m.risposta = p.codice;
    Esito e;
    if (!primaRispostaGiusta(p.codice, m.frasi.chiave(Domanda::parte, m.nfrase, m.nparola))) {
        // A wrong first answer is logged under the button that was pressed.
        e.categoria = static_cast<Categoria>(p.codice);
        return conta(e);
    }
    e.giusta = true;
    e.dopo = Dopo::parti;
    e.primaParte = p.primo;
    e.ultimaParte = p.ultimo;
    // The trail label is clamped to [1, etichetteTraccia]; unlike `rispondi`, this does not
    // advance `ndisplay`.
    e.etichettaTraccia = std::clamp(m.ndisplay, 1, etichetteTraccia);
    e.traccia = p.traccia;
    e.colore = p.colore;
    return conta(e);
}

// An index outside the question's buttons is ignored entirely: no answer is counted and no state
// changes.
Sessione::Esito Sessione::rispondi(Domanda d, int indice) {
    const DescrizioneDomanda& desc = domanda(d);
    Esito e;
    if (indice < 1 || indice > static_cast<int>(desc.bottoni.size())) {
        e.ignorata = true;
        return e;
    }
    m.risposta = indice;
    if (m.risposta != m.attesa) {
        // A wrong part of speech counts under the one that should have been seen.
        e.categoria = d == Domanda::parte ? static_cast<Categoria>(m.attesa) : m.categoria;
        return conta(e);
    }
    e.giusta = true;
    // `ndisplay` advances only after a right answer, so wrong tries leave the trail label where it
    // was.
    e = conta(e);
    m.ndisplay = m.ndisplay + 1;
    const Bottone& b = desc.bottoni[static_cast<std::size_t>(indice - 1)];
    e.etichettaTraccia = std::clamp(m.ndisplay, 1, etichetteTraccia);
    e.traccia = b.traccia;
    e.colore = b.colore;
    // Choosing the adjective stores its category, so errors on the adjective's own questions are
    // logged as adjective.
    if (d == Domanda::parte && indice == codiceAggettivo)
        m.categoria = static_cast<Categoria>(m.attesa);

    const DopoGiusta dopo = dopoRispostaGiusta(d, indice, m.frasi, m.nfrase, m.nparola);
    // A word finishes word by word when the question demands it or when the mode is not
    // adjectives-only.
    if (dopo.fineParola) return finisciParola(e, desc.fineSempreCompleta || !soloAggettivi(m));
    e.dopo = Dopo::domanda;
    e.prossima = dopo.prossima;
    // The next expected code comes from the column of the question that follows.
    m.attesa = m.frasi.chiave(dopo.colonna, m.nfrase, m.nparola);
    return e;
}

// The leading `::` calls the free function, not this member. When the sentence completes,
// `m.attesa` is left as it was; otherwise it becomes the part of speech of the new word.
Sessione::Esito Sessione::finisciParola(Esito e, bool parolaPerParola) {
    m.ndisplay = 1;
    const Avanzamento a = ::finisciParola(m.frasi, m.nfrase, m.nparola, !parolaPerParola);
    e.parolaFinita = m.nparola;
    e.parolaPerParola = parolaPerParola;
    m.nparola = a.nparola;
    if (a.completata) {
        m.fraseAperta = false;
        e.dopo = Dopo::fraseCompletata;
        return e;
    }
    m.attesa = m.frasi.chiave(Domanda::parte, m.nfrase, m.nparola);
    e.dopo = Dopo::prossimaParola;
    return e;
}

int Sessione::percentuale() const {
    return percentualeErrori(m.nerrori, m.nrisposte);
}

Sessione::Chiusura Sessione::chiudiSerie(double ora) {
    const Livello lv = livelloPerErrori(m.nerrori);
    m.livello = lv;
    // Each level's counter is capped at puntiClassifica (10).
    if (auto* n = contatore(m, lv)) *n = std::min(*n + 1, puntiClassifica);
    // A monotonic clock: the series time is never negative, even across midnight.
    const double tempo = std::max(0.0, ora - m.iniziotest.reale());
    // Only an error-free (ottimo) series that is strictly faster can set a record. For example,
    // 42.3 s against a record of 45 s stores arrotondaRecord(42.3), which is 42.
    const bool nuovoRecord = lv == Livello::ottimo && tempo < m.record;
    if (nuovoRecord) m.record = arrotondaRecord(tempo);
    return {lv, nuovoRecord};
}

int Sessione::serie(Livello livello) const {
    const auto* n = contatore(std::as_const(m), livello);
    // A counter is reported clamped to [0, 10]; nessuno and soloClassifica give 0.
    return n ? std::clamp(*n, 0, puntiClassifica) : 0;
}

// `maxrisposte`, `contaerrori`, the level counters and the record carry over; only the series
// tallies and the series start time reset.
void Sessione::nuovaSerie(double ora) {
    m.nrisposte = 0;
    m.nerrori = 0;
    m.iniziotest = ora;
    // A sentence left open goes on into the new series.
    m.erroriSerie = {};
    // The open sentence is kept with its error count reset to 0.
    if (m.fraseAperta && !m.frasiSerie.empty())
        m.frasiSerie = {{m.frasiSerie.back().nfrase, 0}};
    else
        m.frasiSerie.clear();
}
