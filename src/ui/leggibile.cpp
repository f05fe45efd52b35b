/*
 * Builds the fonts of the high-legibility look, takes the shouting out of words written in
 * capitals only, and measures the contrast of two colours. carattere and caratterePiano each pick
 * their face once and build every font from it. applica gives a widget that font, scaled, and sets
 * the senzaMaiuscole property. mostrato reads that property to decide whether a text goes through
 * senzaMaiuscole.
 */
#include "ui/leggibile.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace leggibile {

namespace {
// Returns the first listed face that the font database knows, or an empty string when none of them
// is installed.
QString primaInstallata(std::initializer_list<const char*> facce) {
    const QStringList installate = QFontDatabase::families();
    for (const char* f : facce)
        if (installate.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
    return QString();
}

QFont con(const QString& faccia, double punti, bool grassetto) {
    QFont f;
    if (!faccia.isEmpty()) f.setFamily(faccia);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}
} // namespace

QFont carattere(double punti, bool grassetto) {
    // Static, so the installed faces are looked up on the first call only and later calls reuse
    // the choice.
    static const QString faccia =
        primaInstallata({"OpenDyslexic", "Atkinson Hyperlegible", "DejaVu Sans", "Verdana"});
    return con(faccia, punti, grassetto);
}

QFont caratterePiano(double punti, bool grassetto) {
    static const QString faccia =
        primaInstallata({"Atkinson Hyperlegible", "DejaVu Sans", "Verdana"});
    return con(faccia, punti, grassetto);
}

QString senzaMaiuscole(const QString& testo) {
    static const QRegularExpression parola(QStringLiteral("\\b\\p{Lu}{2,}\\b"));
    // The names of the buttons a message sends the pupil to keep their
    // capital, so that "tasto Via" still names the button.
    static const QStringList pulsanti = {QStringLiteral("VIA"), QStringLiteral("FINE"),
                                         QStringLiteral("PROSEGUI")};
    QString r = testo;
    auto it = parola.globalMatch(testo);
    while (it.hasNext()) {
        const auto m = it.next();
        QString minuscola = m.captured().toLower();
        if (pulsanti.contains(m.captured())) minuscola[0] = minuscola[0].toUpper();
        // The replacement goes in at the match's offsets in testo, which stay valid in r while
        // each lowercased word keeps its length. "VIA" becomes "Via" and "PARTE" becomes "parte";
        // a single capital, as in "Un", is not matched.
        r.replace(m.capturedStart(), m.capturedLength(), minuscola);
    }
    // The first letter of the text keeps the capital it had ("PARTE" shows as
    // "Parte"); a word of the sentence written in small letters stays so.
    for (qsizetype i = 0; i < r.size(); ++i)
        if (r[i].isLetter()) {
            if (testo[i].isUpper()) r[i] = r[i].toUpper();
            break;
        }
    return r;
}

QString mostrato(const QWidget* w, const QString& testo) {
    // A widget that never had the property reads false, so it shows the text as given.
    return w->property("senzaMaiuscole").toBool() ? senzaMaiuscole(testo) : testo;
}

void applica(QWidget* w, double ingrandisci) {
    const QFont vecchio = w->font();
    w->setFont(carattere(vecchio.pointSizeF() * ingrandisci, vecchio.bold()));
    w->setProperty("senzaMaiuscole", true);
}

namespace {
double luminanza(const QColor& c) {
    auto lineare = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}
} // namespace

double contrasto(const QColor& a, const QColor& b) {
    const double la = luminanza(a), lb = luminanza(b);
    // The lighter colour always goes on top, so the order of a and b does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace leggibile
