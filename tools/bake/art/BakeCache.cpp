/*
 * Keeps rendered pictures on disk, each beside a small file holding its key, plus a text list of
 * bundle keys. KeyOf computes a key, Has compares it with the stored one, and Load returns the
 * bytes once Has has agreed; Store replaces both files. Bundle keys are read at construction,
 * changed in memory and reach the disk only through SaveBundles.
 */
#include "tools/bake/art/BakeCache.h"

#include <fstream>
#include <sstream>

#include "tools/bake/common/FileIo.h"
#include "tools/bake/common/Fnv1a.h"

namespace mirel::bake {
namespace {

// Raise when the drawing code changes what a picture looks like, so every picture is redrawn.
constexpr std::string_view kPainterVersion = "painter-2-cropped-zstd";

std::string Hex(uint64_t value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

}  // namespace

BakeCache::BakeCache(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::ifstream in(directory_ / "bundles.txt");
    std::string path, key;
    while (in >> path >> key) bundles_[path] = std::stoull(key, nullptr, 16);
}

uint64_t BakeCache::FileHash(const std::filesystem::path& path) {
    // Each path is read once per BakeCache object, so a file shared by several pictures is not
    // hashed again.
    auto it = fileHashes_.find(path);
    if (it != fileHashes_.end()) return it->second;
    Fnv1a hash;
    hash.Add(ReadFile(path));
    return fileHashes_[path] = hash.Value();
}

uint64_t BakeCache::KeyOf(const PictureSpec& picture) {
    Fnv1a hash;
    hash.Add(kPainterVersion);
    hash.Add(picture.json);
    // File hashes enter in the order Files() gives, so swapping two layers changes the key.
    for (const auto& file : picture.Files()) hash.Add(Hex(FileHash(file)));
    return hash.Value();
}

std::filesystem::path BakeCache::PicturePath(const PictureSpec& picture) const {
    std::string folder = picture.BundlePath();
    for (char& c : folder)
        if (c == '/') c = '_';
    return directory_ / "pictures" / folder / picture.EntryName();
}

bool BakeCache::Has(const PictureSpec& picture, uint64_t key) const {
    const auto file = PicturePath(picture);
    std::ifstream keyFile(file.string() + ".key");
    std::string stored;
    return (keyFile >> stored) && stored == Hex(key) && std::filesystem::is_regular_file(file);
}

std::string BakeCache::Load(const PictureSpec& picture) const { return ReadFile(PicturePath(picture)); }

void BakeCache::Store(const PictureSpec& picture, uint64_t key, const std::string& bytes) const {
    const auto path = PicturePath(picture);
    // The key is written last: if the bake stops between the two writes, the old key does not
    // match the new one and the picture is redrawn.
    WriteFileAtomic(path, bytes);
    WriteFileAtomic(path.string() + ".key", Hex(key) + "\n");
}

void BakeCache::SaveBundles() const {
    std::string text;
    for (const auto& [path, key] : bundles_) text += path + " " + Hex(key) + "\n";
    WriteFileAtomic(directory_ / "bundles.txt", text);
}

}  // namespace mirel::bake
