/*
 * Starts the program in one of several modes chosen from the command line. The raw arguments are
 * checked first, and work that needs no display runs under a plain QCoreApplication and returns.
 * Otherwise a QApplication is built and the saved preferences are merged with the command-line
 * switches. It then opens the sentence editor, the teachers' guide, the register from a folder, or
 * the exercise. For the exercise, the start window's callback builds the exercise window, links
 * the register and results, and warns about discarded sentences; sentences, services, preferences
 * and register are locals captured by reference, so they live until exec returns.
 */
#include "app/caratteri_in_anticipo.h"
#include "app/caricafrasi.h"
#include "app/console.h"
#include "app/frasi_corsa.h"
#include "app/impostazioni.h"
#include "app/registro_corsa.h"
#include "app/rigacomando.h"
#include "app/salvafrasi.h"
#include "app/traduzione.h"
#include "qt/servizi_qt.h"
#include "ui/avviso_esercizio.h"
#include "ui/esiti.h"
#include "ui/finestra_esercizio.h"
#include "ui/finestra_iniziale.h"
#include "ui/finestra_scrittura.h"
#include "ui/guida.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    usaConsoleDiPartenza();
    QTextStream out(stdout);
    QTextStream err(stderr);
    {
        // Checking files and the like must work where there is no display.
        QStringList grezzi;
        // Read straight from argv, because QCoreApplication::arguments() needs an application
        // object and none exists yet.
        for (int i = 0; i < argc; ++i) grezzi << QString::fromLocal8Bit(argv[i]);
        if (senzaFinestra(grezzi)) {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("aggettivi"));
            caricaTraduzioneToolkit(app);
            // Only now, with the core application built, is the command read from its argument
            // list.
            return eseguiSenzaFinestra(leggiComando(QCoreApplication::arguments()), out, err);
        }
    }

    // Built before the application object and waited on with attendi() just before a window is
    // built, in the editor, guide and exercise branches.
    CaratteriInAnticipo caratteri;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("aggettivi"));
    caricaTraduzioneToolkit(app);
    // The toolkit has taken its own options out of the arguments by now.
    const Comando comando = leggiComando(QApplication::arguments());
    Preferenze preferenze = leggiPreferenze();
    // A command-line switch can turn an option on but never off: a saved true stays true whatever
    // the command says.
    preferenze.voce = preferenze.voce || comando.voce;
    preferenze.leggibile = preferenze.leggibile || comando.leggibile;
    if (comando.azione == Comando::Azione::scrivi) {
        ServiziQt servizi;
        ArchivioFile archivio;
        servizi.leggibile = preferenze.leggibile;
        // The editor always asks for the voice, whatever the saved preference.
        servizi.vuoiVoce(true); // for "Ascolta"
        caratteri.attendi();
        // With no file named, fileNuoveFrasi() gives one; otherwise only the first named file is
        // used.
        FinestraScrittura scrittura(comando.file.isEmpty() ? fileNuoveFrasi()
                                                           : comando.file.constFirst(),
                                    servizi.servizi(), archivio);
        for (const CartellaConfigurata& c : cartelleLette()) scrittura.cartelle << c.cartella;
        scrittura.show();
        return QApplication::exec();
    }
    if (comando.azione == Comando::Azione::guida) {
        const QString file = fileGuida();
        if (file.isEmpty()) {
            // Opened from the Start menu: the message must be seen, not only printed.
            const QString t = QStringLiteral(
                "Non trovo la guida per gli insegnanti (frasi.md nella cartella guida del "
                "programma): l'installazione è incompleta, installa di nuovo il programma.");
            err << "aggettivi: " << t << '\n';
            QMessageBox::warning(nullptr, QStringLiteral("Aggettivi"), t);
            return 1;
        }
        caratteri.attendi();
        LettoreGuida guida(file);
        guida.show();
        return QApplication::exec();
    }
    if (comando.azione == Comando::Azione::registro) {
        QString cartella = comando.file.isEmpty() ? QString() : comando.file.constFirst();
        // A folder given on the command line wins; the configured one only fills an empty one.
        if (const auto c = leggiConfigRegistro(); cartella.isEmpty() && c) cartella = c->cartella;
        // Printed as is when no folder is known; apriRegistroDalModulo receives it by reference
        // and may put its own reason in its place.
        QString errore = QStringLiteral(
            "nessuna cartella del registro: scrivila dopo --registro o nella chiave cartella del "
            "gruppo [registro] di aggettivi/aggettivi.conf.");
        if (cartella.isEmpty() || !apriRegistroDalModulo(cartella, errore)) {
            err << "aggettivi: " << errore << '\n';
            // Exit code 2 for a register that cannot be opened, against 1 for a missing guide.
            return 2;
        }
        return QApplication::exec();
    }
    // Any action other than the exercise window goes through the headless path, even with a
    // QApplication already built.
    if (comando.azione != Comando::Azione::finestra) return eseguiSenzaFinestra(comando, out, err);

    StatoCorsa stato;
    FrasiCorsa frasi(stato.frasi, comando.file);
    // Loading problems and warnings go to standard error before any window appears.
    for (const QString& p : frasi.rapporto().problemi + frasi.avvisi()) err << p << '\n';
    err.flush();

    ServiziQt servizi;
    servizi.vuoiVoce(preferenze.voce);
    servizi.leggibile = preferenze.leggibile;
    // Empty until the start window's callback runs; held here so the window lives until exec
    // returns.
    std::unique_ptr<FinestraEsercizio> esercizio;
    // The class register, only when the school keeps one.
    std::unique_ptr<RegistroCorsa> registro;
    if (const auto config = leggiConfigRegistro()) {
        registro = std::make_unique<RegistroCorsa>(*config, stato, servizi.servizi().orologio);
        // Captures `frasi` by reference, which stays valid because both live until main returns.
        registro->frasiInUso = [&frasi] { return fileInUso(frasi.rapporto()); };
    }
    caratteri.attendi();

    // The callback finishes the sentence set with concludi() before the exercise window is built
    // from `stato`.
    auto* inizio = new FinestraIniziale(stato, servizi.servizi(), [&] {
        frasi.concludi();
        esercizio = std::make_unique<FinestraEsercizio>(stato, servizi.servizi());
        if (registro) registro->collegaEsercizio(*esercizio);
        collegaEsiti(*esercizio, servizi.servizi());
        esercizio->show();
        const FrasiInUso u = frasi.inUso();
        avvisoSuEsercizio(*esercizio, u.scartate, u.problemi);
    });
    frasi.collega(*inizio);
    if (registro) registro->collegaInizio(*inizio);
    inizio->impostaOpzioni(preferenze.voce, preferenze.leggibile);
    // Each change is saved at once and passed to the services, so the next run starts with it.
    inizio->opzioniCambiate = [&](bool voce, bool leggibile) {
        preferenze = {voce, leggibile};
        salvaPreferenze(preferenze);
        servizi.vuoiVoce(voce);
        servizi.leggibile = leggibile;
    };
    // Said once, on the start window while it is there.
    servizi.quandoVoceGuasta =
        [&err, finestra = QPointer<FinestraIniziale>(inizio)](const QString& perche) {
            // The QPointer turns null once the start window is destroyed, so the message then
            // falls back to standard error.
            if (finestra)
                finestra->voceNonDisponibile(perche);
            else
                err << "aggettivi: la voce non è disponibile (" << perche << ")\n" << Qt::flush;
        };
    inizio->show();
    const int esito = QApplication::exec();
    // After the event loop ends, the writer's summary of records not yet in the register folder is
    // printed; it is empty when all arrived.
    if (registro && !registro->scrittore().rigaFinale().isEmpty())
        err << registro->scrittore().rigaFinale() << '\n' << Qt::flush;
    return esito;
}
