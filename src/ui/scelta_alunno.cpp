/*
 * Puts a labelled, editable name box in a fixed band of the start window's design, and rescales it
 * through an event filter whenever the window is resized. nome matches typed text against the
 * list, so a listed pupil comes back as listed. Every text change emits toccata, and a change
 * between no name and a name emits sceltoCambiato. Opening or closing the list emits occupata.
 */
#include "ui/scelta_alunno.h"

#include "core/registro_classe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {
// In the start window's design units (twips of 11880 x 8535): the free band
// between the title and the question.
constexpr QRect posto(2400, 1380, 7080, 560);
// The 15s in colloca cancel, so each edge is the design value times the window size over this
// size. At 1584 px wide, x = 2400·1584/11880 = 320 px.
constexpr QSize disegno(11880, 8535);
// Scaled by height: 14 pt at 569 px high, 28 pt at 1138 px.
constexpr double punti = 14;
} // namespace

SceltaAlunno::SceltaAlunno(QWidget* finestra) : QWidget(finestra) {
    setObjectName(QStringLiteral("Alunno"));
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    etichetta = new QLabel(QStringLiteral("Il tuo &nome:"), this);
    etichetta->setObjectName(QStringLiteral("EtichettaNome"));
    Nome = new QComboBox(this);
    Nome->setObjectName(QStringLiteral("NomeAlunno"));
    Nome->setEditable(true);
    // Typed names are never added, so the list holds only what impostaElenco gives.
    Nome->setInsertPolicy(QComboBox::NoInsert);
    Nome->lineEdit()->setMaxLength(60);
    Nome->setAccessibleName(QStringLiteral("Il tuo nome"));
    Nome->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    Nome->completer()->setCompletionMode(QCompleter::PopupCompletion);
    etichetta->setBuddy(Nome);
    Nome->lineEdit()->setPlaceholderText(QStringLiteral("scrivi o scegli il tuo nome"));
    riga->addWidget(etichetta);
    riga->addWidget(Nome, 1);
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    etichetta->setPalette(p);
    connect(Nome, &QComboBox::currentTextChanged, this, &SceltaAlunno::cambiato);
    finestra->installEventFilter(this);
    Nome->view()->installEventFilter(this);
    colloca();
    Nome->setFocus();
}

void SceltaAlunno::impostaElenco(const QStringList& nomi) {
    const QString scritto = Nome->currentText();
    elenco = nomi;
    // Blocked so that clearing and refilling the list fires no cambiato. The typed text is put
    // back after every entry is deselected.
    const QSignalBlocker b(Nome);
    Nome->clear();
    Nome->addItems(nomi);
    Nome->setCurrentIndex(-1);
    Nome->setEditText(scritto);
}

QString SceltaAlunno::nome() const {
    const std::string n = registro::normalizzaNome(Nome->currentText().toStdString());
    // Returns the first listed entry that stessoAlunno matches, in the list's own spelling. With
    // no match it returns the normalised typed text.
    for (const QString& e : elenco)
        if (registro::stessoAlunno(e.toStdString(), n)) return e;
    return QString::fromStdString(n);
}

void SceltaAlunno::chiedi() {
    etichetta->setText(QStringLiteral("Prima il tuo &nome:"));
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    etichetta->setPalette(p);
    Nome->setFocus();
    // The list pops up only when there are names to pick.
    if (Nome->count() > 0) Nome->showPopup();
}

void SceltaAlunno::cambiato() {
    emit toccata();
    const bool ora = !nome().isEmpty();
    // Typing "M" then "Ma" emits sceltoCambiato(true) only once.
    if (ora == scelto) return;
    scelto = ora;
    emit sceltoCambiato(scelto);
}

bool SceltaAlunno::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) colloca();
    if (o == Nome->view() && (e->type() == QEvent::Show || e->type() == QEvent::Hide) &&
        elencoAperto != (e->type() == QEvent::Show)) {
        elencoAperto = !elencoAperto;
        emit occupata(elencoAperto);
    }
    return QWidget::eventFilter(o, e);
}

void SceltaAlunno::colloca() {
    const QWidget* f = parentWidget();
    const double rx = f->width() * 15.0 / disegno.width();
    const double ry = f->height() * 15.0 / disegno.height();
    setGeometry(int(std::lround(posto.x() / 15.0 * rx)), int(std::lround(posto.y() / 15.0 * ry)),
                int(std::lround(posto.width() / 15.0 * rx)),
                int(std::lround(posto.height() / 15.0 * ry)));
    QFont c = font();
    c.setPointSizeF(std::max(1.0, punti * ry));
    c.setBold(true);
    etichetta->setFont(c);
    Nome->setFont(c);
}
