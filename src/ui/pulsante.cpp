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

// A frame `s` pixels wide just inside `r`, black or white, whichever stands
// out more on `fondo`.
void cornice(QPainter& p, const QRect& r, const QColor& fondo, int s) {
    const QColor segno =
        leggibile::contrasto(fondo, Qt::black) >= leggibile::contrasto(fondo, Qt::white)
            ? QColor(Qt::black)
            : QColor(Qt::white);
    p.fillRect(QRect(r.left(), r.top(), r.width(), s), segno);
    p.fillRect(QRect(r.left(), r.bottom() + 1 - s, r.width(), s), segno);
    p.fillRect(QRect(r.left(), r.top(), s, r.height()), segno);
    p.fillRect(QRect(r.right() + 1 - s, r.top(), s, r.height()), segno);
}
} // namespace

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
    // Inside the style's bevel, under the caption so that it never hides a letter.
    if (fuoco)
        cornice(p, rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Button),
                spessoreFuoco());
    p.setFont(carattereCheEntra(font(), area, disposizione, testo, this));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, disposizione, testo);
}

void Interruttore::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const bool fuoco = opt.state & QStyle::State_HasFocus;
    opt.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_CheckBox, opt);
    if (!fuoco) return;
    // Round the text, as the style's line, clear of the box.
    const QRect testo = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &opt, this);
    const int s = std::max(2, height() / 12);
    cornice(p, testo.adjusted(-s, -s, s, s).intersected(rect()), palette().color(backgroundRole()),
            s);
}
