#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QFileDialog;
class QWidget;

// The places a teacher keeps sentence files, for the file dialogs' sidebar:
// her home folder, the class folders the drill reads, and the USB sticks and
// disks plugged in.

// Mount points of removable drives: those under /media and /run/media.
QStringList unitaRimovibili();
// The sidebar: home, then `cartelle`, then `unita`, each once; a folder that
// does not exist is left out.
QList<QUrl> luoghiDialogo(const QStringList& cartelle, const QStringList& unita);
// Qt's own dialog (the desktop's may ignore the sidebar) with those places.
void preparaDialogo(QFileDialog& d, const QStringList& cartelle);
// «Altre frasi…»: the files chosen, none when the teacher gave up.
QStringList scegliFileFrasi(QWidget* finestra, const QStringList& cartelle);
