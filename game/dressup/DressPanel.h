#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/dressup/DressPanelStage.h"
#include "game/data/BigEquipType.h"
#include "game/framework/PanelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace mirel {

class AdaptiveBG;
class Button;
class CanvasGroup;
class Image;
class MakeUpToolsContent;
class RectTransform;
class Template;
class Text;
class BigEquipTypeContent;
class LittleTypeContent;
class MenuBigEquipItem;
class LittleItem;

// The screen where the player dresses and makes up the model for one contest: the theme's
// wardrobe in two modes (dress-up, and makeup with the camera on the face), the preview, the
// leave dialog, and the editing-time counters. The contest stage later runs on this panel too.
class DressPanel : public PanelBase {
    MIREL_PANEL(DressPanel)
public:
    static constexpr const char* kResourcePath = "Corvel/Prefabs/Panels/DressPanel";

    // Timings and positions of the panel's moves.
    float preTime = 0.7f;
    float inPosX = 78, outPosX = -84, inSetbtnPosX = 85;
    float scaleTime = 1.0f;
    float moveRightContentTime = 0.5f;
    float previewRectPosIntx = -154, previewRectPosOutx = 171;
    float previewRectTime = 0.2f;
    static constexpr float kTick = 0.1f;
    static constexpr Vector2 kDressViewPos{0, 187}, kMakeUpViewPos{141, -1825};
    static constexpr float kDressViewScale = 1, kMakeUpViewScale = 4;
    static constexpr float kRightShownX = -96, kRightHiddenX = 112;
    static constexpr float kBottomShownY = 120, kBottomHiddenY = -130;
    static constexpr Color kBackdrop{0.17f, 0.10f, 0.20f, 1};  // behind the panel until its background is in

    // Parts of the panel.
    Image* BG = nullptr;
    RectTransform* BGRect = nullptr;
    AdaptiveBG* BGFit = nullptr;  // grows the theme's picture to cover the panel once it is in
    RectTransform* UIRect = nullptr;
    GameObject* PlayerContent = nullptr;
    Image* PlayerContentMask = nullptr;
    Button* PlayerContentButton = nullptr;
    RectTransform* Left = nullptr;
    Button* backGameButton = nullptr;
    Button* backButton = nullptr;
    Button* SettingButton = nullptr;
    RectTransform* BottomContent = nullptr;
    RectTransform* RightContent = nullptr;
    Button* MakeUpButton = nullptr;
    Button* DressUpButton = nullptr;
    Button* PreViewButton = nullptr;
    RectTransform* PreViewRect = nullptr;
    Text* PreViewBtnTxt = nullptr;
    GameObject* ExitMaskPanel = nullptr;
    CanvasGroup* ExitPanel_CG = nullptr;
    Text* ExitPanel_Title = nullptr;
    Text* ExitPanel_ContentTxt = nullptr;
    Button* ExitPanel_CloseButton = nullptr;
    Text* ExitPanel_Close_Txt = nullptr;
    Button* ExitPanel_OK = nullptr;
    Text* ExitPanel_OK_Txt = nullptr;
    Button* SubmitLookButton = nullptr;
    CanvasGroup* SubmitLookCG = nullptr;
    Text* SubmitLookTxt = nullptr;
    RectTransform* MakeUpOperationContent = nullptr;
    MakeUpToolsContent* _makeUpToolsContent = nullptr;

    // Templates the panel makes copies of.
    std::shared_ptr<Template> playerTemplate, littleTypeContentTemplate, bigTypeContentTemplate, littleItemTemplate,
        menuItemTemplate, dialogTemplate, emojiTemplate;

    // State of the visit.
    bool modle = true;
    bool dressModel = true, makeModle = false;
    float dresstime = 0, makeuptime = 0;
    bool isdress = false;
    std::vector<int> allthumID;
    std::vector<int> BigType;
    std::vector<BigEquipType> DressBigType, MakeBigType;
    RectTransform* PlayerRect = nullptr;

    // The contest that the submit button starts on this panel.
    std::unique_ptr<DressPanelStage> contest;

    void OnInit() override;
    void Inited() override;
    void CloseAnimation() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    void InitComponent();
    void InitText();
    void InitButtonOnClick();
    void BuildDressUp();

    void OnMakeUpButton();
    void OnDressUpButton();
    void OnPreviewButton();
    void OnBackToEditButton();
    void OpenExitDialog();
    void CloseExitDialog();
    void ConfirmExit();
    void OpenSettings();
    void OnPreviewState();
    bool IsLookReady();
    void ReleasePooledContent();


protected:
    void Update() override;
    void OnDestroy() override;

private:
    static void KeepTemplatePictures();
    Routine CountEditTime();
    void StartCountEditTime();
    void BuildMenus();
    void BuildItemCells();
    void ShowModeMenus(MenuContent mode);
    void MoveModelTo(MenuContent mode, float duration);
    void StopListening();

    bool listening_ = false;
    RoutineHandle counter_;
    // The panel's plain cells and lists; the game manager's maps point into these.
    std::vector<std::unique_ptr<BigEquipTypeContent>> menuAreas_;
    std::vector<std::unique_ptr<MenuBigEquipItem>> menuCells_;
    std::vector<std::unique_ptr<LittleTypeContent>> itemLists_;
    std::vector<std::unique_ptr<LittleItem>> itemCells_;
};

}  // namespace mirel
