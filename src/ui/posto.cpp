#include "ui/posto.h"

#include "ui/adatta_finestra.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

Posto postoNelLibero(QSize finestra, QMargins cornice, QRect libero) {
    const QSize fuori(finestra.width() + cornice.left() + cornice.right(),
                      finestra.height() + cornice.top() + cornice.bottom());
    Posto p;
    if (finestra.isEmpty() || libero.isEmpty()) {
        p.cornice = QRect(libero.topLeft(), fuori);
        return p;
    }
    // Only the client area is scaled; the frame keeps its size.
    const double lw = libero.width() - cornice.left() - cornice.right();
    const double lh = libero.height() - cornice.top() - cornice.bottom();
    p.scala = std::clamp(std::min(lw / finestra.width(), lh / finestra.height()), 0.1, 4.0);
    const QSize dentro(static_cast<int>(std::floor(finestra.width() * p.scala)),
                       static_cast<int>(std::floor(finestra.height() * p.scala)));
    const QSize tutta(dentro.width() + cornice.left() + cornice.right(),
                      dentro.height() + cornice.top() + cornice.bottom());
    p.cornice = QRect(QPoint(libero.right() + 1 - tutta.width(), libero.top()), tutta);
    return p;
}

namespace {

// The rectangle of `w` on the screen.
QRect globale(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

void accanto(QWidget* finestra, AdattaFinestra& disegno, const QWidget* esercizio,
             const Ingombri& ingombri) {
    if (!finestra || !esercizio) return;
    // The answer column: the right edge of every answer button.
    int sinistra = 0;
    for (const QWidget* b : ingombri.colonna)
        if (b) sinistra = std::max(sinistra, globale(b).right() + 1);
    // Over the trail, which the pupil can do without for a while, up to the
    // window's edge.
    const int destra = globale(esercizio).right() + 1;
    int sopra = globale(esercizio).top();
    if (ingombri.sopra) sopra = globale(ingombri.sopra).bottom() + 1;
    // Above the feedback text, which stands under the trail's top half, and
    // above VIA and the bar.
    int sotto = globale(esercizio).bottom() + 1;
    for (const QWidget* w : ingombri.sotto)
        if (w) sotto = std::min(sotto, globale(w).top());
    // Flush with the notice and the window's edge, so that no sliver of the
    // trail peeks out; apart from the answers and the feedback.
    const int margine = std::max(1, esercizio->width() / 160);
    QRect libero(QPoint(sinistra + margine, sopra), QPoint(destra - 1, sotto - margine - 1));
    // Never off the screen. Only an exercise window dragged mostly off its
    // screen keeps a room that is mostly off it too.
    if (const QScreen* schermo = esercizio->screen()) {
        const QRect visibile = libero.intersected(schermo->availableGeometry());
        if (visibile.width() * 2 >= libero.width() && visibile.height() * 2 >= libero.height())
            libero = visibile;
    }

    // The frame is not known before the window is shown: take the exercise
    // window's, drawn by the same window manager.
    const QRect fuori = esercizio->frameGeometry(), dentro = esercizio->geometry();
    const QMargins cornice(dentro.left() - fuori.left(), dentro.top() - fuori.top(),
                           fuori.right() - dentro.right(), fuori.bottom() - dentro.bottom());
    if (disegno.disegno().isEmpty()) disegno.fissa(1);
    const Posto p = postoNelLibero(disegno.disegno(), cornice, libero);
    disegno.fissa(p.scala);
    finestra->move(p.cornice.topLeft());
}
