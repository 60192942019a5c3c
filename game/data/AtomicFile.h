#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace mirel {

// Replaces a file as a whole: the bytes go to a temporary file beside it, are flushed to disk and
// renamed over the old one, so a reader (or a crash) sees the old file or the new one, never half.
class AtomicFile {
public:
    // Creates missing parent folders. On failure the old file is untouched and error says why.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    // The whole file; false when it cannot be read.
    static bool Read(const std::filesystem::path& path, std::string& out);
};

}  // namespace mirel
