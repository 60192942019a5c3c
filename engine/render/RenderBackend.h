#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace mirel {

class DrawList;

// The one place that talks to the graphics driver. The scene never knows which one draws it.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    static RenderBackend* Current();
    static void SetCurrent(RenderBackend* backend);

    virtual void* CreateTexture(int width, int height) = 0;
    virtual void UploadTexture(void* native, const PixelBuffer& pixels, IntRect area) = 0;
    virtual void DestroyTexture(void* native) = 0;

    virtual void Clear(Color color) = 0;
    virtual void Draw(DrawList& list) = 0;
    virtual void Present() = 0;
    // Carries out the drawing queued so far without showing it: a headless frame is never
    // presented, and the renderer's queue would otherwise grow with every frame.
    virtual void Flush() = 0;
    // The last drawn frame as RGBA (alpha 255).
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Bytes of the textures alive on the GPU now, and the most there were since the start.
    size_t textureBytes() const { return textureBytes_; }
    // Unique over the process: a texture made for a backend now closed is told apart from one
    // made for a new backend that happens to sit at the same address.
    uint64_t serial() const { return serial_; }
    size_t peakTextureBytes() const { return peakTextureBytes_; }

protected:
    void CountTexture(int width, int height, bool created) {
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        textureBytes_ = created ? textureBytes_ + bytes : textureBytes_ - std::min(bytes, textureBytes_);
        peakTextureBytes_ = std::max(peakTextureBytes_, textureBytes_);
    }

private:
    static inline uint64_t nextSerial_ = 1;
    const uint64_t serial_ = nextSerial_++;
    size_t textureBytes_ = 0, peakTextureBytes_ = 0;
};

}  // namespace mirel
