/*
 * Gives each fuzz process its own folder on disk and writes inputs into it for readers that only
 * take a path. The first Scratch() call picks the base, creates the folder and registers its
 * removal; WriteScratch builds on it.
 */
#include "fuzz/FuzzScratch.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace mirel::fuzz {

std::filesystem::path Scratch() {
    // Never destroyed: the clean-up at exit still needs it.
    static const std::filesystem::path* dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        // The process id in the name keeps fuzz processes running side by side from overwriting
        // each other's input.
        auto* p = new std::filesystem::path(base / ("mirel-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*p);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return p;
    }();
    return *dir;
}

std::filesystem::path WriteScratch(const std::filesystem::path& relative, const uint8_t* data, size_t size) {
    auto p = Scratch() / relative;
    std::filesystem::create_directories(p.parent_path());
    // Truncating matters because targets reuse one file name: a shorter input must not keep the
    // tail of a longer one.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return p;
}

void QuietEngine() {
    Log::SetConsoleEnabled(false);
    Resources::SetRoot(MIREL_ASSET_DIR);
}

}  // namespace mirel::fuzz
