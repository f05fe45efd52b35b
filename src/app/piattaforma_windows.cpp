/*
 * Windows implementation of the sistema calls, built on CreateFileW and the C runtime's
 * descriptors. Opened handles are wrapped into C runtime descriptors with _open_osfhandle, so
 * callers use the same int-based calls as on POSIX. System errors go through fallito, which maps
 * GetLastError into errno with comeErrno. Reserved device names are refused or reported as devices
 * before anything is opened. Copying ownership and syncing a folder do nothing here.
 */
#include "app/piattaforma.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <windows.h>

namespace sistema {

namespace {

std::wstring percorso(const QString& nome) {
    return QDir::toNativeSeparators(nome).toStdWString();
}

// The C library's errno for the last system error, as the POSIX side gives it.
int comeErrno(DWORD e) {
    // Any code not listed becomes EIO.
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

// Returns false so callers can write `return fallito();` and still set errno.
bool fallito() {
    errno = comeErrno(GetLastError());
    return false;
}

bool daHandle(HANDLE h, Stato& s) {
    s = Stato{};
    // Only disk handles are queried further; devices, pipes and unknown types keep the default
    // size 0 and one name.
    switch (GetFileType(h)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_CHAR:
        s.tipo = Tipo::dispositivo;
        return true;
    case FILE_TYPE_PIPE:
        s.tipo = Tipo::pipe;
        return true;
    default:
        s.tipo = Tipo::altro;
        return true;
    }
    BY_HANDLE_FILE_INFORMATION i{};
    if (!GetFileInformationByHandle(h, &i)) return fallito();
    s.tipo = (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Tipo::cartella : Tipo::file;
    // The two 32-bit halves are joined: high 1 and low 0 give 4294967296 bytes.
    s.byte = (static_cast<std::int64_t>(i.nFileSizeHigh) << 32) | i.nFileSizeLow;
    s.nomi = static_cast<int>(i.nNumberOfLinks);
    s.soloLettura = (i.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return true;
}

} // namespace

int apriInLettura(const QString& nome) {
    // CON, NUL, COM1… would open the device itself.
    if (nomeDispositivo(nome)) {
        errno = EACCES;
        return -1;
    }
    // The sharing flags let a file that another program holds open for writing or deleting still
    // be read.
    const HANDLE h = CreateFileW(percorso(nome).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fallito();
        return -1;
    }
    // On success the descriptor owns the handle and chiudi closes both; on failure the handle is
    // closed here and EMFILE set.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        errno = EMFILE;
    }
    return fd;
}

bool statoAperto(int fd, Stato& s) {
    // The handle comes back from the descriptor without a new open.
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    return daHandle(h, s);
}

bool stato(const QString& nome, Stato& s) {
    // Device names are reported as devices without opening anything.
    if (nomeDispositivo(nome)) {
        s = Stato{};
        s.tipo = Tipo::dispositivo;
        return true;
    }
    // No access asked: only the status; folders open too, links are followed.
    const HANDLE h = CreateFileW(percorso(nome).c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return fallito();
    const bool ok = daHandle(h, s);
    CloseHandle(h);
    return ok;
}

std::ptrdiff_t leggi(int fd, char* dati, std::size_t n) {
    // The count is capped at 1 << 30 because _read takes an unsigned count; a larger request
    // returns a short read.
    return _read(fd, dati, static_cast<unsigned>(std::min<std::size_t>(n, 1 << 30)));
}

std::ptrdiff_t scrivi(int fd, const char* dati, std::size_t n) {
    return _write(fd, dati, static_cast<unsigned>(std::min<std::size_t>(n, 1 << 30)));
}

bool chiudi(int fd) {
    return _close(fd) == 0;
}

int creaNuovo(const QString& nome) {
    // _O_NOINHERIT keeps child processes from inheriting the descriptor; _S_IREAD | _S_IWRITE
    // leaves the file writable.
    return _wopen(percorso(nome).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

bool comeIlVecchio(int, const Stato&) {
    // The new file takes the folder's permissions, as any file saved there;
    // a protected file was refused before.
    return true;
}

bool suDisco(int fd) {
    return _commit(fd) == 0;
}

bool sostituisci(const QString& da, const QString& a) {
    // MOVEFILE_REPLACE_EXISTING lets the move overwrite `a`; MOVEFILE_WRITE_THROUGH returns only
    // once the move is flushed.
    if (MoveFileExW(percorso(da).c_str(), percorso(a).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    return fallito();
}

void cartellaSuDisco(const QString&) {
    // MOVEFILE_WRITE_THROUGH has done it.
}

bool rimuovi(const QString& nome) {
    return DeleteFileW(percorso(nome).c_str()) ? true : fallito();
}

bool vociCartella(const QString& cartella, Voci& v) {
    WIN32_FIND_DATAW d;
    const HANDLE h =
        FindFirstFileW(percorso(QDir(cartella).filePath(QStringLiteral("*"))).c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) {
        // An empty drive says "no file", not "no folder".
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return true;
        return fallito();
    }
    do {
        const QString n = QString::fromWCharArray(d.cFileName);
        // nonUtf8 is never filled here, since the system returns names as UTF-16.
        if (n != QLatin1String(".") && n != QLatin1String("..")) v.nomi << n;
    } while (FindNextFileW(h, &d));
    FindClose(h);
    return true;
}

} // namespace sistema
