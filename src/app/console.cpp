#include "app/console.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h>

namespace {
// A handle that already leads somewhere (a file, a pipe, Wine's terminal) is kept.
bool senzaUscita(DWORD quale) {
    const HANDLE h = GetStdHandle(quale);
    return h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) == FILE_TYPE_UNKNOWN;
}
} // namespace

void usaConsoleDiPartenza() {
    if ((senzaUscita(STD_OUTPUT_HANDLE) || senzaUscita(STD_ERROR_HANDLE)) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (senzaUscita(STD_OUTPUT_HANDLE)) (void)std::freopen("CONOUT$", "w", stdout);
        if (senzaUscita(STD_ERROR_HANDLE)) (void)std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
}
#else
void usaConsoleDiPartenza() {}
#endif
