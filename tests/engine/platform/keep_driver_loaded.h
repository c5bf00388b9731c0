// Keeps every library loaded so far in memory until the process ends. The GL
// driver is loaded and unloaded with each window; its few allocations that
// outlive it would then be reported at exit with no library to name, so the
// sanitizer's list of the driver's own leaks could not match them.
#pragma once

#include <dlfcn.h>
#include <link.h>

namespace engine::testing {

inline void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace engine::testing
