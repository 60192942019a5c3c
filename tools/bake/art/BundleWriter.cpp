/*
 * Builds a zip archive under a temporary name from in-memory entries, kept in the order given, and
 * renames it over the target once libzip has closed it successfully. Errors go through Fail, which
 * releases the archive and throws.
 */
#include "tools/bake/art/BundleWriter.h"

#include <zip.h>

#include "tools/bake/common/BakeError.h"

namespace mirel::bake {
namespace {

constexpr time_t kFixedTime = 1577836800;  // 2020-01-01, any constant will do

[[noreturn]] void Fail(const std::filesystem::path& path, zip_t* archive, const std::string& what) {
    // The message is copied first because zip_discard frees the archive that owns it.
    std::string reason = archive ? zip_strerror(archive) : "";
    if (archive) zip_discard(archive);
    throw BakeError(path.string() + ": " + what + (reason.empty() ? "" : ": " + reason));
}

}  // namespace

void BundleWriter::Write(const std::filesystem::path& path, const std::vector<Entry>& entries) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".tmp";
    int error = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) Fail(path, nullptr, "cannot create the bundle (libzip error " + std::to_string(error) + ")");
    for (const auto& [name, bytes] : entries) {
        // The buffers outlive zip_close, so libzip may read them in place.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source) Fail(path, archive, "cannot add " + name);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes ownership of the source only when it succeeds, so after a failure
            // it must be freed here.
            zip_source_free(source);
            Fail(path, archive, "cannot add " + name);
        }
        auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, at, ZIP_CM_STORE, 0) < 0 ||
            zip_file_set_mtime(archive, at, kFixedTime, 0) < 0)
            Fail(path, archive, "cannot store " + name);
    }
    // libzip writes the entries during zip_close; when that fails the archive stays open, so Fail
    // can still read its error and discard it.
    if (zip_close(archive) < 0) Fail(path, archive, "cannot write the bundle");
    std::filesystem::rename(temp, path);
}

}  // namespace mirel::bake
