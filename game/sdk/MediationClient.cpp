/*
 * Simulates rewarded video ads, with a state for each unit id: plugins loaded, a load under way,
 * then ready. A unit needs LoadRewardedVideoPlugins before RequestRewardedVideo, and a delayed
 * call marks it ready. ShowRewardedVideo uses up that readiness and opens the overlay panel, which
 * reports back through the Video methods, and these raise the events. showing_ allows one video on
 * screen at a time.
 */
#include "game/sdk/MediationClient.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/sdk/RewardedVideoPanel.h"
#include "game/framework/PanelController.h"

#include <algorithm>

namespace mirel {

// Tokens count up from 1 and aren't reused after a removal, so an old token can't remove a newer
// handler.
int MediationClient::Event::Add(Handler handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
}

void MediationClient::Event::Remove(int token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

// Because the copy is what runs, a handler removed during a raise is still called in that raise,
// and one added is first called in the next.
void MediationClient::Event::Raise(const std::string& unitId) const {
    auto copy = handlers_;  // a handler may add or remove handlers
    for (auto& [token, handler] : copy) handler(unitId);
}

// The pending delayed calls capture this object, so they are killed before it goes away.
MediationClient::~MediationClient() {
    for (auto& [id, unit] : units_) unit.loading.Kill();
}

// The log text is built before the name and arguments are moved into calls_. For example, a
// request for unit u1 with reload logs as RequestRewardedVideo(u1, true).
void MediationClient::Record(std::string name, std::vector<std::string> args) {
    std::string text = name + "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i];
    Log::Debug("MediationClient: " + text + ")");
    calls_.push_back({std::move(name), std::move(args)});
}

size_t MediationClient::CallCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

void MediationClient::LoadRewardedVideoPlugins(const std::string& unitId) {
    Record("LoadRewardedVideoPlugins", {unitId});
    units_[unitId].plugins = true;
}

void MediationClient::RequestRewardedVideo(const std::string& unitId, bool autoReload) {
    Record("RequestRewardedVideo", {unitId, autoReload ? "true" : "false"});
    Unit& unit = units_[unitId];
    if (!unit.plugins) {
        Log::Warningf("MediationClient: unit '{}' has no plugins loaded; no video is requested", unitId);
        return;
    }
    unit.autoReload = autoReload;
    Load(unitId);
}

void MediationClient::Load(const std::string& unitId) {
    Unit& unit = units_[unitId];
    // At most one load runs per unit, and none while a video is waiting, so repeated requests
    // don't restart the delay.
    if (unit.ready || unit.loading.IsActive()) return;
    unit.loading = Tweens::DelayedCall(loadSeconds, [this, unitId] { units_[unitId].ready = true; }, true);
}

bool MediationClient::HasRewardedVideo(const std::string& unitId) {
    Record("HasRewardedVideo", {unitId});
    // Uses find, not the index operator, so that asking about an unknown unit doesn't create an
    // entry for it.
    auto it = units_.find(unitId);
    return it != units_.end() && it->second.ready;
}

void MediationClient::ShowRewardedVideo(const std::string& unitId, const std::string& placement) {
    Record("ShowRewardedVideo", {unitId, placement});
    if (!showing_.empty()) {
        Log::Warningf("MediationClient: a video of '{}' is on screen; '{}' is not shown", showing_, unitId);
        return;
    }
    auto it = units_.find(unitId);
    if (it == units_.end() || !it->second.ready) {
        Log::Warningf("MediationClient: no rewarded video of '{}' is ready", unitId);
        return;
    }
    PanelController* panels = PanelController::Instance();
    // Set before Open, so code that runs while the panel opens already sees this unit as showing.
    showing_ = unitId;
    // The panel casts these back to exactly string, string and float, so the order and types here
    // must stay in step with RewardedVideoPanel::OnShow.
    panels->Open(RewardedVideoPanel::kPanelName, {unitId, placement, videoSeconds});
    if (!panels->Get(RewardedVideoPanel::kPanelName)) {
        // Nothing went on screen: the video stays ready for the next try.
        showing_.clear();
        Log::Errorf("MediationClient: the video overlay could not be opened; '{}' is not shown", unitId);
        return;
    }
    // Readiness has to be cleared before Load, which returns at once for a unit that is still
    // ready.
    it->second.ready = false;
    if (it->second.autoReload) Load(unitId);
}

int MediationClient::AddRewardedHandler(Handler handler) {
    Record("AddRewardedHandler", {});
    return onRewarded_.Add(std::move(handler));
}

void MediationClient::RemoveRewardedHandler(int token) {
    Record("RemoveRewardedHandler", {std::to_string(token)});
    onRewarded_.Remove(token);
}

void MediationClient::RewardedVideoEntryScenario(const std::string& unitId, const std::string& placement) {
    Record("RewardedVideoEntryScenario", {unitId, placement});
}

void MediationClient::InterstitialEntryScenario(const std::string& unitId, const std::string& placement) {
    Record("InterstitialEntryScenario", {unitId, placement});
}

void MediationClient::VideoShown(const std::string& unitId) { onRewardedVideoShown.Raise(unitId); }

void MediationClient::VideoClicked(const std::string& unitId) { onRewardedVideoClicked.Raise(unitId); }

void MediationClient::VideoCompleted(const std::string& unitId) { onRewarded_.Raise(unitId); }

// showing_ is cleared before the event goes out, so a closed handler that shows another video
// isn't turned away by the on-screen check.
void MediationClient::VideoClosed(const std::string& unitId) {
    if (showing_ == unitId) showing_.clear();
    onRewardedVideoClosed.Raise(unitId);
}

}  // namespace mirel
