#pragma once

/// A screen, a dialog and a menu bar that hold every kind of gadget, and a module that shows them.

#include "platform/headless/Script.h"
#include "toolkit/Dugout/Stuff/Menureq.h"

namespace gallery {

// clang-format off
enum Id {
    Up = 6, Down, Slider, Names, Positions, HomeRuns, Averages,
    Play = 20, Tools, Hitter = 22, Pitcher, Fielder, Night, Lamp, Volume = 28, Slot = 31,
    Nickname = 40, Password, Uniform, Rating, File, Ok = 55, Cancel, Sets = 59,
};
// clang-format on

constexpr int ScreenNumber = 31;
constexpr int DialogNumber = 20;
constexpr int BarNumber = 23;
constexpr int PlayerCount = 24;

extern const std::string_view Screen;
extern const std::string_view Dialog;
extern const std::string_view Bar;

/// Writes menu.req, dial.req and menu.dat.
void compile(const std::vector<std::string_view>& sources = {Screen, Dialog, Bar});

/// What has fired since this was last asked: gadgets by id, and choices of the bar by their text.
std::string happened();

/// Runs the module until the script ends.
void run(const std::function<void(platform::headless::Script&)>& script, std::vector<std::string> arguments = {});

/// On the whole screen: the middle of a gadget of the current requester, and a place within it.
platform::Point middleOf(int id);
platform::Point within(int id, platform::Point offset);

} // namespace gallery
