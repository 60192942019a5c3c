#include "engine/core/Scene.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/BrokenContent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace mirel {

Scene& Scene::Active() {
    static Scene scene;
    return scene;
}

// At process exit the nodes go first: their components leave the behaviour list, which must
// still be there.
Scene::~Scene() { roots_.clear(); }

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    root->parent_ = nullptr;
    if (index < 0) roots_.push_back(std::move(root));
    else roots_.insert(roots_.begin() + index, std::move(root));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
    // From the back: tear-down destroys the newest roots first.
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [root](auto& r) { return r.get() == root; });
    if (it == roots_.rend()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots_.erase(std::next(it).base());
    return taken;
}

void Scene::AddBehaviour(Component* c) {
    c->behaviourSlot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(c);
}

void Scene::RemoveBehaviour(Component* c) {
    behaviours_[static_cast<size_t>(c->behaviourSlot_)] = nullptr;
    c->behaviourSlot_ = -1;
    ++holes_;
}

void Scene::CompactBehaviours() {
    if (holes_ == 0) return;
    size_t out = 0;
    for (Component* c : behaviours_) {
        if (!c) continue;
        c->behaviourSlot_ = static_cast<int>(out);
        behaviours_[out++] = c;
    }
    behaviours_.resize(out);
    holes_ = 0;
}

// A failing behaviour is reported and the frame goes on, as the engine the game was written
// for does: one broken handler must not take the whole game down. Broken content does: the
// screen it was to show would stay blank.
template <typename F>
static void Guarded(Component* c, F&& f) {
    try {
        f();
    } catch (const AssetError& e) {
        BrokenContent::Stop(e.what());
    } catch (const std::exception& e) {
        Log::Errorf("{} on '{}' failed: {}", c->TypeName(), c->gameObject()->Path(), e.what());
    }
}

void Scene::Update(float realDt) {
    Time::BeginFrame(realDt);
    inFrame_ = true;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPreUpdate();
    CompactBehaviours();
    // Components enabled during this frame join from the next one.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = behaviours_[i]; c && c->live_) Guarded(c, [c] { c->RunStart(); });
    for (size_t i = 0; i < count; ++i)
        if (Component* c = behaviours_[i]; c && c->live_) Guarded(c, [c] { c->Update(); });
    routines_.ResumeFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrame();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = behaviours_[i]; c && c->live_) Guarded(c, [c] { c->LateUpdate(); });
}

void Scene::EndFrame() {
    routines_.ResumeEndOfFrame();
    inFrame_ = false;
    FlushDestroy();
    std::vector<std::function<void()>> calls;
    calls.swap(afterFrame_);
    for (auto& c : calls) c();
}

void Scene::RunAfterFrame(std::function<void()> call) {
    if (inFrame_) afterFrame_.push_back(std::move(call));
    else call();
}

void Scene::AddSystem(FrameSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Scene::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

void Scene::QueueDestroy(Object* object, bool isComponent) {
    // Always at the end of the frame, also when asked between frames: the caller may be a
    // method of the very object it destroys, still running.
    pendingDestroy_.push_back({object, object->LifeToken(), isComponent});
}

void Scene::FlushDestroy() {
    // OnDestroy handlers may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty()) {
        std::vector<Pending> batch;
        batch.swap(pendingDestroy_);
        for (Pending& p : batch) {
            if (p.life.expired()) continue;
            if (p.isComponent) {
                auto* c = static_cast<Component*>(p.object);
                GameObject* owner = c->gameObject();
                if (!c->destroyed_) {
                    c->LeaveEnabled();
                    c->destroyed_ = true;
                    if (c->awoken_) c->OnDestroy();
                }
                auto& list = owner->components_;
                auto it = std::find_if(list.begin(), list.end(), [c](auto& u) { return u.get() == c; });
                if (it != list.end()) {
                    list.erase(it);
                    GameObject::NoteStructureChange();
                }
            } else {
                auto* node = static_cast<GameObject*>(p.object);
                node->NotifyDestroy();
                std::unique_ptr<GameObject> gone = node->Detach();
            }
        }
    }
}

void Scene::DontDestroyOnLoad(GameObject* root) {
    while (root->parent()) root = root->parent();
    kept_.emplace_back(root);
}

void Scene::UnloadForReload() {
    std::erase_if(kept_, [](const Ref<GameObject>& r) { return !r; });
    for (auto& r : roots_) {
        bool keep = std::any_of(kept_.begin(), kept_.end(), [&](const Ref<GameObject>& k) { return k.get() == r.get(); });
        if (!keep) GameObject::Destroy(r.get());
    }
}

void Scene::Clear() {
    kept_.clear();
    afterFrame_.clear();
    bool was = inFrame_;
    inFrame_ = false;
    while (!roots_.empty()) GameObject::DestroyImmediate(roots_.back().get());
    routines_.Clear();
    for (FrameSystem* s : systems_) s->OnSceneCleared();
    inFrame_ = was;
}

}  // namespace mirel
