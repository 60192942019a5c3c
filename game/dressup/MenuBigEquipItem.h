#pragma once
#include "engine/core/Object.h"
#include "game/data/BigEquipType.h"

#include <cstdint>

namespace mirel {

class Button;
class GameObject;
class Image;
class Text;
struct GameBigTypeDataBase;
struct DressUpEquipTypeData;
struct MakeUpEquipTypeData;

// One category of a mode's menu: its icons, its highlight while its list is the one shown, a
// lock with a tip while the player has too few trophies, and a red dot while the category is
// newly open and untapped. Bound to a pooled copy of "Corvel/Prefabs/Items/MenuItem";
// registered in GameManager::dic_MenuBigEquipItem. Its open state is fixed when it is bound.
class MenuBigEquipItem : public Object {
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/MenuItem";
    static constexpr int kUnlockTextId = 10018;
    static constexpr float kTipTime = 0.2f;

    MenuBigEquipItem(GameObject* node, DressUpEquipTypeData* record);
    MenuBigEquipItem(GameObject* node, MakeUpEquipTypeData* record);
    ~MenuBigEquipItem() override;

    GameBigTypeDataBase* record() const { return record_; }
    BigEquipType category() const;
    // The trophy count reached the category's threshold when the cell was bound.
    bool isOpen() const { return isOpen_; }
    bool tipShown() const { return tipShown_; }
    int lockedTapCount() const { return lockedTapCount_; }
    GameObject* node() const { return node_.get(); }
    bool selected() const;
    bool redDotShown() const;

    void SetSelectState(bool on);
    void ButtonOnClick();
    // Any press anywhere: a shown tip goes away.
    void ChangeTipState();
    void ShowTip(bool show);
    // Called by the dress panel on the first category of a mode when that mode is entered.
    void SwitchToDress();
    void SwitchToMake();
    // Stops listening for presses.
    void Release();

private:
    void Bind(GameObject* node, const char* iconGroup, const char* iconBgGroup);
    void OpenCellTapped();

    GameBigTypeDataBase* record_;
    bool isMakeUp_;
    Ref<GameObject> node_;
    Button* button_ = nullptr;
    GameObject* selected_ = nullptr;
    Image* selectedIcon_ = nullptr;
    Image* normalIcon_ = nullptr;
    GameObject* lockBG_ = nullptr;
    GameObject* tip_ = nullptr;
    Image* red_ = nullptr;
    bool isOpen_ = false;
    bool tipShown_ = false;
    int lockedTapCount_ = 0;
    int64_t shownFrame_ = -1;  // the frame a tap last showed the tip in
    bool listening_ = false;
};

}  // namespace mirel
