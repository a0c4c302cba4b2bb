#include "engine/data/DefinitionParser.h"

#include <utility>
#include <vector>

#include "engine/core/WholeFile.h"
#include "engine/data/DefinitionReader.h"

namespace wl {

using nlohmann::json;

namespace {

// The path to the value being parsed, kept from the parser's events.
class ParsePath {
public:
    // Called for every parser event; false never (a too deep value throws TooDeep).
    void onEvent(json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                countItem();
                frames_.push_back({event == json::parse_event_t::array_start, {}, -1});
                if (int(frames_.size()) > DefinitionParser::kMaxDepth) throw TooDeep{};
                break;
            case json::parse_event_t::key:
                frames_.back().key = parsed.get<std::string>();
                break;
            case json::parse_event_t::value:
                countItem();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                frames_.pop_back();
                break;
        }
    }

    // The pointer of the value just started (TOO DEEP) or being read (a parse error: the
    // current member, or the item after the last one read).
    std::string pointer(bool atError) const {
        std::string out;
        for (size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool last = i + 1 == frames_.size();
            if (!f.isArray)
                out += "/" + pointerSegment(f.key);
            else if (f.index >= 0 || (last && atError))
                out += "/" + std::to_string(f.index + (last && atError ? 1 : 0));
        }
        return out;
    }

    struct TooDeep {};

private:
    struct Frame {
        bool isArray;
        std::string key;
        long long index;
    };
    void countItem() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }
    std::vector<Frame> frames_;
};

// nlohmann's own document builder, refusing containers nested past the limit as they open. It
// keeps no path, so a file that fails is parsed again with ParsePath to say where.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<json>;
    explicit DepthLimitedBuilder(json& result) : Builder(result, false) {}

    bool start_object(std::size_t size) { return deeper() && Builder::start_object(size); }
    bool start_array(std::size_t size) { return deeper() && Builder::start_array(size); }
    bool end_object() {
        --depth_;
        return Builder::end_object();
    }
    bool end_array() {
        --depth_;
        return Builder::end_array();
    }

private:
    bool deeper() { return ++depth_ <= DefinitionParser::kMaxDepth; }
    int depth_ = 0;
};

}  // namespace

std::optional<json> DefinitionParser::parse(std::string_view text, Failure& failure) {
    // Nearly every file parses: that takes the plain builder, and only a failure the slower
    // parse that knows where it is.
    json parsed;
    DepthLimitedBuilder builder(parsed);
    if (json::sax_parse(text.begin(), text.end(), &builder) && !builder.is_errored())
        return parsed;
    return parseTracked(text, failure);
}

std::optional<json> DefinitionParser::parseTracked(std::string_view text, Failure& failure) {
    ParsePath path;
    auto track = [&path](int, json::parse_event_t event, json& parsed) {
        path.onEvent(event, parsed);
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), track);
    } catch (const ParsePath::TooDeep&) {
        // The deepest container's pointer may be long: name where it starts.
        failure = {path.pointer(false), "too deep (more than " + std::to_string(kMaxDepth) +
                                            " arrays and objects inside each other)"};
    } catch (const json::exception& e) {
        failure = {path.pointer(true), std::string("not valid JSON: ") + e.what()};
    }
    if (failure.pointer.size() > 200) failure.pointer = failure.pointer.substr(0, 197) + "...";
    return std::nullopt;
}

std::optional<json> DefinitionParser::parseFile(const std::filesystem::path& file, Failure& failure,
                                                std::uintmax_t maxBytes) {
    const WholeFile::Contents contents = WholeFile::read(file, maxBytes);
    if (!contents.ok()) {
        failure = {"", contents.error};
        return std::nullopt;
    }
    return parse(contents.bytes, failure);
}

bool DefinitionParser::depthWithin(const json& value, int limit) {
    std::vector<std::pair<const json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth + 1 > limit) return false;
        for (const json& child : *node) pending.push_back({&child, depth + 1});
    }
    return true;
}

std::size_t DefinitionParser::countValues(const json& value) {
    std::size_t count = 0;
    std::vector<const json*> pending{&value};
    while (!pending.empty()) {
        const json* node = pending.back();
        pending.pop_back();
        ++count;
        if (node->is_structured())
            for (const json& child : *node) pending.push_back(&child);
    }
    return count;
}

}  // namespace wl
