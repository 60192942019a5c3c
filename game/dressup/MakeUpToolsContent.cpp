#include "game/dressup/MakeUpToolsContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/GameManager.h"
#include "game/dressup/MakeUpToolsItemState.h"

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
        if (!states[i]) states[i] = std::make_unique<MakeUpToolsItemState>();
        states[i]->toolsitem = order[i].second;
        states[i]->listItem.clear();
        tools[order[i].first] = states[i].get();
    }
    oldBigType = BigEquipType::Face;
}

}  // namespace mirel
