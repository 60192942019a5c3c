/*
 * Draws batched triangles, manages textures and reads frames back through an SDL_Renderer, which
 * the backend owns and destroys. Draw walks the list's commands in order, asks each command's
 * texture for its native handle and hands SDL a slice of the shared vertex and index arrays.
 * Commands without a texture use a single white texel made on the first Draw. Texture blend mode
 * and the clip rectangle are SDL state that outlasts a call, so Draw sets them for each batch it
 * submits.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

namespace mirel {

// Draw passes the vertex array to SDL by reinterpret_cast, so size and field offsets must agree; a
// changed Vertex stops the build here instead of drawing garbage.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend* SdlRenderBackend::Create(SDL_Window* window, bool vsync, std::string& error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    // Without an accelerated renderer a software one is tried, and that one does not ask for
    // vsync. Only when both fail is the error set and null returned.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return new SdlRenderBackend(r);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* r) : renderer_(r) {}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures must go before their renderer, since SDL_DestroyRenderer frees the ones that are
    // left and would leave this pointer dangling.
    if (white_) SDL_DestroyTexture(static_cast<SDL_Texture*>(white_));
    SDL_DestroyRenderer(renderer_);
}

void* SdlRenderBackend::CreateTexture(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (t) {
        // Counted only when SDL made the texture. DestroyTexture asks the texture for its size, so
        // the same amount is taken off again.
        CountTexture(width, height, true);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void SdlRenderBackend::UploadTexture(void* native, const PixelBuffer& p, IntRect a) {
    if (!native) return;
    SDL_Rect r{a.x, a.y, a.w, a.h};
    // The area is both the target rectangle and the place in p to read from. The pitch is that of
    // the whole buffer, so SDL steps over the pixels beside the area.
    SDL_UpdateTexture(static_cast<SDL_Texture*>(native), &r, p.at(a.x, a.y), p.width * 4);
}

void SdlRenderBackend::DestroyTexture(void* native) {
    if (!native) return;
    int w = 0, h = 0;
    SDL_QueryTexture(static_cast<SDL_Texture*>(native), nullptr, nullptr, &w, &h);
    CountTexture(w, h, false);
    SDL_DestroyTexture(static_cast<SDL_Texture*>(native));
}

void SdlRenderBackend::Clear(Color c) {
    // Channels are expected in 0 to 1 and are cut, not rounded: 0.5 becomes 127. The alpha of c is
    // not used and the frame is cleared opaque.
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Draw(DrawList& list) {
    if (!white_) {
        // Untextured geometry samples one white pixel, so every batch goes through the same call.
        PixelBuffer px = PixelBuffer::Filled(1, 1, 0xFFFFFFFFu);
        white_ = CreateTexture(1, 1);
        UploadTexture(white_, px, {0, 0, 1, 1});
    }
    auto* verts = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    for (const DrawCommand& cmd : list.commands()) {
        if (cmd.indexCount == 0) continue;
        auto* tex = static_cast<SDL_Texture*>(cmd.texture ? cmd.texture->Prepare(*this) : white_);
        // A batch without a usable texture is skipped; given null, SDL would draw it as plain
        // coloured triangles.
        if (!tex) continue;
        // The mode belongs to the texture, so it is set again for each batch: one texture may be
        // drawn additively in one command and blended in the next.
        SDL_SetTextureBlendMode(tex, cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (cmd.clip.unbounded()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
        } else {
            // Rounded outwards so partly covered edge pixels are kept: a clip from 10.4 to 20.2
            // becomes 10 to 21, 11 pixels wide.
            int x0 = static_cast<int>(std::floor(cmd.clip.x0)), y0 = static_cast<int>(std::floor(cmd.clip.y0));
            int x1 = static_cast<int>(std::ceil(cmd.clip.x1)), y1 = static_cast<int>(std::ceil(cmd.clip.y1));
            // Nothing can show through an empty clip, so the batch is dropped before SDL sees a
            // zero or negative size.
            if (x1 <= x0 || y1 <= y0) continue;
            SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        // Only the command's own vertices: SDL checks every vertex it is given on each call.
        SDL_RenderGeometry(renderer_, tex, verts + cmd.firstVertex, static_cast<int>(cmd.vertexCount),
                           reinterpret_cast<const int*>(list.indices().data() + cmd.firstIndex),
                           static_cast<int>(cmd.indexCount));
    }
    // The last batch's clip would otherwise still apply to what is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::Present() { SDL_RenderPresent(renderer_); }

void SdlRenderBackend::Flush() {
    SDL_RenderFlush(renderer_);
    // The GL driver queues the commands in turn; only a finish makes it draw them.
    using Finish = void (*)();
    // Looked up on the first Flush and kept for the process. It stays null where SDL finds no such
    // function, and it is called only while a GL context is current.
    static Finish finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish && SDL_GL_GetCurrentContext()) finish();
}

bool SdlRenderBackend::ReadPixels(PixelBuffer& out) {
    int w = outputWidth(), h = outputHeight();
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), w * 4) != 0) return false;
    // Alpha is forced opaque, so what blending left in the target's alpha does not make the
    // captured picture see-through.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

int SdlRenderBackend::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

}  // namespace mirel
