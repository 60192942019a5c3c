#pragma once
#include "engine/core/Component.h"
#include "game/framework/MutiLanguageType.h"

namespace mirel {

class Button;
class Text;

// The developer panel (only with the GM switch): a tab that folds its content in and out, the
// language switch, the trophy readout and the trophy cheats, the play count, contest shortcuts
// and the ads test button. It also brings up the debug console. Paths in its template are
// relative to its own node.
class GM : public Component {
public:
    static constexpr const char* kTemplatePath = "Corvel/Prefabs/GM/GMPanel";

    GameObject* content = nullptr;
    Button* contentButton = nullptr;
    Text* trophyText = nullptr;
    Button* chineseButton = nullptr;
    Button* englishButton = nullptr;
    Button* traditionalButton = nullptr;

    // What a tap on the tab does: folds the content in or out.
    void PressContentButton();
    void ShowTrophies();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "GM"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadMutiLanguage(MutiLanguageType language);
    bool listening_ = false;
};

}  // namespace mirel
