/*
 * Plain record of the run's choices, which GameApp takes by value and keeps for its whole life.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wl {

// What the command line asked for.
struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    std::optional<std::filesystem::path> script;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    std::vector<std::filesystem::path> extraSceneDirs;
    // When empty, set-up does not reseed the engine's random generator.
    std::optional<uint64_t> seed;
    int width = 1280;
    int height = 720;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0;
    // Applied in list order.
    std::vector<std::string> settingOverrides;
};

}  // namespace wl
