#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace wl {

// An image the UI can show: decoded RGBA pixels (8 bits a channel, rows from the top). Images
// hold sprites by shared pointer, so code that decodes one (a downloaded icon) hands it over
// without knowing how it is drawn. Pixels do not change once made: a new picture is a new
// sprite.
struct Sprite {
    std::string name;  // a built-in's name, or what the maker calls it (for the log)
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    float pixelsPerUnit = 100;
    glm::vec2 pivot{0.5f, 0.5f};

    // Throws std::invalid_argument when PIXELS does not hold WIDTH x HEIGHT RGBA pixels.
    static std::shared_ptr<const Sprite> fromPixels(std::string name, int width, int height,
                                                    std::vector<uint8_t> pixels);
    // The shared built-in sprite NAME ("circle", "rounded", "ring", "softdot", "star",
    // "staroutline"); throws
    // std::invalid_argument naming the known ones.
    static std::shared_ptr<const Sprite> builtIn(const std::string& name);
    static const std::vector<std::string>& builtInNames();
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace wl
