#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"

namespace wl::bench {

// A quiet headless game on a fresh data dir named NAME (seed 5), for the benchmarks that run
// the real scenes.
inline std::unique_ptr<GameApp> headlessGame(const std::string& name, bool autoplay = false) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("wakeline-bench-" + name);
    std::filesystem::remove_all(dataDir);
    Options options;
    options.headless = true;
    options.autoplay = autoplay;
    options.dataDir = dataDir;
    options.assetDir = WL_DEFAULT_ASSET_DIR;
    options.seed = 5;
    auto app = std::make_unique<GameApp>(options);
    app->log().setEchoToStderr(false);
    return app;
}

}  // namespace wl::bench
