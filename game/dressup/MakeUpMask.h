#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mirel {

class GameObject;
class Image;
class RectTransform;

// The paint layer of a painted makeup piece ("Corvel/Prefabs/Items/RoleMakeTuMoItem"): the
// piece's picture shown through a mask that the makeup tools paint in (Is0To1) or wipe.
//
// The mask lives in the shown pixels themselves: the layer's picture is an editable texture of
// the source colours whose alpha is the source alpha where the mask is 1 and 0 where it is 0.
// Only the drawn part of the picture is kept (face pieces are mostly empty canvas), with its
// source alpha beside it so that a wiped pixel can be painted back. Stamps mark the rectangle
// they changed; the texture uploads that rectangle once a frame when it is drawn.
//
// Coordinates: a mask pixel (u, v) counts from the picture's bottom-left corner; the picture's
// local origin is its centre, so local (x, y) lies in mask pixel (x + texWidth/2, y + texHeight/2).
class MakeUpMask : public Component {
public:
    bool Is0To1 = true;       // painting turns pixels on (true) or wipes them (false)
    float oriaphValue = 0;    // mask value every pixel starts with
    float aphValue = 1;       // mask value a stroke writes
    Ref<GameObject> toolRect; // the tool whose tip paints (its node)
    Vector3 offsetPos;        // tool position to tip, in design pixels
    std::shared_ptr<Material> maskMaterial;  // this layer's own copy; "_Mask" holds the mask
    std::shared_ptr<Texture> sourceTexture;  // the piece's picture, held only while the mask is built
    std::shared_ptr<Texture> maskTexture;    // the shown pixels: the kept area of the picture
    int texWidth = 0, texHeight = 0;         // size of the whole picture, in mask pixels
    int brushRadius = 25;                    // radius of one stamp, in mask pixels
    int feather = 0;                         // width of a stamp's soft rim, inside brushRadius; 0: a hard disc
    float radius = 7;                        // a stroke step lays one curve point per this many screen pixels
    float minMove = 1;                       // smallest tip movement (screen pixels) that paints
    Vector2 lastPoint;
    Vector2 controlPoint;
    bool hasLastPoint = false;  // never reset once set, also across reuses of the piece
    bool pressLatch = false;
    bool IsStart = true;
    bool isStartEraser = false;
    bool isEndEraser = false;
    Image* M_Img = nullptr;

    // Builds the mask from the picture the piece shows now: fully clear when startEmpty, else
    // fully set.
    void OnStart(bool startEmpty);
    // The direction of painting and the tool; the mask itself is not touched.
    void Set0To1(bool a, RectTransform* tool, Vector3 tipOffset);
    // The per-frame step: follows the primary pointer and, while a tool drag has switched the
    // layer on, paints towards the tool's tip.
    void Maskspa();
    // One paint step towards a tip position in screen pixels.
    void OnDrag(Vector3 screenPoint);
    // n + 1 points of the quadratic curve from start to end.
    static std::vector<Vector2> Beizier(Vector2 control, Vector2 start, Vector2 end, int segments);
    // One disc of brushRadius into the mask, centred on a screen point. Within brushRadius -
    // feather the disc writes the stroke's value outright; over the rim it fades out, and a pixel
    // only ever moves towards the stroke's value, so overlapping stamps never undo each other.
    void Stamp(Vector2 screenPoint);

    // The drawn part of the picture that the layer keeps, in texture pixels (top row first).
    const IntRect& keptArea() const { return kept_; }
    // The pixel the layer shows under a screen point (straight RGBA; clear outside the picture).
    std::array<uint8_t, 4> PixelUnder(Vector2 screenPoint) const;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "MakeUpMask"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool ReadSource(std::vector<uint8_t>& rgba, int& width, int& height, std::string& name);
    void Show(std::vector<uint8_t> rgba, int width, const std::string& name);
    void Release();
    void StampLocal(Vector2 local);

    IntRect kept_;                     // in texture pixels, top row first
    std::vector<uint8_t> sourceAlpha_; // the source alpha of the kept area, row by row
    std::shared_ptr<Sprite> shown_;    // the sprite of maskTexture that M_Img draws
    // A stamp's columns on one row: the whole disc and its fully written middle (empty where
    // the row only crosses the rim).
    struct Run {
        int lo, hi, innerLo, innerHi;
    };
    std::vector<Run> runs_;  // per row of a stamp, kept to spare allocations
};

}  // namespace mirel
