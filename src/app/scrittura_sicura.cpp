#include "app/scrittura_sicura.h"

#include "app/piattaforma.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>

namespace {

// Closes a descriptor and, unless kept, removes the temporary file it wrote.
struct Temporaneo {
    int fd = -1;
    QString nome;
    bool tenuto = false;
    ~Temporaneo() {
        if (fd >= 0) sistema::chiudi(fd);
        if (!tenuto && !nome.isEmpty()) sistema::rimuovi(nome);
    }
};

QString perche(int e) {
    switch (e) {
    case ENOSPC:
        return QStringLiteral("il disco è pieno: fai posto o salva su un altro disco");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("lo spazio concesso a questo utente sul disco è finito: fai "
                              "posto o salva su un altro disco");
#endif
    case EACCES:
    case EPERM:
        return QStringLiteral("non hai il permesso di scrivere nella cartella: scegline un'altra");
    case EROFS:
        return QStringLiteral("il disco si può solo leggere: salva su un altro disco");
    case EIO:
        return QStringLiteral("il disco non risponde: controlla che il disco o la chiavetta "
                              "siano collegati");
    default:
        return QStringLiteral("la scrittura non è riuscita: controlla che il disco o la "
                              "chiavetta siano collegati");
    }
}

bool scriviTutto(const ScriviFd& scrivi, int fd, const std::string& testo) {
    std::size_t fatto = 0;
    // Each call writes something or fails; a disk that takes nothing is an error.
    while (fatto < testo.size()) {
        const std::ptrdiff_t n = scrivi(fd, testo.data() + fatto, testo.size() - fatto);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        fatto += static_cast<std::size_t>(n);
    }
    return true;
}

QString protetto() {
#ifdef Q_OS_WIN
    const QString come = QStringLiteral("clic destro sul file, Proprietà, togli il segno a «Sola "
                                        "lettura»");
#else
    const QString come = QStringLiteral("nelle proprietà del file, Permessi, consenti la "
                                        "scrittura; nel terminale: chmod u+w");
#endif
    return QStringLiteral("il file è protetto dalla scrittura (sola lettura): per salvarci togli "
                          "la protezione (%1)")
        .arg(come);
}

// The file whose temporary file `n` is (".<file>.nuovo-" and 1 to 7 of
// [0-9a-z]), or empty when `n` is none of this program's. Matched by hand,
// not with QRegularExpression, as in sistema::nomeDispositivo: this runs on
// the register's writing threads too.
QString fileDellAvanzo(const QString& n) {
    const QLatin1String segno(".nuovo-");
    const qsizetype p = n.lastIndexOf(segno);
    if (!n.startsWith(QLatin1Char('.')) || p < 2) return {};
    const QStringView coda = QStringView(n).mid(p + segno.size());
    if (coda.isEmpty() || coda.size() > 7) return {};
    for (const QChar c : coda)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
            !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return {};
    return n.mid(1, p - 1);
}

// Temporary files of writes killed halfway: this program's by their name,
// stale by their age, and no write of theirs running, as their file's lock
// says. `preso`: the file whose lock is held already.
void togliAvanzi(const QString& cartella, const QString& preso) {
    sistema::Voci voci;
    if (!sistema::vociCartella(cartella, voci)) return;
    const QDir dir(cartella);
    const QDateTime prima = QDateTime::currentDateTimeUtc().addSecs(-etaAvanzi);
    for (const QString& n : voci.nomi) {
        const QString di = fileDellAvanzo(n);
        if (di.isEmpty()) continue;
        const QFileInfo i(dir.filePath(n));
        if (i.isSymLink() || !i.isFile() || i.lastModified().toUTC() > prima) continue;
        std::optional<QLockFile> altro;
        if (di != preso) {
            altro.emplace(dir.filePath(QLatin1Char('.') + di + QStringLiteral(".lock")));
            if (!altro->tryLock(0)) continue; // that write may still be running
        }
        sistema::rimuovi(i.filePath());
    }
}

} // namespace

Riscrittura riscriviFile(const QString& file, const Componi& componi, const ScriviFd& scriviFd,
                         int attesaMs, qint64 limite) {
    const ScriviFd scrivi = scriviFd ? scriviFd : ScriviFd(sistema::scrivi);
    Riscrittura r;
    auto rifiuta = [&r](const QString& causa) {
        r.causa = causa;
        return r;
    };
    auto protetta = [&] {
        r.soloLettura = true;
        return rifiuta(protetto());
    };
    // A link to a file: the new bytes go into the file, the link stays.
    const QString vero = QFileInfo(file).isSymLink() ? QFileInfo(file).canonicalFilePath() : file;
    r.vero = vero;
    // What is no file is refused before anything is made beside it.
    {
        const Contenuto c = leggiFileFrasi(vero.isEmpty() ? file : vero, limite);
        if (vero.isEmpty() || (!c.errore.isEmpty() && !c.manca)) return rifiuta(c.errore);
        // A teacher who protected her file expects it left alone.
        if (c.esiste && c.info.soloLettura) return protetta();
    }
    const QFileInfo veroInfo(vero);
    const QString cartella = veroInfo.absolutePath();
    if (!QDir().mkpath(cartella))
        return rifiuta(QStringLiteral("la cartella «%1» non si può creare: controlla che il "
                                      "disco sia collegato e che tu possa scriverci")
                           .arg(QDir::toNativeSeparators(cartella)));

    QLockFile lucchetto(
        QDir(cartella).filePath(QLatin1Char('.') + veroInfo.fileName() + QStringLiteral(".lock")));
    if (!lucchetto.tryLock(attesaMs)) {
        r.occupato = lucchetto.error() == QLockFile::LockFailedError;
        if (r.occupato)
            return rifiuta(QStringLiteral("il file è in uso: un altro salvataggio non è ancora "
                                          "finito; riprova tra poco"));
        // The lock does not say why it could not be made: a file made here will.
        const QString prova = QDir(cartella).filePath(
            QStringLiteral(".prova-aggettivi-%1").arg(QRandomGenerator::global()->generate()));
        const int fd = sistema::creaNuovo(prova);
        const int e = errno;
        if (fd < 0) return rifiuta(perche(e));
        const bool scritto = sistema::scrivi(fd, "1234567890", 10) == 10 && sistema::suDisco(fd);
        const int e2 = errno;
        sistema::chiudi(fd);
        sistema::rimuovi(prova);
        return rifiuta(scritto ? QStringLiteral("nella cartella non si può scrivere: scegline "
                                                "un'altra")
                               : perche(e2));
    }

    // Read under the lock: another writer's bytes are in by now.
    r.vecchio = leggiFileFrasi(vero, limite);
    const Contenuto& vecchio = r.vecchio;
    if (!vecchio.errore.isEmpty() && !vecchio.manca) return rifiuta(vecchio.errore);
    if (vecchio.esiste && vecchio.info.soloLettura) return protetta();
    togliAvanzi(cartella, veroInfo.fileName());
    QString rifiuto;
    const std::optional<std::string> nuovo = componi(vero, vecchio, rifiuto);
    if (!nuovo) {
        r.rifiutata = true;
        return rifiuta(rifiuto);
    }
    const std::string& testo = *nuovo;

    Temporaneo tmp;
    const QString base =
        QDir(cartella).filePath(QLatin1Char('.') + veroInfo.fileName() + QStringLiteral(".nuovo-"));
    for (int prove = 0; prove < 100 && tmp.fd < 0; ++prove) {
        tmp.nome = base + QString::number(QRandomGenerator::global()->generate(), 36);
        tmp.fd = sistema::creaNuovo(tmp.nome);
        if (tmp.fd < 0 && errno != EEXIST) break;
    }
    if (tmp.fd < 0) {
        tmp.nome.clear();
        return rifiuta(perche(errno));
    }
    if (vecchio.esiste) {
        // The file keeps its owner and its permissions, or it is not touched.
        if (!sistema::comeIlVecchio(tmp.fd, vecchio.info))
            return rifiuta(errno == EPERM
                               ? QStringLiteral("il file è di un altro utente, e salvando "
                                                "diventerebbe tuo: chiedi a chi lo ha creato, o "
                                                "salva in un altro file")
                               : perche(errno));
    }
    if (!scriviTutto(scrivi, tmp.fd, testo) || !sistema::suDisco(tmp.fd))
        return rifiuta(perche(errno));
    const int fd = tmp.fd;
    tmp.fd = -1;
    if (!sistema::chiudi(fd)) return rifiuta(perche(errno));

    // What is about to replace the file must be exactly what was meant.
    const Contenuto scritto = leggiFileFrasi(tmp.nome, limite);
    if (!scritto.errore.isEmpty() || scritto.dati.toStdString() != testo)
        return rifiuta(QStringLiteral("il file scritto non si rilegge uguale: controlla che il "
                                      "disco o la chiavetta siano collegati"));
    if (!sistema::sostituisci(tmp.nome, vero)) return rifiuta(perche(errno));
    tmp.tenuto = true;
    sistema::cartellaSuDisco(cartella); // the rename itself reaches the disk
    r.riuscita = true;
    return r;
}
