/*
 * Puts pictures on images over several frames instead of all at once. Requests wait in waiting_,
 * and next_ marks the first one not yet shown. Start finds a picture in the cache or has its bytes
 * decoded on another thread, and Show puts the result on the image. Step runs this within a time
 * budget, Flush without one.
 */
#include "game/dressup/DressPictures.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Image.h"
#include "game/data/LoaderManager.h"

#include <algorithm>
#include <chrono>

namespace mirel {

void DressPictures::Request(Image* image, std::string group, std::string name, std::function<void(Image&)> then) {
    if (!image) return;
    Waiting w;
    w.image = image;
    w.group = std::move(group);
    w.name = std::move(name);
    w.then = std::move(then);
    waiting_.push_back(std::move(w));
}

// The entry stays in the queue with no image, so places do not shift; a decode already running
// still ends up in the cache.
void DressPictures::Cancel(const Image* image) {
    for (size_t i = next_; i < waiting_.size(); ++i)
        if (waiting_[i].image.get() == image) waiting_[i].image.reset();
}

void DressPictures::Start(Waiting& w) {
    w.started = true;
    if (!w.image) return;  // cancelled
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
    // The task owns its bytes and copies of the names, because the Waiting entry may move in
    // memory while the decode runs.
    w.decoding = std::async(std::launch::async, [bytes = std::move(bytes), name = w.name, path = w.bundlePath] {
        return Bundle::DecodePicture(bytes, name, path);
    });
}

void DressPictures::StartAhead() {
    for (size_t i = next_; i < waiting_.size() && i < next_ + kDecodingAhead; ++i)
        if (!waiting_[i].started) Start(waiting_[i]);
}

void DressPictures::Show(Waiting& w) {
    if (!w.started) Start(w);
    std::shared_ptr<Texture> texture = std::move(w.ready);
    if (w.decoding.valid()) {
        texture = w.decoding.get();
        PictureCache& cache = PictureCache::Get();
        if (auto kept = cache.Find(w.bundlePath, w.name)) texture = kept;  // another image asked for it meanwhile
        else if (texture) {
            cache.CountDecode();
            cache.Put(w.bundlePath, w.name, texture);
        }
    }
    Image* image = w.image.get();
    if (!image) return;
    if (!texture) Log::Errorf("DressPictures: no picture '{}' in '{}'", w.name, w.group.empty() ? "item/" + w.name : "thumb/" + w.group);
    // Uploaded now, inside the frame's budget, rather than all at once when the frame is drawn.
    if (texture && RenderBackend::Current()) texture->Prepare(*RenderBackend::Current());
    image->setSprite(texture ? Sprite::FromTexture(texture) : nullptr);
    if (w.then) w.then(*image);
}

void DressPictures::Step(double budgetSeconds) {
    if (waiting_.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    StartAhead();
    // Taken one at a time: a `then` may ask for more.
    while (next_ < waiting_.size()) {
        Waiting& front = waiting_[next_];
        if (!front.started) Start(front);
        // Requests are shown in the order asked, so an unfinished front holds back later ones that
        // are ready.
        if (front.decoding.valid() && front.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
        // Moved out and counted before Show, because a `then` that calls Request can make the
        // vector reallocate and leave `front` dangling.
        Waiting w = std::move(front);
        ++next_;
        Show(w);
        StartAhead();
        // Tested after a picture is shown, so one slow picture can overrun the budget but the
        // queue still advances.
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
    }
    if (next_ >= waiting_.size()) {
        waiting_.clear();
        next_ = 0;
    }
}

void DressPictures::Flush() {
    // The size is read again on each turn, so pictures requested by a `then` are shown before
    // Flush returns.
    while (next_ < waiting_.size()) {
        Waiting w = std::move(waiting_[next_++]);
        Show(w);  // waits for its decoding
    }
    waiting_.clear();
    next_ = 0;
}

}  // namespace mirel
