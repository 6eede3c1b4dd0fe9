/*
 * Turns a key event of SDL into the program's own, using two views of the same key: its place on
 * the keyboard and the meaning that the host's layout gives it. Letters go by meaning, other keys
 * by place through the table of runs, and the scan code goes by place for both. A key that the
 * table lacks becomes `Key::None`.
 */
#include "platform/sdl/HostKeys.h"

#include "platform/windows/InputQueue.h"
#include "platform/windows/KeyState.h"

namespace platform::sdl {
namespace {

/// Keys that follow each other in both numberings.
struct Run {
    SDL_Scancode firstPlace;
    Key firstKey;
    // Only keys in unbroken sequence may share a run. Zero has its own, since SDL numbers it after
    // 9 and not before 1.
    int count = 1;
};

// clang-format off
constexpr Run Runs[] = {
    {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_1, Key::Digit1, 9}, {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_F1, Key::F1, 12}, {SDL_SCANCODE_KP_1, Key::Keypad1, 9}, {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply}, {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus}, {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_LSHIFT, Key::Shift}, {SDL_SCANCODE_RSHIFT, Key::Shift}, {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt}, {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock}, {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock}, {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_EQUALS, Key::Equals}, {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_GRAVE, Key::Grave}, {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_NONUSBACKSLASH, Key::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket}, {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
};
// clang-format on

Key keyAfter(Key key, int count)
{
    return static_cast<Key>(static_cast<int>(key) + count);
}

/// The key that an American keyboard has there.
Key keyAt(SDL_Scancode place)
{
    // The place of F5 is four after that of F1, so the run from F1 gives `Key::F1` plus 4.
    for (const auto& [firstPlace, firstKey, count] : Runs)
        if (place >= firstPlace && place < firstPlace + count)
            return keyAfter(firstKey, place - firstPlace);
    return Key::None;
}

} // namespace

KeyEvent translateKey(const SDL_KeyboardEvent& event)
{
    const auto [place, meaning] = std::pair(event.keysym.scancode, event.keysym.sym);
    // Where the right Alt types further characters, it is no Alt.
    if (place == SDL_SCANCODE_RALT && meaning != SDLK_RALT)
        return {};
    // A letter is the one on its cap, so that mnemonics work on every layout.
    const Key key = meaning >= SDLK_a && meaning <= SDLK_z ? keyAfter(Key::A, meaning - SDLK_a) : keyAt(place);
    const bool down = event.state == SDL_PRESSED;
    // A release types nothing. The modifiers are those of the input queue, so they match the
    // events queued so far.
    const std::uint8_t typed = down ? pressOf(key, queuedModifiers()).character : 0;
    // On a French keyboard the key in the American Q's place reads "a": `key` is A, but the scan
    // code is that of Q. Of the characters, those up to the space stay; a letter is dropped here,
    // or it would arrive twice, as the host also sends it as text.
    return {.key = key,
            .scanCode = scanCodeOf(keyAt(place)),
            .down = down,
            .character = typed <= ' ' ? typed : std::uint8_t{0}};
}

} // namespace platform::sdl
