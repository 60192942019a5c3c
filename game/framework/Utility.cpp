/*
 * Implements timers, the pooled tip, double-press detection and conversions between text, numbers
 * and colours. The timers and ProgressAni are all built on FloatTween, so the Tween they return is
 * the handle to the running job. Tip loads its template into tipTemplate, takes instances from
 * PoolManager and gives them back after the second move; DespawnTip works on the pool of that same
 * template and does nothing before it is loaded. The double-press test keeps its state in static
 * members, so its callers share one press history.
 */
#include "game/framework/Utility.h"

#include "engine/core/FindComponent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelController.h"
#include "game/framework/Tools.h"
#include "game/framework/PoolManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace mirel {

namespace {

constexpr const char* kTipTemplate = "Corvel/Prefabs/Tip/Tip";

// The getter and the setter share one heap float, which outlives this call for as long as the
// tween keeps the lambdas.
Tween FloatTween(float from, float to, float duration, std::function<void(float)> onValue = {}) {
    auto value = std::make_shared<float>(from);
    return Tweens::To([value] { return *value; },
                      [value, onValue = std::move(onValue)](float v) {
                          *value = v;
                          if (onValue) onValue(v);
                      },
                      to, duration);
}

GameObject* TipsLayer() {
    const auto& layers = PanelController::Instance()->panelOrders;
    auto it = layers.find(PanelOrder::CanvasTips);
    return it == layers.end() ? nullptr : it->second;
}

}  // namespace

void Utility::DebugLog(std::string_view value, bool print) {
    if (print) Log::Info(fmt::format("<color=#00ff00ff>{}</color>", value));
}

Tween Utility::TimerSpawn(float from, float to, float duration, std::function<void()> onComplete) {
    return FloatTween(from, to, duration).OnComplete(std::move(onComplete));
}

Tween Utility::TimerSpawn(float from, float to, float duration, float interval, std::function<void()> onTick,
                          std::function<void()> onComplete) {
    // Starting from now delays the first tick by a full interval. Time left over is not carried
    // on: with interval 1, updates at 0.6, 1.1, 1.9 and 2.2 s tick at 1.1 and 2.2.
    auto last = std::make_shared<double>(Time::realtimeSinceStartup());
    return FloatTween(from, to, duration)
        .SetEase(Ease::OutQuint)
        .OnUpdate([last, interval, onTick = std::move(onTick)] {
            const double now = Time::realtimeSinceStartup();
            if (now - *last <= interval) return;
            *last = now;
            if (onTick) onTick();
        })
        .OnComplete(std::move(onComplete));
}

Tween Utility::TimerSpawn(float from, float to, float duration, std::function<void()> onTick,
                          std::function<void()> onComplete) {
    // Replaces the OutQuint set by the overload it calls; nothing reads the animated value, so the
    // ease does not shift the ticks.
    return TimerSpawn(from, to, duration, 1.0f, std::move(onTick), std::move(onComplete)).SetEase(kDefaultEase);
}

Tween Utility::ProgressAni(float from, float to, float duration, std::function<void(float)> onUpdate,
                           std::function<void()> onComplete) {
    return FloatTween(from, to, duration, std::move(onUpdate)).OnComplete(std::move(onComplete));
}

void Utility::Tip(int textId) {
    if (!tipTemplate) tipTemplate = Resources::LoadTemplate(kTipTemplate);
    if (!tipTemplate) {
        Log::Error(fmt::format("Tip: there is no template {}", kTipTemplate));
        return;
    }
    GameObject* tip = PoolManager::Spawn(tipTemplate, {0, 0, 0});
    if (!tip) return;
    RectTransform& rt = tip->transform();
    auto* group = tip->GetComponent<CanvasGroup>();
    // A reused tip may still carry the fade of its last showing: it goes with the moves.
    Tweens::Kill(rt);
    if (group) {
        Tweens::Kill(*group);
        group->setAlpha(1);
    }
    if (GameObject* layer = TipsLayer()) tip->SetParent(layer, false);
    // A pooled tip may still stand where its last showing ended, at y 450, so scale and position
    // are set afresh.
    rt.setLocalScale({1, 1, 1});
    if (auto* text = FindComponent<Text>(tip, "Text")) text->setText(Tools::Instance()->GetLanguage(textId));
    rt.setAnchoredPosition({0, -100});
    Ref<GameObject> copy(tip);
    // At normal speed the rise ends at 0.8 s, the second move runs from 1.1 to 1.8 s and the fade
    // from 1.4 to 1.9 s. The tip can be back in the pool before its fade is over, which is why the
    // Kill calls above are needed.
    Tweens::AnchorMoveY(rt, 100, 0.8f).OnComplete([copy] {
        if (!copy) return;
        Tweens::AnchorMoveY(copy->transform(), 450, 0.7f).SetDelay(0.3f).OnComplete([copy] {
            if (copy) PoolManager::Despawn(copy.get(), 0);
        });
        if (auto* g = copy->GetComponent<CanvasGroup>()) Tweens::Fade(*g, 0, 0.5f).SetDelay(0.6f).SetUnscaled();
    });
}

void Utility::DespawnTip() {
    if (tipTemplate) PoolManager::DeactivatePool(*tipTemplate);
}

int Utility::Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }

// A NaN fails both comparisons and comes back unchanged.
float Utility::Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }

std::shared_ptr<Sprite> Utility::GetItemSprite(const std::vector<std::shared_ptr<Sprite>>& pictures,
                                               std::string_view name) {
    for (const auto& p : pictures)
        if (p && p->name == name) return p;
    return nullptr;
}

void Utility::EnableCanvasGroup(CanvasGroup* group, bool on) { group->setBlocksRaycasts(on); }

bool Utility::TapClickDouble() {
    if (!Input::GetMouseButtonDown(0)) return false;
    tapTime = static_cast<float>(Time::realtimeSinceStartup());
    if (tapTime - lastTapTime < 0.3f) return true;
    // A completed pair leaves lastTapTime at its first press: presses at 10.0, 10.2 and 10.25 s
    // give false, true, true, and one at 10.4 s starts a new pair.
    lastTapTime = tapTime;
    return false;
}

float Utility::StringToFloat(float fallback, std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number in float range: "1.5x" and "1e99" both give the fallback.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

Color Utility::HexToColor(std::string_view text, uint8_t alpha) {
    std::string hex(text);
    for (size_t at; (at = hex.find("0x")) != std::string::npos;) hex.erase(at, 2);
    std::erase(hex, '#');
    uint8_t bytes[4] = {0, 0, 0, alpha};
    // Only exactly eight digits bring their own alpha; otherwise bytes[3] keeps the argument, so
    // "#FF8000" with alpha 128 gives 255, 128, 0, 128.
    const size_t pairs = hex.size() == 8 ? 4 : 3;
    for (size_t i = 0; i < pairs; ++i) {
        // The min calls keep both pointers inside the string, so "#FFF" yields a one-digit second
        // pair, which is refused below.
        const char* first = hex.data() + std::min(hex.size(), i * 2);
        const char* last = hex.data() + std::min(hex.size(), i * 2 + 2);
        auto [end, error] = std::from_chars(first, last, bytes[i], 16);
        if (last - first != 2 || error != std::errc() || end != last) {
            Log::Error(fmt::format("HexToColor: '{}' is not a colour (expected RRGGBB or RRGGBBAA hex digits)", text));
            return Color::White();
        }
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Utility::ColorToHex(Color c) {
    // Clamping first keeps a channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Clamp01(v) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

std::string Utility::ChangeThousandsSeparator(int64_t n) {
    const std::string digits = std::to_string(n);
    const size_t start = digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    for (size_t i = start; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three; i > start keeps -123 from
        // becoming -,123.
        if (i > start && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

Vector3 Utility::GetScreenToWorldPosition(const GameObject*, Vector2 screenPoint) { return {screenPoint.x, screenPoint.y, 0}; }

Vector3 Utility::GetWorldToScreenPosition(Vector3 point) { return {point.x, point.y, 0}; }

}  // namespace mirel
