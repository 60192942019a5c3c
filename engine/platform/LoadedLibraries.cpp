#include "engine/platform/LoadedLibraries.h"

#if defined(__SANITIZE_ADDRESS__)
#define MIREL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIREL_LEAK_CHECKED 1
#endif
#endif

#ifdef MIREL_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

namespace mirel {

void LoadedLibraries::KeepUntilExit() {
#ifdef MIREL_LEAK_CHECKED
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The program itself has no name here and is never unloaded. The handle is kept on
            // purpose: with RTLD_NODELETE the library stays mapped whatever closes it later.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace mirel
