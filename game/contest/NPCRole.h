#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/dressup/ModelLayers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

class CanvasGroup;
class Component;
class GameObject;
class Image;
class Template;
class Text;
struct GameItemBase;
struct NPCDress;

// The opponent's model in the contest, bound to a copy of "Corvel/Prefabs/Items/NPCRole" beside
// the player's model. It wears the default outfit and then an outfit from the theme's rows of
// the NPC outfit table (any row when the player is to win, the theme's best row when the player
// is to lose), layered like the player's model but in plain pictures only. Its avatar and name
// show at once, its figure only after a short countdown; the reveal raises PKMask and, a little
// later, PlayEffectScore. Its routines run on the start-up component, so they outlive the panel
// that asked for them; when there is none (a test scene) they run on `host`.
class NPCRole {
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/NPCRole";
    static constexpr const char* kPieceTemplate = "Corvel/Prefabs/Items/RoleItem";
    static constexpr Vector3 kStartPosition{238, 187, 0};
    static constexpr float kScale = 0.8f;
    static constexpr int kCountdown = 3;

    GameObject* root = nullptr;
    GameObject* body = nullptr;  // "Player": holds the layers
    CanvasGroup* bodyGroup = nullptr;
    Image* shadow = nullptr;
    Image* HeadImg = nullptr;
    Text* NameTxt = nullptr;  // "Text" under HeadImg
    GameObject* TimeTip = nullptr;
    Text* TimeTxt = nullptr;  // "Time" under TimeTip
    Text* ContentTxt = nullptr;
    GameObject* AppearEffect = nullptr;
    std::vector<Ref<GameObject>> fxSpawnList;
    ModelLayers layers;  // orderLayer and layerIndex
    std::shared_ptr<Template> roleItemObj;
    float headDefaultScale = 0.25f;
    Vector3 facePos{-52.4f, 512.6f, 0};
    int countdown = kCountdown;
    // The outfit row worn, and the items picked from it, dress items first; the hair is always
    // the one of the opponent's avatar (GameManager::NPCHeadID) where the avatar names one.
    const NPCDress* row = nullptr;
    std::vector<GameItemBase*> picks;

    NPCRole(GameObject* root, GameObject* playerContent, std::shared_ptr<Sprite> avatar, int nameId, Component* host = nullptr);
    ~NPCRole();
    NPCRole(const NPCRole&) = delete;
    NPCRole& operator=(const NPCRole&) = delete;

    // Puts an item on one frame later, replacing what its layer shows.
    void PlaceLater(GameItemBase* item);
    // Stops listening; the dress panel calls it when it is destroyed.
    void Release();

    GameObject* Layer(int layerNumber) const;
    // "{0:D1}:{1:D2}" of 0 minutes and the seconds left.
    static std::string CountdownText(int seconds);

private:
    void Place(GameItemBase* item);
    void WearDefaults();
    void ChooseRow();
    void PickItems();
    void WearAvatarHair();
    void StartReveal();
    void Reveal();
    void RecycleRoleItem();
    Routine PlaceRoutine(GameItemBase* item);
    Routine CountdownRoutine();
    void Run(Routine routine);

    Ref<GameObject> root_;  // the model may go with its panel while a routine waits
    Ref<Component> host_;
    std::vector<RoutineHandle> routines_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool listening_ = false;
};

}  // namespace mirel
