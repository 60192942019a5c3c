#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace mirel {

class GameObject;
struct GameItemBase;

// A model's layer nodes, one per layer number, kept as siblings in the order of their numbers so
// that a higher layer draws over a lower one. The player's and the opponent's models both use it.
class ModelLayers {
public:
    std::map<std::string, Ref<GameObject>> orderLayer;  // by layer number as text
    std::vector<int> layerIndex;                         // the numbers in use

    // Takes an existing node as the layer its name numbers; a name that is not a number is
    // logged, naming `owner`, and ignored.
    void Register(GameObject* node, const std::string& name, const char* owner);
    GameObject* Layer(int layerNumber) const;
    // The item's layer, made under `parent` when it is new (a makeup layer sits on the face,
    // scaled and placed like it).
    GameObject* FindOrMake(const GameItemBase& item, GameObject* parent, float headScale, Vector3 facePos);
    void Sort();
};

}  // namespace mirel
