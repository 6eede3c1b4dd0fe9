#pragma once

/// The dialogs by name, so that a screen need know nothing else of them.

#include "platform/windows/Window.h"

namespace clubhouse {

class ModLibr;

enum class DialogId {
    Stadium = 1,
    StadiumAndWeather,
    ExhibitionControls,
    PracticeControls,
    HomeTeam,
    VisitingTeam,
    Batter,
    Pitcher,
    HomeDifficulty,
    VisitorDifficulty,
    PracticeDifficulty,
    ArcadeControls,
};

class DialogCtr {
public:
    explicit DialogCtr(ModLibr& mods) : mods_(mods) {}

    /// Modally. The parent is told by a command of what has changed.
    void run(DialogId id, platform::Window parent) const;

private:
    ModLibr& mods_;
};

} // namespace clubhouse
