/*
 * Builds the result dialog from a design table: a frame, the level reached in the last series, the
 * best time, a new-record label and five standings rows. Each row is a coloured level name and a
 * fixed line of dots. The constructor creates every widget once; mostraEsito then fills them from
 * the session: the level's text and colour, how many dots each row shows, and the best time. The
 * scale is fixed from the share of the screen that the covered exercise window takes. PROSEGUI
 * starts a new series unless the dialog was opened only to look at the standings, and then
 * accepts.
 */
#include "ui/finestra_risultato.h"

#include "core/statistiche.h"
#include "ui/aspetto.h"
#include "ui/etichetta.h"
#include "ui/forme.h"
#include "ui/geometria.h"
#include "ui/posto.h"
#include "ui/pulsante.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace {

constexpr Rgb rosso{255, 0, 0};

constexpr Figura disegno[] = {
    {"Shape1", {45, 225, 7545, 6375}},
    {"Label5", {960, 240, 5565, 360}, 13.5, false},
    {"RISULTATO", {1725, 720, 2925, 615}, 26.25, true, Rgb{0, 0, 255}, Rgb{255, 255, 128}},
    {"LbNuovoRecord", {360, 1665, 3750, 675}, 29.25, true, rosso},
    {"Label2", {4995, 1530, 1755, 285}, 12},
    {"LbTrecord", {4815, 1800, 780, 510}, 21.75, true, rosso, Rgb{255, 255, 0}},
    {"Label1", {5760, 1980, 915, 285}, 12, true, rosso},
    {"Command1", {540, 5490, 6156, 876}, 18},
};
// A short wrapper so that each lookup names only the row.
const Figura& figura(std::string_view nome) {
    return riga(disegno, nome);
}

// The standings, a row a level: its name label and its ten dots.
struct Riga {
    const char* etichetta; // name label
    const char* punti;     // dot array
    Twips geometria;       // of the name label
    // Vertical position of this row's dots, in the same design units as geometria.
    int sopraPunti;
    Livello livello;
};
// Best level first, the same order as the first index of punti.
constexpr Riga righe[5] = {
    {"LbOttimo", "ShOttimo", {2976, 2496, 1308, 348}, 2600, Livello::ottimo},
    {"LbDistinto", "ShDistinto", {2976, 3024, 1308, 348}, 3100, Livello::distinto},
    {"LbBuono", "ShBuono", {2976, 3504, 1308, 348}, 3600, Livello::buono},
    {"LbSufficiente", "ShSufficiente", {2352, 3984, 1932, 348}, 4100, Livello::sufficiente},
    {"LbOccorre", "ShOccorre", {912, 4512, 3372, 348}, 4600, Livello::occorre},
};

// As the exercise window it opens over is scaled from its design: that one
// fills the screen, so this one keeps its share of it at every screen size.
double scalaDi(const QWidget* owner) {
    // Climbs to the top-level widget and takes it as the exercise window. With no owner, or a top
    // widget of empty size, the primary screen's free area is used, and with neither the scale is
    // 1. The scale is the smaller of the two area-to-design ratios, clamped to 0.5–4.0: an area
    // twice the design's width and 1.5 times its height gives 1.5.
    const QWidget* esercizio = owner;
    while (esercizio && esercizio->parentWidget()) esercizio = esercizio->parentWidget();
    QSize area = esercizio ? esercizio->size() : QSize();
    if (area.isEmpty())
        if (const QScreen* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry().size();
    if (area.isEmpty()) return 1;
    return std::clamp(std::min(area.width() / double(pixel(largEsercizio)),
                               area.height() / double(pixel(altEsercizio))),
                      0.5, 4.0);
}

} // namespace

FinestraRisultato::FinestraRisultato(Sessione& run, Servizi seams, QWidget* owner, bool nuovoRecord)
    : QDialog(owner), sessione(run), servizi(seams) {
    setObjectName(QStringLiteral("classificaform"));
    setWindowTitle(QStringLiteral("Aggettivi – risultato"));
    setFixedSize(pixel(7665), pixel(6690));
    coloreSfondo(this, colore(sfondoRisultato));

    // First, so that it stays behind.
    applica(new Cornice(this, QColor(0, 0, 255)), figura("Shape1"), arial);
    etichetta(this, figura("Label5"), arial,
              QStringLiteral("livello raggiunto nell'ultima serie di domande"));
    // "occorre esercitarsi" is wider than the label: it shrinks rather than being cut.
    RISULTATO = etichetta(this, figura("RISULTATO"), arial, QStringLiteral("RISULTATO"));
    RISULTATO->setAlignment(Qt::AlignCenter);
    LbNuovoRecord = etichetta(this, figura("LbNuovoRecord"), arial, QString());
    // Together with adjustSize in mostraEsito, the label fits the record text once it is set.
    LbNuovoRecord->setProperty("autosize", true);
    etichetta(this, figura("Label2"), arial, QStringLiteral("tempo migliore"));
    LbTrecord = etichetta(this, figura("LbTrecord"), arial, QString());
    LbTrecord->setAlignment(Qt::AlignCenter);
    etichetta(this, figura("Label1"), arial, QStringLiteral("secondi"));

    for (std::size_t r = 0; r < 5; ++r) {
        const Riga& riga = righe[r];
        // Each row's name and colour come from its level's data.
        const DatiLivello* lv = datiLivello(riga.livello);
        QLabel* nome = etichetta(this, riga.etichetta, qs(lv->nome), riga.geometria,
                                 carattere(arial, 13.5, true));
        nome->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        coloreSfondo(nome, colore(lv->colore));
        coloreTesto(nome, Qt::black);
        for (int i = 1; i <= puntiClassifica; ++i) {
            auto* c = new Cerchio(this);
            c->setObjectName(nomeElemento(QString::fromLatin1(riga.punti), i));
            // Dot i starts 225 units right of dot i−1, beginning at 4500, and is 195 square: dot 3
            // starts at 4950.
            c->setGeometry(pixel(Twips{4500 + 225 * (i - 1), riga.sopraPunti, 195, 195}));
            c->impostaColore(colore(lv->colore));
            // Stored zero-based, so dot i goes to index i−1.
            punti[r][static_cast<std::size_t>(i - 1)] = c;
        }
    }

    Command1 = pulsante(this, figura("Command1"), arial, QStringLiteral("PROSEGUI"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &FinestraRisultato::prosegui);

    // Registration comes after every widget exists, so the dots are included; the scale comes from
    // the covered window, not from this dialog's fixed size.
    ridim.impostaFinestra(this);
    ridim.registraTutti();
    ridim.fissa(scalaDi(owner));
    mostraEsito(nuovoRecord);
}

void FinestraRisultato::mostraEsito(bool nuovoRecord) {
    const StatoCorsa& m = sessione.stato();
    // With no data for the current level, the result label keeps its built text "RISULTATO" and
    // its colour.
    if (const DatiLivello* l = datiLivello(m.livello)) {
        RISULTATO->setText(qs(l->risultato));
        coloreSfondo(RISULTATO, colore(l->colore));
    }
    for (std::size_t r = 0; r < 5; ++r) {
        // A row shows its first n dots: n above puntiClassifica shows them all, and zero or less
        // shows none.
        const int n = sessione.serie(righe[r].livello);
        for (int i = 1; i <= puntiClassifica; ++i)
            punti[r][static_cast<std::size_t>(i - 1)]->setVisible(i <= n);
    }
    LbNuovoRecord->clear();
    // Empty unless this showing brought a new best time.
    if (nuovoRecord) {
        LbNuovoRecord->setText(QStringLiteral("Nuovo Record!"));
        LbNuovoRecord->adjustSize();
    }
    // The best time is shown whether or not it changed.
    LbTrecord->setText(QString::number(m.record));
}

void FinestraRisultato::prosegui() {
    // Opened only to look at the standings: the series under way goes on,
    // its answers, its errors and its clock.
    if (sessione.stato().livello != Livello::soloClassifica)
        sessione.nuovaSerie(servizi.orologio.secondi());
    // Accepted in both cases, which closes the dialog.
    accept();
}
