/*
 * Writes a file by filling a temporary sibling, flushing it, renaming it over the target and then
 * syncing the folder; Read loads a file whole. The order matters: renaming before the flush could
 * leave the new name on incomplete data after a crash.
 */
#include "game/data/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace mirel {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes, so the loop goes on with the rest; an
        // interrupted call is repeated.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const fs::path& path, std::string_view bytes, std::string& error) {
    std::error_code ec;
    fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    fs::path temp = path;
    // The process ID keeps two processes from sharing a temporary file.
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, because close may change errno.
    int saved = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        error = "cannot write " + temp.string() + ": " + std::strerror(saved);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // The message is built before the cleanup, which reuses ec.
        error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(folder.empty() ? fs::path(".") : folder);
    return true;
}

bool AtomicFile::Read(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // An empty file is a success and gives an empty string.
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace mirel
