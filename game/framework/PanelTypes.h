#pragma once
#include <any>
#include <string>
#include <vector>

namespace mirel {

// Draw layers: nodes under the canvas root, found by name.
enum class PanelOrder { Canvas = 0, CanvasEffect = 1, CanvasWindows = 2, CanvasTips = 3 };

// What closing does to a panel.
enum class CacheType {
    Always = 0,   // hidden and kept for the rest of the run
    Cache = 1,    // hidden; destroyed 5 s later unless shown again
    RealTime = 2, // destroyed at once
};

// Open parameters: a list of untyped values whose meaning each panel defines.
using PanelPara = std::vector<std::any>;

struct PanelItem {
    std::string panel;  // class name
    PanelPara para;
};

const char* EnumMemberName(PanelOrder e);

}  // namespace mirel
