// Compares two screenshots of the windowed game: each must show a picture (the spread of its
// brightness above a floor, so a blank or single-colour frame fails) and the two must differ.
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

bool load(const char* file, Picture& picture) {
    int channels = 0;
    picture.pixels.reset(stbi_load(file, &picture.width, &picture.height, &channels, 3));
    if (!picture.pixels) std::fprintf(stderr, "cannot read %s: %s\n", file, stbi_failure_reason());
    return picture.pixels != nullptr;
}

double luminance(const unsigned char* p) {
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

double variance(const Picture& picture) {
    const size_t n = size_t(picture.width) * size_t(picture.height);
    double sum = 0, squares = 0;
    for (size_t i = 0; i < n; ++i) {
        const double y = luminance(picture.pixels.get() + i * 3);
        sum += y;
        squares += y * y;
    }
    const double mean = sum / double(n);
    return squares / double(n) - mean * mean;
}

// The share of pixels whose colour differs by more than a little between A and B.
double changedShare(const Picture& a, const Picture& b) {
    const size_t n = size_t(a.width) * size_t(a.height);
    size_t changed = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* p = a.pixels.get() + i * 3;
        const unsigned char* q = b.pixels.get() + i * 3;
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 6) ++changed;
    }
    return double(changed) / double(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wl_screenshot_check FIRST.png SECOND.png\n");
        return 2;
    }
    constexpr double kMinVariance = 100;       // a brightness spread of 10 levels
    constexpr double kMinChangedShare = 0.01;  // 1% of the pixels
    Picture first, second;
    if (!load(argv[1], first) || !load(argv[2], second)) return 2;
    bool ok = true;
    for (const auto& [name, picture] : {std::pair{argv[1], &first}, std::pair{argv[2], &second}}) {
        const double v = variance(*picture);
        std::printf("%s: %dx%d, brightness variance %.1f\n", name, picture->width, picture->height,
                    v);
        if (v <= kMinVariance) {
            std::printf("FAIL %s looks blank (variance %.1f, floor %.1f)\n", name, v, kMinVariance);
            ok = false;
        }
    }
    if (first.width != second.width || first.height != second.height) {
        std::printf("FAIL the screenshots differ in size\n");
        return 1;
    }
    const double share = changedShare(first, second);
    std::printf("changed pixels: %.2f%%\n", share * 100);
    if (share <= kMinChangedShare) {
        std::printf("FAIL the screenshots are the same picture\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
