#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/BigEquipType.h"

#include <memory>
#include <vector>

namespace mirel {

class GameObject;
class Image;
class RectTransform;
class MakeUpToolsItemState;
struct GameItemBase;

// The makeup tool tray at the dress panel's "UI/MakeUp": one tool per painted category, one of
// them shown. It slides in when a painted item is chosen and out when the player leaves the
// category; the lipstick takes the colour of the last lipstick tapped.
class MakeUpToolsContent : public Component {
public:
    static constexpr float kShownX = 78, kHiddenX = -102, kSlideTime = 0.3f;
    static constexpr const char* kLipstickGroup = "lipstick_tool";

    Ref<GameObject> face, lip, eyeShdow, eyeBrow, eyeLash;
    RectTransform* MakeUpOperationContent = nullptr;
    Image* lipstick = nullptr;
    BigEquipType oldBigType = BigEquipType::Face;

    // Called by the dress panel while it finds its parts: fresh, empty layer lists for Face,
    // Lip, EyeShadow, EyeBrow and EyeLash in GameManager::dic_Tools, and the tray's listeners
    // (until it is destroyed).
    void Init();

    void MakeUpContentAni(bool show);
    // Shows the tool of a painted category instead of the one shown; other categories change nothing.
    void SwitchMakeUpTool(BigEquipType category);
    void LipstickTool(GameItemBase* item);

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "MakeUpToolsContent"; }

protected:
    void OnDestroy() override;

private:
    // The states outlive every tray, so GameManager::dic_Tools never points at a freed one.
    static std::vector<std::unique_ptr<MakeUpToolsItemState>>& States();
    void Listen(bool on);
    bool listening_ = false;
};

}  // namespace mirel
