#pragma once
#include "game/app/IGame.h"

namespace mirel {

// The game's launch hook: creates the asset loader and opens the loading panel.
class ImpIGame : public IGame {
public:
    void InitGame() override;
};

}  // namespace mirel
