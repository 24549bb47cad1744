#include "app/FontHeadStart.h"

#include <fontconfig/fontconfig.h>

namespace varnok {

FontHeadStart::FontHeadStart() : thread_([] { FcInit(); }) {}

} // namespace varnok
