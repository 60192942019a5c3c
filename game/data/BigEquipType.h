#pragma once

namespace mirel {

// The seventeen wardrobe categories. The names are part of saved keys, so they never change.
enum class BigEquipType {
    None = 0,
    Dress = 1,
    UpCoat = 2,
    DownWaist = 3,
    Shoes = 4,
    Bag = 5,
    Acc = 6,
    NeckLace = 7,
    Earrings = 8,
    Glasses = 9,
    Tattoo = 10,
    Hair = 11,
    Lip = 12,
    Eyes = 13,
    Face = 14,
    EyeLash = 15,
    EyeShadow = 16,
    EyeBrow = 17,
};

// The two modes of the dress panel.
enum class MenuContent { DressUp = 1, MakeUp = 2 };

const char* EnumMemberName(BigEquipType e);
const char* EnumMemberName(MenuContent e);

}  // namespace mirel
