#include "engine/ui/Image.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirel {

MIREL_COMPONENT(Image);

void Image::Load(TemplateReader& r) {
    Graphic::Load(r);
    sprite_ = r.SpriteRef("sprite");
    std::string type = r.String("imageType", "Simple");
    if (type == "Simple") type_ = Type::Simple;
    else if (type == "Sliced") type_ = Type::Sliced;
    else if (type == "Filled") type_ = Type::Filled;
    else r.Fail("imageType", "expected Simple, Sliced or Filled");
    std::string method = r.String("fillMethod", "Horizontal");
    if (method == "Horizontal") fillMethod_ = FillMethod::Horizontal;
    else if (method == "Vertical") fillMethod_ = FillMethod::Vertical;
    else if (method == "Radial360") fillMethod_ = FillMethod::Radial360;
    else r.Fail("fillMethod", "expected Horizontal, Vertical or Radial360");
    fillAmount_ = Clamp01(r.Float("fillAmount", fillAmount_));
    fillOrigin_ = r.Int("fillOrigin", fillOrigin_);
    preserveAspect_ = r.Bool("preserveAspect", preserveAspect_);
    if (auto b = r.Floats("border"); !b.empty()) {
        if (b.size() != 4) r.Fail("border", "expected [left, bottom, right, top]");
        if (sprite_) {
            auto copy = std::make_shared<Sprite>(*sprite_);
            for (int i = 0; i < 4; ++i) copy->border[i] = b[static_cast<size_t>(i)];
            sprite_ = copy;
        }
    }
    if (r.Bool("nativeSize", false)) SetNativeSize();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = transform();
    rt->SetSizeWithCurrentAnchors(0, sprite_->width());
    rt->SetSizeWithCurrentAnchors(1, sprite_->height());
}

Vector2 Image::PreferredSize() {
    if (!sprite_) return {0, 0};
    return {sprite_->width(), sprite_->height()};
}

void Image::Populate(DrawList& list, const UINodeFrame& f) {
    // An outlined image draws its outline copy in the picture's place, over a rectangle grown
    // by the outline's width, so the picture itself keeps its size and place.
    if (const float width = OutlineWidth(); width > 0 && sprite_ && sprite_->texture)
        if (std::shared_ptr<Sprite> outlined = OutlinedSprite(*sprite_, f.rect, width)) {
            UINodeFrame grown = f;
            grown.rect = {f.rect.x - width, f.rect.y - width, f.rect.width + 2 * width, f.rect.height + 2 * width};
            std::shared_ptr<Sprite> own = std::exchange(sprite_, std::move(outlined));
            PopulatePlain(list, grown);
            sprite_ = std::move(own);
            return;
        }
    PopulatePlain(list, f);
}

std::shared_ptr<Sprite> Image::OutlinedSprite(const Sprite& s, const Rect& rect, float width) {
    // Slices are drawn one picture pixel to one canvas unit; other pictures are stretched over
    // their rectangle, and the outline is as many pixels as its width covers there.
    int rx = static_cast<int>(std::lround(width)), ry = rx;
    if (type_ != Type::Sliced && rect.width > 0 && rect.height > 0) {
        rx = static_cast<int>(std::lround(width * static_cast<float>(s.pictureWidth) / rect.width));
        ry = static_cast<int>(std::lround(width * static_cast<float>(s.pictureHeight) / rect.height));
    }
    const Color color = OutlineColor();
    OutlineCache& o = outlined_;
    if (o.sprite && o.from.lock() == s.texture && o.region.x == s.rect.x && o.region.y == s.rect.y &&
        o.region.w == s.rect.w && o.region.h == s.rect.h && o.radiusX == rx && o.radiusY == ry && o.color == color &&
        std::equal(o.border, o.border + 4, s.border))
        return o.sprite;
    auto texture = s.texture->Outlined(s.rect, rx, ry, color);
    if (!texture) return nullptr;
    // The copy is the stored pixels grown on every side; the whole picture grows as much, so a
    // cropped picture's pixels keep their place in it.
    auto copy = std::make_shared<Sprite>();
    copy->rect = {0, 0, texture->width(), texture->height()};
    copy->texture = std::move(texture);
    copy->name = s.name;
    copy->pictureWidth = s.pictureWidth + 2 * rx;
    copy->pictureHeight = s.pictureHeight + 2 * ry;
    copy->placedX = s.placedX;
    copy->placedY = s.placedY;
    if (s.layoutWidth > 0 || s.layoutHeight > 0) {  // grown by as much of its layout size
        copy->layoutWidth = static_cast<int>(std::lround(s.width() * copy->pictureWidth / s.pictureWidth));
        copy->layoutHeight = static_cast<int>(std::lround(s.height() * copy->pictureHeight / s.pictureHeight));
    }
    const float pads[4] = {static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rx), static_cast<float>(ry)};
    for (int i = 0; i < 4; ++i) copy->border[i] = s.border[i] + pads[i];
    std::copy(s.border, s.border + 4, o.border);
    o.from = s.texture;
    o.region = s.rect;
    o.radiusX = rx;
    o.radiusY = ry;
    o.color = color;
    o.sprite = std::move(copy);
    return o.sprite;
}

void Image::PopulatePlain(DrawList& list, const UINodeFrame& f) {
    Color c = DrawColor(f.alpha);
    if (c.a <= 0.001f) return;
    Texture* tex = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite_ && sprite_->texture) {
        tex = sprite_->texture.get();
        if (drawsGrey())
            if (auto g = sprite_->texture->Grey()) tex = g.get();
        float tw = static_cast<float>(sprite_->texture->width()), th = static_cast<float>(sprite_->texture->height());
        u0 = sprite_->rect.x / tw;
        v0 = sprite_->rect.y / th;
        u1 = (sprite_->rect.x + sprite_->rect.w) / tw;
        v1 = (sprite_->rect.y + sprite_->rect.h) / th;
    }
    Rect r = f.rect;
    if (preserveAspect_ && sprite_ && sprite_->height() > 0 && r.height > 0) {
        float aspect = sprite_->width() / sprite_->height();
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    if (type_ == Type::Sliced && sprite_) return PopulateSliced(list, f, tex, c);
    if (type_ == Type::Filled) return PopulateFilled(list, f, tex, c, r);
    // A cropped picture covers only the part of the rectangle where its pixels sit.
    if (sprite_) r = sprite_->Shown(r);
    list.AddRect(tex, f.toOutput, r, u0, v0, u1, v1, DrawList::PackColor(c), f.clip);
}

void Image::PopulateSliced(DrawList& list, const UINodeFrame& f, Texture* tex, Color c) {
    const Sprite& s = *sprite_;
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    const Rect& r = f.rect;
    // Borders shrink together when the rectangle is smaller than both borders.
    float sx = std::min(1.0f, r.width / std::max(1.0f, s.border[0] + s.border[2]));
    float sy = std::min(1.0f, r.height / std::max(1.0f, s.border[1] + s.border[3]));
    float xs[4] = {r.x, r.x + s.border[0] * sx, r.x + r.width - s.border[2] * sx, r.x + r.width};
    float ys[4] = {r.y, r.y + s.border[1] * sy, r.y + r.height - s.border[3] * sy, r.y + r.height};
    const uint32_t rgba = DrawList::PackColor(c);
    if (s.cropped()) {
        // Borders are in the whole picture's pixels: slice the whole picture, then keep of each
        // cell the part the stored pixels cover.
        const float pw = static_cast<float>(s.pictureWidth), ph = static_cast<float>(s.pictureHeight);
        const float fu[4] = {0, s.border[0] / pw, (pw - s.border[2]) / pw, 1};
        const float fv[4] = {1, (ph - s.border[1]) / ph, s.border[3] / ph, 0};  // from the top, rows bottom up
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
                AddStoredPart(list, f, tex, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, fu[i], fv[j + 1],
                              fu[i + 1], fv[j], rgba);
            }
        return;
    }
    float us[4] = {s.rect.x / tw, (s.rect.x + s.border[0]) / tw, (s.rect.x + s.rect.w - s.border[2]) / tw,
                   (s.rect.x + s.rect.w) / tw};
    // v grows downwards in the texture while y grows upwards on the canvas.
    float vs[4] = {(s.rect.y + s.rect.h) / th, (s.rect.y + s.rect.h - s.border[1]) / th, (s.rect.y + s.border[3]) / th,
                   s.rect.y / th};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            list.AddRect(tex, f.toOutput, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i], vs[j + 1],
                         us[i + 1], vs[j], rgba, f.clip);
        }
}

void Image::AddStoredPart(DrawList& list, const UINodeFrame& f, Texture* tex, const Rect& r, float fu0, float fv0,
                          float fu1, float fv1, uint32_t rgba) const {
    const Sprite& s = *sprite_;
    const float pw = static_cast<float>(s.pictureWidth), ph = static_cast<float>(s.pictureHeight);
    const float bu0 = static_cast<float>(s.placedX) / pw, bu1 = static_cast<float>(s.placedX + s.rect.w) / pw;
    const float bv0 = static_cast<float>(s.placedY) / ph, bv1 = static_cast<float>(s.placedY + s.rect.h) / ph;
    // Of the cell's span f0..f1 of the picture along one axis, the part c0..c1 the stored pixels
    // cover, and in the cell's `length` where it starts from either end and how long it is.
    // Borders that meet or cross leave the middle no span: it stretches the one line between
    // them over the whole cell, as an uncropped picture does.
    struct Cover {
        float c0, c1, fromLow, fromHigh, size;
    };
    const auto cover = [](float f0, float f1, float b0, float b1, float length, Cover& out) {
        if (f1 <= f0) {
            const float line = (f0 + f1) / 2;
            out = {line, line, 0, 0, length};
            return line >= b0 && line <= b1;
        }
        out.c0 = std::max(f0, b0), out.c1 = std::min(f1, b1);
        const float k = length / (f1 - f0);
        out.fromLow = (out.c0 - f0) * k, out.fromHigh = (f1 - out.c1) * k, out.size = (out.c1 - out.c0) * k;
        return out.c0 < out.c1;  // else all clear there
    };
    Cover cu, cv;
    if (!cover(fu0, fu1, bu0, bu1, r.width, cu) || !cover(fv0, fv1, bv0, bv1, r.height, cv)) return;
    // v counts from the top, the rectangle's y from the bottom.
    const Rect part{r.x + cu.fromLow, r.y + cv.fromHigh, cu.size, cv.size};
    const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    auto tu = [&](float fu) { return (static_cast<float>(s.rect.x - s.placedX) + fu * pw) / tw; };
    auto tv = [&](float fv) { return (static_cast<float>(s.rect.y - s.placedY) + fv * ph) / th; };
    list.AddRect(tex, f.toOutput, part, tu(cu.c0), tv(cv.c0), tu(cu.c1), tv(cv.c1), rgba, f.clip);
}

void Image::PopulateFilled(DrawList& list, const UINodeFrame& f, Texture* tex, Color c, Rect r) {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite_ && sprite_->texture) {
        float tw = static_cast<float>(sprite_->texture->width()), th = static_cast<float>(sprite_->texture->height());
        u0 = sprite_->rect.x / tw;
        v0 = sprite_->rect.y / th;
        u1 = (sprite_->rect.x + sprite_->rect.w) / tw;
        v1 = (sprite_->rect.y + sprite_->rect.h) / th;
    }
    // A cropped picture: fills are fractions of the whole picture, drawn where it has pixels.
    const bool cropped = sprite_ && sprite_->texture && sprite_->cropped();
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        float pu0 = u0, pu1 = u1, pv0 = v0, pv1 = v1;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) part.x = r.x + r.width - part.width;
            float du = (u1 - u0) * fillAmount_;
            if (fillOrigin_ == 1) pu0 = u1 - du;
            else pu1 = u0 + du;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.y + r.height - part.height;
            float dv = (v1 - v0) * fillAmount_;
            if (fillOrigin_ == 1) pv1 = v0 + dv;
            else pv0 = v1 - dv;
        }
        if (cropped) {
            const bool h = fillMethod_ == FillMethod::Horizontal;
            const float from = fillOrigin_ == 1 ? 1 - fillAmount_ : 0, to = fillOrigin_ == 1 ? 1 : fillAmount_;
            // Vertical fractions count from the top; a fill from the bottom covers the last ones.
            AddStoredPart(list, f, tex, part, h ? from : 0, h ? 0 : 1 - to, h ? to : 1, h ? 1 : 1 - from,
                          DrawList::PackColor(c));
            return;
        }
        list.AddRect(tex, f.toOutput, part, pu0, pv0, pu1, pv1, DrawList::PackColor(c), f.clip);
        return;
    }
    // Radial: a fan from the centre, clockwise from the top, covering fillAmount of the turn.
    constexpr int kSteps = 48;
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    auto vert = [&](float lx, float ly) {
        Vector2 p = f.toOutput.Apply({lx, ly});
        float tu = u0 + (u1 - u0) * ((lx - r.x) / r.width);
        float tv = v1 - (v1 - v0) * ((ly - r.y) / r.height);
        if (cropped) {  // the driver takes no coordinate outside the texture: the fan shows its stored part stretched
            tu = Clamp01(tu);
            tv = Clamp01(tv);
        }
        auto b = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255 + 0.5f); };
        verts.push_back({p.x, p.y, b(c.r), b(c.g), b(c.b), b(c.a), tu, tv});
    };
    Vector2 center = r.center();
    vert(center.x, center.y);
    int steps = std::max(1, static_cast<int>(std::ceil(kSteps * fillAmount_)));
    for (int i = 0; i <= steps; ++i) {
        float t = fillAmount_ * static_cast<float>(i) / steps;
        float ang = kPi / 2 - t * 2 * kPi;
        float dx = std::cos(ang), dy = std::sin(ang);
        // Project the ray onto the rectangle's edge so the fan fills the whole picture.
        float k = std::min(std::fabs(dx) > 1e-6f ? (r.width / 2) / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? (r.height / 2) / std::fabs(dy) : 1e9f);
        vert(center.x + dx * k, center.y + dy * k);
        if (i > 0) {
            idx.push_back(0);
            idx.push_back(static_cast<uint32_t>(i));
            idx.push_back(static_cast<uint32_t>(i + 1));
        }
    }
    list.AddTriangles(tex, verts.data(), verts.size(), idx.data(), idx.size(), f.clip);
}

}  // namespace mirel
