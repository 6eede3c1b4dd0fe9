/// The settings that the game comes with, and its help.

#include "content/common/Build.h"
#include "content/common/Toml.h"

#include <fmt/format.h>

#include <map>

namespace content {
namespace {

// Each screen is paired with each speed, which makes nine stores, PNTRY.1 to PNTRY.9.
constexpr std::size_t ScreenCount = 3;
constexpr std::size_t SpeedCount = 3;

/// Values by section and key.
using Store = std::map<std::string, std::map<std::string, int>>;

// A value already in the store is overwritten, so a later call wins over an earlier one.
void addSections(Store& store, const Toml& sections)
{
    for (const std::string& section : sections.keys()) {
        for (const std::string& key : sections[section].keys())
            store[section][key] = sections[section][key].integer();
    }
}

// A window's numbers become keys of its name and a letter: [10, 20, 300, 200] for Foo gives
// FooX=10, FooY=20, FooW=300 and FooH=200. With two numbers only X and Y are written.
void addPlaces(Store::mapped_type& section, const Toml& places)
{
    constexpr std::string_view Suffixes = "XYWH";
    for (const std::string& window : places.keys()) {
        const std::vector<int> numbers = places[window].integers();
        // Also keeps the index below within the four suffixes.
        places[window].expect(numbers.size() == 2 || numbers.size() == 4, "[x, y] or [x, y, width, height]");
        for (std::size_t i = 0; i < numbers.size(); ++i)
            section[window + Suffixes[i]] = numbers[i];
    }
}

void addScreen(Store& store, const Toml& screen)
{
    addPlaces(store["Menu"], screen["menus"]);
    for (const std::string section : {"Play", "Sim"}) {
        addPlaces(store[section], screen["windows"]);
        // The game passes over the place of a window that has no state.
        for (const std::string& window : screen["windows"].keys())
            store[section][window + "ShowCmd"] = 1;
    }
}

// The maps are sorted, so the same values give the same text whatever order they were added in. A
// blank line parts the sections, but none precedes the first.
std::string iniText(const Store& store)
{
    std::string text;
    for (const auto& [section, values] : store) {
        text += fmt::format("{}[{}]\n", text.empty() ? "" : "\n", section);
        for (const auto& [key, value] : values)
            text += fmt::format("{}={}\n", key, value);
    }
    return text;
}

void makeSettings(Build& build)
{
    for (const std::string name : {"STANDARD.JOY", "HALVOR.INF", "HALVOR.INI", "KD98.HLP", "PB.INI", "clubhouse.cfg"})
        build.writeData(name, platform::bytesOf(build.readSource("settings/" + name)));

    const Toml source = Toml::load(build, "settings/stores.toml");
    int level = 0;
    // The speeds change fastest: the first screen has levels 1 to 3, and the second starts at 4.
    for (const Toml& screen : source["screens"].items(ScreenCount)) {
        for (const Toml& speed : source["speeds"].items(SpeedCount)) {
            Store store;
            // General values go first, so that those of the speed and the screen can replace them.
            addSections(store, source["sections"]);
            addSections(store, speed);
            addScreen(store, screen);
            build.writeData(fmt::format("PNTRY.{}", ++level), platform::bytesOf(iniText(store)));
        }
    }
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("settings", argc, argv, content::makeSettings);
}
