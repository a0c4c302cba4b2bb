/*
 * Executes a script line by line against a live engine: the first token of a line picks a built-in
 * or registered command, and the rest are its words. Frames advance through the step function when
 * a run or frames line asks for them, so the other lines act between frames. Value expressions and
 * TARGET.FIELD chains are resolved anew for each line, because objects can come and go in between.
 * A false expectation is counted and the script goes on, while an exception ends it. The frame
 * rate, the realtime switch and the tallies last from line to line.
 */
#include "app/console/Console.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "engine/core/WholeFile.h"
#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace wl {

namespace {

// The whole text must be the number: "12x" and "" are refused, and so is a value beyond 32 bits.
// On failure out may already hold the leading digits, so it must not be used then.
bool parseInt(const std::string& text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The count includes the command word itself, so "seed N" is 2.
void expectArgs(const std::vector<Token>& t, size_t count, const char* usage) {
    if (t.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

// Reduces a value to an object: a component gives the object it sits on. A null reference and a
// value of any other type both give nullptr, which callers report as referring to nothing.
GameObject* objectOf(const Value& value) {
    if (auto* o = std::get_if<GameObject*>(&value)) return *o;
    if (auto* c = std::get_if<Component*>(&value)) return *c ? &(*c)->gameObject() : nullptr;
    return nullptr;
}

}  // namespace

// The engine and the stream are kept by reference and must outlive the console; the step function
// is owned.
Console::Console(Engine& engine, FrameStep step, std::ostream& out)
    : engine_(engine), step_(std::move(step)), out_(out) {}

int Console::runFile(const std::filesystem::path& file) {
    const WholeFile::Contents script = WholeFile::read(file, kMaxScriptBytes);
    if (!script.ok()) {
        out_ << "ERROR " << file.string() << ":0: the script " << script.error
             << "\n0 passed, 0 failed\n";
        return 2;
    }
    return runText(script.bytes, file.string());
}

// Status 2 outranks 1: a script that stops reports 2 even if expectations failed before. The
// tallies are not reset here, so a second call on the same console adds to the first one's and
// returns 1 if either had a failure.
int Console::runText(const std::string& text, const std::string& fileName) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int status = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Set before the line runs, because expectCommand also prints it in its FAIL lines.
        location_ = fileName + ":" + std::to_string(number);
        // Splitting into tokens happens inside the try, so a line that cannot be split ends the
        // script like any other error.
        try {
            execute(tokenizeLine(line), line);
        } catch (const std::exception& e) {
            // Unknown names, a refused press, a bad line: the script cannot go on.
            out_ << "ERROR " << location_ << ": " << e.what() << "\n";
            status = 2;
            break;
        }
    }
    if (status == 0 && failed_ > 0) status = 1;
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    out_.flush();
    return status;
}

// Built-in names are tested first, so a registered command with one of those names would not be
// reached. A line without tokens does nothing.
void Console::execute(const std::vector<Token>& t, const std::string& line) {
    if (t.empty()) return;
    const std::string& command = t[0].text;
    if (command == "seed") {
        expectArgs(t, 2, "seed N");
        double seed;
        if (!parseDouble(t[1].text, seed) || seed < 0) throw ScriptError("seed expects a number");
        engine_.random().reseed(static_cast<uint64_t>(seed));
    } else if (command == "store") {
        storeCommand(t);
    } else if (command == "scene") {
        expectArgs(t, 2, "scene NAME");
        if (!engine_.scenes().loadNow(t[1].text))
            throw ScriptError("scene '" + t[1].text + "' did not load (the log says why)");
        engine_.runPendingStarts();
    } else if (command == "run" || command == "frames" || command == "fps") {
        runCommand(t);
    } else if (command == "realtime") {
        expectArgs(t, 2, "realtime on|off");
        if (t[1].text != "on" && t[1].text != "off") throw ScriptError("usage: realtime on|off");
        realtime_ = t[1].text == "on";
    } else if (command == "call") {
        callCommand(t);
    } else if (command == "set") {
        setCommand(t);
    } else if (command == "press") {
        expectArgs(t, 2, "press PATH");
        GameObject* object = engine_.find(t[1].text);
        if (!object) throw ScriptError("no object at '" + t[1].text + "'");
        pressButton(object->getComponent<Button>(), t[1].text);
    } else if (command == "click") {
        expectArgs(t, 2, "click TARGET.FIELD");
        // Unlike press, which takes an object's path, click follows a field to the button, so a
        // script can name it by the role it has in a component.
        GameObject* object = objectOf(readField(resolveField(t[1].text)));
        if (!object) throw ScriptError(t[1].text + " refers to no object");
        pressButton(object->getComponent<Button>(), t[1].text);
    } else if (command == "expect") {
        expectCommand(t, line);
    } else if (command == "print") {
        size_t at = 1;
        // evaluate moves the index past the words it used, so anything left over shows up in the
        // next test. For "print store coins" it goes from 1 to 3, the token count.
        const Value value = evaluate(t, at);
        if (at != t.size()) throw ScriptError("print takes one value");
        std::string expression;
        // The expression is rebuilt from tokens with single spaces, so the line's own spacing is
        // not kept.
        for (size_t i = 1; i < t.size(); ++i) expression += (i > 1 ? " " : "") + t[i].text;
        out_ << expression << " = " << toString(value) << "\n";
    } else if (command == "log") {
        expectArgs(t, 2, "log clear");
        if (t[1].text != "clear") throw ScriptError("usage: log clear");
        engine_.log().clearRecord();
    } else if (auto it = commands_.find(command); it != commands_.end()) {
        // A registered command gets its words without its own name: "ads finish" arrives as one
        // token.
        it->second(std::vector<Token>(t.begin() + 1, t.end()));
    } else {
        throw ScriptError("unknown command '" + command + "'");
    }
}

void Console::storeCommand(const std::vector<Token>& t) {
    PreferenceStore& store = engine_.store();
    if (t.size() == 2 && t[1].text == "clear") return store.deleteAll();
    if (t.size() == 4 && t[1].text == "set") {
        int value;
        if (!parseInt(t[3].text, value)) throw ScriptError("store set expects a 32-bit integer");
        return store.setInt(t[2].text, value);
    }
    if (t.size() == 4 && t[1].text == "set-str") return store.setString(t[2].text, t[3].text);
    throw ScriptError("usage: store clear | store set KEY INT | store set-str KEY TEXT");
}

void Console::runCommand(const std::vector<Token>& t) {
    const std::string& command = t[0].text;
    expectArgs(t, 2, (command + (command == "run" ? " SECONDS" : " N")).c_str());
    double amount;
    // from_chars also reads "inf" and "nan". The sign test lets both through, so isfinite has to
    // refuse them before the amount becomes a frame count.
    if (!parseDouble(t[1].text, amount) || amount < 0 || !std::isfinite(amount))
        throw ScriptError(command + " expects a non-negative number");
    if (command == "fps") {
        // These limits keep the frame length between 0.001 and 1 second. The new rate holds for
        // later run and frames lines until it is changed again.
        if (amount < 1 || amount > 1000) throw ScriptError("fps must be between 1 and 1000");
        fps_ = amount;
    } else if (command == "frames") {
        if (amount != std::floor(amount)) throw ScriptError("frames expects a whole number");
        advance(static_cast<long long>(amount), 0);
    } else {
        const double frame = 1.0 / fps_;
        // Splits the time into whole frames and a shorter last one. At 60 fps, "run 0.025" is 1.5
        // frames: one of 1/60 s and a rest of about 0.0083 s. The small addition keeps a quotient
        // that rounding left just under a whole number from losing a frame.
        const auto whole = static_cast<long long>(std::floor(amount / frame + 1e-9));
        const double rest = amount - whole * frame;
        // Rounding can leave a tiny or slightly negative rest; it is dropped so that no sliver of
        // a frame is played.
        advance(whole, rest > 1e-9 ? rest : 0);
    }
}

// Plays the whole frames first, then one shorter frame if lastFrame is above zero. With realtime
// off the frames follow each other without waiting.
void Console::advance(long long frames, double lastFrame) {
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0;
    auto one = [&](double dt) {
        step_(dt);
        simulated += dt;
        // The wake-up time is counted from the start, not from the previous frame, so the time
        // spent inside step_ does not add up as drift. When a step took too long the deadline has
        // passed and the next frame follows at once.
        if (realtime_)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(simulated));
    };
    for (long long i = 0; i < frames; ++i) one(1.0 / fps_);
    if (lastFrame > 0) one(lastFrame);
}

// Finds a component from "Class" or "PATH:Class". The result is a reference into the live scene,
// so it is good only while that component exists.
Component& Console::resolveTarget(const std::string& target) const {
    const size_t colon = target.find(':');
    if (colon == std::string::npos) {
        const ClassInfo* info = Registry::global().find(target);
        if (!info) throw ScriptError("unknown class '" + target + "'");
        const auto live = engine_.liveComponents(*info);
        // A bare class name is accepted only when it is unambiguous: none or several live
        // components stop the script, and the message gives the count and the longer form.
        if (live.size() != 1)
            throw ScriptError(std::to_string(live.size()) + " live " + target +
                              " components; name one as PATH:" + target);
        return *live.front();
    }
    const std::string path = target.substr(0, colon);
    const std::string className = target.substr(colon + 1);
    GameObject* object = engine_.find(path);
    if (!object) throw ScriptError("no object at '" + path + "'");
    const ClassInfo* info = Registry::global().find(className);
    if (!info) throw ScriptError("unknown class '" + className + "'");
    Component* component = object->getComponent(*info);
    if (!component) throw ScriptError("'" + path + "' has no " + className);
    return *component;
}

Component& Console::splitTarget(const std::string& spec, std::string& rest) const {
    // A class target ("_UIManager.x") needs no path; otherwise "PATH:Class.x".
    const size_t dot = spec.find('.');
    // The text before the first '.' is a class only if it has no path characters and the registry
    // knows it; otherwise the dot may belong to an object's name. This test must come before the
    // search for ':', because in "Shop.button:Button.x" the colon belongs to the field chain. With
    // Shop registered, the rest is "button:Button.x".
    if (dot != std::string::npos && spec.substr(0, dot).find_first_of(":/") == std::string::npos &&
        Registry::global().find(spec.substr(0, dot))) {
        rest = spec.substr(dot + 1);
        return resolveTarget(spec.substr(0, dot));
    }
    const size_t colon = spec.find(':');
    // The dot is searched for after the colon, so dots in the path do no harm:
    // "Menu/v1.2:Button.x" splits into "Menu/v1.2:Button" and "x".
    const size_t classDot = colon == std::string::npos ? std::string::npos : spec.find('.', colon);
    if (colon == std::string::npos || classDot == std::string::npos) {
        const std::string head = spec.substr(0, dot);
        // Chooses the more useful message: a plain "Foo.x" was most likely meant as a class, so
        // the class is named as unknown.
        if (dot != std::string::npos && head.find_first_of(":/") == std::string::npos)
            throw ScriptError("unknown class '" + head + "'");
        throw ScriptError("expected TARGET.NAME, got '" + spec + "'");
    }
    rest = spec.substr(classDot + 1);
    return resolveTarget(spec.substr(0, classDot));
}

// Walks a chain one field per turn. For "Shop.items[2]:Button.label" the first turn reads element
// 2 of items on Shop and moves to the Button of that object; the second finds label and returns
// it. The last field is located but not read. The slot holds a bare pointer to the component, so
// use it before the scene can change.
Console::FieldSlot Console::resolveField(const std::string& spec) const {
    std::string rest;
    Component* owner = &splitTarget(spec, rest);
    while (true) {
        // When neither mark is found, end is npos and the name is all that remains.
        const size_t end = rest.find_first_of("[:");
        const std::string name = rest.substr(0, end);
        const FieldInfo* field = owner->classInfo()->field(name);
        if (!field) throw ScriptError(owner->className() + " has no field '" + name + "'");
        FieldSlot slot{owner, field, 0, false};
        size_t at = end;
        if (at != std::string::npos && rest[at] == '[') {
            // Only the form and the sign of the index are checked here. An index past the end is
            // left to the field's getter or setter, whose exception readField and setCommand turn
            // into a script error.
            const size_t close = rest.find(']', at);
            int index;
            if (close == std::string::npos ||
                !parseInt(rest.substr(at + 1, close - at - 1), index) || index < 0)
                throw ScriptError("bad index in '" + spec + "'");
            if (!field->isArray) throw ScriptError(name + " is not an array");
            slot.index = static_cast<size_t>(index);
            slot.indexed = true;
            at = close + 1;
            // Nothing after the bracket means the chain ends here, the same as a field without an
            // index.
            if (at >= rest.size()) at = std::string::npos;
        }
        // This holds for set and for every link of a chain too, so a field without a getter cannot
        // be written from a script either.
        if (field->get == nullptr) throw ScriptError(name + " cannot be read by the console");
        if (at == std::string::npos) return slot;
        // ":Class.field" continues on the object the field refers to.
        if (rest[at] != ':') throw ScriptError("unexpected text in '" + spec + "'");
        const size_t dot = rest.find('.', at);
        if (dot == std::string::npos) throw ScriptError("expected :Class.field in '" + spec + "'");
        const std::string className = rest.substr(at + 1, dot - at - 1);
        // Going through readField means an array in mid-chain needs an index as well.
        GameObject* object = objectOf(readField(slot));
        if (!object) throw ScriptError(name + " refers to no object");
        const ClassInfo* info = Registry::global().find(className);
        if (!info) throw ScriptError("unknown class '" + className + "'");
        owner = object->getComponent(*info);
        if (!owner) throw ScriptError("'" + object->path() + "' has no " + className);
        rest = rest.substr(dot + 1);
    }
}

// An array is readable only by element. An out_of_range from the getter gets the field's name in
// front; other exceptions pass through and still end the script in runText.
Value Console::readField(const FieldSlot& slot) const {
    if (slot.field->isArray && !slot.indexed)
        throw ScriptError(slot.field->name + " is an array; give an index");
    try {
        return slot.field->get(*slot.owner, slot.index);
    } catch (const std::out_of_range& e) {
        throw ScriptError(slot.field->name + ": " + e.what());
    }
}

// Turns a script word into a value of the type that a field or operation declares. Quoted digits
// count as text, so they are refused where a number is wanted.
Value Console::parseLiteral(const Token& token, ValueType type) const {
    const std::string& text = token.text;
    switch (type) {
        case ValueType::Int: {
            int v;
            if (token.quoted || !parseInt(text, v))
                throw ScriptError("expected an integer, got '" + text + "'");
            return v;
        }
        case ValueType::Float: {
            double v;
            if (token.quoted || !parseDouble(text, v))
                throw ScriptError("expected a number, got '" + text + "'");
            return static_cast<float>(v);
        }
        case ValueType::Bool:
            if (text == "true") return true;
            if (text == "false") return false;
            throw ScriptError("expected true or false, got '" + text + "'");
        case ValueType::String:
            return text;
        case ValueType::Object:
        case ValueType::Component: {
            // The word null gives an empty value, so a script can clear a reference; an object
            // whose path is just "null" cannot be named here.
            if (text == "null") return std::monostate{};
            GameObject* object = engine_.find(text);
            if (!object) throw ScriptError("no object at '" + text + "'");
            // For a Component type too, the value is the object at the path; no component is
            // looked up here.
            return object;
        }
        default:
            throw ScriptError("the console cannot write this kind of value");
    }
}

void Console::callCommand(const std::vector<Token>& t) {
    if (t.size() < 2 || t.size() > 3) throw ScriptError("usage: call TARGET.OP [ARG]");
    std::string opName;
    Component& target = splitTarget(t[1].text, opName);
    const OperationInfo* op = target.classInfo()->operation(opName);
    if (!op) throw ScriptError(target.className() + " has no operation '" + opName + "'");
    Value argument;
    // A surplus argument is refused as firmly as a missing one, and both before the operation
    // runs, so a refused line has no effect. Without an argument the operation receives a
    // default-constructed Value.
    if (op->argument == ValueType::None && t.size() == 3)
        throw ScriptError(op->name + " takes no argument");
    if (op->argument != ValueType::None) {
        if (t.size() != 3) throw ScriptError(op->name + " takes an argument");
        argument = parseLiteral(t[2], op->argument);
    }
    engine_.guarded(&target, op->name, [&] { op->call(target, argument); });
}

void Console::setCommand(const std::vector<Token>& t) {
    expectArgs(t, 3, "set TARGET.FIELD VALUE");
    const FieldSlot slot = resolveField(t[1].text);
    // The array test of readField is repeated because the last field of the chain is written
    // without being read.
    if (slot.field->isArray && !slot.indexed)
        throw ScriptError(slot.field->name + " is an array; give an index");
    if (!slot.field->set) throw ScriptError(slot.field->name + " cannot be written by the console");
    try {
        slot.field->set(*slot.owner, slot.index, parseLiteral(t[2], slot.field->type));
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ScriptError(slot.field->name + ": " + e.what());
    }
}

void Console::pressButton(Component* component, const std::string& what) {
    // The cast gives null for a null component as well, so an object without a Button gets the
    // same message as a component of another class.
    auto* button = dynamic_cast<Button*>(component);
    if (!button) throw ScriptError("'" + what + "' is not a button");
    // A button that refuses the press ends the script; click is reached only when there is no
    // refusal.
    if (auto refusal = button->pressRefusal())
        throw ScriptError("cannot press '" + what + "': " + *refusal);
    button->click();
}

// Reads one value expression starting at t[at] and leaves at just past its last word, so the
// caller can tell what follows. Built-in kinds are tested before registered ones and therefore win
// over them.
Value Console::evaluate(const std::vector<Token>& t, size_t& at) const {
    if (at >= t.size()) throw ScriptError("expected a value");
    const std::string kind = t[at++].text;
    auto argument = [&]() -> const std::string& {
        if (at >= t.size()) throw ScriptError(kind + " needs an argument");
        return t[at++].text;
    };
    if (kind == "store") return engine_.store().getInt(argument());
    if (kind == "store-str") return engine_.store().getString(argument());
    if (kind == "field") return readField(resolveField(argument()));
    if (kind == "active" || kind == "shown") {
        const std::string& spec = argument();
        GameObject* object = objectOf(readField(resolveField(spec)));
        if (!object) throw ScriptError(spec + " refers to no object");
        return kind == "active" ? object->activeSelf() : object->activeInHierarchy();
    }
    if (kind == "text") {
        const std::string& spec = argument();
        GameObject* object = objectOf(readField(resolveField(spec)));
        // A null reference and an object without a Text end in the same error below.
        Text* text = object ? object->getComponent<Text>() : nullptr;
        if (!text) throw ScriptError(spec + " refers to no text");
        return text->text;
    }
    if (kind == "timescale") return static_cast<float>(engine_.timeScale());
    if (kind == "volume") {
        const Application* app = engine_.service<Application>();
        // Without an Application service the volume reads as full.
        return app ? app->masterVolume() : 1.0f;
    }
    if (kind == "scene") return engine_.scenes().activeSceneName();
    if (kind == "log") return engine_.log().recordText();
    if (kind == "time") return static_cast<float>(engine_.time().time);
    // This is the engine's clock; the command of the same name only switches the waiting in
    // advance.
    if (kind == "realtime") return static_cast<float>(engine_.time().realTime);
    // A service's value may take a second word ("ads asked").
    if (at < t.size())
        if (auto it = values_.find(kind + " " + t[at].text); it != values_.end()) {
            // The second word is used up only when the pair is registered. In "expect platform ==
            // ios" the pair "platform ==" is not found, so the operator stays in place for
            // expectCommand.
            ++at;
            return it->second();
        }
    if (auto it = values_.find(kind); it != values_.end()) return it->second();
    if (auto it = argumentValues_.find(kind); it != argumentValues_.end()) {
        std::vector<std::string> words;
        // Takes as many words as were registered for the name; argument() throws if the line runs
        // out first.
        for (size_t i = 0; i < it->second.first; ++i) words.push_back(argument());
        return it->second.second(words);
    }
    throw ScriptError("unknown value '" + kind + "'");
}

void Console::expectCommand(const std::vector<Token>& t, const std::string& line) {
    size_t at = 1;
    const Value value = evaluate(t, at);
    // Exactly an operator and a literal must remain. "expect store coins == 5" has 5 tokens and
    // evaluate leaves at on 3, so 3 + 2 fits.
    if (at + 2 != t.size()) throw ScriptError("usage: expect VALUE OP LITERAL");
    if (compareWithLiteral(value, t[at].text, t[at + 1])) {
        ++passed_;
        return;
    }
    // A false expectation does not throw: later lines still run, and runText turns the count into
    // status 1.
    ++failed_;
    std::string command = line;
    // getline leaves the '\r' of a Windows line ending in place, and printing it would garble the
    // FAIL line.
    while (!command.empty() && (command.back() == '\r' || command.back() == ' '))
        command.pop_back();
    command.erase(0, command.find_first_not_of(" \t"));
    out_ << "FAIL " << location_ << ": " << command << ": got " << toString(value) << "\n";
}

// Compares as numbers when both sides read as numbers and the literal is unquoted, otherwise as
// text. A stored string "10" is therefore not below 9, but it is below the quoted "9".
bool compareWithLiteral(const Value& value, const std::string& op, const Token& literal) {
    static const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
    // Checked first, so that a misspelt operator stops the script, and so that the last return of
    // each branch below can stand for ">=".
    if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps))
        throw ScriptError("unknown comparison '" + op + "'");
    const std::string text = toString(value);
    // Works on the text form of any value, so the number 120 contains 2.
    if (op == "contains") return text.find(literal.text) != std::string::npos;
    double a, b;
    const bool valueIsNumber = std::holds_alternative<int>(value) ||
                               std::holds_alternative<float>(value) ||
                               (std::holds_alternative<std::string>(value) && parseDouble(text, a));
    if (valueIsNumber && !literal.quoted && parseDouble(literal.text, b)) {
        // For an int or float the test above never parsed the text, so a is filled here; a string
        // that holds a number is parsed again.
        if (!asNumber(value, a)) parseDouble(text, a);
        // Whole numbers compare exactly. Floats and numeric strings get a margin that grows with
        // the literal: 0.00001 up to 1, and 0.002 for 200, so 199.999 passes as equal to 200.
        const double tolerance =
            std::holds_alternative<int>(value) ? 0 : 1e-5 * std::max(1.0, std::fabs(b));
        if (op == "==") return std::fabs(a - b) <= tolerance;
        if (op == "!=") return std::fabs(a - b) > tolerance;
        if (op == "<") return a < b;
        // The margin widens "<=" and ">=", so a value that passes "==" passes these too; "<" and
        // ">" compare without it.
        if (op == "<=") return a <= b + tolerance;
        if (op == ">") return a > b;
        return a >= b - tolerance;
    }
    // Text order goes by character code, so "Zoo" comes before "apple".
    const int order = text.compare(literal.text);
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    return order >= 0;
}

}  // namespace wl
