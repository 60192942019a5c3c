#pragma once
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/framework/MonoSingleton.h"
#include "game/data/BigEquipType.h"

#include <map>
#include <memory>
#include <vector>

namespace mirel {

class LittleTypeContent;
class MenuBigEquipItem;
class BigEquipTypeContent;
class LittleItem;
class GameItemBase;
class DressUpData;
class MakeUpData;
class MakeUpToolsItemState;
class RewardDataItem;

enum class GameScene { HomePanel = 0, Dresspanel = 1 };

// The state of the current run and contest that several screens share. Never saved.
class GameManager : public MonoSingleton<GameManager> {
public:
    GameScene gameScene = GameScene::HomePanel;
    std::shared_ptr<Sprite> NPCHead;
    int NPCHeadID = 0;  // the avatar NPCHead shows; 0 while no opponent was drawn
    int NPCNameID = 0;
    int themeID = 0;
    int CountryID = 0;
    std::vector<int> appearTheme;
    int appearCountryID = 0;
    std::map<BigEquipType, LittleTypeContent*> dic_LittleEquipTypeContent;
    std::map<BigEquipType, MenuBigEquipItem*> dic_MenuBigEquipItem;
    std::map<MenuContent, BigEquipTypeContent*> dic_BigEquipTypeContent;
    MenuContent currentMenuContent = MenuContent::DressUp;
    BigEquipType CurrentDressBigEquipType = BigEquipType::Acc;
    BigEquipType CurrentDressDefaultBigEquipType = BigEquipType::Acc;
    BigEquipType CurrentMakeBigEquipType = BigEquipType::Acc;
    BigEquipType CurrentDefaultMakeBigEquipType = BigEquipType::Acc;
    std::map<int, LittleItem*> dic_LittleItem;
    // The worn outfit by category: the look the contest scores.
    std::map<BigEquipType, GameItemBase*> ThumbItemDic;
    std::vector<int> headIDList, bodyIDList;
    // The painted makeup categories, in this order.
    std::vector<BigEquipType> TuMoBigType{BigEquipType::Lip, BigEquipType::Face, BigEquipType::EyeBrow,
                                          BigEquipType::EyeLash, BigEquipType::EyeShadow};
    std::map<BigEquipType, MakeUpToolsItemState*> dic_Tools;
    std::map<BigEquipType, std::vector<DressUpData*>> dic_DressItemData;
    std::map<BigEquipType, std::vector<MakeUpData*>> dic_MakeItemData;
    float ScaleOffset = 1;
    bool playerWon = false;
    int rewardCountForwon = 5;
    int rewardCountForFail = 2;
    std::vector<std::shared_ptr<RewardDataItem>> rewardDataList;
    float levelTimeTotal = 0;

    // Loaded on first request and kept.
    std::shared_ptr<Material> MakeUpMat();
    std::shared_ptr<Material> UIGrayMat();
    const char* TypeName() const override { return "GameManager"; }

private:
    std::shared_ptr<Material> makeUpMat_, uiGrayMat_;
};

}  // namespace mirel
