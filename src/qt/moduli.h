#pragma once
// The entry points of the sound, voice and class register modules. The
// program and the modules both include this header: a module whose entry
// point drifted from these declarations no longer compiles.

#include "core/servizi.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

class QWidget;

// Called at most once, in the caller's thread, when the voice cannot speak.
using GuastoVoce = void (*)(void* chi, const char* perche);

extern "C" {
// A player of the sound effects found in the folders `cartelle`, in turn.
Q_DECL_EXPORT Lettore* aggettivi_crea_lettore(const QStringList* cartelle);
// A voice that reports through `guasto(chi, reason)` when it cannot speak.
Q_DECL_EXPORT Voce* aggettivi_crea_voce(GuastoVoce guasto, void* chi);
// The teacher's window on the register folder `cartella`, shown.
Q_DECL_EXPORT QWidget* aggettivi_apri_registro(const QString* cartella);
}

namespace moduli {
using CreaLettore = decltype(&aggettivi_crea_lettore);
using CreaVoce = decltype(&aggettivi_crea_voce);
using ApriRegistro = decltype(&aggettivi_apri_registro);
inline constexpr char lettore[] = "aggettivi_crea_lettore";
inline constexpr char voce[] = "aggettivi_crea_voce";
inline constexpr char registro[] = "aggettivi_apri_registro";
} // namespace moduli

// The texts of one reading as one utterance, each closed by a stop, so that
// saying it cuts whatever came before, whole; the same on every system.
inline QString unaLettura(const std::vector<std::string>& testi) {
    QString detto;
    for (const std::string& t : testi) {
        QString s = QString::fromStdString(t).trimmed();
        if (s.isEmpty()) continue;
        if (!s.back().isPunct()) s += QLatin1Char('.');
        detto += (detto.isEmpty() ? QString() : QStringLiteral(" ")) + s;
    }
    return detto;
}
