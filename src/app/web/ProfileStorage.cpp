/*
 * Passes each request on to the page's Module.wlStorage object, which holds the loading and
 * writing state.
 */
#include "app/web/ProfileStorage.h"

#include <emscripten.h>

#include <system_error>

namespace wl {

// The browser's side is web/profile-storage.js.
ProfileStorage::ProfileStorage(std::filesystem::path dir) : dir_(std::move(dir)) {
    // The error code keeps a failed creation from throwing; the directory is made first because it
    // is to serve as the mount point.
    std::error_code error;
    std::filesystem::create_directories(dir_, error);
    EM_ASM({ Module.wlStorage.mount(UTF8ToString($0)); }, dir_.c_str());
}

bool ProfileStorage::loaded() const {
    return EM_ASM_INT({ return Module.wlStorage.loaded ? 1 : 0; }) != 0;
}

bool ProfileStorage::writing() const {
    return EM_ASM_INT({ return Module.wlStorage.busy || Module.wlStorage.again ? 1 : 0; }) != 0;
}

void ProfileStorage::writeBackChanges() {
    EM_ASM({ Module.wlStorage.writeBackChanges(); });
}

}  // namespace wl
