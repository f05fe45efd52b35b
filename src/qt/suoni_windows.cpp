// The sound player on Windows: PlaySound from winmm, which every Windows has,
// so that no multimedia library travels with the program.
#include "qt/moduli.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cstdio>
#include <optional>

#include <windows.h>

#include <mmsystem.h>

namespace {

class LettoreWindows final : public Lettore {
public:
    explicit LettoreWindows(QStringList dove)
        : cartelle(std::move(dove)), elenca(qEnvironmentVariableIsSet("AGGETTIVI_DIAGNOSI_SUONI")) {
    }
    // The sound playing reads from memory this player owns: stop it first.
    ~LettoreWindows() override { PlaySoundW(nullptr, nullptr, 0); }

    void riproduci(Suono s) override {
        const QByteArray& dati = effetto(s);
        if (dati.isEmpty()) return;
        // Asynchronous; a new sound stops the one playing, as PlaySound does.
        PlaySoundW(reinterpret_cast<LPCWSTR>(dati.constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }
    bool disponibile(Suono s) const override {
        const auto& e = effetti[static_cast<std::size_t>(s)];
        return e && !e->isEmpty();
    }

private:
    const QByteArray& effetto(Suono s) {
        auto& e = effetti[static_cast<std::size_t>(s)];
        if (e) return *e;
        e.emplace(); // a missing file is looked for once
        const QString n =
            QString::fromLatin1(nome(s).data(), static_cast<qsizetype>(nome(s).size()));
        QString trovato;
        for (const QString& c : cartelle) {
            QFile f(QDir(c).filePath(n + QStringLiteral(".wav")));
            if (QFileInfo(f).isFile() && f.size() < (1 << 20) && f.open(QIODevice::ReadOnly)) {
                *e = f.readAll();
                trovato = QFileInfo(f).absoluteFilePath();
                break;
            }
        }
        if (elenca)
            std::printf("suono %s %s\n", qPrintable(n),
                        trovato.isEmpty() ? "mancante"
                                          : qPrintable(QDir::toNativeSeparators(trovato)));
        return *e;
    }

    QStringList cartelle;
    std::array<std::optional<QByteArray>, tuttiISuoni.size()> effetti;
    const bool elenca;
};

} // namespace

Lettore* aggettivi_crea_lettore(const QStringList* cartelle) {
    return new LettoreWindows(*cartelle);
}
