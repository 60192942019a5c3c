#pragma once
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameManager.h"
#include "game/rewards/RewardManager.h"
#include "game/data/AssetBundleLoader.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/PrefsStore.h"
#include "game/data/TableManager.h"
#include "game/dressup/DressPanel.h"
#include "game/dressup/DressUpMananger.h"
#include "game/data/LanguageManager.h"
#include "game/framework/PanelController.h"
#include "game/guide/GuideCtr.h"
#include "tests/game/home/HomeFixture.h"

#include <cstdlib>
#include <string>

namespace mirel::testing {

// SDL's silent audio driver for the length of a test: the shipped clips load and play.
struct SilentAudio {
    SilentAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(Audio::Open());
    }
    ~SilentAudio() { Audio::Close(); }
};

// The home fixture's game (shipped tables, texts and pictures, a fresh preference store in the
// test's own folder, the panel layers found) with the guide off, unless a test turns it on, and a
// fixed random seed. Tests may edit the loaded tables: every test loads them afresh.
class ContestTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        PlayerPrefsData::SetIsGuide(false);
        Random::InitState(7);
        Frames(1);  // the canvas takes the screen's size on its first frame
    }

    static GameManager* GM() { return GameManager::Instance(); }
    static CommonData* Data() { return CommonData::Instance(); }
    template <typename T>
    static T* Panel() {
        return dynamic_cast<T*>(PanelController::Instance()->Get(T::kPanelName));
    }
    template <typename T>
    T* Open() {
        PanelController::Instance()->Open(T::kPanelName);
        return Panel<T>();
    }
    // The dress panel of a theme, past its first frame.
    DressPanel* OpenDressPanel(int theme) {
        GM()->themeID = theme;
        DressPanel* panel = Open<DressPanel>();
        Frames(1);
        return panel;
    }
};

}  // namespace mirel::testing
