#pragma once

namespace wl {

// What each graphics quality level (0 low, 1 medium, 2 high) changes. Game logic never depends
// on it: particles are simulated at every level, only their drawing is skipped.
struct RenderQuality {
    bool particles = true;          // spray and smoke billboards
    int rippleTextureSize = 256;    // the water's generated texture, pixels a side
    bool secondRippleLayer = true;  // a second, slower ripple layer over the first
    int samples = 0;                // multisampling of the frame (0: none)
    // Ripples read from the generated texture; without, computed in the shader from the same
    // scrolling coordinates (cheaper where texture reads are dear: on the CPU).
    bool rippleTexture = true;

    static RenderQuality forLevel(int level) {
        if (level <= 0) return {false, 128, false, 0};
        if (level == 1) return {true, 256, true, 0};
        return {true, 512, true, 4};
    }
};

}  // namespace wl
