#pragma once

/// What is kept of one game for a week: its box score, scrambled, and a section for each table of the statistics
/// superfile, with the records that are to be added to it.

#include "league/Rowbase/Ctree/StatTable.h"
#include "modules/Tallyman/GameContext.h"

namespace tallyman {

struct DailyRecord {
    league::StatType table{};
    std::uint16_t id = 0; ///< A player's, or that of a team's totals.
    bool isHome = false;
    platform::Bytes bytes; ///< In the table's own layout.
};

struct DailyFile {
    GameStatsRecord box;
    std::vector<DailyRecord> records; ///< Table by table.
};

/// Draws a new key for the scrambler.
platform::Bytes EncodeDailyFile(const GameContext& game);
/// None unless its counts add up to its length.
std::optional<DailyFile> DecodeDailyFile(platform::ByteView bytes);
std::optional<DailyFile> ReadDailyFile(std::string_view path);

} // namespace tallyman
