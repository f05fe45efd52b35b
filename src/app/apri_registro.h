#pragma once

#include <QString>

class QWidget;

// Reads the register folder and shows the teacher's window on it.
QWidget* apriRegistroClasse(const QString& cartella);
