#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/console/ScriptLexer.h"
#include "engine/registry/Value.h"

namespace wl {

class Component;
class Engine;
struct FieldInfo;

// A line the script cannot go past: the run stops with exit status 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Drives the real game from a script, frame by frame, and checks what it sees.
class Console {
public:
    using FrameStep = std::function<void(double realSeconds)>;
    using ValueSource = std::function<Value()>;
    using Command = std::function<void(const std::vector<Token>& args)>;
    using ArgumentValueSource = std::function<Value(const std::vector<std::string>& args)>;

    Console(Engine& engine, FrameStep step, std::ostream& out);

    // Services add their own values (no arguments) and commands.
    void addValue(std::string name, ValueSource source) {
        values_[std::move(name)] = std::move(source);
    }
    // A value read with a fixed number of words after its name ("services score ID").
    void addValue(std::string name, size_t arguments, ArgumentValueSource source) {
        argumentValues_[std::move(name)] = {arguments, std::move(source)};
    }
    void addCommand(std::string name, Command command) {
        commands_[std::move(name)] = std::move(command);
    }

    // A script is a text of lines; anything larger is not one.
    static constexpr std::uintmax_t kMaxScriptBytes = 4 << 20;

    // Runs the script; returns 0 (all passed), 1 (an expectation failed) or 2 (stopped, or FILE is
    // not a readable file of at most kMaxScriptBytes).
    int runFile(const std::filesystem::path& file);
    int runText(const std::string& text, const std::string& fileName);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    // Where a TARGET.FIELD chain ends: the component, its field and the element index.
    struct FieldSlot {
        Component* owner;
        const FieldInfo* field;
        size_t index;
        bool indexed;
    };
    Component& resolveTarget(const std::string& target) const;
    FieldSlot resolveField(const std::string& spec) const;
    Value readField(const FieldSlot& slot) const;

private:
    void execute(const std::vector<Token>& tokens, const std::string& line);
    void runCommand(const std::vector<Token>& t);
    void storeCommand(const std::vector<Token>& t);
    void callCommand(const std::vector<Token>& t);
    void setCommand(const std::vector<Token>& t);
    void pressButton(Component* button, const std::string& what);
    void expectCommand(const std::vector<Token>& t, const std::string& line);
    void advance(long long frames, double lastFrame);

    Value evaluate(const std::vector<Token>& t, size_t& at) const;
    Value parseLiteral(const Token& token, ValueType type) const;
    // Splits "TARGET.NAME..." into the component and what follows the first '.'.
    Component& splitTarget(const std::string& spec, std::string& rest) const;

    Engine& engine_;
    FrameStep step_;
    std::ostream& out_;
    std::map<std::string, ValueSource> values_;
    std::map<std::string, std::pair<size_t, ArgumentValueSource>> argumentValues_;
    std::map<std::string, Command> commands_;
    double fps_ = 60;
    bool realtime_ = false;
    int passed_ = 0;
    int failed_ = 0;
    std::string location_;
};

// Compares a value with a literal token as `expect` does; throws ScriptError for a bad OP.
bool compareWithLiteral(const Value& value, const std::string& op, const Token& literal);

}  // namespace wl
