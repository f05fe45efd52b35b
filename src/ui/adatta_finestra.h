#pragma once

#include <QRect>
#include <QSize>
#include <span>
#include <vector>

class QWidget;

// The one rule by which every window scales a design rectangle by `rx`, `ry`:
// edges are rounded, not sizes, so that controls drawn flush stay flush.
QRect scalato(const QRect& disegno, double rx, double ry);

// A window's design table, as drawn (the places and fonts of its controls,
// its own size), and the one routine that scales the window from it: every
// geometry is computed afresh from the design, so no number of resizes can
// make them drift. Every window scales through here.
class AdattaFinestra {
public:
    struct Controllo {
        QWidget* w;
        QRect disegno;
        double punti; // the design's font size
    };

    void impostaFinestra(QWidget* w) { finestra = w; }
    // Adds a control. Its design place and font are recorded with the
    // window's size, or at once when that was recorded already.
    void registra(QWidget* controllo);
    // Every named control inside the window, those inside frames included;
    // not other windows.
    void registraTutti();

    // Maximizes the window, records the design and scales the controls to
    // the screen.
    void adattaschermo();
    // Rescales every control to the window's current size.
    void ridimensiona();
    // A window of fixed size: the design (recorded on the first call) scaled
    // by `fattore`, window and controls.
    void fissa(double fattore);

    std::span<const Controllo> controlli() const { return comandi; }
    // The window's size as drawn; empty before it is recorded.
    QSize disegno() const { return misura; }
    bool registrato(const QWidget* w) const;

private:
    void registraDisegno();
    void scala(double rx, double ry);

    QWidget* finestra = nullptr;
    std::vector<Controllo> comandi;
    QSize misura;
};
