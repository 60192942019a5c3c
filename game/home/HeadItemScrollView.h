#pragma once
#include "game/widgets/BaseItem.h"

#include <memory>

namespace mirel {

class Image;
struct Sprite;

// An avatar cell of the avatar grid: the avatar's picture, the selection ring and, until the
// trophy count reaches the avatar's threshold, a lock instead of the picture. Locked cells do not
// answer taps. The ring follows the last avatar chosen in the panel, also on cells the grid hands
// on to another entry. In a template:
//   { "type": "HeadItemScrollView", "button": "", "item": "Head", "circle": "Ring", "unlock": "Lock" }
class HeadItemScrollView : public BaseItem {
public:
    Image* item = nullptr;
    Image* circle = nullptr;
    Image* unlock = nullptr;
    bool InitedAddLister = false;
    bool SetDefaultHead = true;   // the ring is still to be set from the stored avatar
    int tempHeadID = 10001;       // the last avatar chosen
    bool UpdateHeadState = false; // a choice has been seen

    void Initialize() override;
    void UpdateContent(const BaseItemData& entry) override;
    void OnAvatarSelected(int id);
    bool locked() const { return locked_; }
    // The avatar's picture, decoded once for as long as anyone holds it (the avatar panel holds
    // them all while it is open, so cells handed on from avatar to avatar never decode again).
    static std::shared_ptr<Sprite> AvatarPicture(int id);

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "HeadItemScrollView"; }

protected:
    void OnDestroy() override;

private:
    void ClearPicture();
    bool locked_ = false;
};

}  // namespace mirel
