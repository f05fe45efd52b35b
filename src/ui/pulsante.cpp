#include "ui/pulsante.h"

#include "ui/etichetta.h"
#include "ui/leggibile.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {
constexpr int disposizione = Qt::AlignCenter | Qt::TextWordWrap;
}

int Pulsante::spessoreFuoco() const {
    return std::max(3, std::min(width(), height()) / 14);
}

QRect Pulsante::areaTesto() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect a = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // A caption that fills the width would touch the border.
    constexpr int margine = 2;
    a.adjust(margine, 0, -margine, 0);
    return areaScoperta(this, a);
}

QString Pulsante::testoMostrato() const {
    return leggibile::mostrato(this, text());
}

QFont Pulsante::caratterePerTesto() const {
    return carattereCheEntra(font(), areaTesto(), disposizione, testoMostrato(), this);
}

void Pulsante::paintEvent(QPaintEvent* e) {
    const QRect area = areaTesto();
    ridisegnaSeSpostato(this, ultimaArea, area, e->region());
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString testo = leggibile::mostrato(this, opt.text);
    opt.text.clear();
    // The style's own focus line is a dotted pixel; ours is a frame a pupil sees.
    const bool fuoco = opt.state & QStyle::State_HasFocus;
    opt.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, opt);
    if (fuoco) {
        // Black or white, whichever stands out more on the button's colour;
        // under the caption, so that it never hides a letter.
        const QColor fondo = palette().color(QPalette::Button);
        const QColor segno =
            leggibile::contrasto(fondo, Qt::black) >= leggibile::contrasto(fondo, Qt::white)
                ? QColor(Qt::black)
                : QColor(Qt::white);
        const int s = spessoreFuoco();
        const int dentro = 2; // inside the style's bevel
        p.fillRect(QRect(dentro, dentro, width() - 2 * dentro, s), segno);
        p.fillRect(QRect(dentro, height() - dentro - s, width() - 2 * dentro, s), segno);
        p.fillRect(QRect(dentro, dentro, s, height() - 2 * dentro), segno);
        p.fillRect(QRect(width() - dentro - s, dentro, s, height() - 2 * dentro), segno);
    }
    p.setFont(carattereCheEntra(font(), area, disposizione, testo, this));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, disposizione, testo);
}
