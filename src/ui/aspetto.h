#pragma once

#include "core/rgb.h"

#include <QString>

// The design's faces and the windows' backgrounds, named once.

inline const QString arial = QStringLiteral("Arial");
inline const QString sansSerif = QStringLiteral("MS Sans Serif");
inline const QString bookman = QStringLiteral("Bookman Old Style");

inline constexpr Rgb sfondoEsercizio{145, 198, 145}; // also the writing window, which tries it out
inline constexpr Rgb sfondoIniziale{60, 80, 219};
inline constexpr Rgb sfondoRisultato{192, 192, 192};
inline constexpr Rgb sfondoRegistro{255, 192, 192};
