/*
 * Builds the drill's error log as a fixed-size tool window with a column of red counts, a column
 * of captions and two buttons below them. The constructor lays the labels on a row grid but shows
 * only rows 1 to 11. aggiorna copies the session's tallies into the counts, and both it and the
 * constructor end in uniforma, so each column keeps one font size. Keys other than Esc go on to
 * the owning window.
 */
#include "ui/registro_errori.h"

#include "ui/aspetto.h"
#include "ui/etichetta.h"
#include "ui/finestra_risultato.h"
#include "ui/geometria.h"
#include "ui/posto.h"
#include "ui/pulsante.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace {

// Drawn for the room right of the answer column, above the feedback text:
// eleven rows of one line each, then the two buttons side by side. The
// window is scaled from here to the room it is given.
constexpr QSize areaDisegno(4650, 4500);
// Row i starts at 75 + 330·(i−1) twips, so row 11 starts at 3375 and ends at 3705, just above the
// buttons at 3810.
constexpr int primaRiga = 75, passoRiga = 330, altezzaRiga = 330;
constexpr Twips colonnaConteggi{45, 0, 435, altezzaRiga};
constexpr Twips colonnaNomi{555, 0, 4050, altezzaRiga};

constexpr Figura disegno[] = {
    {"Command2", {45, 3810, 2250, 630}, 12},
    {"Command1", {2355, 3810, 2250, 630}, 12},
};

// Indexes outside 1..16 are clamped, so count label 0 shares row 1's place.
Twips inRiga(Twips t, int i) {
    t.top = primaRiga + passoRiga * (std::clamp(i, 1, 16) - 1);
    return t;
}

// One size for a whole column: the largest with which every text of it fits.
void unaMisura(const std::array<QLabel*, 17>& colonna, int da, int a) {
    // The first label sets the size and each later one can only lower it: 12, 10.5 and 11 give
    // 10.5 to all three.
    double punti = 0;
    for (int i = da; i <= a; ++i) {
        // Every label in da..a must be an EtichettaAdattata, as the constructor makes them;
        // Lberrori[0] stays null and is never in range.
        auto* l = static_cast<EtichettaAdattata*>(colonna[static_cast<std::size_t>(i)]);
        const double p = l->caratterePerTesto().pointSizeF();
        if (i == da || p < punti) punti = p;
    }
    for (int i = da; i <= a; ++i) {
        QLabel* l = colonna[static_cast<std::size_t>(i)];
        QFont f = l->font();
        f.setPointSizeF(punti);
        l->setFont(f);
    }
}
} // namespace

RegistroErrori::RegistroErrori(Sessione& run, Servizi seams, const std::array<QString, 11>& nomi,
                               QWidget* owner, const Ingombri& ingombri)
    // A tool window of the exercise window: it stays above it while open,
    // and the exercise window stays usable.
    : QWidget(owner, Qt::Tool), sessione(run), servizi(seams) {
    setObjectName(QStringLiteral("FRM_ERRORI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aggettivi – errori"));
    setFixedSize(pixel(areaDisegno.width()), pixel(areaDisegno.height()));
    coloreSfondo(this, colore(sfondoRegistro));

    const QFont numero = carattere(sansSerif, 13.5, true);
    const QFont parola = carattere(sansSerif, 12, true);
    for (int i = 0; i <= 16; ++i) {
        auto* rr = new EtichettaAdattata(this);
        rr->setObjectName(nomeElemento(QStringLiteral("RR"), i));
        // Right-aligned just before its name, so that "19" never runs into it.
        rr->setGeometry(pixel(inRiga(colonnaConteggi, std::max(i, 1))));
        rr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rr->setFont(numero);
        coloreTesto(rr, QColor(255, 0, 0));
        // Rows 12..16 get labels and, through aggiorna, counts, but are never shown.
        rr->setVisible(i >= 1 && i <= 11);
        RR[static_cast<std::size_t>(i)] = rr;
        if (i == 0) continue;
        auto* lb = new EtichettaAdattata(this);
        lb->setObjectName(QStringLiteral("Lberrori") + QString::number(i));
        lb->setGeometry(pixel(inRiga(colonnaNomi, i)));
        lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lb->setFont(parola);
        lb->setVisible(i <= 11);
        // Caption i takes nomi[i−1]; captions 12..16 stay empty.
        if (i <= 11) lb->setText(nomi[static_cast<std::size_t>(i - 1)]);
        Lberrori[static_cast<std::size_t>(i)] = lb;
    }

    auto* Command2 =
        pulsante(this, riga(disegno, "Command2"), sansSerif, QStringLiteral("mostra classifica"));
    connect(Command2, &QPushButton::clicked, this, &RegistroErrori::mostraClassifica);
    auto* Command1 =
        pulsante(this, riga(disegno, "Command1"), sansSerif, QStringLiteral("CHIUDI FINESTRA"));
    Command1->setToolTip(QStringLiteral("Chiude la finestra (tasto Esc)"));
    connect(Command1, &QPushButton::clicked, this, &RegistroErrori::chiudi);

    // Registration comes after every label and button exists, so registraTutti can record them all
    // before the window is placed beside its owner.
    ridim.impostaFinestra(this);
    ridim.registraTutti();
    accanto(this, ridim, owner, ingombri);
    uniforma();
}

void RegistroErrori::uniforma() {
    unaMisura(Lberrori, 1, 11);
    unaMisura(RR, 1, 11);
}

// Reads contaerrori 1..16, so the tally needs at least 17 entries. Slot 0 is never read. Sizes are
// redone because new counts can need a smaller font.
void RegistroErrori::aggiorna() {
    for (int i = 1; i <= 16; ++i)
        RR[static_cast<std::size_t>(i)]->setText(QString::fromStdString(
            sessione.stato().contaerrori[static_cast<std::size_t>(i)].testo()));
    uniforma();
}

void RegistroErrori::chiudi() {
    // With WA_DeleteOnClose, close only schedules the deletion, so parentWidget is still valid on
    // the next line.
    close();
    if (QWidget* esercizio = parentWidget()) esercizio->activateWindow();
}

void RegistroErrori::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        chiudi();
        return;
    }
    if (QWidget* esercizio = parentWidget()) {
        // A fresh event with the same key, text, modifiers, repeat flag and count is delivered at
        // once to the exercise window. The return skips this widget's own handling.
        QKeyEvent copia(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                        static_cast<ushort>(e->count()));
        QCoreApplication::sendEvent(esercizio, &copia);
        return;
    }
    QWidget::keyPressEvent(e);
}

void RegistroErrori::mostraClassifica() {
    // The session is set to the ranking alone before the result window reads it. The window lives
    // on the stack, so it lasts only while mostra runs.
    sessione.soloClassifica();
    FinestraRisultato finestra(sessione, servizi, this);
    servizi.modale.mostra(finestra);
}
