/*
 * Checks that an engine keeps one value for each type asked of it, separate from any other
 * engine's, and destroys it along with itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/store/MemoryStore.h"

namespace wl {
namespace {

struct Counter {
    int value = 0;
};

struct Tracked {
    ~Tracked() {
        if (alive) *alive = false;
    }
    // Points at a flag outside the engine, so the test can still read it after the engine has
    // gone.
    bool* alive = nullptr;
};

TEST(EngineClassStateTest, OneValuePerTypeAndEngineGoneWithTheEngine) {
    Log log;
    MemoryStore store;
    Settings settings;
    bool alive = true;
    {
        Engine engine(log, store, settings);
        ++engine.classState<Counter>().value;
        ++engine.classState<Counter>().value;
        engine.classState<Tracked>().alive = &alive;

        EXPECT_EQ(engine.classState<Counter>().value, 2);
        Engine other(log, store, settings);
        EXPECT_EQ(other.classState<Counter>().value, 0);
    }
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace wl
