#include "app/apri_registro.h"

#include "app/registro_classe.h"
#include "ui/registro_classe.h"

QWidget* apriRegistroClasse(const QString& cartella) {
    LetturaRegistro l = leggiRegistro(cartella);
    auto* w = new RegistroClasse(std::move(l.record), l.problemi, cartella);
    w->show();
    return w;
}
