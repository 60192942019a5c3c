#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace mirel {

class GameObject;
class Image;
class Text;

// One head of the match panel: an avatar picture and a name under it. The opponent's head
// searches: it flickers through the avatars for a while, then settles on the avatar showing
// and a random name, and leaves both in the shared match state.
class HeadAni {
public:
    static constexpr float kStepInterval = 0.12f;  // real seconds between two pictures

    GameObject* root = nullptr;
    Image* HeadImg = nullptr;  // "HeadImg" under the head
    Text* name = nullptr;      // "Text" under the head
    std::function<void()> onFound;

    explicit HeadAni(GameObject* head);
    ~HeadAni() { search_.Kill(); }
    HeadAni(const HeadAni&) = delete;
    HeadAni& operator=(const HeadAni&) = delete;

    // The avatars an opponent may have, in table order: every one but the player's own (all of
    // them should the table hold no other).
    static std::vector<int> OpponentAvatars();

    // The player's avatar and display name.
    void ShowPlayerHead();
    // Runs for `seconds`, then FinishSearch.
    void SearchOpponent(float seconds);
    void FinishSearch();

    // The avatar IDs in the order the search shows them, and the one showing now.
    const std::vector<int>& avatars() const { return avatars_; }
    int cursor() const { return cursor_; }

private:
    void Step();
    std::vector<int> avatars_;
    int cursor_ = 0;
    Tween search_;
};

}  // namespace mirel
