#include "app/piattaforma.h"

#include <QStringView>

namespace sistema {

bool nomeDispositivo(const QString& nome) {
    const QString n = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1String("//./")) ||
        n.startsWith(QLatin1String("//?/GLOBALROOT"), Qt::CaseInsensitive))
        return true;
    // Windows reads "nul.txt", "NUL.tar.gz" and "nul .txt" all as the device.
    // Matched by hand, not with QRegularExpression: this runs on the threads
    // that read and write files, and the per-thread stack Qt keeps for its
    // regular expressions crashes a MinGW std::thread when the thread ends.
    const QString u = n.section(QLatin1Char('/'), -1);
    const auto prefisso = [&u](const char* p) {
        return QStringView(u).left(3).compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    };
    qsizetype i = 3;
    if (prefisso("com") || prefisso("lpt")) {
        if (u.size() < 4 || u[3] < QLatin1Char('1') || u[3] > QLatin1Char('9')) return false;
        i = 4;
    } else if (!prefisso("con") && !prefisso("prn") && !prefisso("aux") && !prefisso("nul")) {
        return false;
    }
    // Then only spaces and dots, or anything after a dot among them.
    bool punto = false;
    for (; i < u.size() && (u[i] == QLatin1Char(' ') || u[i] == QLatin1Char('.')); ++i)
        punto = punto || u[i] == QLatin1Char('.');
    return i == u.size() || punto;
}

} // namespace sistema
