/*
 * Drives the object pools both through the PoolManager registry and through a Pool directly, in a
 * live scene stepped by hand. Scene, clock and registry are shared by the whole process, so the
 * fixture empties them around each test; pools left over would change the copy serials and pool
 * counts checked here. Spawning takes a copy off the front of a pool's inactive list or builds a
 * new one, and despawning appends it at the back. The tests follow this through the lists, the
 * copies' names and their parents. Delayed returns and the removal of destroyed objects are
 * checked after stepping frames.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirel {
namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Active().Clear();
        Time::Reset();
        Resources::SetRoot(MIREL_ASSET_DIR);
        PoolManager::pools().clear();
        cell = Template::Parse(R"({ "name": "Cell", "rect": { "size": [100, 100] },
                                    "children": [ { "name": "Label" } ] })",
                               "pool-test/Cell.json");
    }
    void TearDown() override {
        PoolManager::pools().clear();
        Scene::Active().Clear();
        Time::Reset();
    }
    // Each step is a sixtieth of a second of real time, so 54 frames are 0.9 s, or 0.45 s of game
    // time at time scale 0.5.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Scene::Active().Step(1.0f / 60.0f);
    }
    static std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list) {
        std::vector<std::string> names;
        // An entry whose object no longer exists tests false; giving it a name of its own makes
        // the comparison fail readably instead of dereferencing nothing.
        for (auto& r : list) names.push_back(r ? r->name() : "<gone>");
        return names;
    }

    std::shared_ptr<Template> cell;
};

TEST_F(PoolTest, FirstSpawnMakesThePoolAtTheSceneRootAndNumbersItsCopies) {
    // No pool exists for this template yet, so the call has to create one before it can hand out a
    // copy.
    GameObject* first = PoolManager::Spawn(cell, {10, 20, 0});
    ASSERT_NE(first, nullptr);
    GameObject* holder = Scene::Active().FindRoot("Pool Cell");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(first->name(), "Cell(Clone)001");
    EXPECT_EQ(first->parent(), holder);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), (Vector3{10, 20, 0}));
    // The first copy is still out, so there is nothing to reuse and the pool builds number 002.
    EXPECT_EQ(PoolManager::Spawn(cell, {})->name(), "Cell(Clone)002");

    // Preloaded copies wait inactive under the pool, numbered as they are made.
    auto bubble = Template::Parse(R"({ "name": "Bubble" })", "pool-test/Bubble.json");
    // The arguments after the template are the number of copies to preload, whether the pool is
    // limited, and the bound. With the flag false the bound of 0 does not stop the pool from
    // growing.
    Pool* pool = PoolManager::CreatePool(bubble, 3, false, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(Names(pool->inactive), (std::vector<std::string>{"Bubble(Clone)001", "Bubble(Clone)002", "Bubble(Clone)003"}));
    for (auto& copy : pool->inactive) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), pool->gameObject());
    }
    // Reuse is first in, first out; a copy keeps the serial it was born with.
    EXPECT_EQ(pool->Spawn({}, 0)->name(), "Bubble(Clone)001");
    EXPECT_EQ(Names(pool->inactive), (std::vector<std::string>{"Bubble(Clone)002", "Bubble(Clone)003"}));
}

TEST_F(PoolTest, DestroyUnusedKeepsThePreloadedCopiesOrNone) {
    // Both modes run in one test, so registry and scene are emptied on each pass; otherwise the
    // second CreatePool would be refused as a duplicate.
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keepPreloaded" : "all");
        PoolManager::pools().clear();
        Scene::Active().Clear();
        Pool* pool = PoolManager::CreatePool(cell, 2, false, 0);
        std::vector<GameObject*> out;
        // Five spawns from a pool of two: the first two take the preloaded copies, the other three
        // are built on demand.
        for (int i = 0; i < 5; ++i) out.push_back(pool->Spawn({}, 0));
        // Returning them in the order they were handed out puts the two preloaded copies at the
        // front again, which is why the first two names are the ones expected to survive.
        for (GameObject* copy : out) pool->Despawn(copy);
        ASSERT_EQ(pool->inactive.size(), 5u);
        const std::vector<std::string> firstTwo{pool->inactive[0]->name(), pool->inactive[1]->name()};

        pool->DestroyUnused(keep);
        // A frame is stepped before the children are counted, so that destruction put off until
        // the step has been carried out.
        Frames(1);
        if (keep) EXPECT_EQ(Names(pool->inactive), firstTwo);
        else EXPECT_TRUE(pool->inactive.empty());
        EXPECT_EQ(pool->gameObject()->childCount(), keep ? 2 : 0);
    }
}

TEST_F(PoolTest, DestroyCountBeyondTheInactiveCopiesWarnsAndDestroysThemAll) {
    Pool* pool = PoolManager::CreatePool(cell, 4, false, 0);
    // The copy is taken from the back of the list: of 001 to 004, number 004 goes and the next
    // ones to be reused stay.
    pool->DestroyCount(1);
    EXPECT_EQ(Names(pool->inactive), (std::vector<std::string>{"Cell(Clone)001", "Cell(Clone)002", "Cell(Clone)003"}));

    LogCapture log;
    // Three copies are left, so asking for five is cut down to three and reported with both
    // numbers.
    pool->DestroyCount(5);
    EXPECT_TRUE(log.Contains("Destroy Count value: 5 is greater than inactive Count: 3. Destroying all available "
                             "inactive objects of type: Cell. Use DestroyUnused(false) instead to achieve the same.",
                             LogLevel::Warning));
    EXPECT_TRUE(pool->inactive.empty());
    Frames(1);
    EXPECT_EQ(pool->gameObject()->childCount(), 0);
}

TEST_F(PoolTest, ALimitedPoolAtItsBoundHandsOutNothingAndSaysNothing) {
    // Nothing is preloaded, and at most two copies may exist.
    Pool* pool = PoolManager::CreatePool(cell, 0, true, 2);
    GameObject* a = pool->Spawn({}, 0);
    ASSERT_NE(pool->Spawn({}, 0), nullptr);
    LogCapture log;
    // Both copies are out, so callers of a limited pool must be ready for a null result, and no
    // log entry will explain it.
    EXPECT_EQ(pool->Spawn({}, 0), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    pool->Despawn(a);
    // The return frees a place, and the same object comes back rather than a new one.
    EXPECT_EQ(pool->Spawn({}, 0), a);
}

TEST_F(PoolTest, DeactivatePoolTakesCopiesBackLastOutFirst) {
    std::vector<GameObject*> out;
    GameObject* elsewhere = GameObject::Create("Panel");
    for (int i = 0; i < 3; ++i) {
        out.push_back(PoolManager::Spawn(cell, {}));
        // Moving the copies under another parent shows that the return also brings them home, not
        // just switches them off.
        out.back()->SetParent(elsewhere);
    }
    // GetPool2 finds a pool by its template, while GetPool finds it by a copy that is out.
    Pool* pool = PoolManager::GetPool2(*cell);
    PoolManager::DeactivatePool(*cell);
    EXPECT_TRUE(pool->active.empty());
    ASSERT_EQ(pool->inactive.size(), 3u);
    // The active copies are returned from the newest to the oldest, so the third one handed out
    // heads the list and will be reused first.
    EXPECT_EQ(pool->inactive[0], out[2]);
    EXPECT_EQ(pool->inactive[2], out[0]) << "the first copy handed out comes back last";
    for (GameObject* copy : out) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), pool->gameObject());
    }
    EXPECT_EQ(elsewhere->childCount(), 0);
}

TEST_F(PoolTest, ASecondPoolForOneTemplateIsRefusedAndTheFirstKept) {
    Pool* first = PoolManager::CreatePool(cell, 0, false, 0);
    LogCapture log;
    GameObject* placed = GameObject::Create("Placed pool");
    Pool* second = placed->AddComponent<Pool>();
    second->prefab = cell;
    // Registration happens here, once the prefab is set. The refusal leaves the registry entry
    // pointing at the first pool.
    second->Setup();
    EXPECT_TRUE(log.Contains("Pool with prefab Cell has already been added to Pools Dictionary.", LogLevel::Error));
    EXPECT_EQ(PoolManager::GetPool2(*cell), first);
    EXPECT_EQ(PoolManager::pools().size(), 1u);

    EXPECT_EQ(PoolManager::CreatePool(cell, 0, false, 0), nullptr);
    EXPECT_TRUE(log.Contains("Pool Manager already contains Pool for prefab: Cell", LogLevel::Error));
    // The two roots are the first pool's holder and the hand-placed object, so the refused
    // CreatePool left no stray holder behind.
    EXPECT_EQ(Scene::Active().roots().size(), 2u) << "nothing new was created";

    // This component never gets a prefab, so the registry has no template to file it under and
    // reports the owner's name instead.
    auto empty = placed->AddComponent<Pool>();
    PoolManager::Add(empty);
    EXPECT_TRUE(log.Contains("Prefab of pool: Placed pool is empty! Can't add pool to Pools Dictionary.", LogLevel::Error));
}

TEST_F(PoolTest, ReturnsOfCopiesThePoolDoesNotHaveOutChangeNothing) {
    Pool* pool = PoolManager::CreatePool(cell, 1, false, 0);
    GameObject* waiting = pool->inactive[0].get();
    LogCapture log;
    pool->Despawn(waiting);
    EXPECT_TRUE(log.Contains("Can't despawn - Instance not found: Cell(Clone)001 in Pool Pool Cell", LogLevel::Warning));
    // The list must not grow: a copy entered twice could be handed to two callers at once.
    EXPECT_EQ(pool->inactive.size(), 1u);

    // The manager only reports, silently, that no pool has it out.
    log.Clear();
    PoolManager::Despawn(waiting);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PoolTest, ADelayedReturnRunsOnGameTimeAndSkipsACopyReturnedByHand) {
    Time::setTimeScale(0.5f);
    GameObject* late = PoolManager::Spawn(cell, {});
    GameObject* early = PoolManager::Spawn(cell, {});
    // The delay counts game time: 0.5 s at half speed is one real second, or 60 frames.
    PoolManager::Despawn(late, 0.5f);
    PoolManager::Despawn(early, 0.5f);
    Pool* pool = PoolManager::GetPool(late);
    // The early copy goes back at once, ahead of its pending delayed return, so 002 stands before
    // 001 in the list checked below.
    pool->Despawn(early);

    LogCapture log;
    Frames(54);  // 0.45 s of game time
    EXPECT_TRUE(late->activeSelf());
    // 66 frames in all make 0.55 s of game time, just past the delay.
    Frames(12);
    EXPECT_FALSE(late->activeSelf());
    EXPECT_EQ(Names(pool->inactive), (std::vector<std::string>{"Cell(Clone)002", "Cell(Clone)001"}));
    EXPECT_FALSE(log.Contains("Can't despawn")) << "the copy returned by hand is left alone";
}

TEST_F(PoolTest, ATemplateReadAgainAfterTheCachesWereDroppedFindsItsPool) {
    auto tip = Resources::LoadTemplate("Corvel/Prefabs/Tip/Tip");
    ASSERT_NE(tip, nullptr);
    GameObject* a = PoolManager::Spawn(tip, {});
    Resources::UnloadUnusedAssets();
    auto again = Resources::LoadTemplate("Corvel/Prefabs/Tip/Tip");
    // The second load gives a different Template object, so a registry that compared addresses
    // would miss the pool.
    ASSERT_NE(again, tip);
    EXPECT_EQ(PoolManager::GetPool2(*again), PoolManager::GetPool(a));
    // Serial 002 shows that the existing pool went on counting; a new pool would have begun at
    // 001.
    EXPECT_EQ(PoolManager::Spawn(again, {})->name(), "Tip(Clone)002");
    EXPECT_EQ(PoolManager::pools().size(), 1u);
}

TEST_F(PoolTest, APoolDestroyedBehindTheRegistrysBackIsReplacedOnNextUse) {
    GameObject* a = PoolManager::Spawn(cell, {});
    // Only the holder object is destroyed; nobody tells the registry, which has to notice the dead
    // entry by itself at the next spawn.
    GameObject::Destroy(PoolManager::GetPool(a)->gameObject());
    Frames(1);
    GameObject* b = PoolManager::Spawn(cell, {});
    ASSERT_NE(b, nullptr);
    // Numbering starts over because this is a new pool, and the count of one below shows that it
    // took the old entry's place.
    EXPECT_EQ(b->name(), "Cell(Clone)001");
    EXPECT_EQ(PoolManager::pools().size(), 1u);
}

}  // namespace
}  // namespace mirel
