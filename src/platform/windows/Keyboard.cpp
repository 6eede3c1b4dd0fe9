/*
 * Maps keys to scan codes and characters through one table, answers which keys are down, and runs
 * the hooks. `pressOf` goes from a key to what it types and `keystrokeFor` the other way, both
 * through the same table. `strikeKey` puts a press and a release on the input queue, which writes
 * `takenKeys` and calls `offerToHooks` as it hands out each key.
 */
#include "platform/windows/Keyboard.h"

#include "platform/Housekeeping.h"
#include "platform/windows/InputQueue.h"
#include "platform/windows/KeyState.h"

#include <algorithm>
#include <memory>

namespace platform {
namespace {

struct KeyCap {
    Key key;
    std::uint8_t scanCode;
    char plain = 0;
    // Left out, it equals `plain`, so Space types the same with Shift. With both left out, as for
    // F1, the key types nothing.
    char shifted = plain;
};

// clang-format off
constexpr KeyCap Keyboard[] = {
    {Key::Escape, 1, '\x1b'}, {Key::Digit1, 2, '1', '!'}, {Key::Digit2, 3, '2', '@'}, {Key::Digit3, 4, '3', '#'},
    {Key::Digit4, 5, '4', '$'}, {Key::Digit5, 6, '5', '%'}, {Key::Digit6, 7, '6', '^'}, {Key::Digit7, 8, '7', '&'},
    {Key::Digit8, 9, '8', '*'}, {Key::Digit9, 10, '9', '('}, {Key::Digit0, 11, '0', ')'}, {Key::Minus, 12, '-', '_'},
    {Key::Equals, 13, '=', '+'}, {Key::Backspace, 14, '\b'},

    {Key::Tab, 15, '\t'}, {Key::Q, 16, 'q', 'Q'}, {Key::W, 17, 'w', 'W'}, {Key::E, 18, 'e', 'E'},
    {Key::R, 19, 'r', 'R'}, {Key::T, 20, 't', 'T'}, {Key::Y, 21, 'y', 'Y'}, {Key::U, 22, 'u', 'U'},
    {Key::I, 23, 'i', 'I'}, {Key::O, 24, 'o', 'O'}, {Key::P, 25, 'p', 'P'}, {Key::LeftBracket, 26, '[', '{'},
    {Key::RightBracket, 27, ']', '}'}, {Key::Enter, 28, '\r'},

    {Key::Control, 29}, {Key::A, 30, 'a', 'A'}, {Key::S, 31, 's', 'S'}, {Key::D, 32, 'd', 'D'}, {Key::F, 33, 'f', 'F'},
    {Key::G, 34, 'g', 'G'}, {Key::H, 35, 'h', 'H'}, {Key::J, 36, 'j', 'J'}, {Key::K, 37, 'k', 'K'},
    {Key::L, 38, 'l', 'L'}, {Key::Semicolon, 39, ';', ':'}, {Key::Apostrophe, 40, '\'', '"'},
    {Key::Grave, 41, '`', '~'},

    {Key::Shift, 42}, {Key::Backslash, 43, '\\', '|'}, {Key::Z, 44, 'z', 'Z'}, {Key::X, 45, 'x', 'X'},
    {Key::C, 46, 'c', 'C'}, {Key::V, 47, 'v', 'V'}, {Key::B, 48, 'b', 'B'}, {Key::N, 49, 'n', 'N'},
    {Key::M, 50, 'm', 'M'}, {Key::Comma, 51, ',', '<'}, {Key::Period, 52, '.', '>'}, {Key::Slash, 53, '/', '?'},
    {Key::Alt, 56}, {Key::Space, 57, ' '}, {Key::CapsLock, 58},

    {Key::F1, 59}, {Key::F2, 60}, {Key::F3, 61}, {Key::F4, 62}, {Key::F5, 63}, {Key::F6, 64}, {Key::F7, 65},
    {Key::F8, 66}, {Key::F9, 67}, {Key::F10, 68}, {Key::F11, 87}, {Key::F12, 88},
    {Key::Pause, 69}, {Key::NumLock, 69}, {Key::ScrollLock, 70},

    {Key::Home, 71}, {Key::Up, 72}, {Key::PageUp, 73}, {Key::Left, 75}, {Key::Right, 77}, {Key::End, 79},
    {Key::Down, 80}, {Key::PageDown, 81}, {Key::Insert, 82}, {Key::Delete, 83},

    {Key::KeypadDivide, 53, '/'}, {Key::KeypadMultiply, 55, '*'}, {Key::Keypad7, 71, '7'}, {Key::Keypad8, 72, '8'},
    {Key::Keypad9, 73, '9'}, {Key::KeypadMinus, 74, '-'}, {Key::Keypad4, 75, '4'}, {Key::Keypad5, 76, '5'},
    {Key::Keypad6, 77, '6'}, {Key::KeypadPlus, 78, '+'}, {Key::Keypad1, 79, '1'}, {Key::Keypad2, 80, '2'},
    {Key::Keypad3, 81, '3'}, {Key::Keypad0, 82, '0'}, {Key::KeypadPeriod, 83, '.'},
};
// clang-format on

KeyCap capOf(Key key)
{
    // A key without an entry gets scan code 0 and types nothing.
    const auto cap = std::ranges::find(Keyboard, key, &KeyCap::key);
    return cap == std::end(Keyboard) ? KeyCap{key, 0} : *cap;
}

struct Hook {
    HookId id;
    Callback<bool(const KeyEvent&)> callback;
};

struct Hooks {
    // Shared ownership, with the copy made in `offerToHooks`, keeps a hook alive while it runs,
    // even if it removes itself.
    std::vector<std::shared_ptr<Hook>> installed;
    // Raised before use, so the first id is 1 and does not clash with `HookId::None`, which is 0.
    std::uint32_t lastId = 0;
};

Hooks& hooks()
{
    return everlasting<Hooks>();
}

} // namespace

std::vector<Key> KeyState::keysDown() const
{
    std::vector<Key> keys;
    for (std::size_t code = 0; code < down_.size(); ++code)
        if (down_[code])
            keys.push_back(static_cast<Key>(code));
    return keys;
}

KeyState& takenKeys()
{
    static KeyState keys;
    return keys;
}

bool isKeyDown(Key key)
{
    return takenKeys().isDown(key) || (key == Key::KeypadMultiply && takenKeys().isDown(Key::Slash));
}

Modifiers heldModifiers()
{
    return takenKeys().modifiers();
}

bool isSystemKey(const KeyEvent& key)
{
    // The release of Alt leaves the queue with `alt` already cleared, so the key itself is tested
    // too.
    return key.key == Key::Alt || key.modifiers.alt;
}

std::uint8_t scanCodeOf(Key key)
{
    return capOf(key).scanCode;
}

KeyEvent pressOf(Key key, Modifiers held)
{
    // Control with a letter keeps the low five bits: `c` is 0x63, which gives 3, and so does `C`,
    // 0x43. Alt is tested first, so while it is held nothing is typed, with Control or without.
    constexpr int ControlCodeMask = 0x1f;
    const KeyCap cap = capOf(key);
    int character = static_cast<unsigned char>(held.shift ? cap.shifted : cap.plain);
    if (held.alt)
        character = 0;
    else if (held.control)
        character = key >= Key::A && key <= Key::Z ? character & ControlCodeMask : 0;
    return {.key = key, .scanCode = cap.scanCode, .down = true, .character = static_cast<std::uint8_t>(character)};
}

std::optional<Keystroke> keystrokeFor(char character)
{
    // The table has Enter as `\r`, so a newline would find no entry there.
    if (character == '\n')
        return Keystroke{Key::Enter, false};
    // The first match wins, so the table's order counts: `7` gives Digit7 rather than Keypad7, and
    // `*` gives Digit8 with Shift. The test for 0 keeps keys that type nothing from matching.
    for (const KeyCap& cap : Keyboard)
        if (character != 0 && (cap.plain == character || cap.shifted == character))
            return Keystroke{cap.key, cap.plain != character};
    return std::nullopt;
}

void strikeKey(Key key)
{
    // The press lands behind all that waits, so it takes the queue's modifiers. `heldModifiers`
    // lags until that input has been taken.
    queueKey(pressOf(key, queuedModifiers()));
    queueKey({.key = key, .scanCode = scanCodeOf(key)});
}

HookId addKeyboardHook(Callback<bool(const KeyEvent&)> hook)
{
    if (!hook)
        return HookId::None;
    const HookId id{++hooks().lastId};
    hooks().installed.push_back(std::make_shared<Hook>(Hook{id, std::move(hook)}));
    return id;
}

void removeKeyboardHook(HookId hook)
{
    std::erase_if(hooks().installed, [&](const auto& installed) { return installed->id == hook; });
}

bool offerToHooks(KeyEvent key)
{
    // `key` is a copy, so the message made afterwards still says Slash. Its `character` stays `/`
    // for the hooks too.
    if (key.key == Key::Slash) {
        key.key = Key::KeypadMultiply;
        key.scanCode = scanCodeOf(key.key);
    }
    const auto& installed = hooks().installed;
    // Walks a copy, since a hook may add or remove hooks. The count against the live list skips
    // one that an earlier hook has removed; one added now waits for the next key.
    for (const auto& hook : std::vector(installed.rbegin(), installed.rend()))
        if (std::ranges::count(installed, hook) > 0 && hook->callback(key))
            return true;
    return false;
}

void dropHooks(const OriginTest& isLeaving)
{
    std::erase_if(hooks().installed, [&](const auto& hook) { return isLeaving(hook->callback.origin()); });
}

} // namespace platform
