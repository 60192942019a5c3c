/*
 * Turns category and mode values into their names, or null for unknown values.
 */
#include "game/data/BigEquipType.h"

namespace mirel {

const char* EnumMemberName(BigEquipType e) {
    // Indexed by enum value, so the order must match the header.
    static const char* names[] = {"None",    "Dress", "UpCoat", "DownWaist", "Shoes",   "Bag",       "Acc",
                                  "NeckLace", "Earrings", "Glasses", "Tattoo", "Hair", "Lip", "Eyes",
                                  "Face",    "EyeLash", "EyeShadow", "EyeBrow"};
    auto i = static_cast<int>(e);
    // 17 is EyeBrow, the last member.
    return i >= 0 && i <= 17 ? names[i] : nullptr;
}

const char* EnumMemberName(MenuContent e) {
    return e == MenuContent::DressUp ? "DressUp" : e == MenuContent::MakeUp ? "MakeUp" : nullptr;
}

}  // namespace mirel
