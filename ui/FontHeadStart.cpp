/*
 * Runs fontconfig's FcInit on a thread from construction; destruction joins it.
 */
#include "ui/FontHeadStart.h"

#include <fontconfig/fontconfig.h>

namespace varnok {

FontHeadStart::FontHeadStart() : thread_([] { FcInit(); }) {}

FontHeadStart::~FontHeadStart() {
    thread_.join();
}

} // namespace varnok
