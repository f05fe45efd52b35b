/*
 * Lets a teacher compose a sentence for the drill: type it, split it into word groups, merge or
 * split groups, and answer the analysis questions for each group. The sentence can then be tried
 * in a private exercise window or appended to a sentence file. The Compositore holds the sentence
 * and its answers. Each action first runs inizioAzione, which drops the last message and applies
 * the exact-text box, then calls the composer and ends in aggiorna, which redraws the group
 * buttons, answer buttons and message from the composer's state. The last saved text is kept in
 * salvata so that lasciaAndare can ask before a new sentence, a re-split or closing loses work.
 */
#include "ui/finestra_scrittura.h"

#include "core/formato.h"
#include "core/nuovafrase.h"
#include "core/parlato.h"
#include "core/testo.h"
#include "ui/aspetto.h"
#include "ui/esiti.h"
#include "ui/finestra_esercizio.h"
#include "ui/geometria.h"
#include "ui/guida.h"
#include "ui/luoghi.h"
#include "ui/pulsante.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <span>

namespace {

constexpr Rgb rosso{255, 0, 0};
constexpr Rgb verdeScuro{0, 64, 0};
constexpr Rgb nero{0, 0, 0};
constexpr Rgb grigio{192, 192, 192};

constexpr QSize areaDisegno(largEsercizio, altEsercizio); // as the exercise window

constexpr Figura disegno[] = {
    {"istruzioni", {0, 0, 12315, 420}, 12, true, Rgb{0, 0, 160}, Rgb{192, 255, 255}},
    {"testoFrase", {120, 480, 3660, 420}, 11, false},
    {"ascolta", {3840, 480, 1080, 420}, 10, true, {}, grigio},
    {"dividi", {120, 960, 2300, 420}, 10, true, {}, grigio},
    {"unisci", {2520, 960, 2400, 420}, 10, true, {}, grigio},
    {"separa", {120, 1440, 2300, 420}, 10, true, {}, grigio},
    {"testoEsatto", {2520, 1440, 2400, 420}, 11, false},
    {"salta", {5160, 2040, 2100, 600}, 10, true, {}, Rgb{224, 224, 224}},
    {"riapri", {5160, 480, 2100, 645}, 10, true, {}, Rgb{255, 255, 192}},
    // Long messages scroll inside it, never cut.
    {"messaggioScorre", {5040, 7035, 7275, 915}, 11, true, verdeScuro},
    {"barra", {-30, 8130, 12390, 750}, 0, true, {}, Rgb{0, 0, 255}},
    // Inside the bar:
    {"indietro", {120, 120, 1650, 540}, 10},
    {"nuova", {1860, 120, 1650, 540}, 10},
    {"prova", {3840, 120, 1650, 540}, 10},
    {"salva", {5580, 120, 1650, 540}, 10},
    {"salvaIn", {7320, 120, 1650, 540}, 10},
    {"guida", {9120, 120, 1350, 540}, 10},
    {"chiudi", {10590, 120, 1650, 540}, 10},
};
const Figura& figura(std::string_view nome) {
    return riga(disegno, nome);
}

// Top of the i-th group button, 270 units apart from 1980: group 1 at 1980, group 3 at 2520.
constexpr int sopraGruppo(int i) {
    return 1980 + 270 * (i - 1);
}

// QString::toStdString encodes UTF-8, which is what the composer is compared and filled with.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// The sentence as it would be written to a file; comparing this with salvata tells whether it
// changed since the last save.
std::string testoFile(const Frase& f) {
    return scriviFrasi(std::span(&f, 1));
}

} // namespace

// The sentence tried as a pupil would: a run of its own, with this sentence only.
struct FinestraScrittura::Prova {
    // The trial's own run state, so trying the sentence does not touch any other run.
    StatoCorsa stato;
    // Owned by the Prova: resetting inProva destroys the window too.
    std::unique_ptr<FinestraEsercizio> finestra;
};

FinestraScrittura::FinestraScrittura(QString file, Servizi seams, Archivio& dove, QWidget* parent)
    : QWidget(parent), destinazione(std::move(file)), servizi(seams), archivio(dove) {
    costruisci();
    // Scaled to the screen as the exercise window is: every named control.
    ridim.impostaFinestra(this);
    // The message follows its scroll area, which lays it out: the area is
    // scaled, nothing inside it on its own.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty() &&
            (w == scorreMessaggio || !scorreMessaggio->isAncestorOf(w)))
            ridim.registra(w);
    // The scroll area is registered but the label inside it is not, since the area lays out its
    // own contents.
    ridim.adattaschermo();
    // The scaled place of the area becomes the anchor that adattaMessaggio grows upward from.
    postoMessaggio = scorreMessaggio->geometry();
    // With no groups yet, the first aggiorna shows the opening hint.
    aggiorna();
}

void FinestraScrittura::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The order matters: ridim returns the area to its scaled design place, that place is
    // recorded, and only then may the message grow from it. Recording after adattaMessaggio would
    // anchor to the grown area.
    ridim.ridimensiona();
    postoMessaggio = scorreMessaggio->geometry();
    adattaMessaggio();
}

void FinestraScrittura::adattaMessaggio() {
    // A long message first takes the free room above its place (no button or
    // answer there), then scrolls: never a line cut.
    int limite = 0; // the lowest bottom of what stands above, in the area's columns
    // Only visible direct children that start above the area's top and overlap its columns count;
    // 4 pixels of gap are kept below the lowest.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        if (w != scorreMessaggio && w->isVisibleTo(this) && g.top() < postoMessaggio.top() &&
            g.right() >= postoMessaggio.left() && g.left() <= postoMessaggio.right())
            limite = std::max(limite, g.bottom() + 4);
    }
    // A widget reaching below the area's top would push limite past it; the cap keeps at least the
    // design height.
    limite = std::min(limite, postoMessaggio.top());
    int alto = postoMessaggio.top();
    const int serve = messaggio->heightForWidth(postoMessaggio.width());
    // The area grows only when the text needs more than its design height, and at most up to
    // limite: top 500, bottom 599, need 250 and limite 400 give a top of max(400, 350) = 400 and a
    // 200-pixel area that scrolls.
    if (serve > postoMessaggio.height())
        alto = std::max(limite, postoMessaggio.bottom() + 1 - serve);
    scorreMessaggio->setGeometry(postoMessaggio.left(), alto, postoMessaggio.width(),
                                 postoMessaggio.bottom() + 1 - alto);
    // As wide as the area, as tall as its text: what does not fit scrolls.
    // Twice: the bar that the first size shows makes the area narrower.
    for (int volta = 0; volta < 2; ++volta) {
        QEvent disponi(QEvent::LayoutRequest); // lays the area out now, not later
        QCoreApplication::sendEvent(scorreMessaggio, &disponi);
        const QSize area = scorreMessaggio->viewport()->size();
        // As wide as the viewport, and at least as tall, so short text still sits centred.
        messaggio->resize(area.width(),
                          std::max(messaggio->heightForWidth(area.width()), area.height()));
    }
}

// Defined here, after Prova is a complete type, which destroying inProva needs.
FinestraScrittura::~FinestraScrittura() = default;

FinestraEsercizio* FinestraScrittura::prova() const {
    // Null while no trial is open.
    return inProva ? inProva->finestra.get() : nullptr;
}

QTextBrowser* FinestraScrittura::finestraGuida() const {
    // Null until mostraGuida first builds the reader.
    return lettoreGuida;
}

void FinestraScrittura::costruisci() {
    setObjectName(QStringLiteral("FormScrivi"));
    titolo();
    resize(pixel(areaDisegno.width()), pixel(areaDisegno.height()));
    coloreSfondo(this, colore(sfondoEsercizio));

    // A click on any button gives the keys back to the window: the digits
    // answer again, and the text box left applies what it holds.
    auto bottone = [this](QWidget* padre, const char* nome, const QString& testo, auto azione) {
        auto* b = applica(new Pulsante(testo, padre), figura(nome), arial);
        b->setAccessibleName(testo);
        // No button takes focus, so the digit and Enter keys keep reaching keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, azione] {
            // Taking focus first moves it out of any text box, which then emits editingFinished
            // and applies its text before the action runs.
            setFocus();
            (this->*azione)();
        });
        return b;
    };

    istruzioni = applica(new QLabel(QStringLiteral("Scrivi la frase e dividila in parole; poi "
                                                   "analizza ogni parola con i pulsanti."),
                                    this),
                         figura("istruzioni"), arial);
    istruzioni->setAlignment(Qt::AlignCenter);

    testoFrase = applica(new QLineEdit(this), figura("testoFrase"), arial);
    testoFrase->setPlaceholderText(QStringLiteral("Scrivi qui la frase"));
    // Watched so that Esc leaves the box (see eventFilter).
    testoFrase->installEventFilter(this);
    // Invio in the sentence box splits it, as the button does.
    connect(testoFrase, &QLineEdit::returnPressed, this, &FinestraScrittura::dividiFrase);
    bottone(this, "dividi", QStringLiteral("Dividi in parole"), &FinestraScrittura::dividiFrase);
    bottone(this, "ascolta", QStringLiteral("Ascolta"), &FinestraScrittura::ascoltaFrase);
    unisci = bottone(this, "unisci", QStringLiteral("Unisci alla seguente"),
                     &FinestraScrittura::unisciGruppi);
    separa = bottone(this, "separa", QStringLiteral("Separa"), &FinestraScrittura::separaGruppo);
    testoEsatto = applica(new QLineEdit(this), figura("testoEsatto"), arial);
    testoEsatto->setPlaceholderText(QStringLiteral("testo esatto della parola"));
    testoEsatto->setToolTip(QStringLiteral("Il testo della parola come apparirà, spazi compresi"));
    testoEsatto->installEventFilter(this);
    // Leaving the box (another box, Tab, Esc) applies it as Invio does.
    connect(testoEsatto, &QLineEdit::editingFinished, this, [this] {
        inizioAzione();
        aggiorna();
    });
    // Invio only gives focus back to the window so the digits answer again; the text itself is
    // applied through editingFinished.
    connect(testoEsatto, &QLineEdit::returnPressed, this, [this] { setFocus(); });
    setTabOrder(testoFrase, testoEsatto);

    const QFont parola = carattere(arial, 10, true);
    // One hidden flat button per possible group, stored at index i, so gruppi[0] is never used;
    // aggiorna shows the first n.
    for (int i = 1; i <= Compositore::maxGruppi; ++i) {
        auto* b = pulsante(this, "", QString(), {120, sopraGruppo(i), 4800, 270}, parola);
        b->setObjectName(nomeElemento(QStringLiteral("gruppo"), i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFlat(true);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] {
            setFocus();
            scegliGruppo(i);
        });
        gruppi[static_cast<std::size_t>(i)] = b;
    }

    // Every answer button passes its question and index to premuto, after taking focus back.
    risposte.costruisciBottoni([this](Domanda d, int i) {
        setFocus();
        premuto(d, i);
    });
    // Com10 and Com11 answer the first question with true and false.
    connect(risposte.Com10, &QPushButton::clicked, this, [this] {
        setFocus();
        primaRisposta(true);
    });
    connect(risposte.Com11, &QPushButton::clicked, this, [this] {
        setFocus();
        primaRisposta(false);
    });
    salta =
        bottone(this, "salta", QStringLiteral("Nessun genere"), &FinestraScrittura::saltaGenere);
    riapri = bottone(this, "riapri", QStringLiteral("Analizza di nuovo"),
                     &FinestraScrittura::riapriGruppo);
    risposte.costruisciTraccia();

    scorreMessaggio = applica(new QScrollArea(this), figura("messaggioScorre"), arial);
    scorreMessaggio->setFrameShape(QFrame::NoFrame);
    // Horizontal scrolling is off so the text wraps; adattaMessaggio sets the vertical size.
    scorreMessaggio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorreMessaggio->setFocusPolicy(Qt::NoFocus);
    scorreMessaggio->viewport()->setAutoFillBackground(false);
    // No parent here: setWidget gives the scroll area ownership.
    messaggio = new QLabel;
    messaggio->setObjectName(QStringLiteral("messaggio"));
    messaggio->setWordWrap(true);
    messaggio->setAlignment(Qt::AlignCenter);
    messaggio->setAutoFillBackground(false);
    scorreMessaggio->setWidget(messaggio);

    auto* barra = applica(new QFrame(this), figura("barra"), arial);
    bottone(barra, "indietro", QStringLiteral("Indietro"), &FinestraScrittura::tornaIndietro);
    bottone(barra, "nuova", QStringLiteral("Nuova frase"), &FinestraScrittura::nuovaFrase);
    bottone(barra, "prova", QStringLiteral("Prova"), &FinestraScrittura::provaFrase);
    bottone(barra, "salva", QStringLiteral("Salva"), &FinestraScrittura::salvaFrase);
    bottone(barra, "salvaIn", QStringLiteral("Salva in…"), &FinestraScrittura::salvaFraseIn);
    bottone(barra, "guida", QStringLiteral("Guida"), &FinestraScrittura::mostraGuida);
    // Chiudi goes through close(), so closeEvent still asks about unsaved work.
    bottone(barra, "chiudi", QStringLiteral("Chiudi"), &QWidget::close);
    // The platform's standard Save keys save to the current file, as the Salva button does.
    auto* salvaSubito = new QShortcut(QKeySequence::Save, this);
    connect(salvaSubito, &QShortcut::activated, this, &FinestraScrittura::salvaFrase);
}

void FinestraScrittura::titolo() {
    // Only the file name is shown; it is set again when salvaFraseIn changes destinazione.
    setWindowTitle(
        QStringLiteral("Scrivi nuove frasi – %1").arg(QFileInfo(destinazione).fileName()));
}

void FinestraScrittura::avvisa(const QString& testo, bool errore) {
    // The text is kept in esito so that aggiorna shows it instead of the hint until the next
    // action clears it.
    esito = testo;
    esitoErrore = errore;
    messaggio->setText(testo);
    coloreTesto(messaggio, colore(errore ? rosso : verdeScuro));
    adattaMessaggio();
}

void FinestraScrittura::inizioAzione() {
    // Every user action starts here: the last message gives way to the hint, and a pending
    // exact-text edit is applied before the action can change the current group.
    esito.clear();
    applicaEsatto();
}

void FinestraScrittura::applicaEsatto() {
    // With no groups there is nothing to apply.
    if (compositore.numeroGruppi() == 0) return;
    const int g = compositore.corrente();
    const std::string t = utf8(testoEsatto->text());
    // Unchanged text is not applied again, so the frequent calls raise no message.
    if (t == compositore.testo(g)) return;
    // Spaces and punctuation may change, not the words: the sentence box
    // (and the voice) would still say the old ones.
    if (!pulito(t).empty() && soloLettere(t) != soloLettere(compositore.testo(g))) {
        // An empty box skips this check and reaches impostaTesto below, whose refusal gives the
        // empty-text message.
        avvisa(QStringLiteral("Nel testo esatto puoi cambiare solo spazi e punteggiatura: per "
                              "cambiare le parole correggile nella frase in alto e premi Invio."),
               true);
        // The box goes back to the group's text so a refused edit is not offered again.
        testoEsatto->setText(QString::fromStdString(compositore.testo(g)));
        return;
    }
    if (!compositore.impostaTesto(g, t)) {
        avvisa(QStringLiteral("Il testo di una parola non può restare vuoto: scrivi la parola "
                              "come deve apparire."),
               true);
        testoEsatto->setText(QString::fromStdString(compositore.testo(g)));
    }
}

bool FinestraScrittura::daSalvare() const {
    // Unsaved means at least one group analysed and a file text different from the last save; a
    // sentence with nothing analysed never asks.
    return compositore.analizzati() > 0 && testoFile(compositore.frase()) != salvata;
}

bool FinestraScrittura::lasciaAndare(const QString& domanda) {
    // Returns true when the caller may drop the sentence: nothing to save, the teacher chose not
    // to save, or the save worked. Annulla and Esc return false.
    if (!daSalvare()) return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), domanda, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("domandaSalva"));
    if (!compositore.completa()) {
        // Not all analysed: Salva could only fail.
        box.setInformativeText(
            QStringLiteral("La frase non è finita: le parole analizzate vanno perse."));
        QPushButton* continua =
            box.addButton(QStringLiteral("Continua"), QMessageBox::DestructiveRole);
        QPushButton* annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        continua->setObjectName(QStringLiteral("rispostaNonSalvare"));
        annulla->setObjectName(QStringLiteral("rispostaAnnulla"));
        // Annulla is both the default and the Esc button, so a stray Invio keeps the work.
        box.setDefaultButton(annulla);
        box.setEscapeButton(annulla);
        servizi.modale.mostra(box);
        // Only Continua lets the unfinished sentence go; closing the box any other way keeps it.
        return box.clickedButton() == continua;
    }
    box.setInformativeText(QStringLiteral("Vuoi salvare la frase di prima?"));
    QPushButton* si = box.addButton(QStringLiteral("Salva"), QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(QStringLiteral("Non salvare"), QMessageBox::DestructiveRole);
    QPushButton* annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    si->setObjectName(QStringLiteral("rispostaSalva"));
    no->setObjectName(QStringLiteral("rispostaNonSalvare"));
    annulla->setObjectName(QStringLiteral("rispostaAnnulla"));
    // With a complete sentence, saving is the default answer.
    box.setDefaultButton(si);
    box.setEscapeButton(annulla);
    servizi.modale.mostra(box);
    if (box.clickedButton() == no) return true;
    // A save that fails says why and keeps everything where it was.
    if (box.clickedButton() == si) return salvaFrase();
    return false;
}

QString FinestraScrittura::suggerimento() const {
    // The hint follows the stage of the work: no groups, groups still to analyse, analysed and
    // saved, analysed but unsaved.
    if (compositore.numeroGruppi() == 0)
        return QStringLiteral("Scrivi la frase e premi Invio per dividerla in parole.");
    if (!compositore.completa())
        return QStringLiteral("Unisci le parole che vanno analizzate insieme, poi analizza la "
                              "parola in rosso.");
    if (!daSalvare())
        return QStringLiteral("La frase è salvata. Per scriverne un'altra premi «Nuova frase».");
    return QStringLiteral("Tutte le parole sono analizzate: premi «Salva» o «Prova».");
}

void FinestraScrittura::aggiorna() {
    messaggio->setText(esito.isEmpty() ? suggerimento() : esito);
    // Red only while an error message is held; the hint is always dark green.
    coloreTesto(messaggio, colore(!esito.isEmpty() && esitoErrore ? rosso : verdeScuro));
    const int n = compositore.numeroGruppi();
    // Buttons beyond n are hidden; the current group is red, finished groups dark green, the rest
    // black.
    for (int i = 1; i <= Compositore::maxGruppi; ++i) {
        QPushButton* b = gruppi[static_cast<std::size_t>(i)];
        b->setVisible(i <= n);
        if (i > n) continue;
        const int g = i - 1;
        b->setText(QString::fromStdString(compositore.testo(g)));
        b->setAccessibleName(b->text());
        const Rgb c = g == compositore.corrente() ? rosso
                      : compositore.finito(g)     ? verdeScuro
                                                  : nero;
        coloreTesto(b, colore(c));
    }
    // Merging needs a following group: with n = 3 and current group 2 (zero-based), 2 + 1 < 3 is
    // false, so the button is off.
    unisci->setEnabled(compositore.corrente() + 1 < n);
    // Separa needs a current group of more than one word.
    separa->setEnabled(n > 0 && compositore.parole(compositore.corrente()).size() > 1);
    testoEsatto->setEnabled(n > 0);
    testoEsatto->setText(n > 0 ? QString::fromStdString(compositore.testo(compositore.corrente()))
                               : QString());

    // Every answer control is reset and hidden first, then only those for the composer's open
    // question are shown.
    risposte.azzera();
    risposte.Com10->hide();
    risposte.Com11->hide();
    salta->hide();
    riapri->hide();
    // With no groups there is nothing to ask, but the message is still fitted.
    if (n == 0) {
        adattaMessaggio();
        return;
    }
    const Compositore::Aperta a = compositore.aperta();
    switch (a.tipo) {
    case Compositore::Aperta::prima:
        risposte.Com10->show();
        risposte.Com11->show();
        break;
    case Compositore::Aperta::facoltativa:
        salta->show();
        // An optional question shows Nessun genere and then the same buttons as a required one.
        [[fallthrough]];
    case Compositore::Aperta::domanda:
        // For the part of speech only the range primaParte to ultimaParte is offered.
        if (a.d == Domanda::parte) {
            for (int i = a.primaParte; i <= a.ultimaParte; ++i)
                risposte.bottone(Domanda::parte, i)->show();
        } else {
            risposte.mostra(a.d, true);
        }
        break;
    case Compositore::Aperta::finita:
        riapri->show();
        break;
    }
    int i = 1;
    // Trace lines are numbered from 1, in the composer's order.
    for (const auto& v : compositore.traccia()) risposte.scrivi(i++, v.testo, v.colore);
    adattaMessaggio(); // the room above depends on the buttons shown
}

void FinestraScrittura::dividiFrase() {
    inizioAzione();
    const std::string testo = utf8(testoFrase->text());
    // The result decides the case: no groups, more than maxGruppi, or a re-split that asks first
    // when perse is not zero. ritaglia runs only when none of these stops it.
    const Compositore::Taglio t = compositore.confronta(testo);
    if (t.gruppi == 0)
        avvisa(QStringLiteral("Scrivi prima una frase."), true);
    else if (t.gruppi > Compositore::maxGruppi)
        // The drill shows at most 22 words: a longer sentence would lose its end.
        avvisa(QStringLiteral("La frase ha %1 parole: al massimo %2. Scrivine prima "
                              "una parte, unisci le parole che vanno insieme, poi aggiungi il "
                              "resto.")
                   .arg(t.gruppi)
                   .arg(Compositore::maxGruppi),
               true);
    else if (t.perse == 0 ||
             lasciaAndare(QStringLiteral("Le parole cambiate perdono la loro analisi, e la frase "
                                         "di prima non è salvata.")))
        compositore.ritaglia(testo);
    // Focus returns to the window in every case, so the digit keys answer at once.
    setFocus();
    aggiorna();
}

void FinestraScrittura::unisciGruppi() {
    inizioAzione();
    // Merges the current group with the next; aggiorna keeps the button off when there is no next
    // group.
    compositore.unisci(compositore.corrente());
    aggiorna();
}

void FinestraScrittura::separaGruppo() {
    inizioAzione();
    compositore.dividi(compositore.corrente());
    aggiorna();
}

void FinestraScrittura::scegliGruppo(int indice) {
    inizioAzione();
    // Buttons are numbered from 1, groups from 0.
    compositore.seleziona(indice - 1);
    aggiorna();
}

void FinestraScrittura::tornaIndietro() {
    inizioAzione();
    compositore.indietro();
    aggiorna();
}

void FinestraScrittura::riapriGruppo() {
    inizioAzione();
    compositore.riapri(compositore.corrente());
    aggiorna();
}

void FinestraScrittura::saltaGenere() {
    inizioAzione();
    compositore.salta();
    aggiorna();
}

void FinestraScrittura::primaRisposta(bool var) {
    inizioAzione();
    compositore.rispondiPrima(var);
    aggiorna();
}

void FinestraScrittura::premuto(Domanda d, int indice) {
    inizioAzione();
    compositore.rispondi(d, indice);
    aggiorna();
}

bool FinestraScrittura::salvabile() {
    // Both save paths use this; each failure leaves a red message and returns false before any
    // file is touched.
    if (!compositore.completa()) {
        avvisa(QStringLiteral("Analizza prima tutte le parole (quelle in nero o in rosso)."), true);
        return false;
    }
    const std::vector<std::string> problemi = problemiNuovaFrase(compositore.frase());
    if (!problemi.empty()) {
        QStringList righe;
        // All problems are joined with "; " into one message.
        for (const std::string& p : problemi) righe << QString::fromStdString(p);
        avvisa(QStringLiteral("La frase non si può salvare: ") + righe.join(QStringLiteral("; ")),
               true);
        return false;
    }
    return true;
}

bool FinestraScrittura::salvaNel(const QString& file) {
    const Archivio::Esito e = archivio.aggiungi(file, compositore.frase());
    // salvata changes only on success, so after a failed save daSalvare still reports unsaved
    // work.
    if (e.ok) salvata = testoFile(compositore.frase());
    avvisa(e.messaggio, !e.ok);
    aggiorna();
    return e.ok;
}

bool FinestraScrittura::salvaFrase() {
    inizioAzione();
    // Nothing is written unless salvabile passes.
    return salvabile() && salvaNel(destinazione);
}

bool FinestraScrittura::salvaFraseIn() {
    inizioAzione();
    // Nothing to choose a file for when the sentence cannot be saved anyway.
    if (!salvabile()) return false;
    QFileDialog d(this, QStringLiteral("Salva la frase in…"),
                  QFileInfo(destinazione).absolutePath(), QStringLiteral("File di frasi (*.txt)"));
    d.setObjectName(QStringLiteral("sceltaFile"));
    preparaDialogo(d, cartelle);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("txt"));
    // The sentence is added at the end: an existing file is never replaced.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    servizi.modale.mostra(d);
    // Cancelled or empty selection: destinazione stays as it was.
    if (d.result() != QDialog::Accepted || d.selectedFiles().isEmpty()) {
        aggiorna();
        return false;
    }
    // The file chosen takes the place of the old one: the next Salva goes
    // there too, so that a set of sentences meant for a stick stays together.
    destinazione = d.selectedFiles().constFirst();
    // The title follows the new file before the save is tried.
    titolo();
    return salvaNel(destinazione);
}

void FinestraScrittura::provaFrase() {
    inizioAzione();
    if (!compositore.completa()) {
        avvisa(QStringLiteral("Analizza prima tutte le parole, poi prova la frase."), true);
        return;
    }
    const std::vector<std::string> problemi = problemiNuovaFrase(compositore.frase());
    if (!problemi.empty()) {
        // Only the first problem is named here, while salvabile lists them all.
        avvisa(QStringLiteral("La frase non si può provare: ") +
                   QString::fromStdString(problemi.front()),
               true);
        return;
    }
    auto p = std::make_unique<Prova>();
    // The trial run holds this sentence only; if aggiungi refuses it, the message gives
    // Frasi::maxParole − 1 as the limit.
    if (!p->stato.frasi.aggiungi(compositore.frase())) {
        avvisa(QStringLiteral("La frase ha troppe parole per l'esercizio (al massimo %1): unisci "
                              "quelle che si analizzano insieme.")
                   .arg(Frasi::maxParole - 1),
               true);
        return;
    }
    // The window runs on the trial's state, which the same Prova keeps alive.
    p->finestra = std::make_unique<FinestraEsercizio>(p->stato, servizi);
    FinestraEsercizio* f = p->finestra.get();
    collegaEsiti(*f, servizi);
    // FINE closes the trial only, never the program.
    f->termina = [f] { f->hide(); };
    f->setWindowTitle(QStringLiteral("Prova della frase"));
    // Replacing inProva destroys any earlier trial together with its window.
    inProva = std::move(p);
    f->show();
    aggiorna();
}

void FinestraScrittura::chiudiProva() {
    // Does nothing when no trial is open; otherwise the window is hidden before the Prova holding
    // it is destroyed.
    if (!inProva) return;
    inProva->finestra->hide();
    inProva.reset();
}

void FinestraScrittura::ascoltaFrase() {
    if (!servizi.voce) {
        avvisa(QStringLiteral("La voce non è disponibile."), true);
        return;
    }
    // A one-element array of the sentence box's text as typed, even if it has not been split yet.
    const std::string frase[] = {testoFrase->text().toStdString()};
    Parlato(servizi.voce).leggi({Parlato::frase(frase)});
}

void FinestraScrittura::nuovaFrase() {
    inizioAzione();
    if (!lasciaAndare(QStringLiteral("La frase non è salvata: con una frase nuova le parole "
                                     "analizzate vanno perse."))) {
        aggiorna();
        return;
    }
    testoFrase->clear();
    // The composer is emptied too, so aggiorna hides every group and answer control.
    compositore.impostaFrase("");
    aggiorna();
    testoFrase->setFocus();
}

QString FinestraScrittura::cercaGuida() {
    const QDir programma(QCoreApplication::applicationDirPath());
    // Looks beside the program first, then in a share folder one level up; returns an empty string
    // when neither file exists.
    for (const char* dove : {"guida/frasi.md", "../share/aggettivi/guida/frasi.md"})
        if (const QString f = programma.filePath(QString::fromLatin1(dove)); QFileInfo::exists(f))
            return QDir::cleanPath(f);
    return {};
}

void FinestraScrittura::mostraGuida() {
    inizioAzione();
    // The file is checked on every call, so a guide removed after startup gives the message
    // instead of an empty reader.
    if (guida.isEmpty() || !QFileInfo(guida).isFile()) {
        avvisa(QStringLiteral("Non trovo la «Guida per gli insegnanti»: l'installazione del "
                              "programma è incompleta. La guida dovrebbe essere in %1; "
                              "chiedi a chi gestisce il computer di installare di nuovo il "
                              "programma.")
                   .arg(QDir::toNativeSeparators(
                       QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/../share/aggettivi/guida/frasi.md")))),
               true);
        return;
    }
    // Built once, then only brought forward on later calls.
    if (!lettoreGuida) {
        lettoreGuida = new LettoreGuida(guida, this);
        lettoreGuida->setAttribute(Qt::WA_DeleteOnClose);
    }
    lettoreGuida->show();
    lettoreGuida->raise();
    lettoreGuida->activateWindow();
    aggiorna();
}

void FinestraScrittura::closeEvent(QCloseEvent* e) {
    inizioAzione();
    if (!lasciaAndare(QStringLiteral("La frase non è salvata: chiudendo la finestra le parole "
                                     "analizzate vanno perse."))) {
        // Ignoring the event keeps the window open with its work.
        e->ignore();
        aggiorna();
        return;
    }
    // Nothing of this window outlives it, so that the program ends with it.
    chiudiProva();
    if (lettoreGuida) lettoreGuida->close();
    e->accept();
}

bool FinestraScrittura::eventFilter(QObject* o, QEvent* e) {
    // Esc leaves a text box: the keys answer again.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        (o == testoFrase || o == testoEsatto)) {
        setFocus();
        // Consumed, so the box does not also act on Esc.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FinestraScrittura::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_1 && k <= Qt::Key_9) {
        const int n = k - Qt::Key_0;
        // Digits 1–9 press the matching answer. When none has that digit and Nessun genere is
        // shown, the digit after the last open answer presses it: with 3 open answers, 4 skips.
        if (QPushButton* b = risposte.perTasto(n))
            b->click();
        else if (!salta->isHidden() && n == static_cast<int>(risposte.aperti().size()) + 1)
            salta->click();
        // Digits are consumed even when nothing matched.
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        inizioAzione();
        // Enter moves on: past an optional gender, or to the next word to classify.
        if (!salta->isHidden()) {
            salta->click();
        } else if (compositore.numeroGruppi() > 0 && compositore.finito(compositore.corrente())) {
            // With the current group finished, the first unfinished group from the start becomes
            // current; if every group is finished the selection stays.
            for (int g = 0; g < compositore.numeroGruppi(); ++g)
                if (!compositore.finito(g)) {
                    compositore.seleziona(g);
                    break;
                }
            aggiorna();
        }
        return;
    }
    // Any other key goes to QWidget's default handling.
    QWidget::keyPressEvent(e);
}
