#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the program keeps things, and what a teacher set.
//
// Settings are INI files. The teacher's (aggettivi.conf on Linux, aggettivi.ini
// on Windows) the program only reads: the user's first, then the school's
// (~/.config and /etc/xdg on Linux; %APPDATA% and %PROGRAMDATA% on Windows).
// What the program remembers by itself goes to a file of its own,
// preferenze.ini in the user's folder, which weighs more than both.
//
// A copy is portable when aggettivi.ini stands beside the program: then its
// settings, its sentence folder (frasi) and its new sentences live there, and
// nothing is read from or written into the user's profile.

bool copiaPortatile();
// Where the program is: for a portable copy, where everything is.
QString cartellaProgramma();
// Tests stand a folder of their own in for the program's.
void usaCartellaProgramma(const QString& cartella);

// The user's settings folder: preferenze.ini is written there.
QString cartellaImpostazioni();
// The user's data folder: the sentence folder, the writing window's file.
QString cartellaDati();
// The teacher's settings files, heaviest first.
QStringList fileImpostazioni();

// One INI file as a teacher writes it: [gruppo], chiave = valore, comment
// lines starting with # or ;. Backslashes are kept as written (a Windows
// path); groups and keys match in any case.
struct VoceIni {
    QString chiave; // "gruppo/chiave", lower case
    QString valore;
    int riga = 0;
};
struct FileIni {
    QString nome;
    QList<VoceIni> voci;
    bool presente = false;
    // Italian, naming the file: why it is not used at all. Empty when read or absent.
    QString problema;
    const VoceIni* trova(const QString& chiave) const;
};
// Never waits (a pipe, a device in the file's place); at most 1 MiB.
FileIni leggiIni(const QString& nome);
// A comma-separated value: "a, b" or "\"a,b\", c".
QStringList elencoIni(const QString& valore);
// The settings files that are there but could not be used, for the teacher's notice.
QStringList problemiImpostazioni();

// What the program remembers for the user, with the school's defaults under it.
struct Preferenze {
    bool voce = false;      // "Leggi ad alta voce"
    bool leggibile = false; // "Alta leggibilità"
};

// preferenze.ini, then the teacher's files, then off.
Preferenze leggiPreferenze();
// Into preferenze.ini only: the teacher's files are never written.
bool salvaPreferenze(const Preferenze& p);

// The keys, as a teacher writes them in the settings file.
namespace chiave {
inline const QString voce = QStringLiteral("accessibilita/voce");
inline const QString leggibile = QStringLiteral("accessibilita/leggibile");
inline const QString cartelle = QStringLiteral("frasi/cartelle");
} // namespace chiave
