#pragma once
#include "game/framework/SingleTon.h"

#include <string_view>

namespace mirel {

// The running total of the ad revenue figures the native layer reports, kept under "Arpu".
class ARPUCtr : public SingleTon<ARPUCtr> {
public:
    static constexpr const char* kKey = "Arpu";

    float ecpm() const;
    void setEcpm(float value);
    // Called at start-up and when the app loses focus; nothing is due at either moment.
    void InitArpu() {}
    void Arpu() {}
    // A reported figure as text ("0.5"): added to the total. A text that is not a finite number
    // is refused with an error and changes nothing.
    bool AddEcpm(std::string_view value);
};

}  // namespace mirel
