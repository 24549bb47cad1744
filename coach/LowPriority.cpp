#include "coach/LowPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace varnok::coach {

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux the nice value belongs to each thread (its id names it), and new threads inherit it.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

} // namespace varnok::coach
