#pragma once

#include <QTextBrowser>

// The teachers' guide, Markdown with its pictures beside it, in a window of
// its own: from the writing window's Guida button, or alone (--guida). Its
// pictures follow the window's width, so it never scrolls sideways.
class LettoreGuida : public QTextBrowser {
public:
    explicit LettoreGuida(const QString& file, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;
};
