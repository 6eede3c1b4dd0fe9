/*
 * Builds the list of parks from the description files in the stadia folder and keeps a choice of
 * park and surface for each kind of game. The constructor restores the choices from the settings
 * and the destructor stores them there again, so the settings model must still exist at that
 * point. Changes made in between stay in memory. A park is known by its index, which follows the
 * order of the folder listing.
 */
#include "modules/quickplay/models/StadiumMod.h"

#include "engine/Utility/streams/Path.h"
#include "league/Stadia/StadiumInfo.h"
#include "modules/quickplay/models/SettingsMod.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace clubhouse {
namespace {

constexpr int UsualStadium = 18;

/// By the kind of game.
constexpr struct {
    // The rows share their index with `choices_`, so their order must match the values of the game
    // kind.
    Setting stadium;
    Setting surface;
} Saved[] = {
    {{"Stadium", "arcade stadium"}, {"Stadium", "arcade surface"}},
    {{"Stadium", "exhib stadium"}, {"Stadium", "exhib surface"}},
    {{"Stadium", "batting practice stadium"}, {"Stadium", "batting practice surface"}},
};

std::vector<StadiumEntry> readStadiums(const std::string& folder)
{
    std::vector<StadiumEntry> entries;
    for (const platform::FileEntry& file : platform::files::list(folder + "*.dt")) {
        league::StadiumInfo info;
        info.read(folder + file.name);
        const std::string baseName(engine::SplitPath(file.name).name);
        entries.push_back({.name = info.name,
                           .baseName = baseName,
                           .picture = baseName + ".bmp",
                           .defaultSurface = info.turf ? Surface::Turf : Surface::Grass,
                           .roofed = info.roofed});
    }
    return entries;
}

} // namespace

StadiumMod::StadiumMod(ModLibr& mods)
    : paths_(mods.get<PathsMod>()), settings_(mods.get<SettingsMod>()),
      entries_(readStadiums(paths_.programFolder() + "stadia\\"))
{
    for (std::size_t kind = 0; kind < choices_.size(); ++kind) {
        const auto saved = settings_.saved(Saved[kind].stadium, 0, count() - 1);
        // With 10 parks, 18 is out of reach and the first park is taken. With none, `count() - 1`
        // is -1, no saved index can pass, and `entry(0)` gives the nameless park with grass.
        const int index = saved.value_or(UsualStadium < count() ? UsualStadium : 0);
        const auto surface =
            settings_.saved(Saved[kind].surface, static_cast<int>(Surface::Grass), static_cast<int>(Surface::Turf));
        choices_[kind] = {index, surface ? static_cast<Surface>(*surface) : entry(index).defaultSurface};
    }
}

StadiumMod::~StadiumMod()
{
    for (std::size_t kind = 0; kind < choices_.size(); ++kind) {
        settings_.store(Saved[kind].stadium, choices_[kind].index);
        settings_.store(Saved[kind].surface, static_cast<int>(choices_[kind].surface));
    }
}

const StadiumEntry& StadiumMod::entry(int index) const
{
    static const StadiumEntry none;
    return index >= 0 && index < count() ? entries_[index] : none;
}

int StadiumMod::find(std::string_view baseName) const
{
    const auto isNamed = [&](const StadiumEntry& park) { return platform::equalIgnoringCase(park.baseName, baseName); };
    // A failed search ends at `entries_.end()`, whose distance from the start is `count()`;
    // `entry` turns that into the nameless park.
    return static_cast<int>(std::ranges::find_if(entries_, isNamed) - entries_.begin());
}

void StadiumMod::selectByName(std::string_view baseName)
{
    // The surface stays as it was; `takeDefaultSurface` is a separate step.
    if (const int index = find(baseName); index < count())
        setCurrentIndex(index);
}

} // namespace clubhouse
