#pragma once

#include <QStringList>

class QWidget;

// The teacher's line of the start window ("Per l'insegnante: …"), again on
// the exercise window's first screen, so that a teacher who came too late
// for the ten seconds still finds it. It goes as soon as VIA is pressed.
void avvisoSuEsercizio(QWidget& esercizio, int scartate, const QStringList& problemi);
