/*
 * Shows the teachers' Markdown guide in a window of its own and keeps its pictures within the
 * viewport's width, never above their natural size. The constructor loads the guide and fits the
 * pictures, and each resize fits them again. Each picture's natural size is stored in its image
 * format, so every fitting starts from it rather than from the last fitted size.
 */
#include "ui/guida.h"

#include "ui/geometria.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

// The guide's pictures fit the window's width: never wider, so no
// scrolling sideways; never larger than they are.
void adattaImmagini(QTextBrowser* t) {
    QTextDocument* doc = t->document();
    const qreal larga = t->viewport()->width() - 2 * doc->documentMargin() - 2;
    // Before the first layout the viewport may have no width; nothing is fitted then.
    if (larga <= 0) return;
    QTextCursor c(doc);
    constexpr int naturale = QTextFormat::UserProperty;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.charFormat().isImageFormat()) continue;
            QTextImageFormat im = fr.charFormat().toImageFormat();
            QSize n = im.property(naturale).toSize();
            if (!n.isValid()) {
                // The first time only, the picture is loaded the way the browser loads it, whether
                // as bytes, a QImage or a QPixmap.
                const QVariant v = t->loadResource(QTextDocument::ImageResource, QUrl(im.name()));
                QImage img;
                if (v.canConvert<QByteArray>() && v.typeId() == QMetaType::QByteArray)
                    img = QImage::fromData(v.toByteArray());
                else if (v.typeId() == QMetaType::QImage)
                    img = v.value<QImage>();
                else if (v.typeId() == QMetaType::QPixmap)
                    img = v.value<QPixmap>().toImage();
                // A picture that cannot be loaded keeps its size.
                if (img.isNull()) continue;
                n = img.size();
                im.setProperty(naturale, n);
            }
            const qreal w = std::min<qreal>(n.width(), larga);
            im.setWidth(w);
            // The height follows the width: an 800×600 picture in a width of 400 becomes 400×300.
            im.setHeight(n.height() * w / n.width());
            c.setPosition(fr.position());
            c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(im);
        }
}

} // namespace

LettoreGuida::LettoreGuida(const QString& file, QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("Guida"));
    setWindowTitle(QStringLiteral("Guida per gli insegnanti"));
    setOpenExternalLinks(true);
    // The pictures are found beside the guide, as its links name them.
    setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()),
              QTextDocument::MarkdownResource);
    // 10500 by 9000 twips is 700 by 600 pixels.
    resize(pixel(10500), pixel(9000));
    adattaImmagini(this);
}

void LettoreGuida::resizeEvent(QResizeEvent* e) {
    // The base class runs first, so the viewport already has its new width.
    QTextBrowser::resizeEvent(e);
    adattaImmagini(this);
}
