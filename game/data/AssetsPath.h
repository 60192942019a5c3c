/*
 * Two more resource paths; Language is the first table CommonData loads.
 */
#pragma once

namespace mirel {

struct AssetsPath {
    static constexpr const char* Toast = "Windows/Toast";
    static constexpr const char* Language = "Table/default_language";
};

}  // namespace mirel
