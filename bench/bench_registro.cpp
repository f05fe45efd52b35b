// The teacher's window on a class of 30 pupils with 300 series each: from the
// start of the folder's reading to the end of the window's first paint.
// Prints the milliseconds.
#include "app/apri_registro.h"
#include "core/registro_classe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
// Writes 30 pupil files of 300 records each into `cartella`, each file being the header followed
// by one line per record; a file that cannot be opened aborts the whole run.
void scriviClasse(const QString& cartella) {
    for (int a = 0; a < 30; ++a) {
        const std::string nome = "Alunno " + std::to_string(a + 1) + " Ricciardò";
        std::string t = registro::intestazione();
        for (int s = 0; s < 300; ++s) {
            registro::Record r;
            char data[20];
            // Spreads the series over the year: for s = 30 the month is 1 + 1 % 12 = 2, the day 1
            // + 2 = 3, the hour 8 + 0 and the minute 30, giving 2026-02-03 08:30.
            std::snprintf(data, sizeof data, "2026-%02d-%02d %02d:%02d", 1 + s / 28 % 12,
                          1 + s % 28, 8 + s % 6, s % 60);
            r.data = data;
            r.alunno = nome;
            r.computer = "aula-informatica-" + std::to_string(a % 12);
            r.modo = s % 2 ? "solo aggettivi" : "analisi completa";
            r.frasi = "frasi incluse, 2B-gennaio.txt";
            r.risposte = 20;
            r.errori = (a + s) % 9;
            // Every 17th series (s % 17 == 16) gets level 0; the others cycle through 1 to 5.
            r.livello = s % 17 == 16 ? 0 : 1 + (a + s) % 5;
            r.secondi = 180 + s % 120;
            r.categorie[static_cast<std::size_t>(s % 11)] = r.errori;
            for (int f = 0; f < 4; ++f)
                r.giocate.push_back(
                    {"La frase numero " + std::to_string((s + f) % 60) + " è più bella…", f});
            t += registro::riga(r);
        }
        QFile f(QDir(cartella).filePath(QString::fromStdString(registro::nomeFile(nome))));
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(t.data(), qint64(t.size()));
    }
}

class FinePrimoDisegno : public QObject {
public:
    QElapsedTimer tempo;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            o->removeEventFilter(this);
            // Queued with a zero delay, so the time is read after this paint has been handled, not
            // before it.
            QTimer::singleShot(0, this, [this] {
                std::printf("%.1f\n", double(tempo.nsecsElapsed()) / 1e6);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QTemporaryDir d;
    scriviClasse(d.path());
    FinePrimoDisegno fine;
    // Started after the files are written, so only the reading and the window count.
    fine.tempo.start();
    QWidget* w = apriRegistroClasse(d.path());
    w->installEventFilter(&fine);
    return QApplication::exec();
}
