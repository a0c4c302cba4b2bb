#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/image/ImageDecoder.h"

namespace wl {

// Reads and decodes pictures on a thread of its own, so that no picture, however big or slow,
// holds up a frame. The main thread hands in work and asks once a frame whether it is done; the
// work sees only its own captures and the job it fills in, never an object of the game.
class ImageDecodeWorker {
public:
    // The picture, or none with the reason in ERROR ("" when there was simply nothing to load).
    using Work = std::function<std::optional<DecodedImage>(std::string& error)>;

    // One piece of work and its outcome. Read the outcome only once done() is true.
    class Job {
    public:
        bool done() const { return done_.load(std::memory_order_acquire); }
        std::optional<DecodedImage>& image() { return image_; }
        const std::string& error() const { return error_; }

    private:
        friend class ImageDecodeWorker;
        Work work_;
        std::optional<DecodedImage> image_;
        std::string error_;
        std::atomic<bool> done_{false};
    };

    ImageDecodeWorker() = default;
    // Lets the running work finish, drops the work not started yet.
    ~ImageDecodeWorker();
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Queues WORK and returns at once. Work whose job nobody holds any more by the time its
    // turn comes (its panel left the scene) is skipped.
    std::shared_ptr<Job> submit(Work work);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread thread_;  // started with the first piece of work
};

}  // namespace wl
