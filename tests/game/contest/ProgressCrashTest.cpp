#include "game/contest/GameOverPanel.h"
#include "tests/game/home/HomeFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace mirel {
namespace {

// The game is killed at every commit point of a contest's end and of the next home visit's
// reward grant, then started again on the same data folder and played on: no contest is paid
// twice and no reward is half granted, wherever the kill fell.
class ProgressCrashTest : public testing::HomeTest {
protected:
    // After the first contest (a win of 10): the trophy road granted up to its row at 10.
    void StartAfterTheFirstContest() {
        PlayerPrefsData::SetTrophyCount(10);
        PlayerPrefsData::SetPlayCount(2);
        PlayerPrefsData::SetRewardID(3);
    }
    // A won contest's result panel, then home, where the rows reached are granted.
    void WinAndGoHome() {
        GameManager::Instance()->playerWon = true;
        GameManager::Instance()->CountryID = 0;
        PanelController::Instance()->Open<GameOverPanel>();
        PanelController::Instance()->Close(GameOverPanel::kPanelName);
        Frames(1);
        RewardManager::Instance()->JudgeReward();
        GameManager::Instance()->rewardDataList.clear();
    }
    // A fresh start on the same data folder, as after a crash.
    void Restart() {
        TearDown();
        SetUp();
    }
    // The stored progress must be one the game can reach: 10 trophies per contest played, every
    // reached row granted once, and unlock lists without repeats.
    void ExpectConsistent(const std::string& when) {
        SCOPED_TRACE(when);
        const int trophies = PlayerPrefsData::TrophyCount();
        EXPECT_EQ(trophies, 10 * (PlayerPrefsData::PlayCount() - 1)) << "a contest paid twice or not marked played";
        const std::vector<int> dress = PlayerPrefsData::GetDressNeedTrophyItemUnLock();
        EXPECT_EQ(std::set<int>(dress.begin(), dress.end()).size(), dress.size()) << "an item unlocked twice";
        const int rewardID = PlayerPrefsData::GetRewardID();
        const bool dressRowGranted = rewardID > 3;  // row 3 of the shipped road gives item 1010
        EXPECT_EQ(std::count(dress.begin(), dress.end(), 1010), dressRowGranted ? 1 : 0) << "RewardID " << rewardID;
    }
};

TEST_F(ProgressCrashTest, AKillAtAnyCommitOfAContestOrAGrantLosesOrKeepsItWhole) {
    int points = 0;
    bool ranThrough = false;
    for (int killAt = 1; killAt <= 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(::testing::Message() << "killed at commit point " << killAt);
        PlayerPrefs::Close();
        std::filesystem::remove_all(Scratch() / "data");
        Restart();
        StartAfterTheFirstContest();
        PlayerPrefs::Close();

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetConsoleEnabled(false);
            if (!PlayerPrefs::Open(Scratch() / "data")) _exit(3);
            PlayerPrefs::SetCommitHook([&](bool) {
                if (++points == killAt) raise(SIGKILL);
            });
            WinAndGoHome();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ranThrough = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(ranThrough || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));

        Restart();
        ExpectConsistent("after the kill");
        RewardManager::Instance()->JudgeReward();  // the home screen of the new start
        GameManager::Instance()->rewardDataList.clear();
        ExpectConsistent("after the first home visit");
        WinAndGoHome();
        ExpectConsistent("after one more contest");
        const int played = PlayerPrefsData::PlayCount() - 1;
        EXPECT_TRUE(played == 2 || played == 3) << played;
        EXPECT_EQ(PlayerPrefsData::GetRewardID(), played == 3 ? 7 : 5) << "every row reached is granted";
    }
    EXPECT_TRUE(ranThrough) << "a run without a kill ends the loop";
}

}  // namespace
}  // namespace mirel
