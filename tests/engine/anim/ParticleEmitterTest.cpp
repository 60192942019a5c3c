/*
 * Runs particle emitters on the UI fixture's driven clock and checks how many particles are alive,
 * where they are drawn and when an effect is over. Two tests set the fields in code and then call
 * Play; the third builds its node from JSON, where the emitter starts by itself. Time only moves
 * through the driver, so the expected numbers follow from rate, burst times and lifetime.
 */
#include "engine/anim/ParticleEmitter.h"
#include "engine/assets/AssetError.h"
#include "tests/support/AllocationCounter.h"
#include "tests/engine/ui/UIFixture.h"

namespace mirel {
namespace {

using testing::UITest;

// Returns the component rather than its node, so a caller that wants to destroy the node reaches
// it through gameObject().
ParticleEmitter* Emitter(GameObject* parent) {
    auto* e = GameObject::Create("Sparks", parent)->AddComponent<ParticleEmitter>();
    return e;
}

TEST_F(UITest, ParticlesSpawnAtTheRateAndDieAfterTheirLifetime) {
    struct Case {
        float rate, life, duration;
        bool loop;
        float after;
        int alive;
    } cases[] = {
        {20, 5, 1, true, 1.0f, 20},    // all still alive: the count is what the rate made
        {20, 0.5f, 1, true, 2.0f, 10}, // steady state: rate × lifetime
        {30, 5, 0.5f, false, 2.0f, 15},  // one cycle of half a second, then no more
        {90, 0.2f, 1, true, 3.0f, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " life " << c.life);
        ParticleEmitter* e = Emitter(Canvas());
        e->rate = c.rate;
        // Lifetime is a minimum and a maximum; making them equal takes the chance out of the
        // count. For 90 per second and 0.2 s, 18 are alive in steady state.
        e->lifetime = {c.life, c.life};
        e->duration = c.duration;
        e->loop = c.loop;
        e->Play();
        driver->Seconds(c.after);
        EXPECT_NEAR(e->particleCount(), c.alive, 1);
        // The 30 per second case runs 2 s against a duration of 0.5 s, so without a loop it has
        // stopped emitting while its 15 particles live on.
        EXPECT_EQ(e->isEmitting(), c.loop);

        // Stop ends the spawning but leaves living particles to age. The youngest may be brand
        // new, hence a full lifetime of waiting, plus one frame for rounding at the boundary.
        e->Stop();
        driver->Seconds(c.life);
        driver->Frames(1);
        EXPECT_EQ(e->particleCount(), 0) << "every particle dies after its lifetime";
        EXPECT_FALSE(e->isAlive());
        GameObject::Destroy(e->gameObject());
    }
}

TEST_F(UITest, BurstsComeOncePerCycleAndThePoolNeverGrows) {
    ParticleEmitter* e = Emitter(Canvas());
    e->rate = 0;
    e->bursts = {{0, 30}, {0.5f, 5}};
    e->lifetime = {0.25f, 0.25f};
    e->duration = 1;
    // The checks fall just after 0, 0.4, 0.6 and 1.02 s. The 30 die at 0.25, the 5 live from 0.5
    // to 0.75, and the cycle restarts at 1.
    e->Play();
    driver->Frames(1);
    EXPECT_EQ(e->particleCount(), 30);
    driver->Seconds(0.4f);
    EXPECT_EQ(e->particleCount(), 0);
    driver->Seconds(0.2f);
    EXPECT_EQ(e->particleCount(), 5);
    driver->Seconds(0.42f);
    EXPECT_EQ(e->particleCount(), 30) << "the next cycle bursts again";

    e->setMaxParticles(12);
    e->Clear();
    // Taken after the resize and the Clear, so that only allocations made while running are
    // counted.
    size_t before = testing::AllocationCount();
    driver->Seconds(1);
    EXPECT_EQ(testing::AllocationCount(), before) << "particles live in the pool made up front";
    EXPECT_EQ(e->particleCount(), 12) << "a full pool drops what does not fit";
    EXPECT_EQ(e->maxParticles(), 12);
}

TEST_F(UITest, ParticlesFlyFallAndFadeInTheNodesSpaceWithoutCatchingTaps) {
    // With no spread and fixed speed and lifetime, all eight particles follow one path, so
    // measuring a single quad is enough.
    GameObject* root = FromJson(R"({ "name": "Effect", "rect": { "size": [400, 400] },
      "components": [ { "type": "ParticleEmitter", "rate": 0, "bursts": [ { "time": 0, "count": 8 } ],
                        "lifetime": 1, "speed": 300, "direction": 0, "spread": 0, "gravity": [0, -600],
                        "startSize": 10, "endSize": 30, "startColor": "#FF0000FF", "endColor": "#FF000000",
                        "loop": false, "seed": 7 } ] })");
    auto* e = root->GetComponent<ParticleEmitter>();
    EXPECT_TRUE(e->isEmitting()) << "plays on awake";
    EXPECT_FALSE(e->raycastTarget());
    // Half the lifetime: 300 × 0.5 = 150 across, 600 × 0.5² / 2 = 75 down, and size midway between
    // 10 and 30.
    driver->Seconds(0.5f);
    ASSERT_EQ(e->particleCount(), 8);

    DrawList list;
    UISystem::Get().BuildDrawList(list);
    ASSERT_EQ(list.quadCount(), 8u);
    // The canvas is at scale 1 and the node in the middle: after 0.5 s a particle is 150 to the
    // right, fallen 75 and 20 wide, half faded (output y grows downwards).
    Vector2 centre = TestDriver::ScreenCenter(root);
    const auto& v = list.vertices();
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The first four vertices are one quad; taking the extremes makes the order of its corners
    // irrelevant.
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, v[static_cast<size_t>(i)].x);
        maxX = std::max(maxX, v[static_cast<size_t>(i)].x);
        minY = std::min(minY, v[static_cast<size_t>(i)].y);
        maxY = std::max(maxY, v[static_cast<size_t>(i)].y);
    }
    float screenH = static_cast<float>(UISystem::Get().screenHeight());
    EXPECT_NEAR((minX + maxX) / 2, centre.x + 150, 3);
    EXPECT_NEAR((minY + maxY) / 2, screenH - (centre.y - 75), 3);
    EXPECT_NEAR(maxX - minX, 20, 1);
    EXPECT_EQ(v[0].r, 255);
    EXPECT_NEAR(v[0].a, 128, 4);

    EXPECT_NE(UISystem::Get().Raycast(centre), root) << "particles do not catch taps";
    // This brings the total to 1.1 s, past the lifetime of 1 s.
    driver->Seconds(0.6f);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isAlive()) << "a one-shot effect ends";

    // Lifetime also accepts a [min, max] pair, and a reversed one is refused while the node is
    // being built.
    try {
        FromJson(R"({ "name": "Bad", "components": [ { "type": "ParticleEmitter", "lifetime": [2, 1] } ] })");
        ADD_FAILURE();
    } catch (const AssetError& err) {
        EXPECT_NE(std::string(err.what()).find("ParticleEmitter.lifetime: min is above max"), std::string::npos)
            << err.what();
    }
}

}  // namespace
}  // namespace mirel
