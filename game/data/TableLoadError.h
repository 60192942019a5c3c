#pragma once
#include <string>

namespace mirel {

// Why a table stopped loading: the file, the line (1-based; 0 when the whole file is at fault)
// and the reason.
struct TableLoadError {
    std::string file;
    int line = 0;
    std::string reason;

    std::string message() const { return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason; }
};

}  // namespace mirel
