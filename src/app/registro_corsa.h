#pragma once

#include "app/registro_classe.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class FinestraEsercizio;
class FinestraIniziale;
class SceltaAlunno;
struct StatoCorsa;
struct Orologio;

// The class register during a pupil's run, made only when the school keeps
// one: the name on the start window, a record at every series close and when
// the pupil leaves in the middle of a series.
class RegistroCorsa : public QObject {
public:
    RegistroCorsa(const ConfigRegistro& config, const StatoCorsa& corsa, const Orologio& orologio);
    ~RegistroCorsa() override;

    // Asks the name on the start window; the ten seconds wait until there is one.
    void collegaInizio(FinestraIniziale& inizio);
    // Before collegaEsiti: the record is written before the result window shows.
    void collegaEsercizio(FinestraEsercizio& esercizio);
    // The sentence files in use, for the records.
    std::function<QString()> frasiInUso;

    QString alunno() const { return nome; }
    ScrittoreRegistro& scrittore() { return scrive; }

private:
    void registra(int livello);

    ConfigRegistro config;
    const StatoCorsa& corsa;
    const Orologio& orologio;
    ScrittoreRegistro scrive;
    QPointer<SceltaAlunno> scelta;
    QString nome;
    // Lets the thread that reads alunni.txt find the start window, or not.
    struct Ritorno;
    std::shared_ptr<Ritorno> ritorno;
};

// --registro [CARTELLA]: the teacher's window, from its module. False, with
// the reason in `errore`, when there is no folder or no module.
bool apriRegistroDalModulo(const QString& cartella, QString& errore);
