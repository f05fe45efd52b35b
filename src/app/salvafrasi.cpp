/*
 * Appends one sentence to a sentence file through riscriviFile. The callback builds the new
 * content with accodaFrase, and refuses it when it would exceed maxByteFile or when
 * esaminaAggiunta gives a reason. The outcome is then turned into one Italian message for the
 * writing window, with the remaining places, any notices and a warning about hard links.
 */
#include "app/salvafrasi.h"

#include "app/caricafrasi.h"
#include "app/scrittura_sicura.h"
#include "core/nuovafrase.h"

#include <QDir>

ArchivioFile::ArchivioFile(Scrivi s) : scrivi(std::move(s)) {}

Archivio::Esito ArchivioFile::aggiungi(const QString& file, const Frase& f) {
    const QString nome = QDir::toNativeSeparators(file);
    EsameAggiunta esame;
    // Lets a refusal by esaminaAggiunta be reported as "not saved", apart from a write failure,
    // which is reported as "cannot save".
    bool esaminata = false;
    const Riscrittura r = riscriviFile(
        file,
        [&](const QString& vero, const Contenuto& vecchio,
            QString& rifiuto) -> std::optional<std::string> {
            // The old bytes are handed over as a view of vecchio.dati, without a copy.
            std::string testo =
                accodaFrase(std::string_view(vecchio.dati.constData(),
                                             static_cast<std::size_t>(vecchio.dati.size())),
                            f);
            // The drill would refuse to read it.
            if (static_cast<qint64>(testo.size()) > maxByteFile) {
                rifiuto = QStringLiteral("il file diventerebbe troppo grande (al massimo %1 KB): "
                                         "salva in un file nuovo")
                              .arg(maxByteFile / 1024);
                return std::nullopt;
            }
            // "Salvata" means the pupils will see it at the drill's next start.
            esame = esaminaAggiunta(vero, vecchio.dati, f);
            if (!esame.rifiuto.isEmpty()) {
                esaminata = true;
                rifiuto = esame.rifiuto;
                return std::nullopt;
            }
            // Returning the text lets riscriviFile write it. std::nullopt leaves the file as it
            // was.
            return testo;
        },
        scrivi, attesaMs);
    if (esaminata)
        return {false,
                QStringLiteral("La frase non è stata salvata in «%1»: %2.").arg(nome, r.causa)};
    // For a read-only file, the message adds a hint to pick another file with «Salva in…».
    if (!r.riuscita)
        return {false,
                QStringLiteral("Non riesco a salvare in «%1»: %2. Nulla è andato perso.")
                    .arg(nome, r.soloLettura ? r.causa + QStringLiteral(", o scegli un altro file "
                                                                        "con «Salva in…»")
                                             : r.causa)};

    QString messaggio =
        QStringLiteral("Frase salvata in «%1»; %2.")
            .arg(nome, esame.posti == 0 ? QStringLiteral("non resta nessun posto per altre frasi")
                       : esame.posti == 1
                           ? QStringLiteral("resta 1 posto per altre frasi")
                           : QStringLiteral("restano %1 posti per altre frasi").arg(esame.posti));
    for (const QString& a : esame.avvisi) messaggio += QLatin1Char(' ') + a;
    // A file with more than one name was replaced under this name only. The other hard links keep
    // the old content.
    if (r.vecchio.esiste && r.vecchio.info.nomi > 1)
        messaggio += QStringLiteral(" Il file aveva altri nomi (collegamenti fissi): quelli "
                                    "restano com'erano, senza la frase nuova.");
    return {true, messaggio};
}
