/*
 * Logs the request and, outside headless runs, passes the picture to DesktopOpener once it proves
 * to be an existing regular file.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopOpener.h"

#include <filesystem>
#include <system_error>

namespace mirel {

void ShareSheet::ShareImage(std::string_view path, std::string_view title, std::string_view text) {
    if (Application::isHeadless()) {
        Log::Infof("ShareSheet: share {} (title \"{}\", text \"{}\"; headless run: nothing launched)", path, title, text);
        return;
    }
    Log::Infof("ShareSheet: share {} (title \"{}\", text \"{}\")", path, title, text);
    std::error_code ec;
    // An absolute path begins with '/', so a relative name like "-a.png" is not refused by
    // DesktopOpener as an option.
    std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(path), ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        Log::Errorf("ShareSheet: cannot share {}: there is no such picture", path);
        return;
    }
    DesktopOpener::Open(file.string());
}

}  // namespace mirel
