#pragma once

#include "core/sessione.h"
#include "ui/adatta_finestra.h"
#include "ui/finestre.h"
#include "ui/posto.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// The error log: wrong answers tallied by part of speech and by the first
// question. A snapshot, refreshed only by "mostra errori".
class RegistroErrori : public QWidget {
    Q_OBJECT
public:
    // `nomi`: the captions of the part-of-speech buttons 1..9, then of the
    // variable and invariable buttons. It opens beside `owner`, clear of `ingombri`.
    RegistroErrori(Sessione& run, Servizi seams, const std::array<QString, 11>& nomi,
                   QWidget* owner, const Ingombri& ingombri);

    // Copies the tally into the count labels.
    void aggiorna();

    void chiudi();           // CHIUDI FINESTRA, Esc: the keys go back to the drill
    void mostraClassifica(); // mostra classifica

protected:
    // Esc closes; Tab and the space bar work its buttons; every other key
    // answers the drill, as if it had the focus.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Every name at one size, every count at one size.
    void uniforma();

    Sessione& sessione;
    Servizi servizi;
    AdattaFinestra ridim;
    std::array<QLabel*, 17> RR{};       // 0..16
    std::array<QLabel*, 17> Lberrori{}; // 1..16
};
