#pragma once
#include "engine/core/Component.h"

#include <cstdint>

namespace mirel {

class Button;
class Text;

// The in-game console of development builds: an overlay with the latest log lines of the run
// (from every thread), folded in and out by a tap on its corner button.
class DebugConsole : public Component {
public:
    static constexpr const char* kTemplatePath = "Corvel/Prefabs/GM/DebugConsole";
    static constexpr int kShownLines = 30;

    GameObject* panel = nullptr;
    Button* toggleButton = nullptr;
    Text* logText = nullptr;

    // Makes the console under parent unless one is there already.
    static DebugConsole* Open(GameObject* parent);
    void Toggle();
    bool shown() const;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "DebugConsole"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    uint64_t shownVersion_ = 0;
};

}  // namespace mirel
