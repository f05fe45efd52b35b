#include "ui/luoghi.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStorageInfo>

QStringList unitaRimovibili() {
    QStringList unita;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString radice = v.rootPath();
        if (radice.startsWith(QLatin1String("/media/")) ||
            radice.startsWith(QLatin1String("/run/media/")))
            unita << radice;
    }
    unita.sort();
    return unita;
}

QList<QUrl> luoghiDialogo(const QStringList& cartelle, const QStringList& unita) {
    QList<QUrl> luoghi;
    QStringList visti;
    for (const QString& c : QStringList{QDir::homePath()} + cartelle + unita) {
        const QString pulita = QDir::cleanPath(c);
        if (visti.contains(pulita) || !QFileInfo(pulita).isDir()) continue;
        visti << pulita;
        luoghi << QUrl::fromLocalFile(pulita);
    }
    return luoghi;
}

void preparaDialogo(QFileDialog& d, const QStringList& cartelle) {
#ifdef Q_OS_WIN
    // The native dialog, which knows the drives; it opens where it was told.
    Q_UNUSED(d);
    Q_UNUSED(cartelle);
#else
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setSidebarUrls(luoghiDialogo(cartelle, unitaRimovibili()));
#endif
}

QStringList scegliFileFrasi(QWidget* finestra, const QStringList& cartelle) {
    QFileDialog d(finestra, QStringLiteral("Scegli i file di frasi"), QDir::homePath(),
                  QStringLiteral("File di frasi (*.txt);;Tutti i file (*)"));
    d.setObjectName(QStringLiteral("sceltaFrasi"));
    d.setFileMode(QFileDialog::ExistingFiles);
    preparaDialogo(d, cartelle);
#ifdef Q_OS_WIN
    // No sidebar of ours there: the dialog opens in the class folder, which
    // comes last among the folders read, else in another folder of sentences.
    for (auto c = cartelle.crbegin(); c != cartelle.crend(); ++c)
        if (QFileInfo(*c).isDir()) {
            d.setDirectory(*c);
            break;
        }
#endif
    return d.exec() == QDialog::Accepted ? d.selectedFiles() : QStringList();
}
