/*
 * Draws the built-in sprites from formulas and wraps pixel buffers as shared sprites. On a cache
 * miss builtIn picks a Shape from the table, render samples it at the centre of each pixel, and
 * fromPixels checks the buffer and takes it over. The name list is read from the same table, so a
 * new entry there is both drawable and listed.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

namespace wl {

namespace {

constexpr int kBuiltInSize = 64;

// Coverage 0..1 of a pixel at (x, y) in [-1, 1]^2, from a signed distance D in pixels.
float coverage(float distancePixels) {
    // Fades an edge over one pixel: distance 0 gives 0.5, half a pixel inside gives 1 and half a
    // pixel outside gives 0.
    return std::clamp(0.5f - distancePixels, 0.0f, 1.0f);
}

using Shape = std::function<float(float x, float y)>;  // alpha at a point in [-1, 1]^2

// Signed distance from (x, y) to a five-pointed star of outer radius R pointing up (inner
// radius R * INNER), negative inside. Y grows downwards here, as the sprite's rows do.
float starDistance(float x, float y, float r, float inner) {
    // k1 and k2 are unit normals of two fold lines, built from the cosine and sine of 36 degrees.
    // Mirroring across them and across the vertical axis folds the five arms onto one half arm, so
    // a single edge is left to measure.
    const float k1x = 0.809016994f, k1y = -0.587785252f;
    const float k2x = -k1x, k2y = k1y;
    float px = std::abs(x), py = -y;
    float d = std::max(k1x * px + k1y * py, 0.0f);
    px -= 2 * d * k1x;
    py -= 2 * d * k1y;
    d = std::max(k2x * px + k2y * py, 0.0f);
    px -= 2 * d * k2x;
    py -= 2 * d * k2y;
    px = std::abs(px);
    // Moves the origin to the star's tip. The edge then runs from there along (bax, bay), which is
    // sized for a star of radius 1, so h goes up to r.
    py -= r;
    const float bax = inner * -k1y, bay = inner * k1x - 1;
    const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.0f, r);
    const float dx = px - bax * h, dy = py - bay * h;
    // The cross product tells which side of the edge the point is on; the star's centre gives a
    // negative value.
    const float side = py * bax - px * bay;
    return std::hypot(dx, dy) * (side < 0 ? -1.0f : 1.0f);
}

const std::map<std::string, Shape>& shapes() {
    // Width of one pixel in shape coordinates, 2 / 64 = 0.03125; dividing by it gives the pixel
    // distances coverage expects.
    static const float pixel = 2.0f / kBuiltInSize;
    static const std::map<std::string, Shape> all = {
        {"circle", [](float x, float y) { return coverage((std::hypot(x, y) - 1.0f) / pixel); }},
        {"ring",
         [](float x, float y) {
             const float r = std::hypot(x, y);
             // A band 0.15 to either side of radius 0.85, so from 0.7 to 1.
             return coverage((std::abs(r - 0.85f) - 0.15f) / pixel);
         }},
        {"rounded",
         [](float x, float y) {
             // A rounded square: corners of radius 0.4.
             const float qx = std::max(std::abs(x) - 0.6f, 0.0f);
             const float qy = std::max(std::abs(y) - 0.6f, 0.0f);
             return coverage((std::hypot(qx, qy) - 0.4f) / pixel);
         }},
        {"star",
         [](float x, float y) { return coverage(starDistance(x, y, 0.95f, 0.45f) / pixel); }},
        {"staroutline",
         [](float x, float y) {
             return coverage((std::abs(starDistance(x, y, 0.9f, 0.45f)) - 0.06f) / pixel);
         }},
        {"softdot",
         [](float x, float y) {
             // Without the limit the square would grow again past radius 1: a corner at 1.41 would
             // get about 0.17 instead of 0.
             const float r = std::min(std::hypot(x, y), 1.0f);
             return (1.0f - r) * (1.0f - r);
         }},
    };
    return all;
}

SpritePtr render(const std::string& name, const Shape& shape) {
    // All channels start at 255 and the loop writes alpha alone, so the shape stays white and a
    // tint shows unchanged.
    std::vector<uint8_t> pixels(size_t(kBuiltInSize) * kBuiltInSize * 4, 255);
    for (int y = 0; y < kBuiltInSize; ++y)
        for (int x = 0; x < kBuiltInSize; ++x) {
            // Samples at pixel centres, so u runs from -0.984375 to 0.984375, symmetric about 0.
            const float u = (x + 0.5f) / kBuiltInSize * 2 - 1;
            const float v = (y + 0.5f) / kBuiltInSize * 2 - 1;
            pixels[(size_t(y) * kBuiltInSize + x) * 4 + 3] =
                uint8_t(std::lround(std::clamp(shape(u, v), 0.0f, 1.0f) * 255));
        }
    return Sprite::fromPixels(name, kBuiltInSize, kBuiltInSize, std::move(pixels));
}

}  // namespace

SpritePtr Sprite::fromPixels(std::string name, int width, int height, std::vector<uint8_t> pixels) {
    // The sign tests come first because a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height) * 4)
        throw std::invalid_argument("a sprite of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " needs " +
                                    std::to_string(std::max(0, width) * std::max(0, height) * 4) +
                                    " bytes, got " + std::to_string(pixels.size()));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->pixels = std::move(pixels);
    return sprite;
}

SpritePtr Sprite::builtIn(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, SpritePtr> made;
    // Held while rendering too, so threads asking for the same name at once share one sprite
    // instead of each making their own.
    std::lock_guard lock(mutex);
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto shape = shapes().find(name);
    if (shape == shapes().end()) {
        std::string known;
        for (const std::string& n : builtInNames()) known += (known.empty() ? "" : ", ") + n;
        throw std::invalid_argument("no built-in sprite '" + name + "' (known: " + known + ")");
    }
    return made[name] = render(name, shape->second);
}

const std::vector<std::string>& Sprite::builtInNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, shape] : shapes()) out.push_back(name);
        return out;
    }();
    return names;
}

}  // namespace wl
