#pragma once

/// How long the turn at bat under way has lasted, in plays and in pitches. Baseball sets no limit to the throws to a
/// base between two pitches, nor to the fouls, so a tuning whose pitcher throws over before every pitch and never gets
/// his man keeps a turn from ever ending. The game goes on, as the tuning asks; but it says so, since nothing else
/// shows why it stands still.

#include <optional>
#include <string>
#include <string_view>

namespace ballpark {

class TurnAtBat {
public:
    /// Far more than any turn at bat takes, unless the tuning keeps it from ending.
    static constexpr int EndlessCount = 1000;

    void begin() { *this = {}; }
    void addPlay() { ++plays_; }
    void addPitch() { ++pitches_; }

    /// Once in a turn, when it has gone on for that many plays or pitches: what the game says of it.
    std::optional<std::string> takeNotice(std::string_view batter);

private:
    int plays_ = 0;
    int pitches_ = 0;
    bool isTold_ = false;
};

} // namespace ballpark
