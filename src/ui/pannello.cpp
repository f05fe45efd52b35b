/*
 * Builds and drives the exercise window's answer buttons and trail labels. costruisciBottoni
 * creates the two first-question buttons. Walking the tree table, it also creates one hidden
 * button per answer of every question and wires each to the callback with its question and 1-based
 * index. costruisciTraccia creates the trail labels, hidden. The other methods show, hide and fill
 * these widgets and map the digit keys onto the open buttons in screen order, so each needs the
 * widgets already built.
 */
#include "ui/pannello.h"

#include "core/verifica.h"
#include "ui/aspetto.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"
#include "ui/pulsante.h"

#include <QLabel>
#include <algorithm>

namespace {

// The trail's column, top to bottom.
constexpr int sopraTraccia[etichetteTraccia] = {435,  1125, 1830, 2520, 3210,
                                                3915, 4620, 5280, 5940, 6420};
constexpr Twips postoTraccia(int i) {
    // i counts from 1: display(1) takes the first top, 435, and display(10) the last, 6420.
    return {10200, sopraTraccia[i - 1], 2175, 705};
}

// Answers come from clicks and the digit keys, never from a focused button.
Pulsante* bottoneRisposta(QWidget* padre, const QString& nome, std::string_view testo, Twips g,
                          const QFont& f, Rgb sfondo) {
    Pulsante* b = pulsante(padre, "", qs(testo), g, f);
    b->setObjectName(nome);
    b->setFocusPolicy(Qt::NoFocus);
    coloreSfondo(b, colore(sfondo));
    return b;
}

} // namespace

PannelloDomande::PannelloDomande(QWidget* padre, Albero a)
    : finestra(padre), albero(a), bottoni(a.size()) {}

void PannelloDomande::costruisciBottoni(std::function<void(Domanda, int)> premuto) {
    const QFont grande = carattere(arial, 14, true);
    Com10 = bottoneRisposta(finestra, QStringLiteral("Com10"), variabile.didascalia,
                            variabile.posto, grande, variabile.colore);
    Com11 = bottoneRisposta(finestra, QStringLiteral("Com11"), invariabile.didascalia,
                            invariabile.posto, grande, invariabile.colore);

    const QFont f = carattere(arial, 10, true);
    for (std::size_t q = 0; q < albero.size(); ++q) {
        const auto d = static_cast<Domanda>(q);
        const DescrizioneDomanda& desc = albero[q];
        for (int i = 1; i <= static_cast<int>(desc.bottoni.size()); ++i) {
            const Bottone& b = desc.bottoni[static_cast<std::size_t>(i - 1)];
            QPushButton* p = bottoneRisposta(finestra, nomeElemento(qs(desc.nome), i), b.didascalia,
                                             b.posto, f, b.colore);
            p->hide();
            QObject::connect(p, &QPushButton::clicked, finestra,
                             [premuto, d, i] { premuto(d, i); });
            bottoni[q].push_back(p);
        }
    }
}

void PannelloDomande::costruisciTraccia() {
    const QFont f = carattere(arial, 12, true);
    for (int i = 1; i <= etichetteTraccia; ++i) {
        auto* l = new EtichettaAdattata(finestra);
        l->setObjectName(nomeElemento(QStringLiteral("display"), i));
        l->setGeometry(pixel(postoTraccia(i)));
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setAutoFillBackground(true);
        coloreTesto(l, Qt::black);
        l->hide();
        // Slot 0 of display stays empty, so display(i) sits at index i.
        display[static_cast<std::size_t>(i)] = l;
    }
}

QPushButton* PannelloDomande::bottone(Domanda d, int indice) const {
    const auto& b = serie(d);
    VERIFICA(indice >= 1 && indice <= static_cast<int>(b.size()));
    // After VERIFICA the index is clamped into 1..size, so the vector is read within its range.
    return b[static_cast<std::size_t>(std::clamp(indice, 1, static_cast<int>(b.size())) - 1)];
}

const std::vector<QPushButton*>& PannelloDomande::serie(Domanda d) const {
    const auto q = static_cast<std::size_t>(d);
    VERIFICA(q < bottoni.size());
    return bottoni[std::min(q, bottoni.size() - 1)];
}

std::vector<QPushButton*> PannelloDomande::tutti() const {
    std::vector<QPushButton*> v;
    for (const auto& s : bottoni) v.insert(v.end(), s.begin(), s.end());
    return v;
}

QLabel* PannelloDomande::traccia(int i) const {
    VERIFICA(i >= 1 && i <= etichetteTraccia);
    return display[static_cast<std::size_t>(std::clamp(i, 1, etichetteTraccia))];
}

void PannelloDomande::mostra(Domanda d, bool visibile) {
    for (QPushButton* b : serie(d)) b->setVisible(visibile);
}

void PannelloDomande::azzera() {
    for (QPushButton* b : tutti()) b->hide();
    // Com10 and Com11 come from costruisciBottoni, which must have run before this.
    Com10->show();
    Com11->show();
    for (int i = 1; i <= etichetteTraccia; ++i) traccia(i)->hide();
}

void PannelloDomande::scrivi(int i, std::string_view testo, Rgb c) {
    QLabel* l = traccia(i);
    l->setText(qs(testo));
    coloreSfondo(l, colore(c));
    l->show();
}

std::vector<QPushButton*> PannelloDomande::aperti() const {
    std::vector<QPushButton*> v;
    for (QPushButton* b : {Com10, Com11})
        if (!b->isHidden()) v.push_back(b);
    for (const auto& s : bottoni)
        for (QPushButton* b : s)
            if (!b->isHidden()) v.push_back(b);
    // The sort is stable, so buttons at the same height keep the order collected: Com10, Com11,
    // then the table's. Buttons at heights 300, 100 and 200 take keys 3, 1 and 2.
    std::stable_sort(v.begin(), v.end(),
                     [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
    return v;
}

QPushButton* PannelloDomande::perTasto(int n) const {
    const auto v = aperti();
    if (n < 1 || n > static_cast<int>(v.size())) return nullptr;
    QPushButton* b = v[static_cast<std::size_t>(n - 1)];
    // A disabled button still holds its number, so disabling one never shifts the keys of the
    // others; its own key just presses nothing.
    return b->isEnabled() ? b : nullptr;
}
