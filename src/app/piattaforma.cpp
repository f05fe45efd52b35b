#include "app/piattaforma.h"

#include <QRegularExpression>

namespace sistema {

bool nomeDispositivo(const QString& nome) {
    const QString n = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1String("//./")) ||
        n.startsWith(QLatin1String("//?/GLOBALROOT"), Qt::CaseInsensitive))
        return true;
    // Windows reads "nul.txt", "NUL.tar.gz" and "nul .txt" all as the device.
    static const QRegularExpression riservato(
        QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])[ .]*(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return riservato.match(n.section(QLatin1Char('/'), -1)).hasMatch();
}

} // namespace sistema
