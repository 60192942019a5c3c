/*
 * Turns a reward's kind and id into a picture and puts it on an icon node. The constructor does
 * all the work: it finds the image, asks PictureOf for a group and name, and shows the result or
 * hides the icon.
 */
#include "game/rewards/RewardItem.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/CommonData.h"
#include "game/widgets/GroupPicture.h"

namespace mirel {

namespace {

// Goes from the item to its category, whose path is the picture group. If item 12 has
// BigEquipTypeID 3, category 3 supplies the group and "12" remains the name. False when either
// record is missing.
template <typename Items, typename Categories>
bool ItemPicture(const Items& items, const Categories& categories, int id, std::string& group) {
    const auto* item = items.Find(id);
    if (!item) return false;
    const auto* category = categories.Find(static_cast<int>((*item)->BigEquipTypeID));
    if (!category) return false;
    group = (*category)->path;
    return true;
}

}  // namespace

bool RewardItem::PictureOf(ThroyRewardType kind, int id, std::string& group, std::string& name) {
    const CommonData& data = *CommonData::Instance();
    // The id is the default name; only a category replaces it, with its path. It is written even
    // when the result is false, so callers must check the result before using it.
    name = std::to_string(id);
    switch (kind) {
        case ThroyRewardType::dressitem: return ItemPicture(data.dic_DressUpData, data.dic_DressUpEquipTypeData, id, group);
        case ThroyRewardType::makeitem: return ItemPicture(data.dic_MakeUpData, data.dic_MakeUpEquipTypeData, id, group);
        case ThroyRewardType::bigtype:
            // Category ids carry no mark of their table, so both are tried; an id present in both
            // would get the dress-up picture.
            if (const auto* dress = data.dic_DressUpEquipTypeData.Find(id)) {
                group = "DressUpMenuIconBG";
                name = (*dress)->path;
                return true;
            }
            if (const auto* make = data.dic_MakeUpEquipTypeData.Find(id)) {
                group = "MakeUpMenuIconBG";
                name = (*make)->path;
                return true;
            }
            return false;
        case ThroyRewardType::headitem: group = "profile"; return true;
        default: return false;
    }
}

RewardItem::RewardItem(GameObject* rootNode, ThroyRewardType kind, int id) : root(rootNode), throyRewardType(kind), ID(id) {
    icon = FindComponent<Image>(root, "Icon");
    std::string group, name;
    if (!PictureOf(kind, id, group, name)) {
        Log::Errorf("RewardItem: no picture for the {} reward {}", EnumMemberName(kind), id);
        // Hidden so that the template's own picture is not taken for the reward.
        if (icon) icon->setEnabled(false);
        return;
    }
    GroupPicture::Show(icon, group, name, true);
}

}  // namespace mirel
