#pragma once

namespace mirel {

// One entry of a strip or a grid: a theme ID, an avatar ID.
struct BaseItemData {
    int ID = 0;
};

}  // namespace mirel
