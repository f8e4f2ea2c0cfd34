#include "engine/platform/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

// What system libraries keep for good, which is not ours to free: Fontconfig loses a few bytes while it parses some
// systems' configuration files, D-Bus, which the window system uses, keeps its connection until the very end, and
// the C library's locale loader drops the search path that it builds from LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:__argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace engine {

// The driver keeps what it allocates in its own globals; once its library was unloaded at exit, all of that would
// count as lost.
void LeakCheck::KeepDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace engine

#else

void engine::LeakCheck::KeepDriversLoaded() {}

#endif
