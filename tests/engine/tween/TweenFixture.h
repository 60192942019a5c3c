/*
 * Gives the tween tests a scene they can step by hand, nodes to move and a component to colour.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace mirel::testing {

// A component with the members Fade and Tint animate.
class Paint : public Component {
public:
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

private:
    Color color_;
};

class TweenFixture : public ::testing::Test {
protected:
    // Scene and clock are shared by all tests, so leftover nodes or a changed time scale would
    // leak into the next one.
    void TearDown() override {
        Scene::Active().Clear();
        Time::Reset();
    }
    // A fixed step makes time countable: 30 frames are half a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Scene::Active().Step(1 / 60.f);
    }
    static RectTransform& Node(const char* name = "node") { return GameObject::Create(name)->transform(); }
};

}  // namespace mirel::testing
