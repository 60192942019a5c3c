/*
 * Turns presses and releases into edges that last until EndFrame; repeats add none.
 */
#include "engine/input/Input.h"

namespace mirel {

void Input::Press(Vector2 p) {
    position_ = p;
    if (!held_) down_ = true;
    held_ = true;
}

void Input::Release(Vector2 p) {
    position_ = p;
    if (held_) up_ = true;
    held_ = false;
}

}  // namespace mirel
