/*
 * Shows the class register: a table of pupils for a chosen period, the class's errors by category,
 * and the sheet of the selected pupil, with export to CSV and printing. The constructor builds the
 * widgets and their wiring, then calls aggiorna. aggiorna filters all records to the period,
 * rebuilds the table from the class view and reselects a pupil. The table's selection drives
 * mostraScheda, which loads the pupil's sheet into aperta. filtrati, vista and aperta are the
 * shared state, which aggiorna rebuilds in that order. esporta writes vista, and disegnaFoglio
 * draws the class or the open sheet for stampaPdf and stampaConDialogo.
 */
#include "ui/registro_classe.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString tempo(int secondi) {
    // Rounded to the nearest minute: 89 s gives 1 min and 90 s gives 2. 3725 s gives 62 minutes,
    // shown as "1 h 02 min".
    const int minuti = (secondi + 30) / 60;
    if (minuti < 60) return QStringLiteral("%1 min").arg(minuti);
    return QStringLiteral("%1 h %2 min").arg(minuti / 60).arg(minuti % 60, 2, 10, QLatin1Char('0'));
}

QString percento(const std::optional<double>& x) {
    // A missing value shows as a dash rather than as 0%.
    return x ? QString::fromStdString(registro::numeroItaliano(*x, 0)) + QStringLiteral("%")
             : QStringLiteral("–");
}

QString errori(const registro::RigaClasse& r) {
    // With no recent figure the cell is a dash. The earlier figure is added only when it exists,
    // in the form "X% (prima Y%)".
    if (!r.erroriUltime) return QStringLiteral("–");
    if (!r.erroriPrima) return percento(r.erroriUltime);
    return QStringLiteral("%1 (prima %2)").arg(percento(r.erroriUltime), percento(r.erroriPrima));
}

// Sorted by the number it stands for, not by its text.
class Cella : public QTableWidgetItem {
public:
    Cella(const QString& testo, double valore) : QTableWidgetItem(testo) {
        // The number is kept under Qt::UserRole for sorting, and right alignment lines the figures
        // up.
        setData(Qt::UserRole, valore);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& altra) const override {
        // Compares the stored numbers, so 10 days sorts after 9, where text order would put "10"
        // first. An item with no UserRole number reads as 0.
        return data(Qt::UserRole).toDouble() < altra.data(Qt::UserRole).toDouble();
    }
};

// Levels 1..5 of the finished series, oldest first, as points on a line.
void disegnaLivelli(QPainter& p, const QRect& r, const std::vector<int>& livelli) {
    p.save();
    const QFontMetrics fm(p.font());
    // The left gutter is as wide as a "5" plus 8 px, which leaves room for the level labels 1 to
    // 5.
    const int sinistra = fm.horizontalAdvance(QStringLiteral("5")) + 8;
    // Half a line is kept above and below, so the labels of levels 5 and 1, centred on their grid
    // lines, are not cut off.
    const QRect area = r.adjusted(sinistra, fm.height() / 2, -8, -fm.height() / 2);
    p.setPen(QColor(200, 200, 200));
    for (int l = 1; l <= 5; ++l) {
        // Level 1 lies on the bottom edge and level 5 on the top edge, a quarter of the height
        // apart. With a height of 100, level 3 is 50 px up.
        const int y = area.bottom() - (l - 1) * area.height() / 4;
        p.drawLine(area.left(), y, area.right(), y);
        // The pen switches to black for each label and back to grey for the next grid line.
        p.setPen(Qt::black);
        p.drawText(QRect(r.left(), y - fm.height() / 2, sinistra - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(l));
        p.setPen(QColor(200, 200, 200));
    }
    if (livelli.empty()) {
        p.setPen(Qt::darkGray);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("nessuna serie finita"));
        // restore runs before the early return, so the painter's save and restore stay paired.
        p.restore();
        return;
    }
    const auto n = static_cast<int>(livelli.size());
    auto punto = [&](int i) {
        const double x =
            n == 1 ? area.center().x() : area.left() + double(i) * area.width() / double(n - 1);
        return QPointF(x, area.bottom() -
                              (livelli[static_cast<std::size_t>(i)] - 1) * area.height() / 4.0);
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 80, 200), 2));
    QPolygonF linea;
    for (int i = 0; i < n; ++i) linea << punto(i);
    p.drawPolyline(linea);
    // Beyond 60 series only the line is drawn, without a dot for each point.
    if (n <= 60) {
        p.setBrush(QColor(40, 80, 200));
        for (const QPointF& q : linea) p.drawEllipse(q, 3, 3);
    }
    p.restore();
}

// One bar per category, the longest for the largest count.
void disegnaBarre(QPainter& p, const QRect& r,
                  const std::array<int, registro::numeroCategorie>& valori, const QColor& colore) {
    p.save();
    const QFontMetrics fm(p.font());
    int nomi = 0;
    // The names' column is as wide as the widest category name, so every bar starts at the same x.
    for (std::string_view n : registro::nomiCategorie)
        nomi =
            std::max(nomi, fm.horizontalAdvance(QString::fromUtf8(n.data(), qsizetype(n.size()))));
    // At least 1, so a chart of all zeros draws empty bars instead of dividing by zero.
    const int massimo = std::max(1, *std::max_element(valori.begin(), valori.end()));
    // Leaves room for the largest count's digits, since a number is written after each bar.
    const int cifre = fm.horizontalAdvance(QString::number(massimo)) + 6;
    const double passo = double(r.height()) / registro::numeroCategorie;
    // At least 1 px, even when the widget is narrower than the names and the digits together.
    const int larghezza = std::max(1, r.width() - nomi - 8 - cifre);
    for (int i = 0; i < registro::numeroCategorie; ++i) {
        const std::string_view n = registro::nomiCategorie[static_cast<std::size_t>(i)];
        const int v = valori[static_cast<std::size_t>(i)];
        const QRectF riga(r.left(), r.top() + i * passo, r.width(), passo);
        p.setPen(Qt::black);
        p.drawText(QRectF(riga.left(), riga.top(), nomi, passo), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(n.data(), qsizetype(n.size())));
        // The length is proportional to the largest count: with 300 px of room, a count of 5
        // against a largest of 10 draws 150 px.
        const double lungo = double(larghezza) * v / massimo;
        // The bar takes the middle 70% of its row, with 15% clear above and below.
        const QRectF barra(riga.left() + nomi + 6, riga.top() + passo * 0.15, lungo, passo * 0.7);
        p.fillRect(barra, colore);
        p.drawText(QRectF(barra.right() + 4, riga.top(), cifre, passo),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(v));
    }
    p.restore();
}

} // namespace

class GraficoLivelli : public QWidget {
public:
    explicit GraficoLivelli(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("GraficoLivelli"));
        setMinimumHeight(90);
        setAccessibleName(QStringLiteral("Livelli delle serie nel tempo"));
    }
    void imposta(std::vector<int> l) {
        livelli = std::move(l);
        // update schedules a repaint with the new levels.
        update();
    }
    QSize sizeHint() const override { return {320, 140}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The area is filled white first, because disegnaLivelli draws only the grid, the labels
        // and the line.
        p.fillRect(rect(), Qt::white);
        disegnaLivelli(p, rect(), livelli);
    }

private:
    std::vector<int> livelli;
};

class BarreCategorie : public QWidget {
public:
    BarreCategorie(const QString& nome, QColor c, QWidget* parent) : QWidget(parent), colore(c) {
        setObjectName(nome);
        // Gives at least one text line per category, since disegnaBarre splits the height evenly
        // among them.
        setMinimumHeight(fontMetrics().height() * registro::numeroCategorie);
    }
    void imposta(const std::array<int, registro::numeroCategorie>& v) {
        valori = v;
        update();
    }
    QSize sizeHint() const override {
        return {320, (fontMetrics().height() + 4) * registro::numeroCategorie};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        disegnaBarre(p, rect(), valori, colore);
    }

private:
    std::array<int, registro::numeroCategorie> valori{};
    QColor colore;
};

RegistroClasse::RegistroClasse(std::vector<registro::Record> record, QStringList problemi,
                               const QString& cartella, QWidget* parent)
    : QWidget(parent), tutti(std::move(record)) {
    setObjectName(QStringLiteral("RegistroClasse"));
    // The register deletes itself when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aggettivi – registro della classe"));
    // Today's date and the export file's name come from these two members: aggiorna calls oggi and
    // esportaConDialogo calls chiediFileEsporta.
    oggi = [] {
        const QDate d = QDate::currentDate();
        return registro::Giorno{d.year(), d.month(), d.day()};
    };
    chiediFileEsporta = [](QWidget* w) {
        return QFileDialog::getSaveFileName(w, QStringLiteral("Esporta la tabella della classe"),
                                            QDir::home().filePath(QStringLiteral("classe.csv")),
                                            QStringLiteral("CSV (*.csv)"));
    };

    auto* pianta = new QVBoxLayout(this);
    auto* comandi = new QHBoxLayout;
    auto* etichettaPeriodo = new QLabel(QStringLiteral("&Periodo:"), this);
    Periodo = new QComboBox(this);
    Periodo->setObjectName(QStringLiteral("Periodo"));
    Periodo->addItems({QStringLiteral("questa settimana"), QStringLiteral("questo mese"),
                       QStringLiteral("tutto")});
    // The items follow registro::Periodo's order, because the index is cast to it. "tutto" is
    // chosen before the signal is connected, so this choice does not run aggiorna on its own.
    Periodo->setCurrentIndex(2);
    etichettaPeriodo->setBuddy(Periodo);
    auto* dove = new QLabel(QDir::toNativeSeparators(cartella), this);
    dove->setObjectName(QStringLiteral("Cartella"));
    dove->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dove->setMinimumWidth(40);
    auto* Esporta = new QPushButton(QStringLiteral("&Esporta…"), this);
    Esporta->setObjectName(QStringLiteral("Esporta"));
    auto* Stampa = new QPushButton(QStringLiteral("&Stampa"), this);
    Stampa->setObjectName(QStringLiteral("Stampa"));
    // Stampa opens this menu, which prints either the open pupil's sheet or the whole class, each
    // through the print dialog.
    auto* menu = new QMenu(Stampa);
    menu->addAction(QStringLiteral("Scheda dell'alunno…"), this,
                    [this] { stampaConDialogo(false); });
    menu->addAction(QStringLiteral("Classe…"), this, [this] { stampaConDialogo(true); });
    Stampa->setMenu(menu);
    comandi->addWidget(etichettaPeriodo);
    comandi->addWidget(Periodo);
    comandi->addWidget(dove, 1);
    comandi->addWidget(Esporta);
    comandi->addWidget(Stampa);
    pianta->addLayout(comandi);

    Avvisi = new QLabel(this);
    Avvisi->setObjectName(QStringLiteral("Avvisi"));
    Avvisi->setWordWrap(true);
    if (!problemi.isEmpty()) {
        // A single problem is shown whole. Several problems show their count and the first one,
        // and the tooltip lists them all, one per line.
        Avvisi->setText(problemi.size() == 1
                            ? problemi.constFirst()
                            : QStringLiteral("%1 righe o file saltati; il primo: %2")
                                  .arg(problemi.size())
                                  .arg(problemi.constFirst()));
        Avvisi->setToolTip(problemi.join(QLatin1Char('\n')));
    }
    // The notice line takes no room when there are no problems.
    Avvisi->setVisible(!problemi.isEmpty());
    pianta->addWidget(Avvisi);

    // The table and the pupil's sheet scroll rather than widen the window past
    // an 800x600 screen, whatever face the system's font has.
    auto* rotolo = new QScrollArea(this);
    rotolo->setObjectName(QStringLiteral("RotoloRegistro"));
    rotolo->setFrameShape(QFrame::NoFrame);
    // The splitter grows with the scroll area and only scrolls once it cannot shrink any further.
    rotolo->setWidgetResizable(true);
    auto* divisa = new QSplitter(Qt::Horizontal, rotolo);
    auto* sinistra = new QSplitter(Qt::Vertical, divisa);
    // Seven columns, in the order aggiorna fills them.
    Classe = new QTableWidget(0, 7, sinistra);
    Classe->setObjectName(QStringLiteral("TabellaClasse"));
    Classe->setHorizontalHeaderLabels(
        {QStringLiteral("Alunno"), QStringLiteral("Giorni"), QStringLiteral("Serie"),
         QStringLiteral("Ultima pratica"), QStringLiteral("Livello medio"),
         QStringLiteral("Errori % ultime 5"), QStringLiteral("Tempo")});
    Classe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Classe->setSelectionBehavior(QAbstractItemView::SelectRows);
    Classe->setSelectionMode(QAbstractItemView::SingleSelection);
    Classe->verticalHeader()->hide();
    Classe->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    Classe->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Classe->horizontalHeader()->setStretchLastSection(true);
    Classe->setSortingEnabled(true);
    // The table starts sorted by name. After that, each refill sorts again by whatever column the
    // teacher picked.
    Classe->sortByColumn(0, Qt::AscendingOrder);
    auto* riquadroClasse =
        new QGroupBox(QStringLiteral("Errori della classe per categoria"), sinistra);
    auto* l1 = new QVBoxLayout(riquadroClasse);
    ErroriClasse =
        new BarreCategorie(QStringLiteral("ErroriClasse"), QColor(200, 80, 60), riquadroClasse);
    l1->addWidget(ErroriClasse);

    auto* destra = new QGroupBox(QStringLiteral("Alunno"), divisa);
    destra->setObjectName(QStringLiteral("SchedaAlunno"));
    auto* l2 = new QVBoxLayout(destra);
    NomeAlunno = new QLabel(destra);
    NomeAlunno->setObjectName(QStringLiteral("NomeAlunno"));
    QFont grande = NomeAlunno->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    NomeAlunno->setFont(grande);
    l2->addWidget(NomeAlunno);
    l2->addWidget(new QLabel(QStringLiteral("Livello delle serie nel tempo:"), destra));
    Livelli = new GraficoLivelli(destra);
    l2->addWidget(Livelli, 2);
    l2->addWidget(new QLabel(QStringLiteral("Errori per categoria:"), destra));
    ErroriAlunno = new BarreCategorie(QStringLiteral("ErroriAlunno"), QColor(60, 120, 200), destra);
    l2->addWidget(ErroriAlunno, 3);
    l2->addWidget(new QLabel(QStringLiteral("Frasi con più errori:"), destra));
    FrasiSbagliate = new QListWidget(destra);
    FrasiSbagliate->setObjectName(QStringLiteral("FrasiSbagliate"));
    FrasiSbagliate->setMinimumHeight(fontMetrics().height() * 3);
    l2->addWidget(FrasiSbagliate, 1);
    // The table stands over the class bars at 3 to 2, and the left side stands beside the pupil's
    // sheet, also at 3 to 2.
    sinistra->setStretchFactor(0, 3);
    sinistra->setStretchFactor(1, 2);
    divisa->setStretchFactor(0, 3);
    divisa->setStretchFactor(1, 2);
    rotolo->setWidget(divisa);
    pianta->addWidget(rotolo, 1);

    connect(Periodo, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The combo's index is cast straight to the period, then everything is recomputed.
        periodo = static_cast<registro::Periodo>(i);
        aggiorna();
    });
    // Any change of selection, from a click or a key, refills the sheet.
    connect(Classe, &QTableWidget::itemSelectionChanged, this, &RegistroClasse::mostraScheda);
    connect(Esporta, &QPushButton::clicked, this, &RegistroClasse::esportaConDialogo);
    resize(1200, 780);
    // The first fill, run once every widget and connection exists.
    aggiorna();
}

void RegistroClasse::scegliPeriodo(registro::Periodo p) {
    // Goes through the combo, so its signal updates periodo and calls aggiorna.
    Periodo->setCurrentIndex(static_cast<int>(p));
}

void RegistroClasse::aggiorna() {
    // The open pupil is remembered, so the same pupil stays selected after the refill.
    const QString prima = aperta.alunno.empty() ? QString() : qs(aperta.alunno);
    // Records are kept from the period's start, with today taken from oggi. vista is the class
    // built from them, and both are read by the later steps.
    filtrati = registro::filtra(tutti, registro::inizioPeriodo(periodo, oggi()));
    vista = registro::classe(filtrati);
    // Signals stay blocked to the end of aggiorna, so neither the refill nor the reselection below
    // calls mostraScheda; it runs once at the end instead.
    const QSignalBlocker b(Classe);
    // Sorting is off while the rows are filled, otherwise a sorted table would move a row while
    // its cells are still being set. Turning it back on sorts again by the current column.
    Classe->setSortingEnabled(false);
    Classe->setRowCount(static_cast<int>(vista.righe.size()));
    int riga = 0;
    for (const registro::RigaClasse& r : vista.righe) {
        Classe->setItem(riga, 0, new QTableWidgetItem(qs(r.alunno)));
        Classe->setItem(riga, 1, new Cella(QString::number(r.giorni), r.giorni));
        Classe->setItem(riga, 2, new Cella(QString::number(r.serie), r.serie));
        auto* ultima = new QTableWidgetItem(qs(r.ultima));
        Classe->setItem(riga, 3, ultima);
        // The sort value is livelloMedio even when the cell shows a dash because there are no
        // series.
        Classe->setItem(riga, 4,
                        new Cella(r.serie ? qs(registro::numeroItaliano(r.livelloMedio, 1))
                                          : QStringLiteral("–"),
                                  r.livelloMedio));
        // A pupil with no recent errors figure sorts as -1, before every real percentage.
        Classe->setItem(riga, 5, new Cella(errori(r), r.erroriUltime.value_or(-1)));
        Classe->setItem(riga, 6, new Cella(tempo(r.secondi), r.secondi));
        ++riga;
    }
    Classe->setSortingEnabled(true);
    ErroriClasse->imposta(vista.categorie);
    if (!vista.righe.empty())
        scegliAlunno(prima.isEmpty() ? qs(vista.righe.front().alunno) : prima);
    // When no row matched, the top row of the sorted table is picked.
    if (Classe->selectedItems().isEmpty() && Classe->rowCount() > 0) Classe->selectRow(0);
    // Called directly because the selection changes above were made with signals blocked.
    mostraScheda();
}

void RegistroClasse::scegliAlunno(const QString& nome) {
    // Compares with registro::stessoAlunno rather than by equal text. When no row matches, the
    // selection stays as it was.
    for (int r = 0; r < Classe->rowCount(); ++r)
        if (registro::stessoAlunno(Classe->item(r, 0)->text().toStdString(), nome.toStdString())) {
            Classe->selectRow(r);
            return;
        }
}

void RegistroClasse::mostraScheda() {
    const QList<QTableWidgetItem*> scelti = Classe->selectedItems();
    if (scelti.isEmpty()) {
        // With no row selected, aperta is cleared, so the chart, the bars and the list below come
        // out empty.
        aperta = {};
        NomeAlunno->setText(QStringLiteral("Nessuna serie nel periodo"));
    } else {
        // Rows are selected whole, so any selected item gives the row, and column 0 of that row
        // gives the name.
        const QString nome = Classe->item(scelti.constFirst()->row(), 0)->text();
        aperta = registro::scheda(filtrati, nome.toStdString());
        NomeAlunno->setText(nome);
    }
    std::vector<int> livelli;
    // Only the second member of each entry, the level, is plotted, in the order of aperta.livelli.
    for (const auto& l : aperta.livelli) livelli.push_back(l.second);
    Livelli->imposta(livelli);
    ErroriAlunno->imposta(aperta.categorie);
    FrasiSbagliate->clear();
    for (const registro::FraseGiocata& f : aperta.piuSbagliate)
        FrasiSbagliate->addItem(QStringLiteral("%1 errori – %2").arg(f.errori).arg(qs(f.inizio)));
}

QString RegistroClasse::esporta(const QString& file) {
    // Exports vista, the class for the current period, not every record.
    const std::string dati = registro::esportaClasse(vista);
    QSaveFile f(file);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any old file as it was.
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(dati.data(), qint64(dati.size())) != qint64(dati.size()) || !f.commit())
        return QStringLiteral("Non riesco a scrivere «%1»: %2.")
            .arg(QDir::toNativeSeparators(file), f.errorString());
    // An empty string means success. Otherwise the message names the file and the reason.
    return {};
}

void RegistroClasse::esportaConDialogo() {
    const QString file = chiediFileEsporta ? chiediFileEsporta(this) : QString();
    // An empty name, as when the dialog is cancelled, exports nothing.
    if (file.isEmpty()) return;
    const QString errore = esporta(file);
    if (!errore.isEmpty()) QMessageBox::warning(this, windowTitle(), errore);
}

void RegistroClasse::disegnaFoglio(QPainter& p, const QRect& pagina, bool soloClasse) const {
    // Drawn in units of 1/96 inch, as on a screen (see comeSchermo).
    QFont testo = font();
    // Sizes are in pixels of the painter's 1/96-inch units: 13 for text and 21 for titles.
    testo.setPixelSize(13);
    QFont titolo = testo;
    titolo.setPixelSize(21);
    titolo.setBold(true);
    const int riga = QFontMetrics(testo).height();
    int y = pagina.top();
    auto scrivi = [&](const QString& t, const QFont& f) {
        p.setFont(f);
        const QRect r(pagina.left(), y, pagina.width(), QFontMetrics(f).height());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, t);
        // Each line moves y past itself plus half a line of space.
        y = r.bottom() + riga / 2;
    };
    // The heading names the period as the combo shows it.
    const QString periodoTesto = Periodo->currentText();
    if (soloClasse) {
        scrivi(QStringLiteral("Registro della classe – %1").arg(periodoTesto), titolo);
        p.setFont(testo);
        const QStringList intest = {
            QStringLiteral("Alunno"),        QStringLiteral("Giorni"),
            QStringLiteral("Serie"),         QStringLiteral("Ultima pratica"),
            QStringLiteral("Livello medio"), QStringLiteral("Errori %"),
            QStringLiteral("Tempo")};
        // Column edges as fractions of the page width, one more edge than the seven columns. On a
        // page 700 units wide, the second column runs from 168 to 217.
        const double colonne[] = {0, 0.24, 0.31, 0.38, 0.56, 0.70, 0.87, 1.0};
        auto cella = [&](int c, const QString& t, bool grassetto) {
            QFont f = testo;
            f.setBold(grassetto);
            p.setFont(f);
            const int x0 = pagina.left() + int(pagina.width() * colonne[c]);
            const int x1 = pagina.left() + int(pagina.width() * colonne[c + 1]);
            // Each cell is 4 units narrower than its column, so neighbouring texts do not touch.
            p.drawText(QRect(x0, y, x1 - x0 - 4, riga), Qt::AlignLeft | Qt::AlignVCenter, t);
        };
        for (int c = 0; c < 7; ++c) cella(c, intest[c], true);
        // A third of a line separates the headings from the rows.
        y += riga + riga / 3;
        for (const registro::RigaClasse& r : vista.righe) {
            cella(0, qs(r.alunno), false);
            cella(1, QString::number(r.giorni), false);
            cella(2, QString::number(r.serie), false);
            cella(3, qs(r.ultima), false);
            cella(4,
                  r.serie ? qs(registro::numeroItaliano(r.livelloMedio, 1)) : QStringLiteral("–"),
                  false);
            cella(5, errori(r), false);
            cella(6, tempo(r.secondi), false);
            y += riga;
        }
        y += riga;
        scrivi(QStringLiteral("Errori della classe per categoria"), titolo);
        p.setFont(testo);
        // The bars take two thirds of the width and 13 lines of height.
        disegnaBarre(p, QRect(pagina.left(), y, pagina.width() * 2 / 3, riga * 13), vista.categorie,
                     QColor(200, 80, 60));
        return;
    }
    // The pupil's sheet is drawn from aperta, the pupil selected on screen.
    scrivi(QStringLiteral("%1 – %2").arg(qs(aperta.alunno), periodoTesto), titolo);
    const auto r = std::find_if(vista.righe.begin(), vista.righe.end(), [&](const auto& x) {
        return registro::stessoAlunno(x.alunno, aperta.alunno);
    });
    // The summary line appears only when the pupil has a row in vista.
    if (r != vista.righe.end())
        scrivi(QStringLiteral("Giorni: %1   Serie: %2   Livello medio: %3   Errori ultime 5: %4   "
                              "Tempo: %5")
                   .arg(r->giorni)
                   .arg(r->serie)
                   .arg(r->serie ? qs(registro::numeroItaliano(r->livelloMedio, 1))
                                 : QStringLiteral("–"),
                        errori(*r), tempo(r->secondi)),
               testo);
    scrivi(QStringLiteral("Livello delle serie nel tempo"), testo);
    std::vector<int> livelli;
    for (const auto& l : aperta.livelli) livelli.push_back(l.second);
    p.setFont(testo);
    disegnaLivelli(p, QRect(pagina.left(), y, pagina.width(), riga * 10), livelli);
    // Leaves one line of space below the 10-line chart.
    y += riga * 11;
    scrivi(QStringLiteral("Errori per categoria"), testo);
    p.setFont(testo);
    disegnaBarre(p, QRect(pagina.left(), y, pagina.width() * 2 / 3, riga * 13), aperta.categorie,
                 QColor(60, 120, 200));
    // Leaves one line of space below the 13-line bars.
    y += riga * 14;
    scrivi(QStringLiteral("Frasi con più errori"), testo);
    for (const registro::FraseGiocata& f : aperta.piuSbagliate)
        scrivi(QStringLiteral("%1 errori – %2").arg(f.errori).arg(qs(f.inizio)), testo);
}

namespace {
// The page's printable area in units of 1/96 inch, the painter scaled to them:
// the sheet is laid out once, as on a screen, whatever the printer's dots.
QRect comeSchermo(QPainter& p, QPrinter& stampante) {
    // k is printer dots per 1/96 inch. At 1200 dpi it is 12.5, so an area 9000 dots wide becomes
    // 720 units.
    const double k = stampante.resolution() / 96.0;
    const QRect area = stampante.pageLayout().paintRectPixels(stampante.resolution());
    p.scale(k, k);
    return QRect(0, 0, int(area.width() / k), int(area.height() / k));
}
} // namespace

bool RegistroClasse::stampaPdf(const QString& file, bool soloClasse) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(file);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    QPainter p;
    // When the painter cannot begin, the method returns false without drawing.
    if (!p.begin(&stampante)) return false;
    disegnaFoglio(p, comeSchermo(p, stampante), soloClasse);
    // The result of end tells whether the PDF was finished.
    return p.end();
}

void RegistroClasse::stampaConDialogo(bool soloClasse) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialogo(&stampante, this);
    dialogo.setWindowTitle(soloClasse ? QStringLiteral("Stampa la classe")
                                      : QStringLiteral("Stampa la scheda dell'alunno"));
    // A cancelled dialog prints nothing.
    if (dialogo.exec() != QDialog::Accepted) return;
    QPainter p;
    // When the printer cannot start painting, the teacher is told and nothing is drawn.
    if (!p.begin(&stampante)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Non riesco a stampare: controlla la stampante o il "
                                            "file indicato."));
        return;
    }
    disegnaFoglio(p, comeSchermo(p, stampante), soloClasse);
    p.end();
}
