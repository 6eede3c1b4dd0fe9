#pragma once

/// A player as one line of ratings or statistics, under its heading.

#include "modules/KDSim/records/roster/RosterEntry.h"

#include <vector>

namespace ballpark {

enum class StatGroup { Ratings, Game, Season, Career, Historical };
enum class StatKind { Batting, Pitching };

/// Its runs of blanks are the widths of the columns.
std::string_view headingOf(StatGroup group, StatKind kind);
/// One text for each word of the heading.
std::vector<std::string> columnsOf(const RosterEntry& entry, StatGroup group, StatKind kind);

std::string fullName(const RosterEntry& entry);
std::string_view letterOf(Hand hand);
std::string_view warmthText(Warmth warmth);

std::string averageText(const BattingLine& line);
std::string sluggingText(const BattingLine& line);
std::string winningText(const PitchingLine& line);
std::string earnedRunAverageText(const PitchingLine& line);

} // namespace ballpark
