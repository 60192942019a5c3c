#pragma once
#include "game/framework/PanelBase.h"

#include <memory>
#include <vector>

namespace mirel {

class BaseGridView;
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;

// The avatar choice: a grid of every avatar of the avatar table, those the trophy count has not
// reached yet locked; a tap on an open one shows it large and rings it, OK stores it as the
// player's avatar (the home, match and VS screens follow) and close leaves the stored one.
class HeadSelectPanel : public PanelBase {
    MIREL_PANEL(HeadSelectPanel)
public:
    static constexpr const char* kResourcePath = "Corvel/Prefabs/Panels/HeadSelectPanel";

    BaseGridView* gridView = nullptr;
    RectTransform* BGRect = nullptr;
    Button* CloseButton = nullptr;
    Button* OKButton = nullptr;
    Text* TitleText = nullptr;
    Text* OkButtonText = nullptr;
    Image* CurrentHeadImg = nullptr;
    int currentSelectHeadId = 0;

    void OnInit() override;
    void Inited() override;
    void OpenAnimation() override;
    void CloseAnimation() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    // Where the grid opens: the stored avatar's place in the table, never before the second.
    static int StartIndex(int storedAvatar);
    void ShowSelectedAvatar(int id);

protected:
    void OnDestroy() override;

private:
    void InitText();
    void FillAvatarGrid();
    void RecycleCells();
    void OnOK();
    void StopListening();
    // Every avatar's picture, held while the panel is open: a cell handed on to another avatar
    // finds it decoded instead of reading it again.
    std::vector<std::shared_ptr<Sprite>> pictures_;
    bool listening_ = false, listeningToGrid_ = false;
};

}  // namespace mirel
