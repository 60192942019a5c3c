/*
 * Reads pictures out of a zip container opened read-only and turns them into shared textures.
 * LoadTexture asks the PictureCache first; on a miss Decode reads the entry's bytes, trying
 * PictureFile's format before PNG, and only a success is counted and cached. Sizes claimed by the
 * zip directory and by picture headers are checked against ContentLimits before the buffers for
 * them are allocated. Failures come back as null or false, so callers must check.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/ContentLimits.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/Log.h"

#include <zip.h>

namespace mirel {

std::shared_ptr<Bundle> Bundle::Open(const std::string& filePath) {
    int err = 0;
    zip_t* z = zip_open(filePath.c_str(), ZIP_RDONLY, &err);
    if (!z) {
        // With no archive to ask, the bare error code needs a temporary zip_error_t to become
        // text.
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        Log::Warningf("Bundle '{}' could not be opened: {}", filePath, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Bundle> b(new Bundle());
    b->path_ = filePath;
    b->archive_ = z;
    return b;
}

Bundle::~Bundle() { Close(); }

void Bundle::Close() {
    // Discarding closes the archive without writing anything. The null pointer makes a second
    // Close harmless and later reads fail cleanly, though LoadTexture can still return pictures
    // the cache holds.
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    if (!archive_) return names;
    zip_int64_t n = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        std::string entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        // Four characters are cut off, so "ui/coin.png" is listed as "ui/coin", and an entry named
        // just ".png" is skipped. A picture stored in both formats appears twice.
        if (entry.size() > 4 && (entry.ends_with(PictureFile::kExtension) || entry.ends_with(".png")))
            names.push_back(entry.substr(0, entry.size() - 4));
    }
    return names;
}

bool Bundle::ReadBytes(const std::string& entry, std::vector<uint8_t>& out) const {
    if (!archive_) return false;
    zip_stat_t st;
    if (zip_stat(archive_, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    // The directory's claim is believed only up to the limit: a hostile entry cannot make us
    // allocate gigabytes for a body of a few bytes.
    const int64_t limit = ContentLimits::Current().bundleEntryBytes;
    if (st.size > static_cast<zip_uint64_t>(limit)) {
        Log::Errorf("Bundle '{}': entry '{}' claims {} bytes, more than the bundleEntryBytes limit of {}; it is not read",
                    path_, entry, st.size, limit);
        return false;
    }
    zip_file_t* f = zip_fopen(archive_, entry.c_str(), 0);
    if (!f) return false;
    out.resize(static_cast<size_t>(st.size));
    zip_int64_t got = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    // A short read counts as failure although out has already been resized, so use out only when
    // this returns true.
    return got == static_cast<zip_int64_t>(st.size);
}

std::shared_ptr<Texture> Bundle::LoadTexture(const std::string& name) const {
    PictureCache& cache = PictureCache::Get();
    // The key is the file path, so two Bundle objects open on the same file share their pictures.
    // Failures are not cached: a missing picture is looked up again on each call.
    if (auto kept = cache.Find(path_, name)) return kept;
    auto t = Decode(name);
    if (t) {
        cache.CountDecode();
        cache.Put(path_, name, t);
    }
    return t;
}

std::shared_ptr<Texture> Bundle::DecodePicture(const std::vector<uint8_t>& bytes, const std::string& name,
                                               const std::string& bundlePath) {
    std::string error;
    PictureFile::Header h;
    if (PictureFile::ReadHeader(bytes.data(), bytes.size(), h, error)) {
        // The limits apply to the full picture size in the header, before any pixel memory is
        // taken.
        if (std::string refused = ContentLimits::Current().CheckPicture(h.width, h.height); !refused.empty()) {
            Log::Errorf("Picture '{}' in '{}' is refused: {}", name, bundlePath, refused);
            return nullptr;
        }
        PixelBuffer px;
        // The buffer covers only the header's box; SetPlacement below records where that box lies
        // in the full picture.
        px.width = h.boxW;
        px.height = h.boxH;
        px.rgba.resize(h.pixelBytes());
        if (PictureFile::Decode(bytes.data(), bytes.size(), h, px.rgba.data(), error)) {
            auto t = Texture::Create(std::move(px), name);
            t->SetPlacement(h.width, h.height, h.boxX, h.boxY);
            if (h.layoutW() != h.width || h.layoutH() != h.height) t->SetLayoutSize(h.layoutW(), h.layoutH());
            return t;
        }
    }
    // Reached when either the header or the pixels fail; error holds the reason from whichever it
    // was.
    Log::Errorf("Picture '{}' in '{}' cannot be read: {}", name, bundlePath, error);
    return nullptr;
}

std::shared_ptr<Texture> Bundle::Decode(const std::string& name) const {
    std::vector<uint8_t> bytes;
    std::string error;
    // Once these bytes are read their result is final: a damaged file does not fall back to a PNG
    // of the same name.
    if (ReadBytes(name + PictureFile::kExtension, bytes)) return DecodePicture(bytes, name, path_);
    // Bundles made by hand (tests, tools) may hold plain PNG files.
    if (!ReadBytes(name + ".png", bytes)) return nullptr;
    PixelBuffer px;
    switch (PictureDecoder::Decode(bytes.data(), bytes.size(), px, error)) {
        case PictureDecoder::Result::Decoded: break;
        case PictureDecoder::Result::Refused:
            Log::Errorf("Picture '{}' in '{}' is refused: {}", name, path_, error);
            return nullptr;
        case PictureDecoder::Result::Unreadable:
            Log::Errorf("Picture '{}' in '{}' is not a readable PNG: {}", name, path_, error);
            return nullptr;
    }
    return Texture::Create(std::move(px), name);
}

std::shared_ptr<Sprite> Bundle::LoadSprite(const std::string& name) const {
    auto t = LoadTexture(name);
    return t ? Sprite::FromTexture(std::move(t)) : nullptr;
}

}  // namespace mirel
