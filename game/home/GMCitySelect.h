#pragma once
#include "engine/core/Component.h"

namespace mirel {

class GM;

// A developer-panel button that starts a contest in a chosen country and theme at once: the
// match is skipped, the opponent wears the player's own avatar.
class GMCitySelect : public Component {
public:
    int country = 0;
    int theme = 0;
    GM* gm = nullptr;

    void OnClick();
    // What a tap does after folding the developer panel: the contest's country and theme, the
    // VS screen open, the dress panel closed.
    static void StartContest(int country, int theme);
    // The same once the loading screen has handed over to the home screen (the --start-contest
    // flag). A theme that is not in the theme table, or not of that country, ends the run with
    // exit code 2 and the reason.
    static void StartContestAfterLoading(int country, int theme);

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "GMCitySelect"; }

protected:
    void Awake() override;
};

}  // namespace mirel
