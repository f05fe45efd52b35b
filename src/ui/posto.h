#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

class AdattaFinestra;
class QWidget;

// Where a window of `cornice` frame margins and `finestra` client size goes
// inside `libero` (the room it may take, frame included), and by how much it
// is scaled to fill it: its frame rectangle, in the room's top right corner,
// and the factor.
struct Posto {
    QRect cornice;
    double scala = 1;
};
Posto postoNelLibero(QSize finestra, QMargins cornice, QRect libero);

// What a window opened beside the exercise window keeps clear of: the
// exercise window says which of its controls these are.
struct Ingombri {
    std::vector<const QWidget*> colonna; // it opens right of them (the answer buttons)
    const QWidget* sopra = nullptr;      // and below this (the notice)
    std::vector<const QWidget*> sotto;   // and above them (the feedback text, VIA, the bar)
};

// Opens the error log right of the exercise window's answer column, below the
// notice and above the feedback text, on the screen, scaled to that room
// through its design table `disegno`. The answer buttons, the words, the
// feedback text and VIA stay uncovered; the trail does not.
void accanto(QWidget* finestra, AdattaFinestra& disegno, const QWidget* esercizio,
             const Ingombri& ingombri);
