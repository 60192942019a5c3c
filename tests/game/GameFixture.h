#pragma once
#include "engine/app/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextRasterizer.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/HeadlessBoot.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "game/framework/SingletonRegistry.h"
#include "game/framework/PanelController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace mirel::testing {

// A headless game scene on a fixed clock, with no window: the canvas root and its layers at
// the reference size, fresh singletons, and the shipped content as the resource folder.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        HeadlessBoot::UseShippedContent();
        std::string error;
        loop = HeadlessBoot::Open(error, HeadlessBoot::kWidth, HeadlessBoot::kHeight, false);
        ASSERT_TRUE(loop) << error;
        driver = std::make_unique<TestDriver>(*loop);
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        Tweens::KillAll();
        Scene::Active().Clear();
        SingletonRegistry::ResetAll();
        Input::Reset();
        Time::Reset();
    }
    void Frames(int n) { driver->Frames(n); }
    void Seconds(float s) { driver->Seconds(s); }

    // A scratch folder for templates and files a test writes; removed afterwards.
    std::filesystem::path Scratch() {
        if (scratch_.empty()) {
            scratch_ = std::filesystem::temp_directory_path() /
                       ("mirel-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(scratch_);
            std::filesystem::create_directories(scratch_);
        }
        return scratch_;
    }
    void WriteFile(const std::filesystem::path& relative, const std::string& text) {
        auto p = Scratch() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    ~GameTest() override {
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }

    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<TestDriver> driver;

private:
    std::filesystem::path scratch_;
};

}  // namespace mirel::testing

#include <unistd.h>
