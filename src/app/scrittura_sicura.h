#pragma once

#include "app/caricafrasi.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Replacing a file with a new version of it, complete or not at all: the
// sentence files and the class register both write this way, through the
// system layer of app/piattaforma.h.
//
// Take a lock beside the file (a second writer waits for it, then reads what
// the first wrote), read the file, write the new bytes into a temporary file
// in the same folder (".<name>.nuovo-XXXXXX"), check every write and the
// flush, give it the old file's owner and mode, read it back, rename it over
// the file. Only a regular file (or a link to one, which stays) is replaced;
// a file protected against writing is refused before anything is made beside
// it. Temporary files of this program that a write killed halfway left
// behind are removed once stale. Any failure leaves the file as it was.

// The system's write as the routine calls it; tests hand in one that fails.
using ScriviFd = std::function<std::ptrdiff_t(int fd, const char* dati, std::size_t n)>;

// A temporary file of this program older than this (seconds), beside the
// file, is what a write killed halfway left: the next write removes it.
inline constexpr int etaAvanzi = 600;

struct Riscrittura {
    bool riuscita = false;
    QString causa;            // why not: Italian, without the file's name
    bool rifiutata = false;   // `componi` said no; `causa` is what it said
    bool occupato = false;    // another writer held the lock all the while
    bool soloLettura = false; // the file is protected against writing
    QString vero;             // the file written (a link's target)
    Contenuto vecchio;        // the file as read under the lock
};

// From the file as it is under the lock, the new bytes; or nullopt with the
// reason in `rifiuto`.
using Componi = std::function<std::optional<std::string>(
    const QString& vero, const Contenuto& vecchio, QString& rifiuto)>;

Riscrittura riscriviFile(const QString& file, const Componi& componi, const ScriviFd& scrivi = {},
                         int attesaMs = 3000, qint64 limite = maxByteFile);
