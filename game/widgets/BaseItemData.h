#pragma once

namespace mirel {

// One entry of a strip: here a theme ID.
struct BaseItemData {
    int ID = 0;
};

}  // namespace mirel
