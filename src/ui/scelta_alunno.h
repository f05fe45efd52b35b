#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;

// The pupil's name on the start window, when the school keeps a class
// register: a list from the class's alunni.txt to pick from, or a name to
// type. Nothing is remembered: a shared computer never offers the last pupil.
class SceltaAlunno : public QWidget {
    Q_OBJECT
public:
    // Placed on `finestra` between the title and the question, and scaled with it.
    explicit SceltaAlunno(QWidget* finestra);

    void impostaElenco(const QStringList& nomi);
    // The name chosen (a typed name equal to a listed one is that pupil);
    // empty while there is none.
    QString nome() const;
    // Asks for the name, when the pupil tries to begin without one.
    void chiedi();

signals:
    // The name turned from missing to given, or back.
    void sceltoCambiato(bool scelto);
    // The pupil is busy with the name: its list is open, or she is typing.
    void occupata(bool si);
    void toccata();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void colloca();
    void cambiato();

    QLabel* etichetta = nullptr;
    QComboBox* Nome = nullptr;
    QStringList elenco;
    bool scelto = false;
    bool elencoAperto = false;
};
