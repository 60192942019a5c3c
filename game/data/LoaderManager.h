#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/ILoader.h"

#include <memory>

namespace mirel {

class Component;

// Holds the game's current asset loader, and while it lives has every panel destruction drop
// that loader's caches (UnloadUnUsedAtlas(false)).
class LoaderManager : public SingleTon<LoaderManager> {
public:
    LoaderManager();
    ~LoaderManager();

    // Keeps the loader and runs its Init routine on host (the start-up component when null).
    void Init(std::unique_ptr<ILoader> loader, Component* host = nullptr);

    std::unique_ptr<ILoader> loader;
};

}  // namespace mirel
