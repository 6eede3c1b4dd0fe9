#pragma once

/// The play-by-play log. Every part of the game adds short texts to it; those of the categories that are switched on
/// go to the Game Updates window, a pitch's worth at a time, and to "game.txt".

#include "engine/Utility/Switchable.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ballpark {

enum class UpdateCategory {
    Game,
    Introductions,
    Scoring,
    Injuries,
    Substitutions,
    DebugError,
    DebugEvent,
    DebugSubs,
    DebugLogic,
    DebugHit,
};

class GameUpdates : public Switchable {
public:
    /// Where the entries are shown.
    struct Display {
        std::function<void(std::string_view)> add;
        std::function<void()> clear;
    };

    GameUpdates() = default;
    ~GameUpdates() override;

    void setDisplay(Display display) { display_ = std::move(display); }

    /// False when the log is off or full, or for a debugging category that is switched off.
    bool add(UpdateCategory category, std::string_view text);
    bool category(UpdateCategory category) const { return switches_[static_cast<int>(category)]; }
    void setCategory(UpdateCategory category, bool on) { switches_[static_cast<int>(category)] = on; }

    void showNew();
    /// Forgets what was added since the last showing.
    void dropUnshown();
    /// A resumed game's log is cut back to here.
    void markSaved() { savedCount_ = entries_.size(); }
    void reset();

    bool saveFile(std::string_view path) const;
    bool loadFile(std::string_view path);
    /// Writes the entries that have been shown, one to a line; with `all`, those of every category.
    bool exportText(std::string_view path, bool all) const;

private:
    static constexpr int CategoryCount = 10;

    struct Entry {
        UpdateCategory category;
        std::string text;
        std::size_t end; ///< The bytes that the entries take in the file, up to and with this one.
    };

    std::size_t bytesOfFirst(std::size_t count) const { return count == 0 ? 0 : entries_[count - 1].end; }
    bool append(UpdateCategory category, std::string_view text);
    void cutBackTo(std::size_t count);
    void recordHighWaterMark() const;

    Display display_;
    std::array<bool, CategoryCount> switches_{};
    std::vector<Entry> entries_;
    std::size_t shownCount_ = 0;
    std::size_t savedCount_ = 0;
};

} // namespace ballpark
