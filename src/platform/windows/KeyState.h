#pragma once

/// The keyboard as the input queue sees it.

#include "platform/windows/Keyboard.h"

#include <bitset>
#include <optional>
#include <vector>

namespace platform {

/// Which keys are down.
class KeyState {
public:
    bool isDown(Key key) const { return down_[static_cast<std::size_t>(key)]; }
    void set(Key key, bool down) { down_[static_cast<std::size_t>(key)] = down; }
    Modifiers modifiers() const { return {isDown(Key::Shift), isDown(Key::Control), isDown(Key::Alt)}; }
    std::vector<Key> keysDown() const;

private:
    std::bitset<256> down_;
};

/// As of the last key taken from the queue.
KeyState& takenKeys();
/// True when a hook has swallowed the key.
bool offerToHooks(KeyEvent key);

/// The press of a key of an American keyboard.
KeyEvent pressOf(Key key, Modifiers held);

struct Keystroke {
    Key key;
    bool shift;
};

/// How a character is typed on an American keyboard.
std::optional<Keystroke> keystrokeFor(char character);

} // namespace platform
