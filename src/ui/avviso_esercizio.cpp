/*
 * Puts the teacher's notice on the exercise window. avvisoSuEsercizio creates an underlined,
 * wrapping AvvisoFrasi and a Segue helper, which watches the window and the VIA button through
 * event filters. On each resize of the window, Segue recomputes the line's place and font from
 * fixed design units. When VIA is hidden, Segue hides the line. Segue is a child of the notice, so
 * it is deleted with it.
 */
#include "ui/avviso_esercizio.h"

#include "ui/avvisofrasi.h"
#include "ui/geometria.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace {

// Above the bottom bar, under the sentence column, which is empty before VIA.
constexpr Twips posto{240, 7560, 4680, 480};
// Design font size in points, multiplied by the vertical ratio in colloca.
constexpr int punti = 10;
constexpr QSize areaDisegno(12375, 8940); // as the exercise window's design

// Keeps the line in proportion to the window and takes it away with VIA.
class Segue : public QObject {
public:
    Segue(QWidget* f, AvvisoFrasi* a, QWidget* v) : QObject(a), finestra(f), avviso(a), via(v) {
        finestra->installEventFilter(this);
        if (via) via->installEventFilter(this);
        colloca();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra && e->type() == QEvent::Resize) colloca();
        if (o == via && e->type() == QEvent::Hide && avviso) avviso->hide();
        // Returning false lets the window and VIA still receive every event they watch.
        return false;
    }

private:
    void colloca() {
        // Ratios against the design area in pixels; each coordinate is then truncated by int(),
        // not rounded.
        const double rx = finestra->width() / double(pixel(areaDisegno.width()));
        const double ry = finestra->height() / double(pixel(areaDisegno.height()));
        const QRect g = pixel(posto);
        avviso->setGeometry(int(g.left() * rx), int(g.top() * ry), int(g.width() * rx),
                            int(g.height() * ry));
        QFont c = avviso->font();
        c.setPointSizeF(std::max(1.0, punti * ry));
        avviso->setFont(c);
    }

    QWidget* finestra;
    // Guarded pointers: they read null once their widget is destroyed, which the Hide check on
    // avviso relies on.
    QPointer<AvvisoFrasi> avviso;
    QPointer<QWidget> via;
};

} // namespace

void avvisoSuEsercizio(QWidget& esercizio, int scartate, const QStringList& problemi) {
    if (problemi.isEmpty()) return;
    auto* via = esercizio.findChild<QPushButton*>(QStringLiteral("VIA"));
    // A hidden VIA means the exercise has already begun, so no notice is added.
    if (via && via->isHidden()) return; // past the first screen
    auto* avviso = new AvvisoFrasi(&esercizio, scartate, problemi);
    avviso->setWordWrap(true);
    QFont c = avviso->font();
    c.setUnderline(true);
    avviso->setFont(c);
    new Segue(&esercizio, avviso, via);
    avviso->raise();
    avviso->show();
}
