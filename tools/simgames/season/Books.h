#pragma once

/// An auditor's view of finished games: what their events add up to, and whether that is what their line scores say.

#include "league/Events/Events.h"

#include <map>
#include <string>

namespace simgames {

/// Counts of events, for one side of a game or summed over many.
struct Tally {
    void add(const league::EventRecord& event);
    int hits() const;

    std::map<league::TeamCode, int> team;
    std::map<league::BattingCode, int> batting;
    std::map<league::PitchingCode, int> pitching;
    std::map<league::FieldingCode, int> fielding;
    std::map<league::SubstitutionKind, int> substitutions;
    int injuries = 0;
};

template <class Code>
int countOf(const std::map<Code, int>& counts, Code code)
{
    const auto entry = counts.find(code);
    return entry == counts.end() ? 0 : entry->second;
}

inline double ratio(double part, double whole)
{
    return whole > 0 ? part / whole : 0;
}

/// The man at bat has had his turn: the next one comes up.
bool endsTurnAtBat(league::BattingCode code);

/// Everything in a game's event stream that does not add up; empty when the books balance.
std::vector<std::string> audit(std::span<const std::uint8_t> stream);

} // namespace simgames
