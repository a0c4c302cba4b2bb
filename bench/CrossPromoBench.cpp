// The longest frame of a cross-promotion panel's scene while its cached icon is loaded, against
// the same scene whose pick needs no icon (the running app), in the same run. The icons: a
// hostile 4096 x 4096 picture (a small file that decodes to 64 MB) and one exactly at
// the pixel limit, which is really decoded. "Time" is the longest frame of one scene start, until
// the panel is wired and at least 30 frames have passed; "worst_frame_ms" is the longest frame
// of all starts. For reference, BM_DecodeOnTheFrame is
// what one frame cost when the picture was decoded inside it.
#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "platform/image/ImageDecoder.h"

namespace {

namespace fs = std::filesystem;

enum Icon { kNoIcon, kHostile, kAtLimit };
constexpr int kHostileSide = 4096;
constexpr int kLimitSide = 1024;  // 1024 x 1024 is the release's pixel limit

// One grey compresses to the tiny file a hostile server sends; a gradient is a real icon.
std::string pngOf(int side, bool gradient) {
    std::vector<unsigned char> pixels(size_t(side) * size_t(side) * 4, 128);
    for (size_t i = 0; gradient && i < pixels.size(); ++i)
        pixels[i] = (i % 4 == 3) ? 255 : (i / 4) % 251;
    std::string png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
        },
        &png, side, side, 4, pixels.data(), side * 4);
    return png;
}

const std::string& iconBytes(Icon icon) {
    static const std::string hostile = pngOf(kHostileSide, false);
    static const std::string atLimit = pngOf(kLimitSide, true);
    return icon == kHostile ? hostile : atLimit;
}

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// An engine with one in-screen panel whose cache holds one app and, unless the pick is the
// running app, that app's icon.
class PanelScene {
public:
    explicit PanelScene(Icon icon) {
        wl::registerClasses();
        log_.setEchoToStderr(false);
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "data");
        write(dir_ / "scenes" / "Panel.json",
              R"({"objects": [{"name": "Canvas", "children": [
                  {"name": "Promo", "prefab": "SelfCrossPromo"}]}]})");
        const std::string id = icon == kNoIcon ? "com.tesvora.wakeline" : "com.tesvora.jetski";
        write(dir_ / "data" / "Tesvora_SelfCrossPromo.json",
              R"({"Version": 1, "AppsList-Android": [{"Id": ")" + id + "\"}]}");
        if (icon != kNoIcon) write(dir_ / "data" / "SelfCrossPromo_0.png", iconBytes(icon));
        settings_.set("app.data_dir", (dir_ / "data").string());
        settings_.set("app.id", "com.tesvora.wakeline");
        settings_.set("crosspromo.max_icon_pixels", std::to_string(kLimitSide * kLimitSide));
        engine_ = std::make_unique<wl::Engine>(log_, store_, settings_);
        engine_->scenes().setSceneDirs({dir_ / "scenes", WL_DEFAULT_ASSET_DIR "/scenes"});
    }
    ~PanelScene() {
        engine_.reset();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The longest frame, in seconds, from the scene's start until its panel is done.
    double longestFrameOfAStart() {
        engine_->scenes().loadNow("Panel");
        double longest = 0;
        for (int frame = 0; frame < 30 || engine_->routines().count() > 0; ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            engine_->step(1.0 / 60);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            longest = std::max(longest, took.count());
        }
        return longest;
    }

private:
    fs::path dir_ = fs::temp_directory_path() /
                    ("wakeline-bench-crosspromo-" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    wl::Log log_;
    wl::MemoryStore store_;
    wl::Settings settings_;
    std::unique_ptr<wl::Engine> engine_;
};

}  // namespace

static void BM_LongestFrameWhileAnIconLoads(benchmark::State& state) {
    const auto icon = static_cast<Icon>(state.range(0));
    PanelScene scene(icon);
    double worst = 0;
    for (auto _ : state) {
        const double longest = scene.longestFrameOfAStart();
        worst = std::max(worst, longest);
        state.SetIterationTime(longest);
    }
    state.counters["worst_frame_ms"] = worst * 1000;
    state.SetLabel(icon == kNoIcon    ? "no icon (reference)"
                   : icon == kHostile ? "hostile 4096x4096 icon"
                                      : "1024x1024 icon, at the limit");
}
BENCHMARK(BM_LongestFrameWhileAnIconLoads)
    ->Arg(kNoIcon)
    ->Arg(kHostile)
    ->Arg(kAtLimit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What a frame cost when it decoded the picture itself, with no limit on its size.
static void BM_DecodeOnTheFrame(benchmark::State& state) {
    const auto icon = static_cast<Icon>(state.range(0));
    const std::string& png = iconBytes(icon);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            wl::ImageDecoder::decode(bytes, std::numeric_limits<std::size_t>::max()));
    state.counters["file_kb"] = double(png.size()) / 1024;
    state.SetLabel(icon == kHostile ? "hostile 4096x4096 icon" : "1024x1024 icon");
}
BENCHMARK(BM_DecodeOnTheFrame)->Arg(kHostile)->Arg(kAtLimit)->Unit(benchmark::kMillisecond);
