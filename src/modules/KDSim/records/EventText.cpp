/// The records of the event log as text, for debugging.

#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"

#include <fmt/format.h>

namespace ballpark {
namespace {

using namespace league;

std::string_view teamText(int team)
{
    return team == Visitors ? "Away" : "Home";
}

// A record's team indexes theRosters directly, so it must be a valid Side. The name comes from the
// roster as it stands now, since the records hold player ids.
const std::string& nameOnRoster(int team, int playerId)
{
    return theRosters[team].entryById(playerId).lastName();
}

// Records number the positions from 1 and Position starts at 0, so 1 becomes the first Position. A
// number outside 1 to FieldPositionCount gives empty text and is never cast.
std::string positionText(int scorersNumber)
{
    const bool isInField = scorersNumber >= 1 && scorersNumber <= FieldPositionCount;
    return isInField ? fmt::format("{:2}", positionName(static_cast<Position>(scorersNumber - 1))) : "";
}

/// Gives what follows the record's name.
struct Details {
    // Passed in by describe. Only the plate appearance needs it, to work out the inning.
    int outsPlayed;

    std::string operator()(const EnterGameEvent& event) const
    {
        return fmt::format("\r\nVersion: {}\r\n", event.version);
    }

    std::string operator()(const ExitGameEvent& event) const
    {
        // The seconds are split into hours, minutes and seconds: 9045 gives 2:30:45.
        std::string text = fmt::format("\r\nOuts: {}   Game Time: {}:{:02}:{:02}\r\n      R  H  E  LOB\r\n", event.outs,
                                       event.seconds / 3600, event.seconds / 60 % 60, event.seconds % 60);
        for (const Side side : BothSides) {
            const LineScore& line = event.lines[side];
            text += fmt::format("{}: {:<2} {:<2} {:<2}  {:<2}\r\n", teamText(side), line.runs, line.hits, line.errors,
                                line.leftOnBase);
        }
        return text;
    }

    std::string operator()(const PlateAppearanceEvent& event) const
    {
        // Each half takes three outs, so the outs alone give the half, the inning and the side at
        // bat. With 16 outs played, 5 halves are complete; 5 is odd, so the home side bats, in
        // inning 5 / 2 + 1 = 3, with 1 out.
        const int halves = outsPlayed / OutsPerHalf;
        const Side batting = halves % 2 == 0 ? Visitors : HomeTeam;
        std::string text = fmt::format("\r\nInn: {}{}   Outs: {}\r\n\r\nFielders\r\n", batting == Visitors ? "T" : "B",
                                       halves / 2 + 1, outsPlayed % OutsPerHalf);
        const auto addPlayer = [&](std::string_view place, Side side, int id) {
            text += fmt::format(" {}: {} ({})\r\n", place, nameOnRoster(side, id), id);
        };
        // The fielders belong to the side that is not at bat. Their array starts at 0, while
        // positionText counts from 1.
        for (int i = 0; i < FieldPositionCount; ++i)
            addPlayer(positionText(i + 1), opponentOf(batting), event.fielders[i]);

        text += "\r\nRunners\r\n";
        // These are all players of the side at bat, so their names are looked up on its roster,
        // unlike those of the fielders above.
        const std::pair<std::string_view, int> runners[] = {{"OD", event.onDeck},
                                                            {"AB", event.batter},
                                                            {"1B", event.runners[FirstBase]},
                                                            {"2B", event.runners[SecondBase]},
                                                            {"3B", event.runners[ThirdBase]}};
        for (const auto& [place, id] : runners) {
            // An id of 0 means that nobody is there. It is skipped before the roster is asked for
            // a name.
            if (id != 0)
                addPlayer(place, batting, id);
        }
        return text;
    }

    std::string operator()(const SubstitutionEvent& event) const
    {
        return playerLines(event, nameOf(event.kind)) +
               fmt::format("{}  BO:{}  BR:{}\r\n", positionText(event.position), event.battingSlot, event.runnersOn);
    }

    std::string operator()(const TeamEvent& event) const
    {
        return fmt::format(" {}\r\n{}\r\n", teamText(event.team), nameOf(event.code));
    }

    std::string operator()(const PitchingEvent& event) const
    {
        std::string text = playerLines(event, nameOf(event.code));
        const PitchSituation& is = event.situation;
        // A situation equal to the default one adds no line at all.
        if (is != PitchSituation{}) {
            text += fmt::format("{}{}{}{}\r\n", is.closeAndLate ? "CL " : "", is.scoringPosition ? "SP " : "",
                                is.pitcherLeft ? "PLH " : "", is.batterLeft ? "BLH" : "");
        }
        return text;
    }

    std::string operator()(const BattingEvent& event) const { return playerLines(event, nameOf(event.code)); }

    std::string operator()(const FieldingEvent& event) const
    {
        return playerLines(event, fmt::format("{} {}", nameOf(event.code), positionText(event.position)));
    }

    std::string operator()(const InjuryEvent& event) const
    {
        return fmt::format(" {}\r\n{} Type:{} Duration:{} Severity:{}\r\n", teamText(event.team),
                           nameOnRoster(event.team, event.player), event.type, event.duration, event.severity);
    }

    // Shared by the overloads whose events derive from PlayerEvent and need the team, a
    // description and the name. Callers append whatever else their record holds.
    static std::string playerLines(const PlayerEvent& event, std::string_view what)
    {
        return fmt::format(" {}\r\n{} {}\r\n", teamText(event.team), what, nameOnRoster(event.team, event.player));
    }
};

} // namespace

std::string EventLog::describe(const EventRecord& record) const
{
    // std::visit picks the overload of Details for the type that the record holds, so a new record
    // type needs an overload there before this compiles. The outs come from the log and not from
    // the record: a plate appearance is described with the inning that the log holds at the time
    // of the call.
    return fmt::format("EVENT: {}{}", nameOf(record), std::visit(Details{outsAtPlateAppearance_}, record));
}

} // namespace ballpark
