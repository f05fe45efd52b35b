/*
 * The teacher's notice line and its list window. The label's text depends on the number of dropped
 * sentences. A left click on it opens one top-level window listing the problems, or raises the one
 * already open. imposta replaces the problems and refreshes both the line and an open list. The
 * list window has no parent and deletes itself when closed. finestraElenco is a QPointer, so after
 * a close it reads null and the next click builds a fresh window.
 */
#include "ui/avvisofrasi.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Room for a window manager's frame, which is not known before the list is shown.
constexpr QMargins cornice(8, 32, 8, 8);
} // namespace

AvvisoFrasi::AvvisoFrasi(QWidget* finestra, int scartate, QStringList elencoProblemi)
    : EtichettaAdattata(finestra) {
    setObjectName(QStringLiteral("AvvisoFrasi"));
    setCursor(Qt::PointingHandCursor);
    imposta(scartate, std::move(elencoProblemi));
    show();
}

void AvvisoFrasi::imposta(int scartate, QStringList elencoProblemi) {
    problemi = std::move(elencoProblemi);
    setText(testoAvviso(scartate));
    // The accessible name follows the visible text each time it changes.
    setAccessibleName(text());
    // Only an open list is refreshed; its text box is found by the object name mostraElenco gives
    // it.
    if (finestraElenco)
        if (auto* t = finestraElenco->findChild<QPlainTextEdit*>(QStringLiteral("ElencoProblemi")))
            t->setPlainText(problemi.join(QLatin1Char('\n')));
}

// A count of 1 takes the singular line, 3 gives "3 frasi", and zero or negative counts fall to the
// general warning.
QString AvvisoFrasi::testoAvviso(int scartate) {
    // On the pupils' window: it says whom it is for.
    if (scartate == 1)
        return QStringLiteral(
            "Per l'insegnante: 1 frase non è stata caricata. Clicca qui per sapere perché.");
    if (scartate > 1)
        return QStringLiteral("Per l'insegnante: %1 frasi non sono state caricate. Clicca qui "
                              "per sapere perché.")
            .arg(scartate);
    return QStringLiteral("Per l'insegnante: ci sono avvisi sui file di frasi. Clicca qui per "
                          "leggerli.");
}

void AvvisoFrasi::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) mostraElenco();
}

void AvvisoFrasi::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

// Example on 1366x768: the free area is 1350x728, the width min(1350, max(480, 819)) = 819, and
// the height min(728, max(320, 384)) = 384. On 640x480: 480x320, the minimums, still inside
// 624x440.
QRect AvvisoFrasi::postoElenco(const QRect& schermo) {
    const QRect libero = schermo.marginsRemoved(cornice);
    const QSize voluta(std::min(libero.width(), std::max(480, schermo.width() * 3 / 5)),
                       std::min(libero.height(), std::max(320, schermo.height() / 2)));
    QRect r(QPoint(), voluta);
    r.moveCenter(libero.center());
    return r;
}

void AvvisoFrasi::mostraElenco() {
    // A second click raises the open list rather than making another.
    if (finestraElenco) {
        finestraElenco->raise();
        finestraElenco->activateWindow();
        return;
    }
    // Top-level with WA_DeleteOnClose: closing deletes it, which clears finestraElenco.
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName(QStringLiteral("ElencoFrasiNonCaricate"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Problemi nei file di frasi"));
    auto* l = new QVBoxLayout(w);
    auto* spiega = new QLabel(QStringLiteral("Che cosa non va nei file di frasi (il numero dopo "
                                             "il nome del file è la riga):"),
                              w);
    // Wraps rather than widen the list past a small screen, whatever the face.
    spiega->setWordWrap(true);
    l->addWidget(spiega);
    auto* testo = new QPlainTextEdit(w);
    testo->setObjectName(QStringLiteral("ElencoProblemi"));
    testo->setReadOnly(true);
    // Long file names break anywhere rather than hide the message's end.
    testo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    testo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    testo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    testo->setPlainText(problemi.join(QLatin1Char('\n')));
    l->addWidget(testo);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), w);
    chiudi->setObjectName(QStringLiteral("Chiudi"));
    connect(chiudi, &QPushButton::clicked, w, &QWidget::close);
    l->addWidget(chiudi, 0, Qt::AlignRight);
    // Placed on the screen of the window holding the line, which need not be the primary one.
    QScreen* schermo = window()->screen();
    w->setScreen(schermo);
    w->setGeometry(postoElenco(schermo->availableGeometry()));
    finestraElenco = w;
    // Emitted before show, so a receiver gets the window before it appears.
    emit elencoAperto(w);
    w->show();
}
