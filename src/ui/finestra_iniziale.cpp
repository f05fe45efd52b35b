/*
 * Builds the start window from a table of named design rectangles and lets the pupil pick one of
 * two analysis modes. It opens the exercise on that choice, on a left click on the window itself,
 * or when a single-shot ten-second timer runs out. Every route ends in apri, which the aperto flag
 * limits to one run; apri stops the timer, calls the opening callback and closes the window. The
 * teacher's controls (the other-sentences button, the problems notice, dropped files, an open
 * problem list) pause the wait through sospendi and riprendi, a counter that restarts the timer
 * only when the last pause ends. The two toggles give a running wait its full time again and
 * report both states through opzioniCambiate.
 */
#include "ui/finestra_iniziale.h"
#include "ui/luoghi.h"

#include "config.h"

#include "ui/aspetto.h"
#include "ui/avvisofrasi.h"
#include "ui/geometria.h"
#include "ui/pulsante.h"

#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr Rgb giallo{255, 255, 0};
// The teacher's lines at the foot: quieter than the yellow of the pupil's
// text, still 5.2:1 on the window's blue.
constexpr Rgb chiaro{230, 234, 255};

// Rows are looked up by name through riga(); the same names become the widgets' places in the
// window.
constexpr Figura disegno[] = {
    {"Label2", {4350, 690, 3345, 660}, 28, false, giallo},
    {"Label5", {1695, 1995, 8265, 855}, 16, false, giallo},
    {"Label1", {3660, 5625, 4485, 480}, 20, false, giallo},
    {"Label6", {3000, 6240, 6000, 330}, 14, false, giallo},
    {"Label4", {3000, 6720, 6000, 330}, 14, false, giallo},
    {"Label3", {3000, 7200, 6000, 330}, 14, false, giallo},
    {"Command1", {1920, 3255, 2655, 1170}, 24, true, {}, Rgb{255, 255, 128}},
    {"Command2", {6915, 3225, 2580, 1185}, 24, true, {}, Rgb{192, 255, 192}},
    // The teacher's foot, away from the two buttons; the room right of the
    // credit lines is left for more of the teacher's controls.
    {"FrasiInUso", {240, 7725, 9000, 315}, 11, false, chiaro},
    {"AvvisoFrasi", {240, 8085, 9000, 315}, 11, false, chiaro},
    {"AltreFrasi", {9600, 7770, 2040, 540}, 11, false, chiaro, Rgb{44, 60, 172}},
    {"Voce", {1920, 4650, 4000, 450}, 14, true, giallo},
    {"Leggibile", {6915, 4650, 4000, 450}, 14, true, giallo},
    {"AvvisoVoce", {1920, 5130, 8000, 480}, 11, false, Rgb{255, 255, 255}},
};
// The design's full size, in the same units as the table; the constructor passes it through
// pixel() for the starting window size.
constexpr QSize areaDisegno(11880, 8535);

// Every label of the design is built from its table row with the serif face; titles and the
// sentence line both go through here.
QLabel* testo(QWidget* padre, const char* nome, const QString& t) {
    return etichetta(padre, riga(disegno, nome), bookman, t, QFont::Serif);
}

// A title sizes itself to its text.
QLabel* titolo(QWidget* padre, const char* nome, const QString& t) {
    QLabel* l = testo(padre, nome, t);
    // The label is widened to at least its text's preferred width and never narrowed below the
    // design rectangle: a 200-pixel rectangle with a 260-pixel hint becomes 260 wide.
    l->setProperty("autosize", true);
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    return l;
}

QStringList dialogoFile(QWidget* finestra) {
    // The default way to ask for files; the constructor only stores it in chiediFile, so it can be
    // swapped afterwards.
    return scegliFileFrasi(finestra, {});
}

// Keeps only URLs that name local files; null mime data, or mime data with only remote URLs,
// yields an empty list, which both drag handlers take as nothing to accept.
QStringList fileLocali(const QMimeData* dati) {
    QStringList file;
    if (dati)
        for (const QUrl& u : dati->urls())
            if (u.isLocalFile()) file << u.toLocalFile();
    return file;
}

} // namespace

FinestraIniziale::FinestraIniziale(StatoCorsa& run, Servizi seams,
                                   std::function<void()> quandoScelto, QWidget* parent)
    : QWidget(parent), chiediFile(dialogoFile), sessione(run), servizi(seams),
      apriEsercizio(std::move(quandoScelto)) {
    setObjectName(QStringLiteral("Iniziale"));
    // With this attribute the close() in apri also deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aggettivi"));
    resize(pixel(areaDisegno.width()), pixel(areaDisegno.height()));
    coloreSfondo(this, colore(sfondoIniziale));

    titolo(this, "Label2", QStringLiteral("Gli aggettivi"));
    QLabel* Label5 = testo(this, "Label5",
                           QStringLiteral("Scegli se desideri fare un'analisi comprendente tutte "
                                          "le parti del discorso o solo gli aggettivi."));
    // The long instruction wraps inside its design rectangle instead of growing as the titles do.
    Label5->setWordWrap(true);
    titolo(this, "Label1", QStringLiteral("Esercizi di analisi grammaticale"));
    titolo(this, "Label6", QStringLiteral("Aggettivi: un programma libero per la scuola"));
    titolo(this, "Label4", QStringLiteral("scritto dal gruppo di sviluppo di Aggettivi"));
    // The version is a config.h macro joined to the literal at compile time.
    titolo(this, "Label3", QStringLiteral("versione " AGGETTIVI_VERSIONE ", dicembre 2026"));

    auto* Command1 =
        pulsante(this, riga(disegno, "Command1"), sansSerif, QStringLiteral("analisi completa"));
    auto* Command2 =
        pulsante(this, riga(disegno, "Command2"), sansSerif, QStringLiteral("solo aggettivi"));
    connect(Command1, &QPushButton::clicked, this, &FinestraIniziale::scegliAnalisiCompleta);
    connect(Command2, &QPushButton::clicked, this, &FinestraIniziale::scegliSoloAggettivi);

    inUso = testo(this, "FrasiInUso", QString());
    altre = pulsante(this, riga(disegno, "AltreFrasi"), bookman, QStringLiteral("Altre frasi…"));
    // After pulsante, the button's font is replaced with the serif face at the row's own point
    // size.
    altre->setFont(carattere(bookman, riga(disegno, "AltreFrasi").punti, false, QFont::Serif));
    altre->setToolTip(QStringLiteral("Per l'insegnante: scegli i file di frasi da usare"));
    altre->setFocusPolicy(Qt::NoFocus); // the pupil's keys stay on the two buttons
    connect(altre, &QPushButton::clicked, this, &FinestraIniziale::scegliAltreFrasi);
    // Watched so that eventFilter can pause the wait while the mouse is over the button.
    altre->installEventFilter(this);
    // The window accepts drops itself; dragEnterEvent decides case by case.
    setAcceptDrops(true);
    // Each toggle takes its row from the table. Its accessible name drops the '&' that marks the
    // keyboard mnemonic, so a screen reader gets the plain words.
    auto opzione = [&](const char* nome, const QString& testo) {
        auto* c = applica(new Interruttore(testo, this), riga(disegno, nome), sansSerif);
        c->setAccessibleName(QString(testo).remove(QLatin1Char('&')));
        connect(c, &QCheckBox::toggled, this, &FinestraIniziale::opzioneCambiata);
        return c;
    };
    Voce = opzione("Voce", QStringLiteral("&Leggi ad alta voce"));
    Leggibile = opzione("Leggibile", QStringLiteral("&Alta leggibilità"));
    // Stays hidden until voceNonDisponibile fills and shows it.
    AvvisoVoce = etichetta(this, riga(disegno, "AvvisoVoce"), sansSerif, QString());
    AvvisoVoce->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot: after a timeout or a stop, only riprendi and opzioneCambiata start it again.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &FinestraIniziale::apriPerTempo);

    // On load: the design table, then the first sounds.
    ridim.impostaFinestra(this);
    // Every child built above is registered in one go; widgets made later, such as the notice in
    // mostraFrasi, are registered one by one.
    ridim.registraTutti();
    ridim.adattaschermo();
    servizi.audio.suona(Suono::conga);
    // The wait starts only at the end of construction: 10000 ms, after which apriPerTempo opens
    // the exercise by itself.
    Timer1->start(10000);
}

void FinestraIniziale::scegliAnalisiCompleta() {
    // The mode is set before apri; if puoAprire refuses, the mode stays set and the window stays
    // open.
    sessione.scegliModo(Modo::ogniParola);
    apri();
}

void FinestraIniziale::scegliSoloAggettivi() {
    sessione.scegliModo(Modo::soloAggettivi);
    apri();
}

void FinestraIniziale::apriConClic() {
    // A click or the timeout opens without choosing a mode, so the session keeps whatever mode it
    // already had.
    apri();
}
void FinestraIniziale::apriPerTempo() {
    apri();
}

void FinestraIniziale::mousePressEvent(QMouseEvent* e) {
    // Only the left button opens; other buttons are neither acted on nor passed to QWidget.
    if (e->button() == Qt::LeftButton) apriConClic();
}

void FinestraIniziale::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The base class records the new size first, then ridim places the registered widgets for it.
    ridim.ridimensiona();
}

// The line is always replaced. The notice is created on the first report that has problems,
// updated through imposta afterwards, and hidden when a later report has none.
void FinestraIniziale::mostraFrasi(const FrasiInUso& f) {
    inUso->setText(f.riga);
    inUso->setAccessibleName(f.riga);
    if (f.problemi.isEmpty()) {
        if (avviso) avviso->hide();
        return;
    }
    if (!avviso) {
        avviso = new AvvisoFrasi(this, f.scartate, f.problemi);
        applica(avviso, riga(disegno, "AvvisoFrasi"), bookman, QFont::Serif);
        QFont c = avviso->font();
        c.setUnderline(true);
        avviso->setFont(c);
        // Watched like the button, so hovering over the notice also pauses the wait.
        avviso->installEventFilter(this);
        // Each opened list adds one pause, and its destruction calls riprendi once to balance it.
        connect(avviso, &AvvisoFrasi::elencoAperto, this, [this](QWidget* elenco) {
            sospendi();
            connect(elenco, &QObject::destroyed, this, &FinestraIniziale::riprendi);
        });
        // Registered and placed at once, because it did not exist when registraTutti ran.
        ridim.registra(avviso);
        ridim.ridimensiona();
    } else {
        avviso->imposta(f.scartate, f.problemi);
    }
    avviso->show();
}

void FinestraIniziale::sospendi() {
    // occupata counts reasons to wait and only the first stops the timer: a hover during an open
    // dialog makes it 2 with a single stop.
    if (occupata++ == 0) Timer1->stop();
}

void FinestraIniziale::riprendi() {
    // A call at zero does nothing. The timer restarts, for a full ten seconds, only when the count
    // falls to zero and the exercise has not been opened: from 2, the first call leaves 1 with no
    // timer and the second starts it.
    if (occupata > 0 && --occupata == 0 && !aperto) Timer1->start(10000);
}

void FinestraIniziale::scegliAltreFrasi() {
    // Refused once the exercise is opening, or when no way to ask for files is set.
    if (aperto || !chiediFile) return;
    // The pause covers the whole dialog and is released whether or not files were picked; a
    // cancelled dialog gives an empty list and changes nothing.
    sospendi();
    const QStringList file = chiediFile(this);
    if (!file.isEmpty()) usa(file);
    riprendi();
}

void FinestraIniziale::usa(const QStringList& file) {
    // Without usaFile the files are dropped silently; the report that usaFile returns goes
    // straight to mostraFrasi.
    if (usaFile && !aperto) mostraFrasi(usaFile(file));
}

void FinestraIniziale::dragEnterEvent(QDragEnterEvent* e) {
    // A drag is refused after opening, without usaFile, or when it carries no local file; Qt sends
    // no dropEvent for a refused drag.
    if (aperto || !usaFile || fileLocali(e->mimeData()).isEmpty()) return;
    e->acceptProposedAction();
    // trascina allows one pause per drag even if enter comes again, so that a leave or a drop
    // releases exactly one.
    if (!trascina) sospendi();
    trascina = true;
}

void FinestraIniziale::dragLeaveEvent(QDragLeaveEvent*) {
    // Releases a pause only if an enter took one.
    if (trascina) riprendi();
    trascina = false;
}

void FinestraIniziale::dropEvent(QDropEvent* e) {
    const QStringList file = fileLocali(e->mimeData());
    if (!file.isEmpty()) {
        e->acceptProposedAction();
        // usa still checks aperto and usaFile before anything is loaded.
        usa(file);
    }
    // A drop ends the drag as a leave would, releasing the same single pause.
    if (trascina) riprendi();
    trascina = false;
}

// The ten seconds wait while the mouse is over the teacher's line or button:
// a teacher about to click them is not overtaken by the drill.
bool FinestraIniziale::eventFilter(QObject* o, QEvent* e) {
    // Only one watched widget is tracked at a time: an Enter while sotto is set takes no second
    // pause. Hide also ends the pause, so a notice hidden by mostraFrasi while under the mouse
    // does not hold the wait.
    if (e->type() == QEvent::Enter && !sotto) {
        sotto = o;
        sospendi();
    } else if ((e->type() == QEvent::Leave || e->type() == QEvent::Hide) && sotto == o) {
        sotto = nullptr;
        riprendi();
    }
    // The event always goes on: the filter only watches.
    return QWidget::eventFilter(o, e);
}

void FinestraIniziale::impostaOpzioni(bool voce, bool leggibile) {
    // Signals are blocked so that restoring remembered values neither restarts the wait nor
    // reports back through opzioniCambiate.
    const QSignalBlocker a(Voce), b(Leggibile);
    Voce->setChecked(voce);
    Leggibile->setChecked(leggibile);
}

bool FinestraIniziale::voce() const {
    return Voce->isChecked();
}
bool FinestraIniziale::leggibile() const {
    return Leggibile->isChecked();
}

void FinestraIniziale::opzioneCambiata() {
    // A pupil busy with the toggles is given the whole wait again.
    if (Timer1->isActive()) Timer1->start(10000);
    // Both current states are reported, not only the toggle that changed.
    if (opzioniCambiate) opzioniCambiate(voce(), leggibile());
}

void FinestraIniziale::voceNonDisponibile(const QString& perche) {
    // AvvisoVoce is never hidden again once shown, so the notice appears at most once; after the
    // exercise opens, calls do nothing.
    if (!AvvisoVoce->isHidden() || aperto) return;
    // What to install is for the teacher, on a line of its own.
    QString rimedio = perche;
    // Only the first character of the second line is upper-cased; the tooltip keeps the reason
    // exactly as given.
    if (!rimedio.isEmpty()) rimedio[0] = rimedio[0].toUpper();
    AvvisoVoce->setText(
        QStringLiteral("La voce non è disponibile: l'esercizio va avanti senza lettura.\n") +
        rimedio + QLatin1Char('.'));
    AvvisoVoce->setToolTip(perche);
    AvvisoVoce->show();
}

void FinestraIniziale::apri() {
    // puoAprire can veto the opening. After a timeout the single-shot timer is already stopped, so
    // a refusal leaves the window waiting for the pupil.
    if (aperto || (puoAprire && !puoAprire())) return;
    // aperto is set before the callback, so any click or timeout during it returns at once and the
    // callback runs at most once.
    aperto = true;
    Timer1->stop();
    if (apriEsercizio) apriEsercizio();
    close();
}
