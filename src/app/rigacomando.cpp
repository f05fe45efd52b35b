/*
 * Turns the program's command line into a Comando, writes the Italian help itself, and runs the
 * actions that need no window. leggiComando reduces the arguments to one action, or to an error
 * text. senzaFinestra decides before the toolkit starts whether a display is needed, first by a
 * quick scan and then by calling leggiComando. eseguiSenzaFinestra prints the help, the version,
 * the built-in sentences or the --verifica report, or the error with exit code 2. verificaFile
 * loads sentences into Frasi banks and builds its verdict from the RapportoFrasi that caricaFile
 * returns.
 */
#include "app/rigacomando.h"

#include "app/caricafrasi.h"
#include "config.h"
#include "core/incorporate.h"
#include "core/plurale.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <memory>

namespace {

// Each name is used to build its option, to recognise it in valoreDopoUguale and inside messages,
// so that all three spell it the same way.
const QString opzioneFrasi = QStringLiteral("frasi");
const QString opzioneVerifica = QStringLiteral("verifica");
const QString opzioneEsporta = QStringLiteral("esporta");
const QString opzioneScrivi = QStringLiteral("scrivi");
const QString opzioneRegistro = QStringLiteral("registro");
const QString opzioneGuida = QStringLiteral("guida");

// Options of QGuiApplication and QApplication: the toolkit takes them out
// once it runs, so they are judged again then.
const QStringList delToolkit = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("geometry"),      QStringLiteral("title"),
    QStringLiteral("icon"),          QStringLiteral("display"),
    QStringLiteral("reverse"),       QStringLiteral("session"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
    QStringLiteral("widgetcount"),   QStringLiteral("nograb"),
    QStringLiteral("dograb"),        QStringLiteral("sync"),
    QStringLiteral("name"),          QStringLiteral("visual"),
};

// Each configured folder is indented by two spaces on its own line. testoAiuto leaves lines that
// begin with a space unwrapped, so the paths stay whole. The guide falls back to frasi.md when
// fileGuida() is empty.
QString descrizione() {
    QStringList cartelle;
    for (const CartellaConfigurata& c : cartelleLette())
        cartelle << QStringLiteral("  ") + QDir::toNativeSeparators(c.cartella);
    return QStringLiteral("Aggettivi: esercizi di analisi grammaticale degli aggettivi.\n\n"
                          "Senza opzioni né FILE usa le frasi incluse nel programma e poi ogni "
                          "file *.txt di queste cartelle (fino a %1 frasi):\n")
               .arg(Frasi::maxFrasi) +
           cartelle.join(QLatin1Char('\n')) +
           QStringLiteral("\nAltre cartelle (per esempio quella della classe) si aggiungono "
                          "nella chiave cartelle del gruppo [frasi] di aggettivi/aggettivi.conf, "
                          "nella cartella di configurazione dell'utente o del sistema "
                          "(su Linux ~/.config o /etc/xdg).\n"
                          "Come scrivere le frasi e portarle agli alunni è spiegato nella "
                          "«Guida per gli insegnanti»: %1")
               .arg(QDir::toNativeSeparators(fileGuida().isEmpty() ? QStringLiteral("frasi.md")
                                                                   : fileGuida()));
}

// `testo` cut into lines of at most `larghezza` characters, at spaces.
QStringList aCapo(const QString& testo, qsizetype larghezza) {
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word starts a new line only when the current line already holds something, so a word
        // longer than larghezza sits alone and unbroken. Example, width 10 and "uno due tre": "uno
        // due" is 7 characters, and adding " tre" would make 11, so the lines are "uno due" and
        // "tre".
        if (!riga.isEmpty() && riga.size() + 1 + parola.size() > larghezza) {
            righe << riga;
            riga.clear();
        }
        riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + parola;
    }
    // Flushes the last line. Empty text, or text of spaces only, gives an empty list.
    if (!riga.isEmpty()) righe << riga;
    return righe;
}

// One help entry: the names go in the left column, the wrapped text to their right.
struct VoceAiuto {
    QString nomi; // as a teacher types them
    QString testo;
};

// The help in Italian, written here rather than by the parser: the toolkit's
// own words ("Usage", "Options") are English where its translation is missing.
QString testoAiuto(const QList<VoceAiuto>& opzioni, const VoceAiuto& argomento) {
    // The column is the longest name plus 4. Here "--registro [CARTELLA]" (21 characters) is the
    // longest, so every text starts at column 25.
    qsizetype colonna = argomento.nomi.size();
    for (const VoceAiuto& v : opzioni) colonna = std::max(colonna, v.nomi.size());
    colonna += 4;
    auto voce = [colonna](const VoceAiuto& v) {
        // Text wraps at 79 minus the column, but never narrower than 30. With column 25 the text
        // gets 54 characters.
        const QStringList righe = aCapo(v.testo, std::max<qsizetype>(79 - colonna, 30));
        QString r;
        // The first line carries the names, indented by two spaces and padded to the column. Later
        // lines get spaces up to the same column.
        for (qsizetype i = 0; i < righe.size(); ++i)
            r += (i == 0 ? (QStringLiteral("  ") + v.nomi).leftJustified(colonna)
                         : QString(colonna, QLatin1Char(' '))) +
                 righe[i] + QLatin1Char('\n');
        return r;
    };
    QString r = QStringLiteral("Uso: aggettivi [opzioni] [FILE...]\n\n");
    // Lines of the description that begin with a space (the folder list) are kept as they are. The
    // others are wrapped at 79.
    for (const QString& paragrafo : descrizione().split(QLatin1Char('\n')))
        r +=
            (paragrafo.startsWith(QLatin1Char(' ')) ? QStringList{paragrafo} : aCapo(paragrafo, 79))
                .join(QLatin1Char('\n')) +
            QLatin1Char('\n');
    r += QStringLiteral("\nOpzioni:\n");
    for (const VoceAiuto& v : opzioni) r += voce(v);
    return r + QStringLiteral("\nArgomenti:\n") + voce(argomento);
}

// "--frasi=a.txt": the parser refuses a value after "=" and says so in its
// own words; this says what to write instead.
QString valoreDopoUguale(const QStringList& argomenti, const QStringList& nostre) {
    // Index 0 is the program, so the scan starts at 1. After "--" everything is positional, so the
    // scan stops there.
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if (a == QLatin1String("--")) break;
        if (!a.startsWith(QLatin1Char('-')) || !a.contains(QLatin1Char('='))) continue;
        // The name is the text before the first '=', with every leading dash dropped, so
        // "-frasi=a" and "--frasi=a" both give "frasi".
        QString nome = a.section(QLatin1Char('='), 0, 0);
        while (nome.startsWith(QLatin1Char('-'))) nome.remove(0, 1);
        if (!nostre.contains(nome)) continue;
        const QString lungo = QStringLiteral("--") + nome;
        // These three take files as separate arguments. The message shows the value moved after a
        // space: "--frasi=a.txt" becomes "--frasi a.txt".
        if (nome == opzioneFrasi || nome == opzioneVerifica || nome == opzioneScrivi)
            return QStringLiteral("«%1»: scrivi i file dopo %2, separati da spazi e senza «=» "
                                  "(per esempio: %2 %3).")
                .arg(a, lungo, a.section(QLatin1Char('='), 1));
        // The others are flags, so the message suggests the bare option. A one-letter name is
        // shown with a single dash, as "-h".
        return QStringLiteral("«%1»: dopo %2 non va scritto niente; scrivi solo %2.")
            .arg(a, nome.size() == 1 ? QStringLiteral("-") + nome : lungo);
    }
    // Empty when no such argument is found, and the caller then falls back to the parser's own
    // error text.
    return {};
}

QString posti(int n) {
    return n == 0   ? QStringLiteral("non resta nessun posto per altre frasi")
           : n == 1 ? QStringLiteral("resta 1 posto per altre frasi")
                    : QStringLiteral("restano %1 posti per altre frasi").arg(n);
}

// The verdict's first part: "N frasi caricate dai file", then those left out.
QString caricateEScartate(const RapportoFrasi& r, int daiFile, const QString& da) {
    // Zero gets its own "nessuna" wording. Otherwise quante chooses between the singular and the
    // plural phrase.
    QString t = daiFile == 0
                    ? QStringLiteral("nessuna frase caricata %1").arg(da)
                    : QString::fromStdString(quante(daiFile, "frase caricata", "frasi caricate")) +
                          QLatin1Char(' ') + da;
    // The count of sentences left out is added only when there is at least one.
    if (r.scartate > 0)
        t += QStringLiteral(", ") +
             QString::fromStdString(quante(r.scartate, "frase non caricata", "frasi non caricate"));
    return t;
}

// Prints the problems, then one verdict; 0 when there is no problem.
int verdetto(const RapportoFrasi& r, const QString& caricate, const QString& conte,
             QTextStream& out) {
    // The notices (a file read as ANSI) are no problem: the verdict stays.
    for (const QString& p : r.problemi + r.avvisi) out << p << '\n';
    // Only problemi decide the verdict. The avvisi are printed above but never change the exit
    // code.
    if (r.problemi.isEmpty()) {
        out << QStringLiteral("Tutto a posto: %1; %2.\n").arg(caricate, conte);
        return 0;
    }
    // The first part is written in lowercase for use mid-sentence, so its first letter is raised
    // here.
    out << caricate.left(1).toUpper() + caricate.mid(1)
        << QStringLiteral("; %1. Correggi i problemi elencati e controlla di nuovo.\n").arg(conte);
    return 1;
}

// Without files: what the drill loads at its start, built-in sentences and
// every folder it reads. With files: the files as opened alone (the verdict),
// then how they would fare in the folders the drill reads.
int verificaFile(const QStringList& file, QTextStream& out) {
    // riempi puts the built-in sentences in first, and incluse is their count. r.caricate counts
    // the whole bank, so the files' share is r.caricate minus incluse. Example: 40 built in and 55
    // in all means 15 came from the files.
    auto banca = std::make_unique<Frasi>();
    banca->riempi();
    const int incluse = banca->numeroFrasi();
    if (file.isEmpty()) {
        QStringList saltati;
        RapportoFrasi r = caricaFile(*banca, fileLetti(&saltati));
        // Files that were skipped go ahead of the loading problems, so they too make the exit code
        // 1.
        r.problemi = saltati + r.problemi;
        return verdetto(
            r, caricateEScartate(r, r.caricate - incluse, QStringLiteral("dai file")),
            QStringLiteral("in tutto, con le %1 incluse nel programma, le frasi sono %2 su %3: %4")
                .arg(incluse)
                .arg(r.caricate)
                .arg(Frasi::maxFrasi)
                .arg(posti(Frasi::maxFrasi - r.caricate)),
            out);
    }

    // The given files go into an empty bank, so r.caricate is only their own count.
    QStringList saltati;
    const QStringList indicati = fileIndicati(file, &saltati);
    auto sola = std::make_unique<Frasi>();
    RapportoFrasi r = caricaFile(*sola, indicati);
    r.problemi = saltati + r.problemi;
    const bool unFile = indicati.size() == 1;
    const int codice =
        verdetto(r,
                 caricateEScartate(r, r.caricate,
                                   unFile ? QStringLiteral("dal file aperto da solo")
                                          : QStringLiteral("dai file aperti da soli")),
                 posti(Frasi::maxFrasi - r.caricate), out);
    // When nothing loaded, there is nothing to compare against the folders.
    if (r.caricate == 0) return codice;

    // The same files among those of the folders, in place of any copy there.
    QSet<QString> propri;
    // Canonical paths resolve links and relative names, so a given file that also sits in a read
    // folder is recognised and left out of altri.
    for (const QString& f : indicati) propri.insert(QFileInfo(f).canonicalFilePath());
    QStringList altri;
    for (const QString& f : fileLetti())
        if (!propri.contains(QFileInfo(f).canonicalFilePath())) altri << f;
    // The folders' other files go in before the given ones. entrate then counts how many of the
    // given sentences still got in, with duplicates and a full bank taking their toll.
    caricaFile(*banca, altri);
    const int prima = banca->numeroFrasi();
    caricaFile(*banca, indicati);
    const int entrate = banca->numeroFrasi() - prima;
    QString riga = QStringLiteral("Messe in una cartella che il programma legge, insieme alle "
                                  "%1 frasi incluse")
                       .arg(incluse);
    // prima minus incluse is the number of sentences from the other files, with singular wording
    // for exactly 1.
    if (prima == incluse + 1)
        riga += QStringLiteral(" e a 1 frase degli altri file");
    else if (prima > incluse)
        riga += QStringLiteral(" e alle %1 frasi degli altri file").arg(prima - incluse);
    riga += QStringLiteral(", ");
    const int restanti = Frasi::maxFrasi - banca->numeroFrasi();
    const QString poi =
        restanti == 0   ? QStringLiteral("non resterebbe nessun posto per altre frasi")
        : restanti == 1 ? QStringLiteral("resterebbe 1 posto per altre frasi")
                        : QStringLiteral("resterebbero %1 posti per altre frasi").arg(restanti);
    // All of the sentences fitting gets one wording. Some or none fitting gets another, which
    // names duplicates and lack of room as the reasons.
    if (entrate == r.caricate)
        riga +=
            (r.caricate == 1 ? QStringLiteral("la frase entrerebbe")
                             : QStringLiteral("le %1 frasi entrerebbero tutte").arg(r.caricate)) +
            QStringLiteral(": ") + poi + QLatin1Char('.');
    else
        riga +=
            (entrate == 0 ? QStringLiteral("non entrerebbe nessuna delle %1 frasi").arg(r.caricate)
                          : QStringLiteral("entrerebbero solo %1 delle %2 frasi")
                                .arg(entrate)
                                .arg(r.caricate)) +
            QStringLiteral(": le altre sono uguali a frasi già caricate o non trovano "
                           "posto.");
    out << riga << '\n';
    return codice;
}

} // namespace

Comando leggiComando(const QStringList& argomenti) {
    QCommandLineParser p;
    // "-platform" is one option (the toolkit's), not six letters.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const VoceAiuto vAiuto{QStringLiteral("-h, --help"), QStringLiteral("Mostra questo aiuto.")};
    const VoceAiuto vVersione{QStringLiteral("-v, --version"),
                              QStringLiteral("Mostra la versione.")};
    const VoceAiuto vFrasi{QStringLiteral("--frasi FILE..."),
                           QStringLiteral("Usa solo le frasi dei FILE indicati (se indichi una "
                                          "cartella, ogni suo file .txt), al posto delle frasi "
                                          "incluse e di quelle delle cartelle.")};
    const VoceAiuto vVerifica{
        QStringLiteral("--verifica [FILE...]"),
        QStringLiteral("Controlla i FILE di frasi (se indichi una cartella, ogni suo file .txt) "
                       "come li carica il programma quando li apri da soli, senza aprire "
                       "finestre: scrive ogni problema e quanti posti restano, poi quante delle "
                       "loro frasi entrerebbero nelle cartelle che il programma legge. Senza "
                       "FILE controlla le frasi incluse e i file di tutte queste cartelle. Esce "
                       "con 0 se è tutto a posto, altrimenti con 1.")};
    const VoceAiuto vEsporta{
        QStringLiteral("--esporta"),
        QStringLiteral("Scrive le frasi incluse nel formato dei file di frasi.")};
    const VoceAiuto vScrivi{
        QStringLiteral("--scrivi [FILE]"),
        QStringLiteral("Apre la finestra per scrivere nuove frasi analizzandole con i pulsanti; "
                       "le aggiunge al FILE indicato o, senza FILE, a %1.")
            .arg(QDir::toNativeSeparators(fileNuoveFrasi()))};
    const VoceAiuto vGuida{
        QStringLiteral("--guida"),
        QStringLiteral("Apre in una finestra la guida per gli insegnanti (la stessa del "
                       "pulsante «Guida» della finestra per scrivere le frasi).")};
    const VoceAiuto vRegistro{
        QStringLiteral("--registro [CARTELLA]"),
        QStringLiteral("Apre il registro della classe per l'insegnante: le serie di ogni alunno "
                       "scritte nella CARTELLA o, senza CARTELLA, in quella della chiave "
                       "cartella del gruppo [registro] di aggettivi/aggettivi.conf.")};
    const VoceAiuto vVoce{
        QStringLiteral("--voce"),
        QStringLiteral("Legge ad alta voce la frase, la parola in rosso, le domande e le "
                       "risposte (come «Leggi ad alta voce» nella finestra iniziale; serve una "
                       "voce italiana di speech-dispatcher).")};
    const VoceAiuto vLeggibile{
        QStringLiteral("--leggibile"),
        QStringLiteral("Usa l'aspetto ad alta leggibilità: caratteri più grandi e più chiari, "
                       "colori più contrastati (come «Alta leggibilità» nella finestra "
                       "iniziale).")};
    const VoceAiuto vFile{QStringLiteral("FILE"),
                          QStringLiteral("File di frasi da usare (come con --frasi), o dopo "
                                         "--verifica o --scrivi.")};
    // Only help and version have short names. Every option is declared without a value, so files
    // arrive as positional arguments and "--frasi=a.txt" makes parsing fail.
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")}, vAiuto.testo);
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")},
                                      vVersione.testo);
    const QCommandLineOption frasi(opzioneFrasi, vFrasi.testo);
    const QCommandLineOption verifica(opzioneVerifica, vVerifica.testo);
    const QCommandLineOption esporta(opzioneEsporta, vEsporta.testo);
    const QCommandLineOption scrivi(opzioneScrivi, vScrivi.testo);
    const QCommandLineOption registro(opzioneRegistro, vRegistro.testo);
    const QCommandLineOption guida(opzioneGuida, vGuida.testo);
    const QCommandLineOption voce(QStringLiteral("voce"), vVoce.testo);
    const QCommandLineOption leggibile(QStringLiteral("leggibile"), vLeggibile.testo);
    p.addOptions(
        {aiuto, versione, frasi, verifica, esporta, scrivi, registro, guida, voce, leggibile});

    Comando c;
    // Sets the action and the message, adds the pointer to --help, and returns a copy of c. Any
    // unknown options already stored in c stay in it.
    auto errore = [&c](const QString& t) {
        c.azione = Comando::Azione::errore;
        c.testo = t + QStringLiteral(" Usa --help per l'elenco delle opzioni.");
        return c;
    };
    if (!p.parse(argomenti)) {
        if (!p.unknownOptionNames().isEmpty()) {
            c.sconosciute = p.unknownOptionNames();
            QString n = c.sconosciute.constFirst();
            // The reported option is the first one the toolkit would not take. If the toolkit
            // takes all of them, the first is reported. sconosciute is kept so that senzaFinestra
            // can judge them.
            for (const QString& u : c.sconosciute)
                if (!delToolkit.contains(u)) {
                    n = u;
                    break;
                }
            return errore(QStringLiteral("opzione sconosciuta «%1%2».")
                              .arg(n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), n));
        }
        const QString uguale = valoreDopoUguale(
            argomenti,
            {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"),
             QStringLiteral("version"), opzioneFrasi, opzioneVerifica, opzioneEsporta,
             opzioneScrivi, opzioneRegistro, QStringLiteral("voce"), QStringLiteral("leggibile")});
        // The parser's own words are the last resort: Italian when the toolkit's
        // translation is installed.
        return errore(uguale.isEmpty()
                          ? QStringLiteral("riga di comando sbagliata: %1").arg(p.errorText())
                          : uguale);
    }
    // Help, then version, win over every other option and every conflict below.
    if (p.isSet(aiuto)) {
        c.azione = Comando::Azione::aiuto;
        c.testo = testoAiuto({vAiuto, vVersione, vFrasi, vVerifica, vEsporta, vScrivi, vRegistro,
                              vGuida, vVoce, vLeggibile},
                             vFile);
        return c;
    }
    if (p.isSet(versione)) {
        c.azione = Comando::Azione::versione;
        return c;
    }
    c.file = p.positionalArguments();
    c.voce = p.isSet(voce);
    c.leggibile = p.isSet(leggibile);
    // Counts the four modes that exclude one another. For example, "--frasi --esporta" gives 2,
    // which is an error.
    const int scelte =
        int(p.isSet(frasi)) + int(p.isSet(verifica)) + int(p.isSet(esporta)) + int(p.isSet(scrivi));
    if (scelte > 1)
        return errore(
            QStringLiteral("--frasi, --verifica, --esporta e --scrivi non si usano insieme."));
    if (p.isSet(registro) && scelte > 0)
        return errore(
            QStringLiteral("--registro non si usa con --frasi, --verifica, --esporta o --scrivi."));
    // --guida must stand alone: no mode, no --registro and no positional arguments.
    if (p.isSet(guida)) {
        if (scelte > 0 || p.isSet(registro) || !c.file.isEmpty())
            return errore(QStringLiteral("--guida si usa da solo."));
        c.azione = Comando::Azione::guida;
        return c;
    }
    if (p.isSet(registro)) {
        // The single positional argument, if given, is the register folder.
        if (c.file.size() > 1)
            return errore(QStringLiteral("--registro vuole al più una cartella."));
        c.azione = Comando::Azione::registro;
        return c;
    }
    if (p.isSet(scrivi)) {
        if (c.file.size() > 1) return errore(QStringLiteral("--scrivi vuole al più un file."));
        c.azione = Comando::Azione::scrivi;
        return c;
    }
    if (p.isSet(esporta)) {
        if (!c.file.isEmpty()) return errore(QStringLiteral("--esporta non vuole file."));
        c.azione = Comando::Azione::esporta;
        return c;
    }
    // --frasi needs files. Bare files without options leave azione at finestra with c.file filled.
    if (p.isSet(frasi) && c.file.isEmpty())
        return errore(QStringLiteral("--%1 vuole almeno un file.").arg(opzioneFrasi));
    // A file manager's "Open with" hands the files over bare: they are played.
    if (p.isSet(verifica)) c.azione = Comando::Azione::verifica;
    // --verifica without files is accepted: it checks the default sources.
    return c;
}

bool senzaFinestra(const QStringList& argomenti) {
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if (a == QLatin1String("--")) break;
        // Only the text before '=' is compared, so "--verifica=x" also counts. That error is
        // printed without a window.
        const QString nome = a.section(QLatin1Char('='), 0, 0);
        for (const char* o : {"-h", "--help", "-v", "--version", "--verifica", "--esporta"})
            if (nome == QLatin1String(o)) return true;
    }
    // Otherwise the full parse decides. A correct command needs a window only for the four actions
    // that open one.
    const Comando c = leggiComando(argomenti);
    if (c.azione != Comando::Azione::errore)
        return c.azione != Comando::Azione::finestra && c.azione != Comando::Azione::scrivi &&
               c.azione != Comando::Azione::registro && c.azione != Comando::Azione::guida;
    // An error with no unknown options (a conflict, a value after '=') is printed without a
    // window. Unknown options need a display only when every one of them belongs to the toolkit,
    // which takes them out and lets them be judged again.
    if (c.sconosciute.isEmpty()) return true;
    for (const QString& n : c.sconosciute)
        if (!delToolkit.contains(n)) return true;
    return false;
}

int eseguiSenzaFinestra(const Comando& c, QTextStream& out, QTextStream& err) {
    switch (c.azione) {
    case Comando::Azione::aiuto:
        out << c.testo;
        return 0;
    case Comando::Azione::versione:
        // The version is a macro joined to the string at compile time.
        out << "aggettivi " AGGETTIVI_VERSIONE "\n";
        return 0;
    case Comando::Azione::esporta: {
        // The built-in text is read as UTF-8 with an explicit length, so it needs no terminating
        // null.
        const std::string_view t = testoFrasiIncorporate();
        out << QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        return 0;
    }
    case Comando::Azione::verifica:
        return verificaFile(c.file, out);
    case Comando::Azione::errore:
        err << "aggettivi: " << c.testo << '\n';
        return 2;
    // Actions that open a window do nothing here and return 0.
    case Comando::Azione::finestra:
    case Comando::Azione::scrivi:
    case Comando::Azione::registro:
    case Comando::Azione::guida:
        break;
    }
    return 0;
}
