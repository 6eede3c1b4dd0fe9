/*
 * Turns each game's event stream into pitchers' outings and sums them over the games added. One
 * pass over a stream follows the score, the outs and the pitcher now working for each side; the
 * game's outings join the running totals only at its end. The report and the longest outing are
 * worked out from those totals at each call.
 */
#include "simgames/season/Outings.h"

#include <algorithm>
#include <fmt/format.h>

namespace simgames {

using namespace league;

namespace {

constexpr int OutsPerHalf = 3;
constexpr int OutsPerInning = 6;
/// From here on a manager who is behind looks for a bat in the pitcher's place.
constexpr int LateInning = 8;
constexpr int BiggestCloseDeficit = 3;
constexpr int LongOuting = 130;
constexpr int MarathonOuting = 150;

} // namespace

void OutingTotals::addGame(std::span<const std::uint8_t> stream)
{
    // Indexed by the events' team, 0 or 1, then by player, so all that a man does in a game goes
    // to one outing.
    std::array<std::map<int, Outing>, 2> outings;
    std::array<int, 2> pitcher{};
    std::array<int, 2> runs{};
    std::array<bool, 2> isPitcherCounted{};
    int outs = 0;
    for (const EventRecord& event : readEvents(stream).records) {
        if (const auto* pitching = std::get_if<PitchingEvent>(&event)) {
            Outing& his = outings[pitching->team][pitching->player];
            // The lookup above has already inserted him, so the size is 1 only while no other
            // pitcher of his side has appeared. Once set, the flag survives the relievers who
            // follow.
            his.isStart |= outings[pitching->team].size() == 1;
            his.pitches += pitching->code == PitchingCode::PitchThrown;
            his.runs += pitching->code == PitchingCode::Run;
            // A run may be charged to a man already relieved, so only a pitch decides who is
            // pitching now.
            if (pitching->code == PitchingCode::PitchThrown)
                pitcher[pitching->team] = pitching->player;
        } else if (const auto* fielding = std::get_if<FieldingEvent>(&event)) {
            outs += fielding->code == FieldingCode::Putout;
        } else if (const auto* team = std::get_if<TeamEvent>(&event)) {
            runs[team->team] += team->code == TeamCode::Run;
        } else if (const auto* batting = std::get_if<BattingEvent>(&event)) {
            if (endsTurnAtBat(batting->code))
                isPitcherCounted[batting->team] = false;
        } else if (const auto* up = std::get_if<PlateAppearanceEvent>(&event)) {
            // Three putouts turn the sides over, and side 0 bats first: after 45, 45 / 3 = 15 is
            // odd, so side 1 is up, and 45 / 6 + 1 makes it the 8th inning.
            const int side = outs / OutsPerHalf % 2;
            const int behind = runs[1 - side] - runs[side];
            // The flag keeps a turn with several of these events from counting twice; it falls
            // when a batting event ends a turn of that side.
            if (up->batter == pitcher[side] && !isPitcherCounted[side] && outs / OutsPerInning + 1 >= LateInning &&
                behind >= 1 && behind <= BiggestCloseDeficit) {
                ++pitchersBattingLateWhenBehind_;
                isPitcherCounted[side] = true;
            }
        }
    }
    for (const auto& side : outings) {
        // A side with no pitching events has a size of 0 and is not counted.
        completeGames_ += side.size() == 1;
        for (const auto& [id, outing] : side)
            outings_.push_back(outing);
    }
    ++games_;
}

int OutingTotals::longestOuting() const
{
    const auto longest = std::ranges::max_element(outings_, {}, &Outing::pitches);
    return longest == outings_.end() ? 0 : longest->pitches;
}

std::string OutingTotals::report() const
{
    const auto isStart = [](const Outing& outing) { return outing.isStart; };
    const auto starts = std::ranges::count_if(outings_, isStart);
    int starterPitches = 0;
    for (const Outing& outing : outings_)
        starterPitches += outing.isStart ? outing.pitches : 0;
    const auto longest = std::ranges::max_element(outings_, {}, &Outing::pitches);
    const auto atLeast = [&](int pitches) {
        return std::ranges::count_if(outings_, [&](const Outing& outing) { return outing.pitches >= pitches; });
    };
    // Two sides play each game; with no games added, ratio gives 0 instead of dividing by zero.
    const double teamGames = 2.0 * games_;

    std::string text = fmt::format("{:<46}{:8.3f}\n", "complete games", ratio(completeGames_, teamGames));
    text += fmt::format("{:<46}{:8.1f}\n", "pitches by a starter", ratio(starterPitches, static_cast<double>(starts)));
    text += fmt::format("{:<46}{:8.3f}\n", "relievers used",
                        ratio(static_cast<double>(outings_.size() - starts), teamGames));
    if (longest != outings_.end())
        text += fmt::format("{:<46}{:8}   {} runs\n", "longest outing, pitches", longest->pitches, longest->runs);
    text += fmt::format("{:<46}{:8}\n", fmt::format("outings of {} pitches or more", LongOuting), atLeast(LongOuting));
    text += fmt::format("{:<46}{:8}\n", fmt::format("outings of {} pitches or more", MarathonOuting),
                        atLeast(MarathonOuting));
    text += fmt::format("{:<46}{:8}\n",
                        fmt::format("pitchers at bat from the {}th, 1 to {} behind", LateInning, BiggestCloseDeficit),
                        pitchersBattingLateWhenBehind_);
    return text;
}

} // namespace simgames
