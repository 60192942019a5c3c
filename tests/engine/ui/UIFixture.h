/*
 * Gives a test a fresh loop, canvas and driver over the process-wide scene, input and clock, which
 * are reset before and after it so that nothing carries over to the next.
 */
#pragma once
#include "engine/app/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextRasterizer.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HeadlessBoot.h"

#include <gtest/gtest.h>

namespace mirel::testing {

// A headless canvas at the reference size (scale 1), no window: taps and drags through the driver.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Active().Clear();
        Time::Reset();
        Input::Reset();
        HeadlessBoot::UseShippedContent();
        std::string error;
        loop = HeadlessBoot::Open(error, HeadlessBoot::kWidth, HeadlessBoot::kHeight, false);
        // Returns from this SetUp alone, so a derived one has to check HasFatalFailure before it
        // touches loop or driver.
        ASSERT_TRUE(loop) << error;
        UISystem::Get().CreateCanvasRoot(0.5f);
        driver = std::make_unique<TestDriver>(*loop);
    }
    void TearDown() override {
        Scene::Active().Clear();
        Input::Reset();
        Time::Reset();
    }
    GameObject* Canvas() { return Scene::Active().Find("CanvasRoot/Canvas"); }
    GameObject* FromJson(const char* json) {
        auto t = Template::Parse(json, "test.json");
        return t->Instantiate(Canvas());
    }

    // Declared before the driver, which is built on it, so that it is destroyed after it.
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<TestDriver> driver;
};

}  // namespace mirel::testing
