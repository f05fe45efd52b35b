#include "app/apri_registro.h"

#include "app/registro_classe.h"
#include "ui/registro_classe.h"

#include <QScreen>

QWidget* apriRegistroClasse(const QString& cartella) {
    LetturaRegistro l = leggiRegistro(cartella);
    auto* w = new RegistroClasse(std::move(l.record), l.problemi, cartella);
    // On a small screen the window takes it all, frame included.
    const QRect schermo = w->screen()->availableGeometry();
    if (schermo.width() < w->width() + 50 || schermo.height() < w->height() + 80)
        w->showMaximized();
    else
        w->show();
    return w;
}
