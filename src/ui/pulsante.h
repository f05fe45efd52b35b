#pragma once

#include <QCheckBox>
#include <QPushButton>

// A push button whose caption wraps onto several lines, as the long part-of-
// speech captions need in the narrow answer column, and shrinks when even
// wrapped it would not fit.
class Pulsante : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Where the caption is drawn, and with which font.
    QRect areaTesto() const;
    QFont caratterePerTesto() const;
    // The caption as painted (the high-legibility look writes no word in capitals only).
    QString testoMostrato() const;
    // The width of the frame drawn inside the border while it has the focus.
    int spessoreFuoco() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect ultimaArea;
};

// A toggle whose focus is a frame a pupil sees, as a Pulsante's, round its
// text, instead of the style's dotted pixel.
class Interruttore : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* e) override;
};
