/*
 * Turns key events into per-frame state: events set flags as they arrive, game code reads them
 * during the frame, and endFrame() drops the presses while held keys stay down.
 */
#include "engine/input/Input.h"

#include <array>
#include <utility>

#include "engine/runtime/Engine.h"

namespace wl {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, size_t(Key::Count)> kNames = {{
    {"back", Key::Back},
    {"space", Key::Space},
    {"n", Key::N},
    {"return", Key::Return},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
}};

}  // namespace

void Input::keyDown(Key key) {
    // A repeated down event for a key already held makes no second press.
    if (!held_[index(key)]) pressed_[index(key)] = true;
    held_[index(key)] = true;
    releaseAfterFrame_[index(key)] = false;
}

void Input::keyUp(Key key) {
    // The press flag is left alone, so a key going down and up before a frame still counts as
    // pressed in it.
    held_[index(key)] = false;
}

void Input::tap(Key key) {
    keyDown(key);
    releaseAfterFrame_[index(key)] = true;
}

void Input::releaseAll() {
    held_.fill(false);
}

void Input::endFrame() {
    pressed_.fill(false);
    for (size_t i = 0; i < held_.size(); ++i)
        if (releaseAfterFrame_[i]) held_[i] = releaseAfterFrame_[i] = false;
}

std::optional<Key> Input::keyNamed(std::string_view name) {
    for (const auto& [keyName, key] : kNames)
        if (keyName == name) return key;
    return std::nullopt;
}

const Input& Input::of(const Engine& engine) {
    static const Input idle;
    const Input* provided = engine.service<Input>();
    return provided ? *provided : idle;
}

}  // namespace wl
