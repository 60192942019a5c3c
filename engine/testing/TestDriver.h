#pragma once
#include "engine/app/FrameLoop.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace mirel {

class GameObject;

// Plays the game as a player would, headless and on a fixed clock: step frames, find nodes by
// path, tap and drag them, read their texts, capture the screen.
class TestDriver {
public:
    // Paths are "CanvasRoot/Canvas/Panel(Clone)/Button"; a segment "#k" is the k-th child.
    static GameObject* Resolve(const std::string& path);

    explicit TestDriver(FrameLoop& loop) : loop_(loop) {}

    void Frames(int n);
    void Seconds(float seconds);
    // Centre of a node in screen pixels (y up).
    static Vector2 ScreenCenter(GameObject* node);
    static Vector2 CanvasToScreen(Vector2 canvasDelta);

    // Each does only what a finger could: it returns false with the reason when the path does
    // not resolve, or the node is inactive, fully transparent, off screen, or covered at its
    // centre by another control (the top hit there is neither the node, inside it, nor around it).
    bool Tap(const std::string& path, std::string& error);
    // A tap at the node's centre + offset (canvas units, y up), on whatever lies there: a finger
    // on the second picture of a list, say, whichever item that is. The node must be reachable.
    bool Tap(const std::string& path, Vector2 offset, std::string& error);
    bool Press(const std::string& path, std::string& error);
    void Release();
    // A finger on the screen at a point (pixels, y up), whatever lies there.
    void TapAt(Vector2 screenPoint);
    // Drags from the node's centre + from to its centre + to (canvas units), over seconds.
    bool Drag(const std::string& path, Vector2 from, Vector2 to, float seconds, std::string& error);
    static bool TextOf(const std::string& path, std::string& text, std::string& error);
    // Whether the node and every control shown beneath it (an active, visible button or toggle)
    // lie wholly on the screen's canvas area; a control wholly off it (slid away) or hidden by a
    // scroll view's viewport is left out, and of one the viewport cuts, the part it shows is
    // checked. False names the first that does not.
    static bool OnScreen(const std::string& path, std::string& error);
    // The name of the picture the node's image shows; "-" when it shows none or is switched off.
    static bool PictureOf(const std::string& path, std::string& name, std::string& error);

    // JSON of the scene tree: path, active flag, world rectangle, alpha and text of every node.
    static std::string DumpTree();
    bool Screenshot(const std::string& file, std::string& error);
    FrameLoop& loop() { return loop_; }

private:
    static GameObject* Reachable(const std::string& path, std::string& error);
    FrameLoop& loop_;
    bool pressed_ = false;
};

}  // namespace mirel
