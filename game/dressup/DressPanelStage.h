#pragma once
#include <functional>
#include <memory>

namespace mirel {

class DressPanel;

// What the dress panel's submit button starts. The contest provides it: the contest is built on
// the dress panel and sits above it, so the panel asks the maker the contest registered.
class DressPanelStage {
public:
    using Maker = std::function<std::unique_ptr<DressPanelStage>(DressPanel&)>;

    virtual ~DressPanelStage() = default;
    // The submit button's handler.
    virtual void Submit() = 0;
    // The panel is being destroyed: the stage hands back what it took from the pools.
    virtual void OnPanelDestroy() = 0;

    static void SetMaker(Maker maker) { maker_() = std::move(maker); }
    // Null when no contest is linked in (the panel then submits nothing).
    static std::unique_ptr<DressPanelStage> Make(DressPanel& panel) { return maker_() ? maker_()(panel) : nullptr; }

private:
    static Maker& maker_() {
        static Maker maker;
        return maker;
    }
};

}  // namespace mirel
