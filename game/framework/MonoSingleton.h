/*
 * Gives a component type one shared instance, looked up in the active scene first and created on a
 * persistent object when none is found. The state sits in function-local statics of a template, so
 * each T has its own pointer, quitting flag and mutex. Destroying a T sets the flag, and from then
 * on Instance returns null until the registered reset clears both flag and pointer.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/framework/Callback.h"
#include "game/framework/SingletonRegistry.h"

#include <mutex>
#include <string>
#include <vector>

namespace mirel {

// A scene component found or created on first use and kept across scene reloads. Once its
// component is destroyed it is never created again (the game is shutting down).
template <typename T>
class MonoSingleton : public Component {
public:
    static T* Instance() {
        if (applicationIsQuitting()) {
            Log::Warning("[Singleton] Instance '" + FullName() +
                         "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        // The mutex is not recursive, so nothing that runs during the search or creation may call
        // Instance for the same T on this thread.
        std::lock_guard lock(lockObject());
        if (!instance()) {
            std::vector<T*> found;
            for (auto& root : Scene::Active().roots()) root->template GetComponentsInChildren<T>(found);
            if (found.size() > 1) {
                Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.");
                instance() = found.front();
            } else if (found.empty()) {
                RegisterReset();
                GameObject* holder = GameObject::Create("(Singleton) " + FullName());
                Scene::Active().DontDestroyOnLoad(holder);
                instance() = holder->AddComponent<T>();
            } else {
                instance() = found.front();
                Log::Info("[Singleton] Using instance already created: " + found.front()->gameObject()->name());
            }
            RegisterReset();
        }
        return instance();
    }

protected:
    // A subclass that overrides this must call it too; otherwise the flag stays false and Instance
    // keeps returning the pointer to the destroyed component.
    void OnDestroy() override { applicationIsQuitting() = true; }

private:
    static std::string FullName() { return DemangledName(typeid(T)); }
    static T*& instance() {
        static T* i = nullptr;
        return i;
    }
    static bool& applicationIsQuitting() {
        static bool q = false;
        return q;
    }
    static std::mutex& lockObject() {
        static std::mutex m;
        return m;
    }
    // Instance can reach this twice in one call, and again after a reset; the `registered` flag
    // keeps the reset listed once per T.
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        SingletonRegistry::Add([] {
            instance() = nullptr;
            applicationIsQuitting() = false;
        });
    }
};

}  // namespace mirel
