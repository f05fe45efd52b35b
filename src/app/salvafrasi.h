#pragma once

#include "app/scrittura_sicura.h"
#include "ui/finestre.h"

#include <QString>
#include <cstddef>
#include <functional>

// Adding sentences to sentence files on disk, for the writing window.
//
// One save is one riscriviFile (app/scrittura_sicura.h) with the new
// sentence at the file's end: complete or nothing, under the file's lock.
// Any failure leaves the file as it was. A file protected against writing is
// refused before anything is made beside it.
class ArchivioFile : public Archivio {
public:
    // The system's write as the save calls it; tests hand in one that fails.
    using Scrivi = ScriviFd;

    explicit ArchivioFile(Scrivi scrivi = {});
    Esito aggiungi(const QString& file, const Frase& f) override;

    // How long a save waits for another one on the same file before it says
    // the file is busy.
    int attesaMs = 3000;
    // A temporary file of this program older than this (seconds), beside the
    // file, is what a save killed halfway left: the next save removes it.
    static constexpr int etaAvanzi = ::etaAvanzi;

private:
    Scrivi scrivi;
};
