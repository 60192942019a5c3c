/*
 * Runs the tray of makeup tools from events. Init publishes one state per painted category in
 * GameManager::dic_Tools and then subscribes to three events, which from there on slide the tray,
 * swap the shown tool and change the lipstick's picture. A swap finds its tools through that same
 * table, so Init has to fill it first; oldBigType carries over which tool the next swap turns off.
 */
#include "game/dressup/MakeUpToolsContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/GameManager.h"
#include "game/data/GameItemBase.h"
#include "game/data/LoaderManager.h"
#include "game/dressup/DressUpMananger.h"
#include "game/dressup/MakeUpToolsItemState.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/guide/GuideType.h"

#include <string>

namespace mirel {

MIREL_COMPONENT(MakeUpToolsContent);

void MakeUpToolsContent::Load(TemplateReader& r) {
    face = r.Node("face");
    lip = r.Node("lip");
    eyeShdow = r.Node("eyeShdow");
    eyeBrow = r.Node("eyeBrow");
    eyeLash = r.Node("eyeLash");
    lipstick = r.Get<Image>("lipstick");
    MakeUpOperationContent = transform();
}

std::vector<std::unique_ptr<MakeUpToolsItemState>>& MakeUpToolsContent::States() {
    static std::vector<std::unique_ptr<MakeUpToolsItemState>> states;
    return states;
}

void MakeUpToolsContent::Init() {
    auto& tools = GameManager::Instance()->dic_Tools;
    tools.clear();
    const std::pair<BigEquipType, GameObject*> order[] = {{BigEquipType::Face, face.get()},
                                                          {BigEquipType::Lip, lip.get()},
                                                          {BigEquipType::EyeShadow, eyeShdow.get()},
                                                          {BigEquipType::EyeBrow, eyeBrow.get()},
                                                          {BigEquipType::EyeLash, eyeLash.get()}};
    auto& states = States();
    states.resize(std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) {
        // A state made for an earlier tray is used again with the new tray's node, so its address
        // stays the same; its layer list is emptied so that no layer from before is carried over.
        if (!states[i]) states[i] = std::make_unique<MakeUpToolsItemState>();
        states[i]->toolsitem = order[i].second;
        states[i]->listItem.clear();
        tools[order[i].first] = states[i].get();
    }
    // No node is switched on or off here. The next swap hides the Face tool, so a first switch to
    // Lip turns face off and lip on.
    oldBigType = BigEquipType::Face;
    Listen(true);
}

void MakeUpToolsContent::Listen(bool on) {
    // A repeated call with the same value does nothing, so running Init twice does not register
    // the handlers twice.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        EventCenter::AddListener(GameEventType::MakeUpContentAni, this, &MakeUpToolsContent::MakeUpContentAni);
        EventCenter::AddListener(GameEventType::SwitchMakeUpTool, this, &MakeUpToolsContent::SwitchMakeUpTool);
        EventCenter::AddListener(GameEventType::LipstickTool, this, &MakeUpToolsContent::LipstickTool);
    } else {
        EventCenter::RemoveListener(GameEventType::MakeUpContentAni, this, &MakeUpToolsContent::MakeUpContentAni);
        EventCenter::RemoveListener(GameEventType::SwitchMakeUpTool, this, &MakeUpToolsContent::SwitchMakeUpTool);
        EventCenter::RemoveListener(GameEventType::LipstickTool, this, &MakeUpToolsContent::LipstickTool);
    }
}

void MakeUpToolsContent::OnDestroy() { Listen(false); }

void MakeUpToolsContent::MakeUpContentAni(bool show) {
    if (!MakeUpOperationContent) return;
    // The latest call decides where the tray ends up.
    Tweens::Kill(*MakeUpOperationContent);
    // A full slide from -102 to 78 covers 180 units in 0.3 seconds, on unscaled time so that a
    // changed time scale does not slow it.
    Tweens::AnchorMoveX(*MakeUpOperationContent, show ? kShownX : kHiddenX, kSlideTime).SetUnscaled();
    if (!show) EventCenter::Broadcast(GuideType::GuideLipOnMouseDown);
}

void MakeUpToolsContent::SwitchMakeUpTool(BigEquipType category) {
    if (!DressUpMananger::IsPainted(category)) return;
    auto& tools = GameManager::Instance()->dic_Tools;
    auto toolOf = [&tools](BigEquipType t) -> GameObject* {
        auto it = tools.find(t);
        return it == tools.end() || !it->second ? nullptr : it->second->toolsitem.get();
    };
    // Off comes before on: when the category is the one already shown, both calls hit the same
    // node and it must end up active.
    if (GameObject* old = toolOf(oldBigType)) old->SetActive(false);
    if (GameObject* now = toolOf(category)) now->SetActive(true);
    oldBigType = category;
}

void MakeUpToolsContent::LipstickTool(GameItemBase* item) {
    if (!item || !lipstick) return;
    ILoader* loader = LoaderManager::Instance()->loader.get();
    auto sprite = loader ? loader->GetGroupAssetsFromAB<Sprite>(kLipstickGroup, std::to_string(item->ID)) : nullptr;
    if (!sprite) {
        Log::Errorf("MakeUpToolsContent: no picture {} in the group \"{}\"", item->ID, kLipstickGroup);
        return;
    }
    lipstick->setSprite(std::move(sprite));
    // The size comes from the sprite, so this has to follow setSprite.
    lipstick->SetNativeSize();
}

}  // namespace mirel
