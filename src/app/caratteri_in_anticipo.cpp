#include "app/caratteri_in_anticipo.h"

#ifdef AGGETTIVI_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <system_error>

CaratteriInAnticipo::CaratteriInAnticipo() {
#ifdef AGGETTIVI_FONTCONFIG
    try {
        lettura = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration itself.
    }
#endif
}
