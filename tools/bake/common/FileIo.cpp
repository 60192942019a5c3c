/*
 * Reads a whole file into a string, and replaces a file by filling a temporary one next to it and
 * renaming that over the target.
 */
#include "tools/bake/common/FileIo.h"

#include <fstream>
#include <sstream>

#include "tools/bake/common/BakeError.h"

namespace mirel::bake {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BakeError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename, so buffered bytes are handed over
        // while the file still has its temporary name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw BakeError("cannot write " + temp.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BakeError("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

}  // namespace mirel::bake
