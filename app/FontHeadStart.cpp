#include "app/FontHeadStart.h"

#ifdef VARNOK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace varnok {

#ifdef VARNOK_FONTCONFIG
FontHeadStart::FontHeadStart() : thread_([] { FcInit(); }) {}
#else
// Built without fontconfig's headers: no thread, and Qt reads the configuration itself as before.
FontHeadStart::FontHeadStart() = default;
#endif

void FontHeadStart::Await() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace varnok
