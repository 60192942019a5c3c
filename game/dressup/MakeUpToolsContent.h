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
struct MakeUpToolsItemState;

// The makeup tool tray at the dress panel's "UI/MakeUp". For now it keeps the five painted
// categories' tool states, so that every paint layer the model makes is listed with its
// category; the tray's slide, the tool switch and the lipstick colour are still to come.
class MakeUpToolsContent : public Component {
public:
    Ref<GameObject> face, lip, eyeShdow, eyeBrow, eyeLash;
    RectTransform* MakeUpOperationContent = nullptr;
    Image* lipstick = nullptr;
    BigEquipType oldBigType = BigEquipType::Face;

    // Called by the dress panel while it finds its parts: fresh, empty layer lists for Face,
    // Lip, EyeShadow, EyeBrow and EyeLash in GameManager::dic_Tools.
    void Init();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "MakeUpToolsContent"; }

private:
    // The states outlive every tray, so GameManager::dic_Tools never points at a freed one.
    static std::vector<std::unique_ptr<MakeUpToolsItemState>>& States();
};

}  // namespace mirel
