// The teacher's window on the class register and its printing, in a module
// of their own: Qt Print Support loads only for --registro.
#include "app/apri_registro.h"
#include "qt/moduli.h"

QWidget* aggettivi_apri_registro(const QString* cartella) {
    return apriRegistroClasse(*cartella);
}
