#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/data/BigEquipType.h"
#include "game/dressup/ModelLayers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

class Pool;

class CanvasGroup;
class GameObject;
class Image;
class Template;
class Text;
struct GameItemBase;

// The player's model on the dress panel: a stack of layer nodes, one per layer number, drawn in
// ascending order. Dress pieces and Hair and Eyes replace what their layer shows; the painted
// makeup categories stack paint layers. Pieces are pooled copies of "RoleItem" (a picture) and
// "RoleMakeTuMoItem" (a picture with a paint mask). One model lives at a time.
class Role : public Component {
public:
    // The soft rim, in mask pixels, of a stamp on a blush or eye shadow layer.
    static constexpr int kPowderFeather = 5;
    static inline Role* Instance = nullptr;
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/Player";
    static constexpr const char* kPieceTemplate = "Corvel/Prefabs/Items/RoleItem";
    static constexpr const char* kPaintPieceTemplate = "Corvel/Prefabs/Items/RoleMakeTuMoItem";

    // Set on the template.
    CanvasGroup* m_CG = nullptr;
    Ref<GameObject> appearFx;
    Ref<GameObject> fxContent;
    Image* HeadImg = nullptr;
    Text* NameTxt = nullptr;
    CanvasGroup* badge = nullptr;  // the name badge with the avatar and NameTxt
    float headDefaultScale = 0.25f;
    Vector3 facePos{-52.4f, 512.6f, 0};

    // Filled by code.
    std::shared_ptr<Template> roleItemObj, roleMakeTuMoItem;
    std::string HeadLayer, BodyLayer;
    ModelLayers layers;  // orderLayer and layerIndex
    std::map<int, Ref<GameObject>> pieceById;
    std::vector<Ref<GameObject>> fxSpawnList;

    void CreateItem(GameItemBase* item);
    void CreateDefaultItem(GameItemBase* item);
    // Takes a dress piece or a Hair or Eyes piece off; painted layers stay.
    void RemoveItem(GameItemBase* item);
    // Every paint layer of the item's category goes, and the category's layer list is emptied.
    void WearOutMakeUp(GameItemBase* item);
    void Add(GameItemBase* item, GameObject* piece);

    GameObject* SpawnPiece(GameObject* layer);
    // Back to its pool without its picture (the opponent's figure uses the same pieces): a pooled
    // piece must not keep a picture alive after the screen that showed it has gone.
    static void ReturnPiece(GameObject* piece, Pool& pool);
    GameObject* SpawnPaintPiece(GameObject* layer);
    void AttachPaintMask(GameObject* piece, GameItemBase* item, bool startEmpty);
    void PlayAppear();
    void RecyclePieces();

    // The layer node of a layer number, or null.
    GameObject* Layer(int layerNumber) const;

    // While held, the pieces put on get their pictures on later frames (PictureQueue; a model
    // piece is a large picture to decode). The dress panel holds them while it puts on the default
    // outfit: the model is still invisible then, so the panel opens without waiting for them.
    void HoldPictures(bool hold) { holdPictures_ = hold; }

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Role"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Put(GameItemBase* item, bool asDefault);
    void ShowPicture(GameObject* piece, const std::string& picture);
    void StartMask(GameObject* piece, bool startEmpty);
    void ListPaintLayer(GameObject* piece, BigEquipType category);
    void ClearLayer(GameObject* layer);
    bool listening_ = false;
    bool holdPictures_ = false;
};

}  // namespace mirel
