#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/BigEquipType.h"

#include <vector>

namespace mirel {

struct GameItemBase;
struct GameBigTypeDataBase;
class LittleItem;

// The wardrobe rules: which side a category belongs to, what the theme offers, the trophy gate,
// the default outfit, and the one place where every put-on and take-off is decided. What the
// decisions look like is left to the item cells, which pass them on to the model.
class DressUpMananger : public SingleTon<DressUpMananger> {
public:
    // The item being handled at the moment.
    GameItemBase* currentItem = nullptr;

    // isDefault is true only while the default outfit is put on.
    void OnClickItem(GameItemBase* item, bool isDefault);
    void ClearByType(BigEquipType category);

    // The build of a visit, in the order the dress panel runs them.
    void ResetVisitState();
    void ApplyTrophyUnlocks();
    // bigType: the theme's category numbers; the two menus keep the category tables' order.
    void SelectThemeCategories(std::vector<int>& bigType, std::vector<BigEquipType>& dressBigType,
                               std::vector<BigEquipType>& makeBigType);
    void BuildThemeItemLists(const std::vector<BigEquipType>& dressBigType, const std::vector<BigEquipType>& makeBigType);
    // The order the cells of a list are made in: the first item keeps its place, the others are
    // shuffled, except while the guide runs, which points at cells by their place.
    static std::vector<GameItemBase*> CellOrder(std::vector<GameItemBase*> items);
    void WearDefaultOutfit(const std::vector<BigEquipType>& dressBigType, const std::vector<BigEquipType>& makeBigType);
    void LoadDefaultIdLists(bool hasDress);

    // The category's record in the makeup table when it is a makeup category, else in the dress table.
    static GameBigTypeDataBase* CategoryRecord(BigEquipType category);
    static bool IsMakeUpSide(BigEquipType category);
    // Lip, Face, EyeBrow, EyeLash and EyeShadow: applied as paint layers, not swapped.
    static bool IsPainted(BigEquipType category);
    static LittleItem* CellOf(int itemId);

private:
    void WearItem(bool isDefault);
    void ResetPaintedCategory();
    void MarkNoneCell(bool on);
};

}  // namespace mirel
