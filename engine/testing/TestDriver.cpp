/*
 * Drives the running game from test code: a slash-separated path is resolved to a node, the node's
 * centre becomes a screen point, and pointer input is sent there with frames stepped in between so
 * the game can react. Tap, Press and Drag pass through Reachable first, which refuses nodes a
 * finger could not hit, while TapAt and Release act on the pointer directly. Press leaves the
 * pointer down until Release is called. The text, picture, on-screen and dump queries read the
 * scene without stepping a frame. Fallible calls return false or null and put the reason in the
 * caller's error string.
 */
#include "engine/testing/TestDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirel {

// Descends one segment per pass: the first is looked up among the active scene's roots, later ones
// among the children of the node found so far. "Canvas/#2" takes the root named Canvas and then
// its third child. An empty segment is not skipped but looked up by name like the others, and the
// first segment that fails ends the search with null.
GameObject* TestDriver::Resolve(const std::string& path) {
    GameObject* node = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        if (!part.empty() && part[0] == '#') {
            char* end = nullptr;
            long k = std::strtol(part.c_str() + 1, &end, 10);
            // Text after the digits, as in "#3x", or a negative number makes the whole path fail
            // instead of falling back to a lookup by name.
            if (*end != '\0' || k < 0) return nullptr;
            int count = node ? node->childCount() : static_cast<int>(Scene::Active().roots().size());
            // The comparison is made in long, before the cast to int below, so a huge index is
            // rejected rather than wrapped into range.
            if (k >= count) return nullptr;
            next = node ? node->GetChild(static_cast<int>(k)) : Scene::Active().roots()[static_cast<size_t>(k)].get();
        } else {
            next = node ? node->Find(part) : Scene::Active().FindRoot(part);
        }
        if (!next) return nullptr;
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// The stop signal is checked before each frame, so a run can end early, and callers are not told
// how many frames ran. Zero or a negative n runs nothing.
void TestDriver::Frames(int n) {
    for (int i = 0; i < n && !FrameLoop::stopSignal(); ++i)
        if (!loop_.Frame()) return;  // the window closed or the game asked to end the run
}

// Rounds to the nearest whole number of fixed steps, so a time shorter than half a step runs no
// frame.
void TestDriver::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FrameLoop::kFixedDt))); }

Vector2 TestDriver::ScreenCenter(GameObject* node) {
    Rect r = node->transform().rect();
    return node->transform().TransformPoint(r.center());
}

// Scales a distance, not a position: with a scale factor of 2, an offset of (0, -50) becomes 100
// pixels downwards.
Vector2 TestDriver::CanvasToScreen(Vector2 d) { return d * UISystem::Get().scaleFactor(); }

static std::string NotFound(const std::string& path) { return "no node at path '" + path + "'"; }

namespace {

// The alpha the node's canvas groups leave it, as the draw walk computes it.
float GroupAlpha(const GameObject* n) {
    float alpha = 1;
    for (; n; n = n->parent()) {
        const auto* g = n->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        alpha *= g->alpha();
        // The group's own alpha is already multiplied in before the walk stops. A group at 0.5
        // under one at 0.8 gives 0.4, but 0.5 if the inner one ignores its parents.
        if (g->ignoreParentGroups()) break;
    }
    return alpha;
}

// True when b is a itself or one of its ancestors. The test is one-way, so Reachable asks it in
// both directions.
bool OnLine(const GameObject* a, const GameObject* b) {
    for (const GameObject* p = a; p; p = p->parent())
        if (p == b) return true;
    return false;
}

// Whether the node on top, or one it belongs to, hands a tap on to `target`.
bool ForwardsTap(const GameObject* top, const GameObject& target) {
    for (const GameObject* p = top; p; p = p->parent())
        if (const auto* forwarder = p->GetComponent<ITapForwarder>(); forwarder && forwarder->ForwardsTapTo(target)) return true;
    return false;
}

// The canvas's part of the screen, in pixels (y up): the whole screen unless it is letterboxed.
Rect CanvasArea() {
    if (const CanvasScaler* s = UISystem::Get().scaler()) return s->screenArea();
    return {0, 0, static_cast<float>(UISystem::Get().screenWidth()), static_cast<float>(UISystem::Get().screenHeight())};
}

// The node's rectangle on the screen (the bounds of its four corners), cut to the viewports
// above it; empty when they hide it.
Rect ShownRect(const GameObject& n) {
    auto bounds = [](const GameObject& node) {
        const RectTransform& rt = node.transform();
        const Rect r = rt.rect();
        const Vector2 c[4] = {rt.TransformPoint(r.min()), rt.TransformPoint({r.x + r.width, r.y}),
                              rt.TransformPoint(r.max()), rt.TransformPoint({r.x, r.y + r.height})};
        // Takes the extremes of all four corners, because on a rotated or mirrored node the
        // rectangle's min corner need not be the lowest or leftmost on screen.
        float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
        for (const Vector2& p : c) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    Rect shown = bounds(n);
    // Starts at the parent, so a mask on the node itself does not cut the node's own rectangle.
    for (const GameObject* p = n.parent(); p; p = p->parent()) {
        const auto* mask = p->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        const Rect m = bounds(*p);
        const float x0 = std::max(shown.x, m.x), y0 = std::max(shown.y, m.y);
        const float x1 = std::min(shown.x + shown.width, m.x + m.width), y1 = std::min(shown.y + shown.height, m.y + m.height);
        // Clamping at zero turns a miss into an empty rectangle instead of a negative one. A node
        // spanning 0 to 100 under a viewport spanning 150 to 300 gets x0 = 150, x1 = 100 and so
        // width 0, which OnScreen takes as hidden.
        shown = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return shown;
}

}  // namespace

bool TestDriver::OnScreen(const std::string& path, std::string& error) {
    GameObject* root = Resolve(path);
    if (!root) {
        error = NotFound(path);
        return false;
    }
    if (!root->activeInHierarchy()) {
        error = "'" + path + "' is inactive";
        return false;
    }
    const Rect area = CanvasArea();
    constexpr float kSlack = 1;  // a pixel of rounding
    // A control slid wholly away (a tray put aside, a button waiting to come in) is not shown; one
    // that the screen's edge cuts is.
    auto check = [&](const GameObject& n, bool self) {
        const Rect r = ShownRect(n);
        if (!self && (r.width <= 0 || r.height <= 0)) return true;
        if (!self && (r.x >= area.x + area.width || r.y >= area.y + area.height || r.x + r.width <= area.x ||
                      r.y + r.height <= area.y))
            return true;
        // With an area from 0 to 1920, a right edge at 1920.8 passes and one at 1922 fails.
        if (r.x >= area.x - kSlack && r.y >= area.y - kSlack && r.x + r.width <= area.x + area.width + kSlack &&
            r.y + r.height <= area.y + area.height + kSlack)
            return true;
        error = fmt::format("'{}' is not wholly on screen: it spans ({:.0f}, {:.0f})-({:.0f}, {:.0f}), the screen ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                            n.Path(), r.x, r.y, r.x + r.width, r.y + r.height, area.x, area.y, area.x + area.width,
                            area.y + area.height);
        return false;
    };
    if (!check(*root, true)) return false;
    // An explicit stack replaces recursion. The last child pushed is expanded first, which settles
    // the control named in the error when several are cut.
    std::vector<const GameObject*> stack{root};
    while (!stack.empty()) {
        const GameObject* n = stack.back();
        stack.pop_back();
        for (int i = 0; i < n->childCount(); ++i) {
            const GameObject* c = n->GetChild(i);
            // A skipped child is not pushed, so its whole subtree goes unchecked too.
            if (!c->activeInHierarchy() || GroupAlpha(c) <= 0.0005f) continue;
            const auto* control = c->GetComponent<Selectable>();
            if (control && control->enabled() && !check(*c, false)) return false;
            // Pushed whether or not it is a control, since plain containers can hold controls
            // further down.
            stack.push_back(c);
        }
    }
    return true;
}

// Returns the node only if it passes every test, and otherwise null with the first reason that
// applies. The raycast comes last and looks only at the centre. A hit on the node, its ancestor or
// its descendant is accepted, as is one whose line forwards taps to the node, and no hit at all
// counts as uncovered.
GameObject* TestDriver::Reachable(const std::string& path, std::string& error) {
    GameObject* n = Resolve(path);
    if (!n) {
        error = NotFound(path);
        return nullptr;
    }
    const Vector2 c = ScreenCenter(n);
    const int w = UISystem::Get().screenWidth(), h = UISystem::Get().screenHeight();
    const Rect area = CanvasArea();
    if (!n->activeInHierarchy()) error = "'" + path + "' is inactive";
    else if (GroupAlpha(n) <= 0.0005f) error = "'" + path + "' is fully transparent";
    else if (!std::isfinite(c.x) || !std::isfinite(c.y) || !area.Contains(c))
        error = fmt::format("'{}' is off screen: its centre ({:.0f}, {:.0f}) is outside the {}x{} screen", path, c.x, c.y, w, h);
    else if (GameObject* top = UISystem::Get().Raycast(c); top && !OnLine(top, n) && !OnLine(n, top) && !ForwardsTap(top, *n))
        error = "'" + path + "' is covered by '" + top->Path() + "' at its centre";
    else return n;
    return nullptr;
}

// Returns with the pointer still down, after one frame in which the game can handle the press.
// Follow it with Release, as Tap does, or step frames in between to hold the finger longer.
bool TestDriver::Press(const std::string& path, std::string& error) {
    GameObject* n = Reachable(path, error);
    if (!n) return false;
    Vector2 p = ScreenCenter(n);
    Input::SetPointer(p);
    Input::Press(p);
    pressed_ = true;
    Frames(1);
    return true;
}

void TestDriver::TapAt(Vector2 p) {
    Input::SetPointer(p);
    Input::Press(p);
    pressed_ = true;
    // Keeps press and release in separate frames, so the press is handled before the release
    // arrives.
    Frames(1);
    Release();
}

// Releases at the position Input currently reports, so the caller need not remember where the
// press was made.
void TestDriver::Release() {
    Input::Release(Input::mousePosition());
    pressed_ = false;
    Frames(1);
}

bool TestDriver::Tap(const std::string& path, std::string& error) {
    if (!Press(path, error)) return false;
    Release();
    return true;
}

// Only the node's centre is tested for being covered. The offset point just has to lie on the
// screen, and whatever is there receives the tap.
bool TestDriver::Tap(const std::string& path, Vector2 offset, std::string& error) {
    GameObject* n = Reachable(path, error);
    if (!n) return false;
    const Vector2 p = ScreenCenter(n) + CanvasToScreen(offset);
    const int w = UISystem::Get().screenWidth(), h = UISystem::Get().screenHeight();
    // The finite checks are needed because comparisons with NaN are false, so a NaN coordinate
    // would slip past the range tests.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 || p.x > static_cast<float>(w) || p.y > static_cast<float>(h)) {
        error = fmt::format("a tap at '{}' + ({}, {}) is off screen: ({:.0f}, {:.0f}) is outside the {}x{} screen", path, offset.x,
                            offset.y, p.x, p.y, w, h);
        return false;
    }
    TapAt(p);
    return true;
}

// Reachability is judged at the node's centre, while from and to are offsets from that centre and
// are not tested themselves.
bool TestDriver::Drag(const std::string& path, Vector2 from, Vector2 to, float seconds, std::string& error) {
    GameObject* n = Reachable(path, error);
    if (!n) return false;
    Vector2 c = ScreenCenter(n);
    Vector2 a = c + CanvasToScreen(from), b = c + CanvasToScreen(to);
    // At least two moves are made, even for zero seconds, so the game sees an intermediate
    // position before the end. With a fixed step of 1/60 s, half a second gives 30 moves.
    int steps = std::max(2, static_cast<int>(std::lround(seconds / FrameLoop::kFixedDt)));
    Input::SetPointer(a);
    Input::Press(a);
    Frames(1);
    // Counts from 1 because the press already happened at a, and runs through steps so that the
    // last move is at fraction 1, the point b where the release follows.
    for (int i = 1; i <= steps; ++i) {
        Input::SetPointer(Vector2::Lerp(a, b, static_cast<float>(i) / steps));
        Frames(1);
    }
    Input::Release(b);
    Frames(1);
    return true;
}

bool TestDriver::TextOf(const std::string& path, std::string& text, std::string& error) {
    GameObject* n = Resolve(path);
    if (!n) {
        error = NotFound(path);
        return false;
    }
    Text* t = n->GetComponent<Text>();
    // The node's own text wins, and its descendants are searched only when it has none, so a
    // button's path can be used to read its label.
    if (!t) t = n->GetComponentInChildren<Text>(true);
    if (!t) {
        error = "no text at '" + path + "'";
        return false;
    }
    text = t->text();
    return true;
}

bool TestDriver::PictureOf(const std::string& path, std::string& name, std::string& error) {
    GameObject* n = Resolve(path);
    if (!n) {
        error = NotFound(path);
        return false;
    }
    Image* image = n->GetComponent<Image>();
    if (!image) {
        error = "no image at '" + path + "'";
        return false;
    }
    // A disabled image or one without a sprite still counts as success and yields "-". Only a
    // missing Image component is an error.
    name = image->enabled() && image->sprite() ? image->sprite()->name : "-";
    return true;
}

namespace {

// Appends the node and then its children, so parents come before their descendants in one flat
// array. The group alpha is carried down through the recursion instead of being recomputed from
// the ancestors.
void DumpNode(GameObject* n, float parentAlpha, nlohmann::json& out) {
    float alpha = parentAlpha;
    if (auto* g = n->GetComponent<CanvasGroup>()) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    Vector3 c[4];
    n->transform().GetWorldCorners(c);
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // The graphic's own alpha goes into this entry only and is not handed to the children. With
    // group alpha 0.5 and graphic alpha 0.5 the node reports 0.25, while its children start from
    // 0.5.
    nlohmann::json node = {{"path", n->Path()},
                           {"active", n->activeInHierarchy()},
                           {"rect", {x0, y0, x1 - x0, y1 - y0}},
                           {"alpha", alpha * (n->GetComponent<Graphic>() ? n->GetComponent<Graphic>()->alpha() : 1.0f)}};
    if (auto* t = n->GetComponent<Text>()) node["text"] = t->text();
    out.push_back(std::move(node));
    for (int i = 0; i < n->childCount(); ++i) DumpNode(n->GetChild(i), alpha, out);
}

}  // namespace

std::string TestDriver::DumpTree() {
    nlohmann::json all = nlohmann::json::array();
    for (auto& r : Scene::Active().roots()) DumpNode(r.get(), 1.0f, all);
    return all.dump(1);
}

bool TestDriver::Screenshot(const std::string& file, std::string& error) { return loop_.CaptureToPng(file, error); }

}  // namespace mirel
