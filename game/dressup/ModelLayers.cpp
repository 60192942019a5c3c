/*
 * Keeps two records of a model's layers in step: a map from the number as text to its node, and a
 * list that takes each number once. Register adopts existing nodes and leaves the sibling order
 * alone, while FindOrMake creates a missing layer and then sorts.
 */
#include "game/dressup/ModelLayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameItemBase.h"
#include "game/dressup/DressUpMananger.h"

#include <algorithm>
#include <stdexcept>

namespace mirel {

void ModelLayers::Register(GameObject* node, const std::string& name, const char* owner) {
    int number = 0;
    try {
        // Throws for text that does not begin with a number and for one too large for an int; the
        // node and both records are then still untouched.
        number = std::stoi(name);
    } catch (const std::exception&) {
        Log::Errorf("{}: layer name \"{}\" is not a layer number", owner, name);
        return;
    }
    node->setName(name);
    orderLayer[name] = node;
    if (std::find(layerIndex.begin(), layerIndex.end(), number) == layerIndex.end()) layerIndex.push_back(number);
}

GameObject* ModelLayers::Layer(int layerNumber) const {
    auto it = orderLayer.find(std::to_string(layerNumber));
    return it == orderLayer.end() ? nullptr : it->second.get();
}

GameObject* ModelLayers::FindOrMake(const GameItemBase& item, GameObject* parent, float headScale, Vector3 facePos) {
    if (GameObject* layer = Layer(item.layerIndex01)) return layer;
    const std::string key = std::to_string(item.layerIndex01);
    GameObject* layer = GameObject::Create(key, parent);
    RectTransform& rt = layer->transform();
    rt.setLocalPosition({0, 0, 0});
    rt.setLocalScale({1, 1, 1});
    if (DressUpMananger::IsMakeUpSide(item.BigEquipTypeID)) {
        rt.setLocalScale({headScale, headScale, headScale});
        rt.setLocalPosition(facePos);
    }
    orderLayer[key] = layer;
    if (std::find(layerIndex.begin(), layerIndex.end(), item.layerIndex01) == layerIndex.end())
        layerIndex.push_back(item.layerIndex01);
    Sort();
    return layer;
}

void ModelLayers::Sort() {
    std::sort(layerIndex.begin(), layerIndex.end());
    // Ordering by the text keys would put "10" before "9", hence the integers. Sending 3, 9, 10 to
    // the end in turn leaves them as the last siblings in that order.
    for (int number : layerIndex)
        if (GameObject* layer = Layer(number)) layer->SetAsLastSibling();
}

}  // namespace mirel
