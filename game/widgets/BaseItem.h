#pragma once
#include "engine/core/Component.h"

namespace mirel {

struct BaseContext;
struct BaseItemData;

// A cell of a ScrollView. The strip hands each cell the entry it shows and its place along the
// strip, from 0 at one end to 1 at the other; the middle is 0.5.
class BaseItem : public Component {
public:
    int Index = -1;  // the entry shown, -1 before the first
    BaseContext* Context = nullptr;

    virtual void UpdateContent(const BaseItemData& item) = 0;
    virtual void UpdatePosition(float position) = 0;
};

}  // namespace mirel
