#pragma once
#include "engine/core/Component.h"

#include <string>

namespace mirel {

class Button;
class Text;

// The developer panel's play-count widget: the number of the current contest and whether the
// outcome table lets the player win it ("成功") or not ("失败"); its buttons step to the previous
// contest (never below the first) or the next one.
class LevelPlayCount : public Component {
public:
    Text* countText = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;

    void Refresh();
    // "<play count> 成功|失败" for the outcome row of the contest (the last row past the table).
    static std::string Label(int playCount);
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "LevelPlayCount"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace mirel
