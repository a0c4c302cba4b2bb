#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wl {

class HttpClient;
class HttpRequest;
class Log;

// The studio's remote settings: whole numbers by key ("AdsAmount", ...), each read with the
// default 0 whenever it is asked for. They come from a JSON object, either the file
// remote-settings.json of the data dir or the body fetched in the background from an http(s)
// address; the fetched values replace the file's once they arrive. A missing, unreadable or
// broken source leaves the defaults and says so in one log line; a key holding anything but a
// 32-bit integer reads 0, and one line names such keys.
class RemoteSettings {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::string_view kFileName = "remote-settings.json";

    explicit RemoteSettings(Log& log) : log_(log) {}
    ~RemoteSettings();

    int getInt(std::string_view key) const;
    // Scripts and tests: one value, kept until a source is read again.
    void set(std::string key, int value) { values_[std::move(key)] = value; }

    void loadFile(const std::filesystem::path& file);
    // Reads TEXT (named SOURCE in log lines) as the whole set of values.
    void loadText(std::string_view text, std::string_view source);

    // Starts the background fetch; poll() takes its answer once it has come.
    void fetch(HttpClient& http, const std::string& url);
    void poll();

private:
    Log& log_;
    std::map<std::string, int, std::less<>> values_;
    std::shared_ptr<HttpRequest> pending_;
};

}  // namespace wl
