/*
 * POSIX implementation of the sistema calls, each a thin wrapper over open, fstat, read, rename
 * and related system calls. Paths are encoded with QFile::encodeName, and every stat result passes
 * through daStat into a Stato. Errors stay in errno as the system set them, except comeIlVecchio,
 * which reports any failed owner change as EPERM. Descriptors from apriInLettura and creaNuovo are
 * closed with chiudi.
 */
#include "app/piattaforma.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sistema {

namespace {

QByteArray percorso(const QString& nome) {
    return QFile::encodeName(nome);
}

Stato daStat(const struct stat& s) {
    Stato r;
    // Character and block devices both map to dispositivo.
    r.tipo = S_ISREG(s.st_mode)                         ? Tipo::file
             : S_ISDIR(s.st_mode)                       ? Tipo::cartella
             : S_ISFIFO(s.st_mode)                      ? Tipo::pipe
             : S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode) ? Tipo::dispositivo
             : S_ISSOCK(s.st_mode)                      ? Tipo::socket
                                                        : Tipo::altro;
    r.byte = s.st_size;
    r.nomi = static_cast<int>(s.st_nlink);
    // Nobody may write it: a teacher's protection, which even root should respect.
    r.soloLettura = (s.st_mode & 0222) == 0;
    r.proprietario = s.st_uid;
    r.gruppo = s.st_gid;
    // Keeps the permission bits with setuid, setgid and sticky, dropping the file type bits.
    r.modo = s.st_mode & 07777;
    return r;
}

} // namespace

int apriInLettura(const QString& nome) {
    // O_NONBLOCK lets opening a FIFO with no writer return at once; O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    return ::open(percorso(nome).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool statoAperto(int fd, Stato& s) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    s = daStat(st);
    return true;
}

bool stato(const QString& nome, Stato& s) {
    struct stat st {};
    if (::stat(percorso(nome).constData(), &st) != 0) return false;
    s = daStat(st);
    return true;
}

std::ptrdiff_t leggi(int fd, char* dati, std::size_t n) {
    std::ptrdiff_t r;
    // Retried only on EINTR; other errors and short reads go back to the caller unchanged.
    do r = ::read(fd, dati, n);
    while (r < 0 && errno == EINTR);
    return r;
}

std::ptrdiff_t scrivi(int fd, const char* dati, std::size_t n) {
    // No retry on EINTR here, and a short write is returned for the caller to handle.
    return ::write(fd, dati, n);
}

bool chiudi(int fd) {
    return ::close(fd) == 0;
}

int creaNuovo(const QString& nome) {
    // O_EXCL fails with EEXIST whenever the name exists, a symbolic link included; 0666 is then
    // reduced by the umask.
    return ::open(percorso(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool comeIlVecchio(int fd, const Stato& v) {
    // The owner change is tried only when owner or group differ from the effective ids; any
    // failure is reported as EPERM.
    if ((v.proprietario != geteuid() || v.gruppo != getegid()) &&
        ::fchown(fd, v.proprietario, v.gruppo) != 0) {
        errno = EPERM;
        return false;
    }
    // The mode is set after the owner because a change of owner can clear the setuid and setgid
    // bits.
    return ::fchmod(fd, v.modo) == 0;
}

bool suDisco(int fd) {
    return ::fsync(fd) == 0;
}

bool sostituisci(const QString& da, const QString& a) {
    return ::rename(percorso(da).constData(), percorso(a).constData()) == 0;
}

void cartellaSuDisco(const QString& cartella) {
    // Syncing the folder makes a rename in it durable; failures are ignored.
    if (const int d = ::open(percorso(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

bool rimuovi(const QString& nome) {
    return ::unlink(percorso(nome).constData()) == 0;
}

bool vociCartella(const QString& cartella, Voci& v) {
    // Read by hand: the toolkit's listing leaves out, without a word, the
    // names that are not valid text.
    DIR* d = ::opendir(percorso(cartella).constData());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (n == "." || n == "..") continue;
        // A name that survives a UTF-8 round trip unchanged is valid text; otherwise it goes to
        // nonUtf8, carrying replacement characters.
        const QString s = QString::fromUtf8(n);
        if (s.toUtf8() == n)
            v.nomi << s;
        else
            v.nonUtf8 << s;
    }
    ::closedir(d);
    return true;
}

} // namespace sistema
