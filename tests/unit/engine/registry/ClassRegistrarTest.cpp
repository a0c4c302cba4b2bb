#include <cxxabi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Image.h"

namespace wl {
namespace {

// "wl::Button" -> "Button".
std::string demangled(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string text = status == 0 && name ? name.get() : mangled;
    return text.substr(text.rfind(':') == std::string::npos ? 0 : text.rfind(':') + 1);
}

// Class name -> its base, for every "class X : public Y" in the headers of the layers that
// hold component classes.
std::map<std::string, std::string> declaredClasses() {
    const std::regex declaration(R"(^(?:class|struct) (\w+)(?: final)? : public (\w+))");
    std::map<std::string, std::string> bases;
    const std::filesystem::path src = WL_TEST_FIXTURE_DIR "/../../src";
    for (const char* layer : {"engine", "platform", "game"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(src / layer)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, match, declaration)) bases[match[1]] = match[2];
        }
    return bases;
}

// Every component class that no other class builds on is registered: a class that forgot its
// WL_REGISTER_CLASS line, or a file the linker dropped, fails here by name.
TEST(ClassRegistrar, EveryComponentClassOfTheLayersIsRegistered) {
    registerClasses();
    std::set<std::string> registered;
    for (const auto& [name, info] : Registry::global().classes())
        registered.insert(demangled(info->type.name()));

    const std::map<std::string, std::string> bases = declaredClasses();
    auto isComponent = [&](std::string name) {
        for (int depth = 0; depth < 8 && bases.count(name); ++depth) name = bases.at(name);
        return name == "Component";
    };
    std::set<std::string> builtOn;
    for (const auto& [name, base] : bases) builtOn.insert(base);
    int checked = 0;
    for (const auto& [name, base] : bases) {
        if (!isComponent(name) || builtOn.count(name)) continue;
        ++checked;
        EXPECT_TRUE(registered.count(name)) << name << " is a component class nobody registered";
    }
    EXPECT_GT(checked, 30) << "the scan found the component classes";
    EXPECT_GE(ClassRegistrar::count(), 22u) << "the self-registered classes were linked";
}

// A component with a field of its own, one of its base and one read through a getter.
class Gauge : public Image {
public:
    int needle = 3;
    float reading() const { return float(needle) / 2; }
    static void describe(Registry& registry) {
        registry.add<Gauge>("TestGauge")
            .WL_FIELD(needle)
            .WL_FIELD(fillAmount)  // a member of Image
            .readOnly("reading", &Gauge::reading);
    }
};

TEST(ClassRegistrar, NamedFieldsAndReadOnlyFieldsWorkThroughTheRegistry) {
    Registry registry;
    Gauge::describe(registry);
    const ClassInfo& info = registry.require("TestGauge");
    Gauge gauge;
    info.requireField("needle").set(gauge, 0, Value(8));
    EXPECT_EQ(gauge.needle, 8);
    info.requireField("fillAmount").set(gauge, 0, Value(0.25f));
    EXPECT_FLOAT_EQ(gauge.fillAmount, 0.25f);

    const FieldInfo& reading = info.requireField("reading");
    EXPECT_EQ(reading.type, ValueType::Float);
    EXPECT_EQ(std::get<float>(reading.get(gauge, 0)), 4.0f);
    try {
        reading.set(gauge, 0, Value(1.0f));
        ADD_FAILURE() << "a read-only field was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "reading is read-only");
    }
}

}  // namespace
}  // namespace wl
