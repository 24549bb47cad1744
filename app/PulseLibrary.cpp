#include "app/PulseLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace varnok {

std::optional<PulseLibrary> LoadPulseLibrary(const std::string& file, std::string& error) {
    dlerror(); // a fault left from an earlier call is not ours
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* said = dlerror();
        error = said != nullptr ? said : file + ": not loaded";
        return std::nullopt;
    }
    PulseLibrary library;
    bool complete = true;
    // Found by name; the header's type is the one the function was built with.
    const auto find = [&](auto& pointer, const char* name) {
        if (!complete)
            return;
        void* address = dlsym(handle, name);
        if (address == nullptr) {
            const char* said = dlerror();
            error = said != nullptr ? said : file + ": no " + name;
            complete = false;
            return;
        }
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(address);
    };
#define VARNOK_PULSE_FIND(name) find(library.name, "pa_" #name);
    VARNOK_PULSE_CALLS(VARNOK_PULSE_FIND)
#undef VARNOK_PULSE_FIND
    if (!complete) {
        dlclose(handle); // none of its code has run: it can go again
        return std::nullopt;
    }
    return library;
}

} // namespace varnok
