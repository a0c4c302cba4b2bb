/*
 * Runs queued work one piece at a time on a single thread, which sleeps on wake_ while the queue
 * is empty. mutex_ guards the queue and stopping_; a job's result reaches its reader without the
 * lock, through the release store to done_ and the acquire load in done().
 */
#include "platform/image/ImageDecodeWorker.h"

#include <exception>

namespace wl {

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // The join comes after the lock is released, because run() needs mutex_ to see stopping_ and
    // would otherwise never end.
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<ImageDecodeWorker::Job> ImageDecodeWorker::submit(Work work) {
    auto job = std::make_shared<Job>();
    job->work_ = std::move(work);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return job;
}

void ImageDecodeWorker::run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            // Holding the job from here keeps it alive while its work runs, even if the submitter
            // lets go of it meanwhile.
            job = queue_.front().lock();
            queue_.pop_front();
        }
        if (!job) continue;
        try {
            job->image_ = job->work_(job->error_);
        } catch (const std::exception& e) {
            job->image_.reset();
            job->error_ = e.what();
        } catch (...) {
            job->image_.reset();
            job->error_ = "unknown failure";
        }
        job->work_ = nullptr;  // its captures go with the thread that used them
        // This must be the last write to the job, since the reader may use the image and the error
        // as soon as it sees true.
        job->done_.store(true, std::memory_order_release);
    }
}

}  // namespace wl
