// The yardsticks: an empty Qt Widgets window up to its first paint, or with
// `--etichetta` one that shows one label and one button, as small a window
// with text as a program can show.
#include "primo_disegno.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool conTesto = argc > 1 && std::strcmp(argv[1], "--etichetta") == 0;
    QApplication app(argc, argv);
    PrimoDisegno disegno;
    QWidget w;
    w.resize(825, 596);
    if (conTesto) {
        auto* etichetta = new QLabel(QStringLiteral("Esercizi di analisi grammaticale"), &w);
        etichetta->move(40, 40);
        auto* pulsante = new QPushButton(QStringLiteral("analisi completa"), &w);
        pulsante->move(40, 100);
    }
    disegno.osserva(&w, PrimoDisegno::esci);
    w.show();
    const int r = QApplication::exec();
    PrimoDisegno::riporta();
    return r;
}
