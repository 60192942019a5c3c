#pragma once

namespace mirel {

// The launch hook: found by the type scan and run once per start-up.
class IGame {
public:
    virtual ~IGame() = default;
    virtual void InitGame() = 0;
};

}  // namespace mirel
