#pragma once

namespace mirel {

// The device screen: pixel size and density, as the platform reports them. Headless runs
// report a phone (160 dots per inch).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void Set(int width, int height, float dpi) {
        width_ = width;
        height_ = height;
        dpi_ = dpi;
    }

private:
    static inline int width_ = 1080, height_ = 1920;
    static inline float dpi_ = 160;
};

}  // namespace mirel
