/*
 * Keeps shared textures in a map and tells idle ones by their reference count: a count of one
 * means only the cache holds the picture. Find and Put stamp entries from a growing counter, which
 * Trim uses to order them by recent use.
 */
#include "engine/assets/PictureCache.h"

#include <algorithm>
#include <vector>

namespace mirel {

namespace {
// The newline keeps "a" + "bc" apart from "ab" + "c".
std::string KeyOf(const std::string& bundlePath, const std::string& name) { return bundlePath + '\n' + name; }
}  // namespace

PictureCache& PictureCache::Get() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<Texture> PictureCache::Find(const std::string& bundlePath, const std::string& name) {
    auto it = entries_.find(KeyOf(bundlePath, name));
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++clock_;
    return it->second.texture;
}

void PictureCache::Put(const std::string& bundlePath, const std::string& name, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    // Replacing an entry also drops its preferred mark.
    entries_[KeyOf(bundlePath, name)] = {std::move(texture), ++clock_};
}

size_t PictureCache::idleBytes() const {
    size_t bytes = 0;
    for (const auto& [key, e] : entries_)
        if (e.texture.use_count() == 1) bytes += BytesOf(*e.texture);
    return bytes;
}

void PictureCache::Trim() {
    std::vector<std::map<std::string, Entry>::iterator> idle;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.texture.use_count() == 1) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) {
        if (a->second.preferred != b->second.preferred) return a->second.preferred;
        return a->second.lastUse > b->second.lastUse;
    });
    size_t kept = 0;
    for (auto it : idle) {
        const size_t bytes = BytesOf(*it->second.texture);
        // A picture that does not fit is dropped and the loop goes on, so a smaller, older one may
        // still stay: with 24 MB, idle pictures of 10, 20 and 8 MB keep the 10 and the 8. Erasing
        // from a map leaves the other iterators valid.
        if (kept + bytes <= budget_) {
            kept += bytes;
            continue;
        }
        entries_.erase(it);
    }
}

// The pointers are only compared, never followed. An empty list clears every mark.
void PictureCache::Prefer(const std::vector<const Texture*>& textures) {
    for (auto& [key, e] : entries_)
        e.preferred = std::find(textures.begin(), textures.end(), e.texture.get()) != textures.end();
}

void PictureCache::Clear() {
    entries_.clear();
    trimRequested_ = false;
}

}  // namespace mirel
