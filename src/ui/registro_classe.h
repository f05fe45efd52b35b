#pragma once

#include "core/registro_classe.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPainter;
class QTableWidget;
class GraficoLivelli;
class BarreCategorie;

// The teacher's window on the class register: one row per pupil, the chosen
// pupil's sheet (levels over time, errors by category, the sentences she got
// most wrong) and the class's weakest categories. Export as CSV, print or PDF.
// Not to be confused with the error log of the drill (RegistroErrori).
class RegistroClasse : public QWidget {
    Q_OBJECT
public:
    RegistroClasse(std::vector<registro::Record> record, QStringList problemi,
                   const QString& cartella, QWidget* parent = nullptr);

    // Today, for the period filter; tests set a day of their own.
    std::function<registro::Giorno()> oggi;
    // Where "Esporta" writes: a save dialog, which tests replace.
    std::function<QString(QWidget*)> chiediFileEsporta;

    void scegliPeriodo(registro::Periodo p);
    void scegliAlunno(const QString& nome);
    const registro::Classe& classe() const { return vista; }
    const registro::SchedaAlunno& schedaAperta() const { return aperta; }

    // "Esporta": the class table as CSV; empty when written, else why not.
    QString esporta(const QString& file);
    // A pupil's sheet or the class, as a PDF file; false when it cannot be written.
    bool stampaPdf(const QString& file, bool soloClasse);

private:
    void aggiorna();
    void mostraScheda();
    void esportaConDialogo();
    void stampaConDialogo(bool soloClasse);
    void disegnaFoglio(QPainter& p, const QRect& pagina, bool soloClasse) const;

    std::vector<registro::Record> tutti;
    std::vector<registro::Record> filtrati;
    registro::Classe vista;
    registro::SchedaAlunno aperta;
    registro::Periodo periodo = registro::Periodo::tutto;

    QComboBox* Periodo = nullptr;
    QTableWidget* Classe = nullptr;
    QLabel* NomeAlunno = nullptr;
    GraficoLivelli* Livelli = nullptr;
    BarreCategorie* ErroriAlunno = nullptr;
    QListWidget* FrasiSbagliate = nullptr;
    BarreCategorie* ErroriClasse = nullptr;
    QLabel* Avvisi = nullptr;
};
