/*
 * Qt implementations of the program's services. They provide a random source reseeded from the
 * steady clock, a one-second pause that swallows user input, and deferred loading of the sound and
 * voice modules from shared libraries. `ModuloDifferito` loads at the first paint or after 500 ms,
 * whichever comes first, then hands the resolved entry point to the subclass's `pronto`. A request
 * made before loading is held (one pending sound or reading) and replayed in `pronto`. A
 * process-wide message handler mutes the audio back-end's console warnings.
 */
#include "qt/servizi_qt.h"

#include "config.h"
#include "qt/moduli.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>

void CasualeQt::rimescola() {
    // The seed is the steady clock's raw tick count.
    gen.seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// 53 random bits: exactly uniform in [0, 1), never 1.
double CasualeQt::uniforme() {
    // The shift keeps the top 53 bits; the largest value, (2^53−1)·2^-53, is just below 1.
    return static_cast<double>(gen() >> 11) * 0x1.0p-53;
}

void PausaQt::unSecondo() {
    QEventLoop attesa;
    QTimer::singleShot(1000, &attesa, &QEventLoop::quit);
    // Painting and timers go on; clicks and keys are dropped, not deferred.
    qApp->installEventFilter(this);
    attesa.exec();
    qApp->removeEventFilter(this);
}

bool PausaQt::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Returning true consumes the event, so no widget receives it.
        return true;
    default:
        return QObject::eventFilter(o, e);
    }
}

namespace {
// The audio back-end reports a missing device or sound server on the console;
// for this program a sound that cannot play is simply not heard.
QtMessageHandler precedente = nullptr;
void filtra(QtMsgType t, const QMessageLogContext& c, const QString& msg) {
    static const char* const avvisiAudio[] = {"PulseAudioService", "No audio device",
                                              "QSoundEffect", "QAudioSink", "pa_"};
    // Fatal messages are always passed on; any other message starting with an audio prefix is
    // dropped.
    if (t != QtFatalMsg)
        for (const char* a : avvisiAudio)
            if (msg.startsWith(QLatin1String(a))) return;
    if (precedente) precedente(t, c, msg);
}
} // namespace

ModuloDifferito::ModuloDifferito(QStringList file, const char* esportato)
    : moduli(std::move(file)), simbolo(esportato) {
    // Loading starts at the first paint anywhere or after 500 ms; `caricato` makes the second
    // trigger a no-op.
    qApp->installEventFilter(this);
    QTimer::singleShot(500, this, &ModuloDifferito::carica);
}

bool ModuloDifferito::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint) {
        qApp->removeEventFilter(this);
        // The zero-delay timer runs the load after the current paint has been handled, so the
        // window shows first.
        QTimer::singleShot(0, this, &ModuloDifferito::carica);
    }
    return QObject::eventFilter(o, e);
}

QStringList ModuloDifferito::accantoAlProgramma(const QString& file) {
    // Beside the program in the build; in the private library folder once installed.
    const QDir programma(QCoreApplication::applicationDirPath());
    // The first path looks beside the executable, the second in the installed library folder
    // reached through "../".
    return {programma.filePath(file),
            programma.filePath(QStringLiteral("../" AGGETTIVI_LIBDIR "/aggettivi/") + file)};
}

void ModuloDifferito::carica() {
    if (caricato) return;
    caricato = true;
    qApp->removeEventFilter(this);
    // Paths are tried in order, and the first that exists, loads and exports `simbolo` wins; if
    // none does, `pronto` is told the module is missing.
    for (const QString& m : std::as_const(moduli)) {
        QLibrary modulo(m);
        if (!QFileInfo::exists(m) || !modulo.load()) continue;
        if (const QFunctionPointer crea = modulo.resolve(simbolo)) {
            pronto(crea, QFileInfo(m).canonicalFilePath());
            return;
        }
    }
    pronto(nullptr, QString());
}

LettoreQt::LettoreQt(QStringList dove)
    : ModuloDifferito(moduliPredefiniti(), moduli::lettore), cartelle(std::move(dove)) {
    // The static initializer installs the filter once per process, at the first player built,
    // keeping the earlier handler to pass messages on.
    static const bool installato = [] {
        precedente = qInstallMessageHandler(filtra);
        return true;
    }();
    (void)installato;
}

LettoreQt::~LettoreQt() = default;

QStringList LettoreQt::moduliPredefiniti() {
    return ModuloDifferito::accantoAlProgramma(QStringLiteral(AGGETTIVI_MODULO_SUONI));
}

void LettoreQt::pronto(QFunctionPointer crea, const QString& file) {
    if (crea) reale.reset(reinterpret_cast<moduli::CreaLettore>(crea)(&cartelle));
    // To check an installation: AGGETTIVI_DIAGNOSI_SUONI="esatto conga ..." prints
    // the module in use and, through it, the file of each sound named; then quits.
    if (qEnvironmentVariableIsSet("AGGETTIVI_DIAGNOSI_SUONI")) {
        std::printf("modulo %s\n", reale ? qPrintable(file) : "mancante");
        const QStringList nomi =
            qEnvironmentVariable("AGGETTIVI_DIAGNOSI_SUONI")
                .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        for (const QString& n : nomi) {
            const auto s = std::find_if(tuttiISuoni.begin(), tuttiISuoni.end(), [&](Suono x) {
                return n == QLatin1String(nome(x).data(), static_cast<qsizetype>(nome(x).size()));
            });
            if (s == tuttiISuoni.end())
                std::printf("suono %s sconosciuto\n", qPrintable(n));
            else if (reale)
                reale->riproduci(*s);
        }
        std::fflush(stdout);
        QCoreApplication::exit(reale ? 0 : 1);
        return;
    }
    // Only the last sound requested before loading is replayed.
    if (reale && inAttesa) reale->riproduci(*inAttesa);
    inAttesa.reset();
}

QStringList LettoreQt::cartellePredefinite() {
    const QString programma = QCoreApplication::applicationDirPath();
    return {QDir(programma).filePath(QStringLiteral("suoni")),
            QDir(programma).filePath(QStringLiteral("../share/aggettivi/suoni"))};
}

void LettoreQt::riproduci(Suono s) {
    if (reale)
        reale->riproduci(s);
    else if (!tentato())
        inAttesa = s;
}

VoceQt::VoceQt(QStringList file) : ModuloDifferito(std::move(file), moduli::voce) {}

VoceQt::~VoceQt() = default;

QStringList VoceQt::moduliPredefiniti() {
    return ModuloDifferito::accantoAlProgramma(QStringLiteral(AGGETTIVI_MODULO_VOCE));
}

void VoceQt::pronto(QFunctionPointer crea, const QString&) {
    // A missing module or a null voice from the factory both report the breakdown.
    if (crea) reale.reset(reinterpret_cast<moduli::CreaVoce>(crea)(&VoceQt::guasto, this));
    if (!reale)
        segnalaGuasto(QStringLiteral("manca il modulo della voce (" AGGETTIVI_MODULO_VOCE
                                     "): reinstalla il programma"));
    if (reale && !guasta_ && inAttesa) reale->leggi(*inAttesa);
    inAttesa.reset();
}

// C callback for the module: `chi` is the `VoceQt` passed at creation.
void VoceQt::guasto(void* chi, const char* perche) {
    static_cast<VoceQt*>(chi)->segnalaGuasto(QString::fromUtf8(perche));
}

void VoceQt::segnalaGuasto(const QString& perche) {
    // Only the first breakdown is reported, and after it every reading is refused.
    if (guasta_) return;
    guasta_ = true;
    if (quandoGuasta) quandoGuasta(perche);
}

void VoceQt::leggi(const std::vector<std::string>& testi) {
    if (guasta_) return;
    if (reale)
        reale->leggi(testi);
    else if (!tentato())
        inAttesa = testi;
}

void ServiziQt::vuoiVoce(bool si) {
    voceVoluta = si;
    // The voice is built on the first request; switching it off keeps the existing object and
    // changes only `voceVoluta`.
    if (!si || voce) return;
    voce = std::make_unique<VoceQt>();
    voce->quandoGuasta = [this](const QString& perche) {
        if (quandoVoceGuasta) quandoVoceGuasta(perche);
    };
}

void ModaleQt::mostra(QDialog& d) {
    d.exec();
}

// The audio service is built on the sound player and the random source.
ServiziQt::ServiziQt() : lettore(LettoreQt::cartellePredefinite()), audio(lettore, casuale) {}
