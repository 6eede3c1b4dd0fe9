#pragma once

/// The league shell's part in a day of the default association, which the game comes without: it hands out the day's
/// games, and turns the calendar when they are played. These throw when a file cannot be read or written.

#include "league/Records/GameRecord.h"

#include <functional>

namespace support {

struct LeagueDayPlan {
    league::GameType type = league::GameType::Simulated;
    /// Without, the batting orders and the fielders are empty, for the lineup manager to fill in.
    bool withLineups = true;
    /// Called with each game before it is written.
    std::function<void(league::GameRecordData&)> adjust;
};

/// Replaces "game.in" by the current date's unplayed games, removes "game.out", and returns the games as written.
std::vector<league::StoredGame> writeLeagueDay(const LeagueDayPlan& plan = {});

/// Takes all but the first games of every day off the schedule, for a test that cannot wait for twelve.
void thinSchedule(int gamesADay);

/// False, with the date unchanged, while a game of the day is unplayed.
bool advanceLeagueDate();

} // namespace support
