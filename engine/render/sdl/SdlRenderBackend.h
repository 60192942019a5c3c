#pragma once
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace mirel {

// Draws a DrawList with SDL_Renderer's geometry call, one call per batch.
class SdlRenderBackend : public RenderBackend {
public:
    // Takes a window's renderer (windowed or offscreen driver).
    static SdlRenderBackend* Create(SDL_Window* window, bool vsync, std::string& error);
    ~SdlRenderBackend() override;

    void* CreateTexture(int width, int height) override;
    void UploadTexture(void* native, const PixelBuffer& pixels, IntRect area) override;
    void DestroyTexture(void* native) override;
    void Clear(Color color) override;
    void Draw(DrawList& list) override;
    void Present() override;
    void Flush() override;
    bool ReadPixels(PixelBuffer& out) override;
    int outputWidth() const override;
    int outputHeight() const override;

private:
    explicit SdlRenderBackend(SDL_Renderer* r);
    SDL_Renderer* renderer_;
    void* white_ = nullptr;
    // The GL driver's glFlush when the renderer draws through OpenGL (or GLES), else null.
};

}  // namespace mirel
