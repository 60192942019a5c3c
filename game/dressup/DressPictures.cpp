#include "game/dressup/DressPictures.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/LoaderManager.h"

#include <algorithm>
#include <chrono>

namespace mirel {

void DressPictures::Request(Image* image, std::string group, std::string name, std::function<void(Image&)> then) {
    if (!image) return;
    waiting_.push_back({image, std::move(group), std::move(name), std::move(then)});
}

void DressPictures::Cancel(const Image* image) {
    for (size_t i = next_; i < waiting_.size(); ++i)
        if (waiting_[i].image.get() == image) waiting_[i].image.reset();
}

void DressPictures::Show(Waiting& w) {
    Image* image = w.image.get();
    if (!image) return;
    ILoader* loader = LoaderManager::Instance()->loader.get();
    std::shared_ptr<Sprite> sprite;
    if (loader) sprite = w.group.empty() ? loader->GetABAsset<Sprite>(w.name) : loader->GetGroupAssetsFromAB<Sprite>(w.group, w.name);
    if (!sprite) Log::Errorf("DressPictures: no picture '{}' in '{}'", w.name, w.group.empty() ? "item/" + w.name : "thumb/" + w.group);
    image->setSprite(std::move(sprite));
    if (w.then) w.then(*image);
}

void DressPictures::Step(double budgetSeconds) {
    if (waiting_.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Taken one at a time: a `then` may ask for more.
    do {
        Waiting w = std::move(waiting_[next_++]);
        Show(w);
    } while (next_ < waiting_.size() && std::chrono::duration<double>(Clock::now() - start).count() < budgetSeconds);
    if (next_ >= waiting_.size()) {
        waiting_.clear();
        next_ = 0;
    }
}

void DressPictures::Flush() {
    while (!waiting_.empty()) Step(1e9);
}

}  // namespace mirel
