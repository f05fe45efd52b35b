#pragma once

// On Windows a windowed program has no console of its own: the answers of
// --verifica, --help and the like go to the console it was started from, in
// UTF-8. Elsewhere this does nothing.
void usaConsoleDiPartenza();
