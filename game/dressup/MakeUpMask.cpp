#include "game/dressup/MakeUpMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/data/GameManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace mirel {

MIREL_COMPONENT(MakeUpMask);

namespace {

// Pixels are handled as whole 32-bit words: colour bits kept, the alpha byte replaced.
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
constexpr uint32_t kColourBits = ~(0xFFu << kAlphaShift);

// Four pixels at a time in the compiler's portable vector type (SSE on the desktop, NEON on
// phones), whatever the optimisation level; each run returns the bits that changed.
using U32x4 = uint32_t __attribute__((vector_size(16)));
using U16x8 = uint16_t __attribute__((vector_size(16)));
using U8x16 = uint8_t __attribute__((vector_size(16)));
using F32x4 = float __attribute__((vector_size(16)));
using I32x4 = int32_t __attribute__((vector_size(16)));

// Four source alphas as the alpha bytes of four pixel words: two interleaves with zero, which
// every vector unit has as single instructions.
U32x4 AlphaWords(const uint8_t* alpha) {
    if constexpr (std::endian::native == std::endian::little) {
        U8x16 bytes = {};
        std::memcpy(&bytes, alpha, 4);
        const U8x16 zero8 = {};
        const U16x8 high = reinterpret_cast<U16x8>(
            __builtin_shufflevector(zero8, bytes, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        const U16x8 zero16 = {};
        return reinterpret_cast<U32x4>(__builtin_shufflevector(zero16, high, 0, 8, 1, 9, 2, 10, 3, 11));
    } else {
        const U32x4 a = {alpha[0], alpha[1], alpha[2], alpha[3]};
        return a << kAlphaShift;
    }
}

// A hard stamp's row: every pixel takes the stroke's value outright.
uint32_t PaintRun(uint8_t* px, const uint8_t* alpha, int count) {
    U32x4 changed4 = {0, 0, 0, 0};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        U32x4 was;
        std::memcpy(&was, px + k * 4, 16);
        const U32x4 now = (was & kColourBits) | AlphaWords(alpha + k);
        changed4 |= was ^ now;
        std::memcpy(px + k * 4, &now, 16);
    }
    uint32_t changed = changed4[0] | changed4[1] | changed4[2] | changed4[3];
    for (; k < count; ++k) {
        uint32_t was;
        std::memcpy(&was, px + k * 4, 4);
        const uint32_t now = (was & kColourBits) | (static_cast<uint32_t>(alpha[k]) << kAlphaShift);
        changed |= was ^ now;
        std::memcpy(px + k * 4, &now, 4);
    }
    return changed;
}

uint32_t WipeRun(uint8_t* px, int count) {
    U32x4 changed4 = {0, 0, 0, 0};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        U32x4 was;
        std::memcpy(&was, px + k * 4, 16);
        const U32x4 now = was & kColourBits;
        changed4 |= was ^ now;
        std::memcpy(px + k * 4, &now, 16);
    }
    uint32_t changed = changed4[0] | changed4[1] | changed4[2] | changed4[3];
    for (; k < count; ++k) {
        uint32_t was;
        std::memcpy(&was, px + k * 4, 4);
        const uint32_t now = was & kColourBits;
        changed |= was ^ now;
        std::memcpy(px + k * 4, &now, 4);
    }
    return changed;
}

// One row of a stamp, its columns lo..hi given from lo on (count of them), the columns midFrom..
// midTo of it inside the inner circle. Those take the stroke's value outright. Over the rim,
// t = (rr - dx² - dy²) × scale is the place across it, 0 at the outer circle and 1 at the inner
// one, and the stroke's share there a smoothstep of t, so the paint fades in without a visible
// step at either circle; a rim pixel moves towards the stroke by its share and never back, so
// overlapping stamps only add to what an earlier one did. Those sums hold a little past the rim
// too (inside the inner circle a pixel gets the middle's value, outside the disc it stays as it
// is), so the row goes in whole groups of four, a last group moved left to end within the disc's
// box: `room` pixels from lo to the box's end, `before` pixels of the box left of lo.
template <bool Paint>
uint32_t StampRow(uint8_t* px, const uint8_t* alpha, int count, int midFrom, int midTo, int room, int before, float dx0,
                  float dy2, float rr, float scale) {
    U32x4 changed4 = {0, 0, 0, 0};
    const F32x4 lane = {0, 1, 2, 3};
    const I32x4 column = {0, 1, 2, 3};
    auto rim = [&](int at) {
        U32x4 was;
        std::memcpy(&was, px + at * 4, 16);
        const F32x4 dx = lane + (dx0 + static_cast<float>(at));
        F32x4 t = (rr - dx * dx - dy2) * scale;
        t = t < 0.0f ? F32x4{} : t;
        // The middle's pixels are fully the stroke's, whatever the sum says at its edge.
        const I32x4 k = column + at;
        t = (t > 1.0f) | ((k >= midFrom) & (k <= midTo)) ? F32x4{} + 1.0f : t;
        F32x4 share = t * t * (3.0f - 2.0f * t);
        if constexpr (!Paint) share = 1.0f - share;
        const I32x4 source = reinterpret_cast<I32x4>(AlphaWords(alpha + at) >> kAlphaShift);
        const I32x4 target = __builtin_convertvector(__builtin_convertvector(source, F32x4) * share + 0.5f, I32x4);
        const I32x4 old = reinterpret_cast<I32x4>((was >> kAlphaShift) & 0xFFu);
        const I32x4 next = Paint ? (target > old ? target : old) : (target < old ? target : old);
        const U32x4 now = (was & kColourBits) | (reinterpret_cast<U32x4>(next) << kAlphaShift);
        changed4 |= was ^ now;
        std::memcpy(px + at * 4, &now, 16);
    };
    auto place = [&](int at) { return std::max(std::min(at, room - 4), -before); };
    if (midFrom > midTo) {
        // Rim only: the whole row.
        for (int k = 0; k < count; k += 4) rim(place(k));
    } else {
        // The rim on the left up to the middle, whole groups of the middle, the rest as rim.
        int k = 0;
        for (; k < midFrom; k += 4) rim(place(k));
        for (; k + 3 <= midTo; k += 4) {
            U32x4 was;
            std::memcpy(&was, px + k * 4, 16);
            const U32x4 now = Paint ? (was & kColourBits) | AlphaWords(alpha + k) : was & kColourBits;
            changed4 |= was ^ now;
            std::memcpy(px + k * 4, &now, 16);
        }
        for (; k < count; k += 4) rim(place(k));
    }
    return changed4[0] | changed4[1] | changed4[2] | changed4[3];
}

// The same for a picture less than four pixels wide, one pixel at a time.
template <bool Paint>
uint32_t StampPixels(uint8_t* px, const uint8_t* alpha, int count, int midFrom, int midTo, float dx0, float dy2, float rr,
                     float scale) {
    uint32_t changed = 0;
    for (int k = 0; k < count; ++k) {
        const float dx = dx0 + static_cast<float>(k);
        const bool middle = k >= midFrom && k <= midTo;
        const float t = middle ? 1.0f : std::clamp((rr - dx * dx - dy2) * scale, 0.0f, 1.0f);
        float share = t * t * (3.0f - 2.0f * t);
        if constexpr (!Paint) share = 1.0f - share;
        const int target = static_cast<int>(static_cast<float>(alpha[k]) * share + 0.5f);
        uint8_t& a = px[k * 4 + 3];  // RGBA in memory, whatever the word order
        const int old = a;
        const int next = middle ? target : Paint ? std::max(old, target) : std::min(old, target);
        changed |= static_cast<uint32_t>(old ^ next);
        a = static_cast<uint8_t>(next);
    }
    return changed;
}

// Floor and ceiling of four floats (std::floor and std::ceil cost a library call or a long
// sequence without SSE4): truncated, then moved by the comparison, which gives -1 where true.
I32x4 FloorLanes(F32x4 v) {
    const I32x4 t = __builtin_convertvector(v, I32x4);
    return t + (v < __builtin_convertvector(t, F32x4));
}
I32x4 CeilLanes(F32x4 v) {
    const I32x4 t = __builtin_convertvector(v, I32x4);
    return t - (v > __builtin_convertvector(t, F32x4));
}
// Correctly rounded, as std::sqrt is, so the lanes give what the single rows would.
F32x4 SqrtLanes(F32x4 v) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(v);
#else
    for (int i = 0; i < 4; ++i) v[i] = std::sqrt(v[i]);
    return v;
#endif
}
I32x4 MinLanes(I32x4 a, I32x4 b) { return a < b ? a : b; }
I32x4 MaxLanes(I32x4 a, I32x4 b) { return a > b ? a : b; }

}  // namespace

void MakeUpMask::Load(TemplateReader& r) {
    brushRadius = r.Int("brushRadius", brushRadius);
    feather = r.Int("feather", feather);
    radius = r.Float("radius", radius);
    minMove = r.Float("minMove", minMove);
    if (brushRadius < 1) r.Fail("brushRadius", "must be at least 1");
    if (feather < 0 || feather >= brushRadius) r.Fail("feather", "must be at least 0 and below brushRadius");
    if (!(radius > 0)) r.Fail("radius", "must be above 0");
}

void MakeUpMask::Awake() { M_Img = gameObject()->GetComponent<Image>(); }

void MakeUpMask::Update() {
    if (IsStart) Maskspa();
}

void MakeUpMask::OnDisable() {
    // Switched off itself means returned to its pool: nothing shows, so nothing is kept. A layer
    // hidden with the whole model keeps its paint.
    if (!gameObject()->activeSelf()) Release();
}

void MakeUpMask::Release() {
    if (M_Img && shown_ && M_Img->sprite() == shown_) {
        M_Img->setSprite(nullptr);
        M_Img->setAlpha(0);  // shows nothing until it is started on its next picture
    }
    shown_.reset();
    maskTexture.reset();
    sourceTexture.reset();
    maskMaterial.reset();
    sourceAlpha_.clear();
    sourceAlpha_.shrink_to_fit();
    kept_ = {};
}

void MakeUpMask::OnStart(bool startEmpty) {
    Is0To1 = startEmpty;
    oriaphValue = startEmpty ? 0.0f : 1.0f;
    aphValue = startEmpty ? 1.0f : 0.0f;
    isStartEraser = isEndEraser = false;
    if (!M_Img) M_Img = gameObject()->GetComponent<Image>();
    if (!M_Img) {
        Log::Errorf("MakeUpMask on '{}': the paint layer has no picture", gameObject()->Path());
        return;
    }
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    std::string name;
    if (!ReadSource(rgba, width, height, name)) {
        Release();
        M_Img->setAlpha(0);
        return;
    }
    texWidth = width;
    texHeight = height;
    // Every kept pixel starts with the layer's start value: its source alpha (1) or clear (0).
    const bool on = oriaphValue > 0.5f;
    for (size_t k = 0; k < sourceAlpha_.size(); ++k) rgba[k * 4 + 3] = on ? sourceAlpha_[k] : 0;
    Show(std::move(rgba), kept_.w, name);
}

bool MakeUpMask::ReadSource(std::vector<uint8_t>& rgba, int& width, int& height, std::string& name) {
    const std::shared_ptr<Sprite> sprite = M_Img->sprite();
    if (!sprite || !sprite->texture) {
        Log::Errorf("MakeUpMask on '{}': the paint layer shows no picture", gameObject()->Path());
        return false;
    }
    name = sprite->name;
    if (sprite == shown_ && maskTexture) {
        // Started again on its own picture: the colours are still in the shown pixels.
        width = texWidth;
        height = texHeight;
        rgba = maskTexture->pixels().rgba;
        return true;
    }
    sourceTexture = sprite->texture;
    const PixelBuffer& src = sourceTexture->pixels();
    const IntRect area = sprite->rect.Clip(src.width, src.height);
    if (src.empty() || area.w != sprite->rect.w || area.h != sprite->rect.h) {
        Log::Errorf("MakeUpMask on '{}': the pixels of picture '{}' cannot be read", gameObject()->Path(), name);
        sourceTexture.reset();
        return false;
    }
    // The layer works in the whole picture's pixels; a picture stored cropped holds only a part.
    width = sprite->pictureWidth;
    height = sprite->pictureHeight;
    // Keep only the drawn part: the bounding box of every pixel with some alpha.
    int x0 = area.w, y0 = area.h, x1 = -1, y1 = -1;
    for (int y = 0; y < area.h; ++y) {
        const uint8_t* row = src.at(area.x, area.y + y);
        for (int x = 0; x < area.w; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    kept_ = x1 < 0 ? IntRect{} : IntRect{sprite->placedX + x0, sprite->placedY + y0, x1 - x0 + 1, y1 - y0 + 1};
    rgba.assign(static_cast<size_t>(kept_.w) * kept_.h * 4, 0);
    sourceAlpha_.assign(static_cast<size_t>(kept_.w) * kept_.h, 0);
    for (int y = 0; y < kept_.h; ++y) {
        const uint8_t* row = src.at(area.x + x0, area.y + y0 + y);
        std::memcpy(rgba.data() + static_cast<size_t>(y) * kept_.w * 4, row, static_cast<size_t>(kept_.w) * 4);
        for (int x = 0; x < kept_.w; ++x) sourceAlpha_[static_cast<size_t>(y) * kept_.w + x] = row[x * 4 + 3];
    }
    sourceTexture.reset();  // read once; the kept copy is all the layer needs from now on
    return true;
}

void MakeUpMask::Show(std::vector<uint8_t> rgba, int width, const std::string& name) {
    RectTransform* rt = transform();
    if (kept_.empty()) {
        // A picture with nothing drawn shows nothing whatever is painted.
        shown_.reset();
        maskTexture.reset();
        M_Img->setSprite(nullptr);
        M_Img->setAlpha(0);
        return;
    }
    PixelBuffer pixels;
    pixels.width = width;
    pixels.height = kept_.h;
    pixels.rgba = std::move(rgba);
    maskTexture = Texture::Create(std::move(pixels), "mask " + name, true);
    shown_ = Sprite::FromTexture(maskTexture);
    shown_->name = name;
    if (auto material = GameManager::Instance()->MakeUpMat()) {
        maskMaterial = std::make_shared<Material>(*material);
        maskMaterial->SetTexture("_Mask", maskTexture);
    }
    M_Img->setSprite(shown_);
    // The picture's rectangle shrinks to the kept part; the pivot moves with it so that the
    // node's origin stays on the whole picture's centre, where the model places it.
    const Vector3 position = rt->localPosition();
    const float left = static_cast<float>(kept_.x - texWidth / 2);
    const float bottom = static_cast<float>(texHeight - texHeight / 2 - kept_.y - kept_.h);
    rt->SetSizeWithCurrentAnchors(0, static_cast<float>(kept_.w));
    rt->SetSizeWithCurrentAnchors(1, static_cast<float>(kept_.h));
    rt->setPivot({-left / static_cast<float>(kept_.w), -bottom / static_cast<float>(kept_.h)});
    rt->setLocalPosition(position);
    // A layer that starts clear is not drawn (nor uploaded) until its first pixel is painted.
    M_Img->setAlpha(oriaphValue);
}

void MakeUpMask::Set0To1(bool a, RectTransform* tool, Vector3 tipOffset) {
    toolRect = tool ? tool->gameObject() : nullptr;
    offsetPos = tipOffset;
    Is0To1 = a;
    oriaphValue = a ? 0.0f : 1.0f;
    aphValue = a ? 1.0f : 0.0f;
}

void MakeUpMask::Maskspa() {
    if (Input::GetMouseButtonDown(0)) {
        lastPoint = Input::mousePosition();
        controlPoint = lastPoint;
    }
    if (Input::GetMouseButton(0)) {
        if (!pressLatch) {
            lastPoint = Input::mousePosition();
            controlPoint = lastPoint;
            pressLatch = true;
        }
        GameObject* tool = toolRect.get();
        if (M_Img && M_Img->raycastTarget() && tool) {
            const Vector3 tip = tool->transform().position() + offsetPos * GameManager::Instance()->ScaleOffset;
            OnDrag(tip);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        pressLatch = false;
        lastPoint = {-10000, -10000};
    }
}

void MakeUpMask::OnDrag(Vector3 screenPoint) {
    if (isEndEraser) return;
    const Vector2 p = screenPoint.xy();
    const float d = Vector2::Distance(lastPoint, p);
    if (hasLastPoint && d > minMove) {
        // The picture does not move between the stamps of one step: one screen-to-local transform.
        const Matrix2D toLocal = M_Img ? M_Img->transform()->localToWorldMatrix().Inverse() : Matrix2D{};
        StampLocal(toLocal.Apply(p));
        const float steps = std::floor(d / radius);
        const int n = steps < 1 ? 1 : steps > 10 ? 10 : static_cast<int>(steps);
        const std::vector<Vector2> points = Beizier(controlPoint, lastPoint, p, n);
        for (const Vector2& point : points) StampLocal(toLocal.Apply(point));
        lastPoint = p;
        controlPoint = points.back();
        return;
    }
    hasLastPoint = true;
    lastPoint = p;
    // A point recorded without painting is where the next curve starts; letting it also be the
    // control keeps that curve on the straight way from there, instead of bending it towards
    // the screen corner (the first stroke) or the last tip of an earlier drag.
    controlPoint = p;
}

std::vector<Vector2> MakeUpMask::Beizier(Vector2 control, Vector2 start, Vector2 end, int segments) {
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(std::max(segments, 1)) + 1);
    points.push_back(start);
    for (int k = 1; k < segments; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        const float u = 1 - t;
        points.push_back(start * (u * u) + control * (2 * t * u) + end * (t * t));
    }
    points.push_back(end);
    return points;
}

void MakeUpMask::Stamp(Vector2 screenPoint) {
    if (!M_Img) return;
    // The screen is the world: the point goes straight into the picture's local space.
    StampLocal(M_Img->transform()->InverseTransformPoint(screenPoint));
}

void MakeUpMask::StampLocal(Vector2 local) {
    if (texWidth <= 0 || texHeight <= 0) return;
    const float x = local.x, y = local.y;
    const int hw = texWidth / 2, hh = texHeight / 2;
    if (!(x > static_cast<float>(-hw) && x < static_cast<float>(hw) && y > static_cast<float>(-hh) &&
          y < static_cast<float>(hh)))
        return;
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);  // towards zero
    const int r = brushRadius;
    const auto rr = static_cast<float>(r * r);
    isStartEraser = true;
    if (kept_.empty() || !maskTexture) return;

    // Columns i and rows j of the disc that fall on kept pixels. Mask pixel (i + hw, j + hh)
    // counts rows from the bottom; the kept texture counts them from its top.
    const int iMin = std::max(cx - r, kept_.x - hw), iMax = std::min(cx + r - 1, kept_.x + kept_.w - 1 - hw);
    const int jTop = texHeight - 1 - hh - kept_.y;  // j of the kept area's top row
    const int jMin = std::max(cy - r, jTop - kept_.h + 1), jMax = std::min(cy + r - 1, jTop);
    if (iMin > iMax || jMin > jMax) return;

    // First every row's runs of columns, four rows at a time: the ends come from the circles
    // and are settled by the exact test, as rounding can move them a column. The lanes do what
    // one row at a time would, in the same float operations.
    const float ri = static_cast<float>(std::max(r - feather, 0));
    const float rri = ri * ri;
    const int rows = jMax - jMin + 1;
    runs_.resize(static_cast<size_t>(rows + 3) / 4 * 4);
    const F32x4 xs = {x, x, x, x}, rrs = {rr, rr, rr, rr}, rris = {rri, rri, rri, rri}, zero = {};
    const I32x4 one = {1, 1, 1, 1}, iMins = {iMin, iMin, iMin, iMin}, iMaxs = {iMax, iMax, iMax, iMax};
    for (int k = 0; k < rows; k += 4) {
        const I32x4 js = I32x4{0, 1, 2, 3} + (jMin + k);
        const F32x4 dy = __builtin_convertvector(js, F32x4) - y;
        const F32x4 dy2 = dy * dy;
        const auto inside = [&](I32x4 i) {
            const F32x4 dx = __builtin_convertvector(i, F32x4) - xs;
            return dx * dx + dy2 <= rrs;  // -1 where inside
        };
        const F32x4 room = rrs - dy2;
        const F32x4 half = SqrtLanes(room > zero ? room : zero);
        I32x4 lo = CeilLanes(xs - half), hi = FloorLanes(xs + half);
        // lo moves out a column where the one before is inside, else in one unless lo is inside.
        const I32x4 outerLo = inside(lo - one), innerLo0 = inside(lo);
        lo += outerLo ? -one : (innerLo0 ? I32x4{} : one);
        const I32x4 outerHi = inside(hi + one), innerHi0 = inside(hi);
        hi += outerHi ? one : (innerHi0 ? I32x4{} : -one);
        // The middle needs no exact ends: a pixel of it taken for rim gets the full weight anyway.
        I32x4 innerLo = hi + one, innerHi = hi;  // a row of rim only
        if (feather == 0) {
            innerLo = lo, innerHi = hi;  // a hard disc: the middle is all of it
        } else {
            const F32x4 innerRoom = rris - dy2;
            const F32x4 innerHalf = SqrtLanes(innerRoom > zero ? innerRoom : zero);
            const I32x4 inLo = MaxLanes(CeilLanes(xs - innerHalf), lo), inHi = MinLanes(FloorLanes(xs + innerHalf), hi);
            const I32x4 some = (dy2 < rris) & (inLo <= inHi);
            innerLo = some ? inLo : innerLo;
            innerHi = some ? inHi : innerHi;
        }
        // The disc is cut to the kept pixels; its middle stays as the circle gives it, so the
        // three parts of the row never overlap.
        const I32x4 cutLo = MaxLanes(lo, iMins), cutHi = MinLanes(hi, iMaxs);
        for (int lane = 0; lane < 4; ++lane)
            runs_[static_cast<size_t>(k + lane)] = {cutLo[lane], cutHi[lane], innerLo[lane], innerHi[lane]};
    }

    const bool on = aphValue > 0.5f;
    uint8_t* pixels = maskTexture->pixels().rgba.data();
    const float rimScale = rr > rri ? 1.0f / (rr - rri) : 0.0f;
    int dirtyX0 = kept_.w, dirtyX1 = -1, dirtyY0 = kept_.h, dirtyY1 = -1;
    for (int j = jMin; j <= jMax; ++j) {
        const Run& run = runs_[static_cast<size_t>(j - jMin)];
        if (run.lo > run.hi) continue;
        const int row = jTop - j;
        // Column i of the disc is kept pixel rowAt + i.
        const ptrdiff_t rowAt = static_cast<ptrdiff_t>(row) * kept_.w + hw - kept_.x;
        const float dy = static_cast<float>(j) - y;
        const float dy2 = dy * dy;
        const ptrdiff_t at = rowAt + run.lo;
        // The middle as far as it lies on kept pixels; empty (from past to) where the row is all rim.
        const int count = run.hi - run.lo + 1;
        const int midFrom = std::max(run.innerLo, run.lo) - run.lo, midTo = std::min(run.innerHi, run.hi) - run.lo;
        const float dx0 = static_cast<float>(run.lo) - x;
        uint32_t changed = 0;
        if (feather == 0) {
            changed = on ? PaintRun(pixels + at * 4, sourceAlpha_.data() + at, count) : WipeRun(pixels + at * 4, count);
        } else if (iMax - iMin + 1 >= 4) {
            // Groups may reach into the disc's box (outside the circle: left as they are), not past it.
            const int room = iMax - run.lo + 1, before = run.lo - iMin;
            changed = on ? StampRow<true>(pixels + at * 4, sourceAlpha_.data() + at, count, midFrom, midTo, room, before, dx0, dy2,
                                          rr, rimScale)
                         : StampRow<false>(pixels + at * 4, sourceAlpha_.data() + at, count, midFrom, midTo, room, before, dx0,
                                           dy2, rr, rimScale);
        } else {
            changed = on ? StampPixels<true>(pixels + at * 4, sourceAlpha_.data() + at, count, midFrom, midTo, dx0, dy2, rr, rimScale)
                         : StampPixels<false>(pixels + at * 4, sourceAlpha_.data() + at, count, midFrom, midTo, dx0, dy2, rr,
                                              rimScale);
        }
        if (!changed) continue;
        const int col0 = run.lo + hw - kept_.x;
        dirtyX0 = std::min(dirtyX0, col0);
        dirtyX1 = std::max(dirtyX1, col0 + run.hi - run.lo);
        dirtyY0 = std::min(dirtyY0, row);
        dirtyY1 = std::max(dirtyY1, row);
    }
    if (dirtyX1 < 0) return;
    maskTexture->MarkDirty({dirtyX0, dirtyY0, dirtyX1 - dirtyX0 + 1, dirtyY1 - dirtyY0 + 1});
    if (on) M_Img->setAlpha(1);
}

std::array<uint8_t, 4> MakeUpMask::PixelUnder(Vector2 screenPoint) const {
    if (!M_Img || !maskTexture) return {0, 0, 0, 0};
    const Vector2 local = M_Img->transform()->InverseTransformPoint(screenPoint);
    const int u = static_cast<int>(std::floor(local.x)) + texWidth / 2;
    const int v = static_cast<int>(std::floor(local.y)) + texHeight / 2;
    const int col = u - kept_.x, row = texHeight - 1 - v - kept_.y;
    if (col < 0 || row < 0 || col >= kept_.w || row >= kept_.h) return {0, 0, 0, 0};
    const uint8_t* p = maskTexture->pixels().at(col, row);
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace mirel
