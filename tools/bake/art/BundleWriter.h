#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mirel::bake {

// Writes a picture bundle: a zip file whose entries are picture files named by asset name.
// Entries are stored, not deflated (their pixels are already compressed), with a fixed time
// stamp so that the same pictures always give the same bytes.
class BundleWriter {
public:
    using Entry = std::pair<std::string, std::string>;  // entry name, bytes
    static void Write(const std::filesystem::path& path, const std::vector<Entry>& entries);  // throws BakeError
};

}  // namespace mirel::bake
