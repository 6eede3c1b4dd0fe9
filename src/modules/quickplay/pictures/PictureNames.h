/*
 * Gives the file names of the quick play pictures, one at a time for loading and as a whole list.
 * A button's name is put together from a stem chosen by its face and an ending chosen by its
 * state. `allPictureNames` runs through the same tables, so a new stem or ending joins the list by
 * itself.
 */
#pragma once

/// The pictures of quick play. The content builder reads this too, and checks that it has made every one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace clubhouse {

namespace picture {

constexpr std::string_view Folder = "sshell";

constexpr std::string_view Arcade = "arcade.bmp";
constexpr std::string_view Exhibition = "exhib.bmp";
constexpr std::string_view Practice = "batprac.bmp";
constexpr std::array<std::string_view, 4> Backgrounds = {"base2.bmp", "base3.bmp", "base4.bmp", "base5.bmp"};

constexpr std::string_view Computer = "computer.bmp";
constexpr std::string_view Joystick = "joystick.bmp";
constexpr std::string_view KeyboardLeft = "keybrdl.bmp";
constexpr std::string_view KeyboardRight = "keybrdr.bmp";

/// The players who stand in the stadium preview.
constexpr std::string_view Field = "field.bmp";

} // namespace picture

enum class ButtonFace {
    Arcade,
    Exhibition,
    Practice,
    League,
    Web,
    Hints,
    Visitors,
    Home,
    Return,
    Start,
    Stadium,
    Pitcher,
    Batter
};
// Indexed by `ButtonFace`, so both must keep the same order: `Hints` is 5 and finds "prev".
constexpr std::array<std::string_view, 13> ButtonStems = {"butn", "exhb", "bp",   "lm",   "web", "prev", "vis",
                                                          "home", "ret",  "tmgo", "tmst", "pit", "bat"};

enum class ButtonState { Normal, Highlighted, Selected };
constexpr std::array<std::string_view, 3> ButtonEndings = {"norm.bmp", "hi.bmp", "sel.bmp"};

// `Practice` with `Highlighted` gives "bp" and "hi.bmp", so "bphi.bmp".
inline std::string buttonFileName(ButtonFace face, ButtonState state)
{
    return std::string(ButtonStems[static_cast<std::size_t>(face)])
        .append(ButtonEndings[static_cast<std::size_t>(state)]);
}

inline std::vector<std::string> allPictureNames()
{
    using namespace picture;
    std::vector<std::string> names(Backgrounds.begin(), Backgrounds.end());
    // Single pictures are listed by hand: a new constant above must be added here too, or the list
    // lacks it. With 4 backgrounds, these 8 and 13 times 3 button pictures, there are 51 names.
    for (const std::string_view name :
         {Arcade, Exhibition, Practice, Computer, Joystick, KeyboardLeft, KeyboardRight, Field})
        names.emplace_back(name);
    for (const std::string_view stem : ButtonStems)
        for (const std::string_view ending : ButtonEndings)
            names.push_back(std::string(stem).append(ending));
    return names;
}

} // namespace clubhouse
