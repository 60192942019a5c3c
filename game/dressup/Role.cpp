/*
 * Dresses the player's model. Put finds or makes the item's layer, empties it unless the item is
 * painted, spawns a pooled piece there and gives it a picture, at once or through PictureQueue.
 * Painted pieces also get a mask started and a place in the list of their category's makeup tool.
 * pieceById maps an item id to its latest piece, which is how RemoveItem finds it. Awake has to
 * run first, since it loads the piece templates and registers the bare face and body.
 */
#include "game/dressup/Role.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/GameItemBase.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/PictureQueue.h"
#include "game/dressup/DressUpMananger.h"
#include "game/dressup/MakeUpMask.h"
#include "game/dressup/MakeUpToolsItemState.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"

#include <algorithm>

namespace mirel {

MIREL_COMPONENT(Role);

namespace {

std::string GlobalValue(const char* key) {
    const auto* row = CommonData::Instance()->GlobalTable.Find(key);
    if (!row) {
        Log::Errorf("Role: the Global table has no \"{}\"", key);
        return {};
    }
    return (*row)->paraml;
}

ILoader* Loader() { return LoaderManager::Instance()->loader.get(); }

}  // namespace

void Role::Load(TemplateReader& r) {
    m_CG = r.Get<CanvasGroup>("m_CG");
    appearFx = r.Node("appearFx");
    fxContent = r.Node("fxContent");
    HeadImg = r.Get<Image>("HeadImg");
    NameTxt = r.Get<Text>("NameTxt");
    badge = r.Get<CanvasGroup>("badge");
    headDefaultScale = r.Float("headDefaultScale", headDefaultScale);
    facePos = r.Vec3("facePos", facePos);
}

void Role::Awake() {
    Instance = this;
    // Invisible until the fade in PlayAppear brings the alpha to 1.
    if (m_CG) m_CG->setAlpha(0);
    HeadLayer = GlobalValue("face");
    BodyLayer = GlobalValue("body");
    if (ILoader* loader = Loader()) {
        roleItemObj = loader->LoadPrefab(kPieceTemplate);
        roleMakeTuMoItem = loader->LoadPrefab(kPaintPieceTemplate);
    }
    if (!roleItemObj) Log::Errorf("Role: piece template '{}' not found", kPieceTemplate);
    if (!roleMakeTuMoItem) Log::Errorf("Role: paint piece template '{}' not found", kPaintPieceTemplate);
    // The bare face and body are ordinary layers among the item layers; their pictures are
    // model-sized, so they come from their own bundles like the pieces, on the first frames.
    auto bare = [this](const char* child, const std::string& layer) {
        GameObject* node = gameObject()->Find(child);
        if (!node) {
            Log::Errorf("Role: the player template has no \"{}\" child", child);
            return;
        }
        // A sprite the template already carries is kept; otherwise the child's name doubles as the
        // name of the picture to request.
        if (auto* image = node->GetComponent<Image>(); image && !image->sprite())
            PictureQueue::Instance()->Request(image, "", child, [](Image& shown) { shown.SetNativeSize(); });
        layers.Register(node, layer, "Role");
    };
    bare("face", HeadLayer);
    bare("body", BodyLayer);
    // The handler holds a plain pointer to this object, so OnDestroy has to remove it or a later
    // broadcast would call into a destroyed Role.
    EventCenter::AddListener(PoolRecycle::RecycleRoleItem, this, &Role::RecyclePieces);
    listening_ = true;
}

void Role::OnDestroy() {
    if (listening_) EventCenter::RemoveListener(PoolRecycle::RecycleRoleItem, this, &Role::RecyclePieces);
    listening_ = false;
    // Another Role may have taken over Instance in its own Awake by now; clearing it
    // unconditionally would lose that one.
    if (Instance == this) Instance = nullptr;
}

void Role::Start() {
    if (HeadImg)
        if (ILoader* loader = Loader())
            HeadImg->setSprite(loader->GetGroupAssetsFromAB<Sprite>("profile", std::to_string(PlayerPrefsData::CurrentHeadImg())));
    if (NameTxt) NameTxt->setText(GlobalValue("playerName"));
    PlayAppear();
    fxSpawnList.clear();
    if (GameObject* fx = fxContent.get())
        for (int i = 0; i < fx->childCount(); ++i) fxSpawnList.emplace_back(fx->GetChild(i));
}

void Role::PlayAppear() {
    if (m_CG) Tweens::Fade(*m_CG, 1.0f, 0.8f).SetDelay(2.0f).SetEase(Ease::Linear);
    Tweens::DelayedCall(1.6f, [fx = appearFx] {
        if (fx) fx->SetActive(true);
    }).SetTarget(this);
}

GameObject* Role::Layer(int layerNumber) const { return layers.Layer(layerNumber); }

// The index moves on only past children that stay. With pooled A, unpooled B and pooled C, A
// leaves and B slides to index 0, the index steps to 1, C leaves from there, and the loop ends
// with B alone.
void Role::ClearLayer(GameObject* layer) {
    int i = 0;
    while (i < layer->childCount()) {
        GameObject* piece = layer->GetChild(i);
        // Searched by node because the item id is not known here. An entry left behind would let
        // RemoveItem return the same piece to its pool a second time.
        std::erase_if(pieceById, [piece](const auto& entry) { return entry.second.get() == piece; });
        if (auto* image = piece->GetComponent<Image>()) PictureQueue::Instance()->Cancel(image);
        // Returning a piece takes it out of the layer; anything not from a pool is left alone.
        if (Pool* pool = PoolManager::GetPool(piece)) ReturnPiece(piece, *pool);
        else ++i;
    }
}

void Role::ReturnPiece(GameObject* piece, Pool& pool) {
    if (auto* image = piece->GetComponent<Image>()) {
        // Cancelled before the piece goes back, or a waiting request could put the old picture on
        // it after another item has taken it over.
        PictureQueue::Instance()->Cancel(image);
        image->setSprite(nullptr);
    }
    pool.Despawn(piece);
}

GameObject* Role::SpawnPiece(GameObject* layer) {
    if (!roleItemObj) return nullptr;
    GameObject* piece = PoolManager::Spawn(roleItemObj, {0, 0, 0}, 0);
    if (!piece) return nullptr;
    piece->SetParent(layer, false);
    // Placed relative to the layer, so a makeup layer's own offset and scale (0.25 by default)
    // carry over to the piece.
    piece->transform().setLocalPosition({0, 0, 0});
    piece->transform().setLocalScale({1, 1, 1});
    return piece;
}

GameObject* Role::SpawnPaintPiece(GameObject* layer) {
    if (!roleMakeTuMoItem) return nullptr;
    GameObject* piece = PoolManager::Spawn(roleMakeTuMoItem, {0, 0, 0}, 0);
    if (!piece) return nullptr;
    piece->SetParent(layer, false);
    piece->transform().setLocalPosition({0, 0, 0});
    piece->transform().setLocalScale({1, 1, 1});
    return piece;
}

void Role::CreateItem(GameItemBase* item) { Put(item, false); }

void Role::CreateDefaultItem(GameItemBase* item) { Put(item, true); }

// For unpainted items asDefault changes nothing. For painted ones it skips the MakeUpContentAni
// broadcast and starts the mask with startEmpty false. If no piece can be spawned, an unpainted
// item's layer has already been cleared and stays empty.
void Role::Put(GameItemBase* item, bool asDefault) {
    GameObject* layer = layers.FindOrMake(*item, gameObject(), headDefaultScale, facePos);
    const bool painted = DressUpMananger::IsPainted(item->BigEquipTypeID);
    // A new paint layer stacks on the earlier ones; anything else replaces what the layer shows.
    if (!painted && layer->childCount() > 0) ClearLayer(layer);
    if (painted && !asDefault) EventCenter::Broadcast(GameEventType::MakeUpContentAni, true);
    GameObject* piece = painted ? SpawnPaintPiece(layer) : SpawnPiece(layer);
    if (!piece) return;
    Add(item, piece);
    const std::string picture = std::to_string(item->ID);
    if (!holdPictures_) {
        ShowPicture(piece, picture);
        AttachPaintMask(piece, item, !asDefault);
        return;
    }
    // The layer list keeps the order the layers were made in; the mask starts with its picture.
    if (painted) ListPaintLayer(piece, item->BigEquipTypeID);
    auto* image = piece->GetComponent<Image>();
    if (!image) return;
    const bool startEmpty = !asDefault;
    // The picture may arrive after the model is gone, so ref is tested before StartMask is called
    // through this. The resize needs only the image handed in.
    PictureQueue::Instance()->Request(image, "", picture, [this, ref = Ref<Role>(this), painted, startEmpty](Image& shown) {
        shown.SetNativeSize();
        if (painted && ref) StartMask(shown.gameObject(), startEmpty);
    });
}

// A missing loader and a missing picture end alike: the sprite is null, an error is logged and the
// piece stays in its layer.
void Role::ShowPicture(GameObject* piece, const std::string& picture) {
    auto* image = piece->GetComponent<Image>();
    if (!image) return;
    ILoader* loader = Loader();
    image->setSprite(loader ? loader->GetABAsset<Sprite>(picture) : nullptr);
    if (!image->sprite()) Log::Errorf("Role: no picture '{}'", picture);
    image->SetNativeSize();
}

// Putting the same painted item on twice leaves both pieces in the layer, but the id then leads
// only to the later one.
void Role::Add(GameItemBase* item, GameObject* piece) { pieceById[item->ID] = piece; }

void Role::AttachPaintMask(GameObject* piece, GameItemBase* item, bool startEmpty) {
    if (!DressUpMananger::IsPainted(item->BigEquipTypeID)) return;
    // The picture is already set on this path, so the mask can start at once. Put does the two
    // steps the other way round while pictures are held.
    StartMask(piece, startEmpty);
    ListPaintLayer(piece, item->BigEquipTypeID);
}

void Role::StartMask(GameObject* piece, bool startEmpty) {
    if (auto* mask = piece->GetComponent<MakeUpMask>()) mask->OnStart(startEmpty);
    else Log::Errorf("Role: the paint piece '{}' has no MakeUpMask", piece->name());
}

// Needs the category's tool state to be in dic_Tools already. Without it the piece still shows,
// but keeps whatever feather it had and is missing from listItem.
void Role::ListPaintLayer(GameObject* piece, BigEquipType category) {
    auto& tools = GameManager::Instance()->dic_Tools;
    auto it = tools.find(category);
    if (it == tools.end() || !it->second) {
        Log::Errorf("Role: no makeup tool state for {}; a paint layer goes unlisted", EnumMemberName(category));
        return;
    }
    if (auto* mask = piece->GetComponent<MakeUpMask>()) {
        // Powders (blush, eye shadow) are brushed on and fade out at the stroke's edge; lipstick,
        // brows and lashes keep the crisp edge a pencil or a stick leaves.
        mask->feather = category == BigEquipType::Face || category == BigEquipType::EyeShadow ? kPowderFeather : 0;
        it->second->listItem.emplace_back(mask);
    }
}

// Painted items are turned away because several pieces can share one id while pieceById knows just
// the last; WearOutMakeUp clears those by layer.
void Role::RemoveItem(GameItemBase* item) {
    if (DressUpMananger::IsPainted(item->BigEquipTypeID)) return;
    auto it = pieceById.find(item->ID);
    if (it == pieceById.end()) return;
    GameObject* piece = it->second.get();
    // Erased before the null test, so an entry whose node has already gone does not linger.
    pieceById.erase(it);
    if (!piece) return;
    if (Pool* pool = PoolManager::GetPool(piece)) ReturnPiece(piece, *pool);
}

// Clears the single layer this item names but the list of its whole category, so it relies on the
// category's items sharing a layer number.
void Role::WearOutMakeUp(GameItemBase* item) {
    const BigEquipType category = item->BigEquipTypeID;
    if (!DressUpMananger::IsPainted(category)) return;
    GameObject* layer = Layer(item->layerIndex01);
    if (!layer) {
        Log::Warningf("Role.WearOutMakeUp: item {} has no layer {} yet", item->ID, item->layerIndex01);
        return;
    }
    if (layer->childCount() == 0) return;
    ClearLayer(layer);
    auto& tools = GameManager::Instance()->dic_Tools;
    // The list refers to masks on the pieces just returned; keeping them would leave the tool
    // pointing at pooled pieces.
    if (auto it = tools.find(category); it != tools.end() && it->second) it->second->listItem.clear();
}

// Works from the pools' active copies rather than pieceById, so it also reaches stacked paint
// pieces whose id now leads to a later one. Requests are cancelled and sprites dropped before the
// pool is deactivated, while its active list still names the pieces.
void Role::RecyclePieces() {
    for (const auto& prefab : {roleItemObj, roleMakeTuMoItem}) {
        if (!prefab) continue;
        if (Pool* pool = PoolManager::GetPool2(*prefab))
            for (auto& copy : pool->active)
                if (GameObject* piece = copy.get())
                    if (auto* image = piece->GetComponent<Image>()) {
                        PictureQueue::Instance()->Cancel(image);
                        image->setSprite(nullptr);
                    }
        PoolManager::DeactivatePool(*prefab);
    }
    pieceById.clear();
}

}  // namespace mirel
