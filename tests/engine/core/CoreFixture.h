#pragma once
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace mirel::testing {

// Every scene test starts from an empty scene and fresh clocks.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Active().Clear();
        Time::Reset();
    }
    void TearDown() override {
        Scene::Active().Clear();
        Time::Reset();
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Scene::Active().Step(dt);
    }
};

}  // namespace mirel::testing
