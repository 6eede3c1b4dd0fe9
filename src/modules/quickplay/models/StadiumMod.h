#pragma once

/// The ballparks, and the one that is chosen for each kind of game, with its surface.

#include "modules/quickplay/models/PathsMod.h"

namespace clubhouse {

class SettingsMod;

/// The settings file keeps these numbers.
enum class Surface { Grass = 1, Turf };

struct StadiumEntry {
    std::string name; ///< Empty when its description cannot be read.
    std::string baseName;
    std::string picture;
    Surface defaultSurface = Surface::Grass;
    bool roofed = false;
};

/// "Current" is for the kind of game that is being set up.
class StadiumMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Stadium;

    explicit StadiumMod(ModLibr& mods);
    ~StadiumMod() override;

    int count() const { return static_cast<int>(entries_.size()); }
    /// One with no names when there is no such park.
    const StadiumEntry& entry(int index) const;
    bool isRoofed(std::string_view baseName) const { return entry(find(baseName)).roofed; }

    int currentIndex() const { return choice().index; }
    const StadiumEntry& current() const { return entry(currentIndex()); }
    Surface currentSurface() const { return choice().surface; }
    bool isTurf() const { return currentSurface() == Surface::Turf; }

    void setCurrentIndex(int index) { choice().index = index; }
    void setCurrentSurface(Surface surface) { choice().surface = surface; }
    /// Nothing changes when there is no such park.
    void selectByName(std::string_view baseName);
    void takeDefaultSurface() { setCurrentSurface(current().defaultSurface); }

private:
    struct Choice {
        int index = 0;
        Surface surface = Surface::Grass;
    };

    /// count() when there is none.
    int find(std::string_view baseName) const;
    Choice& choice() { return choices_[static_cast<std::size_t>(paths_.gameKind())]; }
    const Choice& choice() const { return choices_[static_cast<std::size_t>(paths_.gameKind())]; }

    const PathsMod& paths_;
    SettingsMod& settings_;
    std::vector<StadiumEntry> entries_;
    std::array<Choice, 3> choices_;
};

} // namespace clubhouse
