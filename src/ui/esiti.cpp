/*
 * Wires an exercise window's signals to the windows that follow it. A closed series shows the
 * result window through the modal service. A log request shows the error log, and a close request
 * closes it. The log is created as a direct child of the exercise window, where registroErrori
 * finds it again. A later request therefore reuses that log rather than opening another.
 */
#include "ui/esiti.h"

#include "ui/finestra_esercizio.h"
#include "ui/finestra_risultato.h"
#include "ui/registro_errori.h"

void collegaEsiti(FinestraEsercizio& f, Servizi servizi) {
    QObject::connect(&f, &FinestraEsercizio::serieChiusa, &f, [&f, servizi](bool nuovoRecord) {
        FinestraRisultato finestra(f.corsa(), servizi, &f, nuovoRecord);
        servizi.modale.mostra(finestra);
    });
    QObject::connect(&f, &FinestraEsercizio::registroRichiesto, &f, [&f, servizi] {
        RegistroErrori* log = registroErrori(f);
        if (!log) log = new RegistroErrori(f.corsa(), servizi, f.nomiCategorie(), &f, f.ingombri());
        log->show();
        log->raise();
        log->activateWindow();
        // Refreshed on every request, whether the log is new or reused.
        log->aggiorna();
    });
    QObject::connect(&f, &FinestraEsercizio::registroDaChiudere, &f, [&f] {
        if (RegistroErrori* log = registroErrori(f)) log->chiudi();
    });
}

RegistroErrori* registroErrori(const FinestraEsercizio& f) {
    // Searches direct children only, returning the first log found, or null when there is none.
    return f.findChild<RegistroErrori*>(QString(), Qt::FindDirectChildrenOnly);
}
