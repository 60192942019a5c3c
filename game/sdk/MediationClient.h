#pragma once
#include "engine/tween/Tween.h"
#include "game/framework/SingleTon.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mirel {

// Local stand-in of the ad mediation service. A requested rewarded video is ready a few seconds
// later and, with automatic reload, the next one starts loading as soon as one is shown. Showing
// puts the full-screen overlay panel up: a countdown, then the reward, then the player closes it.
// Its events are raised on the main thread. Every call it receives is recorded in calls().
class MediationClient : public SingleTon<MediationClient> {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;
    };
    using Handler = std::function<void(const std::string& unitId)>;

    // Handlers of one event of the service; Add gives the token that removes the handler.
    class Event {
    public:
        int Add(Handler handler);
        void Remove(int token);
        size_t count() const { return handlers_.size(); }
        void Raise(const std::string& unitId) const;

    private:
        std::vector<std::pair<int, Handler>> handlers_;
        int next_ = 1;
    };

    float loadSeconds = 3.0f;   // from a request to a ready video (real time)
    float videoSeconds = 5.0f;  // how long the video runs before its reward

    Event onRewardedVideoShown, onRewardedVideoClicked, onRewardedVideoClosed;

    ~MediationClient();

    void LoadRewardedVideoPlugins(const std::string& unitId);
    void RequestRewardedVideo(const std::string& unitId, bool autoReload);
    bool HasRewardedVideo(const std::string& unitId);
    void ShowRewardedVideo(const std::string& unitId, const std::string& placement);
    int AddRewardedHandler(Handler handler);
    void RemoveRewardedHandler(int token);
    size_t rewardedHandlerCount() const { return onRewarded_.count(); }
    void RewardedVideoEntryScenario(const std::string& unitId, const std::string& placement);
    void InterstitialEntryScenario(const std::string& unitId, const std::string& placement);

    const std::vector<Call>& calls() const { return calls_; }
    size_t CallCount(const std::string& name) const;
    // The unit whose video is on screen, empty when none.
    const std::string& showingUnit() const { return showing_; }

    // Reports of the overlay panel.
    void VideoShown(const std::string& unitId);
    void VideoClicked(const std::string& unitId);
    void VideoCompleted(const std::string& unitId);
    void VideoClosed(const std::string& unitId);

private:
    struct Unit {
        bool plugins = false;
        bool autoReload = false;
        bool ready = false;
        Tween loading;
    };
    void Record(std::string name, std::vector<std::string> args);
    void Load(const std::string& unitId);

    std::map<std::string, Unit> units_;
    std::vector<Call> calls_;
    std::string showing_;
    Event onRewarded_;
};

}  // namespace mirel
