/*
 * Pins down the order in which a scene calls its components, when destroyed nodes really go, and
 * how nodes are found. Recorder components append their tag and callback name to one shared list,
 * and tests compare that list after each activation or frame. The list is cleared between steps,
 * so each comparison covers just what the last action caused.
 */
#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

#include <string>
#include <vector>

namespace mirel {
namespace {

using testing::SceneTest;

// Shared by all recorders, so its order is the order of calls across nodes and not just within
// one.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::string tag_;

protected:
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
};

class Lifecycle : public SceneTest {
protected:
    // The list is cleared after the base has emptied the scene, so callbacks from leftover nodes
    // can't reach the new test.
    void SetUp() override {
        SceneTest::SetUp();
        calls.clear();
    }
};

TEST_F(Lifecycle, OrderThroughActivationFramesAndDestroy) {
    GameObject* parent = GameObject::Create("P");
    // Done before components are added, so they can't wake on being added. The child's own flag
    // stays on, yet it is inactive through its parent.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty()) << "nothing wakes while inactive";

    // Each node gets Awake and OnEnable together, parent before child.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();

    // Start waits for the first frame. Each phase passes over all nodes before the next begins, so
    // no Update runs before a sibling or child has started.
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
    calls.clear();

    child->SetActive(false);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "p.Update", "p.LateUpdate"}));
    calls.clear();

    child->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable"})) << "Awake happens once";
    EXPECT_TRUE(child->activeInHierarchy());
    // Switching off the parent changes activeInHierarchy() for the child but leaves the child's
    // own flag alone.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

class SelfDestroyer : public Component {
protected:
    void Update() override {
        GameObject::Destroy(gameObject());
        // Looks itself up after asking for destruction: for the rest of the frame the node and its
        // components must stay usable.
        stillThere = gameObject()->GetComponent<SelfDestroyer>() == this;
    }

public:
    bool stillThere = false;
};

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* node = GameObject::Create("N");
    GameObject* kid = GameObject::Create("K", node);
    kid->AddComponent<Recorder>("k");
    auto* d = node->AddComponent<SelfDestroyer>();
    Ref<GameObject> ref(node);
    Ref<GameObject> kidRef(kid);

    // Update and EndFrame are called apart to look at the moment between them. After EndFrame, d
    // must not be read, because its node is gone; the Ref values can still be tested, and they
    // turn false for the child too.
    Scene::Active().Update(1 / 60.f);
    EXPECT_TRUE(d->stillThere);
    EXPECT_TRUE(ref) << "alive until the frame ends";
    EXPECT_EQ(Scene::Active().Find("N"), node);
    Scene::Active().EndFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef);
    EXPECT_EQ(Scene::Active().Find("N"), nullptr);
    EXPECT_EQ(calls.back(), "k.OnDestroy");
}

TEST_F(Lifecycle, FindByPathSiblingOrderAndComponentQueries) {
    GameObject* root = GameObject::Create("CanvasRoot");
    GameObject* canvas = GameObject::Create("Canvas", root);
    GameObject* a = GameObject::Create("A", canvas);
    GameObject* b = GameObject::Create("B", canvas);
    GameObject* leaf = GameObject::Create("Leaf", b);
    leaf->AddComponent<Recorder>("leaf");
    EXPECT_EQ(Scene::Active().Find("CanvasRoot/Canvas/B/Leaf"), leaf);
    EXPECT_EQ(canvas->Find("B/Leaf"), leaf);
    EXPECT_EQ(Scene::Active().Find("CanvasRoot/Canvas/C"), nullptr);
    EXPECT_EQ(leaf->Path(), "CanvasRoot/Canvas/B/Leaf");

    // Moving A last gives the order B, A, so B is child 0 and A has index 1; index 0 puts it back
    // in front.
    a->SetAsLastSibling();
    EXPECT_EQ(canvas->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(0);
    EXPECT_EQ(canvas->GetChild(0), a);

    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    // The leaf becomes inactive through its parent, so the plain query skips it, while passing
    // true includes inactive nodes and finds it.
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

}  // namespace
}  // namespace mirel
