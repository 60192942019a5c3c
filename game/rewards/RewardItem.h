#pragma once
#include "game/data/ThroyRewardType.h"

#include <string>

namespace mirel {

class GameObject;
class Image;

// One reward icon of a reward screen: finds its "Icon" and shows the picture of the reward, at
// the picture's own size.
class RewardItem {
public:
    RewardItem(GameObject* root, ThroyRewardType kind, int id);

    GameObject* root = nullptr;
    ThroyRewardType throyRewardType;
    int ID;
    Image* icon = nullptr;

    // The picture group and name of a reward of that kind; false when the id names nothing.
    static bool PictureOf(ThroyRewardType kind, int id, std::string& group, std::string& name);
};

}  // namespace mirel
