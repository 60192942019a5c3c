#pragma once
#include <functional>

namespace mirel {

// What the cells of a strip or a grid share: the selected entry and what a tap on a cell does.
struct BaseContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

}  // namespace mirel
