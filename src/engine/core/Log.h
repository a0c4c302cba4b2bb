#pragma once

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// The engine log: information and error lines. Every line goes to stderr (unless silenced), to
// the log file once one is opened, and to an in-memory record that tests and the console read.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text);
    void error(std::string_view text);
    void write(Level level, std::string_view text);

    // Appends to FILE from now on; returns false (and keeps logging elsewhere) when it cannot.
    bool openFile(const std::filesystem::path& file);
    void setEchoToStderr(bool echo) { echoToStderr_ = echo; }

    // The record: every line since the last clearRecord().
    const std::vector<Line>& record() const { return record_; }
    std::string recordText() const;
    void clearRecord() { record_.clear(); }
    size_t errorCount() const;

    static std::string format(const Line& line);

private:
    void dropFile(int error);

    std::vector<Line> record_;
    std::FILE* file_ = nullptr;
    std::filesystem::path filePath_;
    std::atomic<bool> echoToStderr_ = true;  // switched while another thread may write
    std::mutex mutex_;
};

}  // namespace wl
