/*
 * Loads pictures for images in request order, spreading the work over frames. Request and Warm
 * append entries to waiting_, and Step or Flush takes them from next_ onwards; entries before
 * next_ are spent. Start finds a cached texture or reads the bytes and launches a decoding on
 * another thread. Show collects the result on the caller's thread, caches it, prepares it for
 * drawing and gives it to the image.
 */
#include "game/data/PictureQueue.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/PictureFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Image.h"
#include "game/data/LoaderManager.h"

#include <algorithm>
#include <chrono>

namespace mirel {

// Only queues; loading begins in Step or Flush. With a null image nothing is queued and then is
// never called.
void PictureQueue::Request(Image* image, std::string group, std::string name, std::function<void(Image&)> then) {
    if (!image) return;
    Waiting w;
    w.image = image;
    w.group = std::move(group);
    w.name = std::move(name);
    w.then = std::move(then);
    waiting_.push_back(std::move(w));
}

void PictureQueue::Warm(std::string group, std::string name) {
    Waiting w;
    w.warmOnly = true;
    w.group = std::move(group);
    w.name = std::move(name);
    waiting_.push_back(std::move(w));
}

void PictureQueue::WarmTemplate(const Template& t) {
    // Walks the node tree with an explicit stack instead of recursion. The pointers refer to the
    // template's own JSON, so they stay valid as the stack grows.
    std::vector<const nlohmann::json*> nodes{&t.root()};
    while (!nodes.empty()) {
        const nlohmann::json& node = *nodes.back();
        nodes.pop_back();
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const nlohmann::json& c : *it) {
                const std::string type = c.value("type", "");
                std::string group, name;
                if (type == "Image" && c.contains("sprite") && c["sprite"].is_string()) {
                    if (Resources::SplitSpriteRef(c["sprite"].get<std::string>(), group, name)) Warm(group, name);
                } else if (type == "BundlePicture" && c.contains("picture") && c["picture"].is_string()) {
                    // An empty group makes Start look in the bundle "item/" plus the name, not in
                    // a "thumb/" one.
                    Warm("", c["picture"].get<std::string>());
                }
            }
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const nlohmann::json& child : *it) nodes.push_back(&child);
    }
}

void PictureQueue::Cancel(const Image* image) {
    // The entry stays in the queue without its image, so next_ and the order are untouched. If its
    // decoding has already started, the picture still ends up in the cache.
    for (size_t i = next_; i < waiting_.size(); ++i)
        if (waiting_[i].image.get() == image) waiting_[i].image.reset();
}

void PictureQueue::Start(Waiting& w) {
    // Set before the early returns, so an entry that finds no loader or bundle is not tried again;
    // Show then reports the missing picture.
    w.started = true;
    if (!w.image && !w.warmOnly) return;  // cancelled
    ILoader* loader = LoaderManager::Instance()->loader.get();
    if (!loader) return;
    std::shared_ptr<Bundle> bundle = loader->GetBundle(w.group.empty() ? "item/" + w.name : "thumb/" + w.group);
    if (!bundle) return;
    w.bundlePath = bundle->path();
    if ((w.ready = PictureCache::Get().Find(w.bundlePath, w.name))) return;
    std::vector<uint8_t> bytes;
    if (!bundle->ReadBytes(w.name + PictureFile::kExtension, bytes)) {
        w.ready = bundle->LoadTexture(w.name);  // not a shipped picture file: the bundle's own way
        return;
    }
    // The task owns the bytes and copies of the name and path, because the entry may move when
    // waiting_ grows or be taken out while decoding runs.
    w.decoding = std::async(std::launch::async, [bytes = std::move(bytes), name = w.name, path = w.bundlePath] {
        return Bundle::DecodePicture(bytes, name, path);
    });
}

void PictureQueue::StartAhead() {
    // Keeps a window of entries in work: with next_ at 5 and a window of 3, entries 5, 6 and 7 are
    // started.
    for (size_t i = next_; i < waiting_.size() && i < next_ + kDecodingAhead; ++i)
        if (!waiting_[i].started) Start(waiting_[i]);
}

void PictureQueue::Show(Waiting& w) {
    if (!w.started) Start(w);
    std::shared_ptr<Texture> texture = std::move(w.ready);
    if (w.decoding.valid()) {
        // Blocks until the decoding is done; Step avoids this by checking readiness first, Flush
        // relies on it.
        texture = w.decoding.get();
        PictureCache& cache = PictureCache::Get();
        if (auto kept = cache.Find(w.bundlePath, w.name)) texture = kept;  // another image asked for it meanwhile
        else if (texture) {
            cache.CountDecode();
            cache.Put(w.bundlePath, w.name, texture);
        }
    }
    // Uploaded now, inside the frame's budget, rather than all at once when the frame is drawn.
    if (texture && RenderBackend::Current()) texture->Prepare(*RenderBackend::Current());
    if (w.warmOnly) return;
    Image* image = w.image.get();
    if (!image) return;
    if (!texture) Log::Errorf("PictureQueue: no picture '{}' in '{}'", w.name, w.group.empty() ? "item/" + w.name : "thumb/" + w.group);
    // A missing picture clears the sprite, and then is still called.
    image->setSprite(texture ? Sprite::FromTexture(texture) : nullptr);
    if (w.then) w.then(*image);
}

void PictureQueue::Step(double budgetSeconds) {
    if (waiting_.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    StartAhead();
    // Taken one at a time: a `then` may ask for more.
    while (next_ < waiting_.size()) {
        Waiting& front = waiting_[next_];
        if (!front.started) Start(front);
        // Stops at an unfinished front entry even if later ones are ready, which keeps the request
        // order.
        if (front.decoding.valid() && front.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
        // Moved out and passed over before Show, since then may call Request, and a growing
        // waiting_ would leave front dangling.
        Waiting w = std::move(front);
        ++next_;
        Show(w);
        StartAhead();
        // Checked after the work, so a ready entry is shown even with a budget of zero.
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
    }
    if (next_ >= waiting_.size()) {
        waiting_.clear();
        next_ = 0;
    }
}

// Ignores the budget and also handles entries added by a then along the way.
void PictureQueue::Flush() {
    while (next_ < waiting_.size()) {
        Waiting w = std::move(waiting_[next_++]);
        Show(w);  // waits for its decoding
    }
    waiting_.clear();
    next_ = 0;
}

}  // namespace mirel
