/*
 * Scales a window's controls from a recorded design. registra and registraTutti collect controls
 * with their geometry and font size, and registraDisegno takes the window's size and every
 * control's current place and font as the design. scala recomputes each control from that design
 * by a pair of ratios: adattaschermo takes them from the primary screen's free area, ridimensiona
 * from the window's current size, and fissa from one factor, also fixing the window's size.
 * Because every scaling starts from the stored design, ridimensiona does nothing until a design
 * has been recorded.
 */
#include "ui/adatta_finestra.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

// Each edge is scaled and rounded on its own, and right and bottom are the rounded far edge minus
// one, as QRect's inclusive corners need. Example: left 10, width 15, rx 1.5 gives left 15 and
// right lround(37.5) - 1 = 37; a neighbour starting at 25 scales to 38, still touching it.
QRect scalato(const QRect& g, double rx, double ry) {
    auto x = [rx](int v) { return static_cast<int>(std::lround(v * rx)); };
    auto y = [ry](int v) { return static_cast<int>(std::lround(v * ry)); };
    return QRect(QPoint(x(g.left()), y(g.top())),
                 QPoint(x(g.left() + g.width()) - 1, y(g.top() + g.height()) - 1));
}

bool AdattaFinestra::registrato(const QWidget* w) const {
    return std::any_of(comandi.begin(), comandi.end(),
                       [w](const Controllo& c) { return c.w == w; });
}

void AdattaFinestra::registra(QWidget* controllo) {
    // A null or already listed control is skipped, so calling registraTutti more than once adds no
    // duplicates.
    if (!controllo || registrato(controllo)) return;
    comandi.push_back({controllo, controllo->geometry(), controllo->font().pointSizeF()});
}

void AdattaFinestra::registraTutti() {
    if (!finestra) return;
    // Not another window (a dialog, the error log) nor what it holds.
    auto dentro = [this](const QWidget* w) {
        // Walks up the parents until finestra or null; any window met on the way means the widget
        // belongs to a dialog or other top-level held by finestra.
        for (; w && w != finestra; w = w->parentWidget())
            if (w->isWindow()) return false;
        return w == finestra;
    };
    // Only widgets with an object name are taken; unnamed widgets are never moved or resized by
    // scala.
    for (QWidget* w : finestra->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && dentro(w)) registra(w);
}

void AdattaFinestra::registraDisegno() {
    // Overwrites the design with the controls' present geometry and fonts, so it must run while
    // they are still as drawn.
    misura = finestra->size();
    for (Controllo& c : comandi) {
        c.disegno = c.w->geometry();
        c.punti = c.w->font().pointSizeF();
    }
}

void AdattaFinestra::adattaschermo() {
    if (!finestra) return;
    finestra->setWindowState(finestra->windowState() | Qt::WindowMaximized);
    registraDisegno();
    // Ratios per axis: a free area of 1920x1040 with a design of 800x600 gives rx 2.4 and ry about
    // 1.733. An empty recorded size skips scaling, which also avoids dividing by zero.
    if (const QScreen* schermo = QGuiApplication::primaryScreen(); schermo && !misura.isEmpty()) {
        const QSize s = schermo->availableGeometry().size();
        scala(s.width() / double(misura.width()), s.height() / double(misura.height()));
    }
    finestra->move(0, 0);
}

void AdattaFinestra::ridimensiona() {
    // Nothing recorded yet, or a minimized window: leave the controls alone.
    if (!finestra || misura.isEmpty() || finestra->isMinimized()) return;
    if (finestra->width() <= 0 || finestra->height() <= 0) return;
    scala(finestra->width() / double(misura.width()), finestra->height() / double(misura.height()));
}

void AdattaFinestra::fissa(double fattore) {
    if (!finestra) return;
    // Records only on the first call, so a later fissa scales from the original design, not from
    // controls already scaled.
    if (misura.isEmpty()) registraDisegno();
    scala(fattore, fattore);
    // The window's size is floored: 800x600 at 1.25 gives 1000x750.
    finestra->setFixedSize(static_cast<int>(std::floor(misura.width() * fattore)),
                           static_cast<int>(std::floor(misura.height() * fattore)));
}

void AdattaFinestra::scala(double rx, double ry) {
    for (const Controllo& c : comandi) {
        QWidget* w = c.w;
        const QRect r = scalato(c.disegno, rx, ry);
        // pointSizeF is -1 for a font set in pixels; such a font is left as it is. Others scale by
        // the vertical ratio, never below one point.
        if (c.punti > 0) {
            QFont f = w->font();
            f.setPointSizeF(std::max(1.0, c.punti * ry));
            w->setFont(f);
        }
        // A label that sizes itself to its text is never cut short; a wider
        // face than the design's may also need a taller line, kept on the
        // same middle. Some keep their width and shrink their text instead.
        QRect finale = r;
        const bool soloAltezza = w->property("altezzaAlTesto").toBool();
        if (soloAltezza || w->property("autosize").toBool()) {
            const QSize testo = w->sizeHint();
            if (!soloAltezza) finale.setWidth(std::max(r.width(), testo.width()));
            // Example: a scaled height of 20 with a hint of 26 moves the top up by 3 and sets the
            // height to 26, keeping the middle.
            if (testo.height() > r.height()) {
                finale.setTop(r.top() - (testo.height() - r.height()) / 2);
                finale.setHeight(testo.height());
            }
        }
        w->setGeometry(finale);
    }
}
