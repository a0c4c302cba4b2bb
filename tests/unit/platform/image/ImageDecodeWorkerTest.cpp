#include "platform/image/ImageDecodeWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace wl {
namespace {

using namespace std::chrono_literals;

// Work that holds the worker until the test opens the gate.
ImageDecodeWorker::Work heldAtGate(std::shared_future<void> gate, int width = 1) {
    return [gate, width](std::string&) {
        gate.wait();
        DecodedImage image;
        image.width = width;
        return std::optional<DecodedImage>(std::move(image));
    };
}

void waitUntilDone(const ImageDecodeWorker::Job& job) {
    // Bounded only so that a broken worker cannot hang the run.
    for (int i = 0; i < 5000 && !job.done(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(job.done());
}

TEST(ImageDecodeWorkerTest, SubmitReturnsWhileTheWorkIsStillRunning) {
    ImageDecodeWorker worker;
    std::promise<void> open;

    const auto job = worker.submit(heldAtGate(open.get_future().share(), 7));

    // The caller is back although the work cannot have finished: it waits for the gate.
    EXPECT_FALSE(job->done());
    open.set_value();
    waitUntilDone(*job);
    ASSERT_TRUE(job->image());
    EXPECT_EQ(job->image()->width, 7);
    EXPECT_EQ(job->error(), "");
}

TEST(ImageDecodeWorkerTest, WorkNobodyWaitsForIsSkippedAndFailuresAreReported) {
    ImageDecodeWorker worker;
    std::promise<void> open;
    const auto first = worker.submit(heldAtGate(open.get_future().share()));
    std::atomic<bool> droppedRan{false};
    worker.submit([&droppedRan](std::string&) {
        droppedRan = true;
        return std::optional<DecodedImage>();
    });  // its handle is dropped at once, like a panel that left the scene
    const auto failing = worker.submit(
        [](std::string&) -> std::optional<DecodedImage> { throw std::runtime_error("disk gone"); });

    open.set_value();
    waitUntilDone(*failing);

    EXPECT_TRUE(first->done());
    EXPECT_FALSE(droppedRan);
    EXPECT_FALSE(failing->image());
    EXPECT_EQ(failing->error(), "disk gone");
}

}  // namespace
}  // namespace wl
