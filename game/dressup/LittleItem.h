#pragma once
#include "engine/core/Object.h"

namespace mirel {

class Button;
class GameObject;
class Image;
struct GameItemBase;
struct DressUpData;
struct MakeUpData;

// One item of a category's list: its icon, its highlight while worn, and the bridge through
// which the wardrobe manager's decisions reach the model. Bound to a pooled copy of
// "Corvel/Prefabs/Items/LittleItem"; registered in GameManager::dic_LittleItem by item ID.
class LittleItem : public Object {
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/LittleItem";
    // Putting an item on bounces its icon this far and this long, with a chime.
    static constexpr float kBounceScale = 1.2f, kBounceTime = 0.25f;

    LittleItem(GameObject* node, DressUpData* item);
    LittleItem(GameObject* node, MakeUpData* item);

    GameItemBase* item() const { return item_; }
    bool isMakeUp() const { return isMakeUp_; }
    GameObject* node() const { return node_.get(); }
    bool selected() const;

    // Called by the wardrobe manager only.
    void OnSelect();
    void OnDefaultSelect();
    void OnDisSelect();
    void WearOut();
    void WearOutFaceOrShadow();
    void DeleteID(bool on);

    // A tap: the manager decides, then the preview check, the lipstick colour and the guide hear of it.
    void OnClick();
    void LipstickTool();
    // The icon is asked for when the cell's list first shows: a hidden list costs no decoding.
    void LoadIcon();
    bool iconLoaded() const { return iconLoaded_; }

private:
    void Bind(GameObject* node);
    void SetHighlight(bool on);
    void PutOnFeedback();

    GameItemBase* item_;
    bool isMakeUp_;
    Ref<GameObject> node_;
    Button* button_ = nullptr;
    Image* selected_ = nullptr;
    Image* icon_ = nullptr;
    Image* lock_ = nullptr;
    bool iconLoaded_ = false;
};

}  // namespace mirel
