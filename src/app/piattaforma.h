#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// The little the file code needs from the system where the toolkit's own
// classes promise less: an open that never waits (a pipe or a device put in
// a file's place), the status of the file actually opened, a file made only
// if it is not there, the owner and mode of a replaced file kept, a rename
// that replaces. One implementation for POSIX systems, one for Windows.
//
// Descriptors are the C library's; a failure returns -1 (or false) and
// leaves the reason in errno (ENOENT, EACCES, ENOSPC…) on every system.
namespace sistema {

enum class Tipo { file, cartella, pipe, dispositivo, socket, altro };

struct Stato {
    Tipo tipo = Tipo::altro;
    std::int64_t byte = 0;
    int nomi = 1;             // hard links
    bool soloLettura = false; // protected against writing (mode 444, «Sola lettura»)
    // What a replacement copies (POSIX only).
    std::uint32_t proprietario = 0, gruppo = 0, modo = 0;
};

// Reading, never waiting and never taking a terminal.
int apriInLettura(const QString& nome);
bool statoAperto(int fd, Stato& s);
// The status of what `nome` names, links followed.
bool stato(const QString& nome, Stato& s);
std::ptrdiff_t leggi(int fd, char* dati, std::size_t n);
std::ptrdiff_t scrivi(int fd, const char* dati, std::size_t n);
bool chiudi(int fd);

// A new file, only if nothing has that name; readable by whom the folder allows.
int creaNuovo(const QString& nome);
// The replacement gets the old file's owner (when allowed) and mode.
// False with errno EPERM when the owner cannot be given.
bool comeIlVecchio(int fd, const Stato& vecchio);
// The written bytes on the disk.
bool suDisco(int fd);
// `da` takes the place of `a` at once, or nothing happens.
bool sostituisci(const QString& da, const QString& a);
// The folder's entries (a rename) on the disk, where the system needs asking.
void cartellaSuDisco(const QString& cartella);
bool rimuovi(const QString& nome);

// A folder's entries, hidden ones too; those whose names are not valid text
// are apart, as the bytes were.
struct Voci {
    QStringList nomi;
    QStringList nonUtf8;
};
bool vociCartella(const QString& cartella, Voci& v);

// Windows' reserved device names (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any
// extension, any case) as the last part of `nome`, or a device path (\\.\).
// Judged the same on every system; only Windows opens a device by them.
bool nomeDispositivo(const QString& nome);

} // namespace sistema
