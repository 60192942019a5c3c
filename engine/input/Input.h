#pragma once
#include "engine/core/Math.h"

namespace mirel {

// The primary pointer (mouse or first touch) in screen pixels, origin bottom-left, y up.
// The platform layer (or a test) feeds it; the game reads it once per frame.
class Input {
public:
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && down_; }
    static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && up_; }
    static Vector2 mousePosition() { return position_; }
    static int touchCount() { return held_ ? 1 : 0; }

    // Feeding side.
    static void SetPointer(Vector2 screenPosition) { position_ = screenPosition; }
    static void Press(Vector2 screenPosition);
    static void Release(Vector2 screenPosition);
    // Called once a frame after everything read the frame's edges.
    static void EndFrame() { down_ = up_ = false; }
    static void Reset() { down_ = up_ = held_ = false; }

private:
    static inline bool down_ = false, up_ = false, held_ = false;
    static inline Vector2 position_{};
};

}  // namespace mirel
