/*
 * Takes a snapshot from Linux's /proc; a figure whose source cannot be opened stays 0.
 */
#include "engine/platform/ProcessStats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace mirel {

ProcessStats ProcessStats::Now() {
    ProcessStats stats;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The number parser skips the blanks after the label and stops at the unit: "VmRSS:
            // 2048 kB" gives 2048 * 1024 = 2097152 bytes.
            stats.residentBytes = std::stoull(line.substr(6)) * 1024;  // the kernel writes kB
            break;
        }
    }
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        ++stats.openFiles;
    if (stats.openFiles > 0) --stats.openFiles;  // the listing's own descriptor
    return stats;
}

}  // namespace mirel
