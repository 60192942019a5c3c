#pragma once
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirel {

class CanvasGroup;

// Timers, the tip popup, component lookup and small conversions shared by every screen. A timer
// is a tween of a throw-away float whose completion does the work, so it follows the game's
// scaled time.
class Utility {
public:
    static inline std::shared_ptr<Template> tipTemplate;  // "Corvel/Prefabs/Tip/Tip", loaded on first use
    static inline float lastTapTime = -1e9f, tapTime = 0;

    // Development logging, printed in green only when print is true.
    static void DebugLog(std::string_view value, bool print);

    static Tween TimerSpawn(float from, float to, float duration, std::function<void()> onComplete);
    // onTick whenever more than `interval` seconds of real time have passed since the last tick.
    static Tween TimerSpawn(float from, float to, float duration, float interval, std::function<void()> onTick,
                            std::function<void()> onComplete);
    static Tween TimerSpawn(float from, float to, float duration, std::function<void()> onTick,
                            std::function<void()> onComplete);
    static Tween ProgressAni(float from, float to, float duration, std::function<void(float)> onUpdate,
                             std::function<void()> onComplete);

    // A tip that rises on the tips layer, fades and goes back to its pool.
    static void Tip(int textId);
    // Takes every tip off screen at once.
    static void DespawnTip();

    // Empties `list` into a new list in random order, drawn from the game's random source (so a
    // run with --seed shuffles the same way every time).
    template <typename T>
    static std::vector<T> ShuffleList(std::vector<T>& list) {
        std::vector<T> result;
        result.reserve(list.size());
        while (!list.empty()) {
            const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())));
            result.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return result;
    }

    static int Clamp(int value, int min, int max);
    static float Clamp(float value, float min, float max);
    static std::shared_ptr<Sprite> GetItemSprite(const std::vector<std::shared_ptr<Sprite>>& pictures,
                                                 std::string_view name);
    // Only the group's input blocking follows `on`.
    static void EnableCanvasGroup(CanvasGroup* group, bool on);
    // True on a primary press less than 0.3 s of real time after the previous one.
    static bool TapClickDouble();
    static float StringToFloat(float fallback, std::string_view text);
    // "#RRGGBB" or "0xRRGGBBAA"; without its own alpha pair the colour takes `alpha`.
    static Color HexToColor(std::string_view text, uint8_t alpha);
    static std::string ColorToHex(Color color);  // "RRGGBBAA", upper case
    static std::string ChangeThousandsSeparator(int64_t n);  // 1234567 → "1,234,567"
    // The engine draws without cameras: world space is screen space.
    static Vector3 GetScreenToWorldPosition(const GameObject* canvas, Vector2 screenPoint);
    static Vector3 GetWorldToScreenPosition(Vector3 point);
};

}  // namespace mirel
