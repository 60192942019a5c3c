#pragma once
#include "game/framework/PanelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace mirel {

class Button;
class StarRate;
class Text;

// The one-time rating prompt. Installs that came from the store without a campaign get a plain
// dialog whose OK opens the store page; the others get five stars, whose submit opens the store
// page for more than three stars and always gives the thank-you gift through the reward queue.
class RatePanel : public PanelBase {
    MIREL_PANEL(RatePanel)
public:
    // The Global setting that names the gift's dress items, joined by "#".
    static constexpr const char* kGiftSetting = "rating_reward";
    static constexpr const char* kLitStarGroup = "UI";
    static constexpr const char* kLitStar = "star_on";

    // Organic variant.
    GameObject* BGContent = nullptr;
    Button* CloseButton = nullptr;
    Button* OKButton = nullptr;
    Text* TitleTxt = nullptr;
    Text* ContentTxt = nullptr;
    Text* OkButtonTxt = nullptr;
    // Star variant.
    GameObject* AFRateContent = nullptr;
    GameObject* starContent = nullptr;
    Text* afratetitleTxt = nullptr;
    Text* fiveStarTxt = nullptr;
    Text* submitTxt = nullptr;
    Button* submitButton = nullptr;
    Button* closeButton = nullptr;
    int rateStarCount = 0;
    std::vector<std::unique_ptr<StarRate>> starRateList;

    RatePanel();
    ~RatePanel() override;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    bool organic() const { return organic_; }
    void OnClickStar(int stars);
    void SubmitStars();
    // The store page of this app, then the panel closes.
    void OpenStorePage();

protected:
    void OnDestroy() override { StopListening(); }

private:
    GameObject* Body() const { return organic_ ? BGContent : AFRateContent; }
    void GiveGift();
    void StopListening();
    bool listening_ = false;
    bool organic_ = true;
    bool submitted_ = false;
};

}  // namespace mirel
