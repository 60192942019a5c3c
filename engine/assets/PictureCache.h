#pragma once
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

// Pictures taken out of bundles, by bundle file and picture name. A picture in use is decoded
// once however many images show it; pictures no longer in use are kept, the most recently used
// first, up to a byte budget when the loader unloads (Trim), so that the next screen showing
// them again decodes nothing. The screen a player keeps coming back to can ask for its pictures
// to be kept before any other within that budget (Prefer).
class PictureCache {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t{24} << 20;

    static PictureCache& Get();

    // The cached picture, or null; a hit counts as a use.
    std::shared_ptr<Texture> Find(const std::string& bundlePath, const std::string& name);
    void Put(const std::string& bundlePath, const std::string& name, std::shared_ptr<Texture> texture);
    // Forgets the pictures nobody else holds beyond the budget: the preferred ones last, the
    // others least recently used first.
    void Trim();
    // The pictures kept first from now on (in place of those asked for before): what the screen
    // the player returns to shows, so that other screens' pictures cannot push them out.
    void Prefer(const std::vector<const Texture*>& textures);
    // A trim once the frame's destroyed objects have let go of their pictures (the frame loop
    // runs it after the end of the frame): what the loader's unload asks for.
    void RequestTrim() { trimRequested_ = true; }
    void RunRequestedTrim() {
        if (trimRequested_) Trim();
        trimRequested_ = false;
    }
    void Clear();

    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    // Bytes of the kept pictures that nobody else holds.
    size_t idleBytes() const;
    size_t size() const { return entries_.size(); }
    // Pictures decoded (misses) since the start: how often a screen had to decode.
    uint64_t decodes() const { return decodes_; }
    void CountDecode() { ++decodes_; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        uint64_t lastUse = 0;
        bool preferred = false;
    };
    static size_t BytesOf(const Texture& t) { return static_cast<size_t>(t.width()) * t.height() * 4; }
    std::map<std::string, Entry> entries_;
    size_t budget_ = kDefaultBudgetBytes;
    uint64_t clock_ = 0, decodes_ = 0;
    bool trimRequested_ = false;
};

}  // namespace mirel
