/*
 * Recounts one game from its event stream and compares the counts with the line scores in the
 * closing event. The records pass in order through one auditor, which tallies them by side and
 * checks the batting order on the way, then settles the totals at the end. Order matters, because
 * the putouts tallied so far decide whose turn it is to bat. Mismatches gather as text, and an
 * empty list means that the books balance.
 */
#include "simgames/season/Books.h"

#include <fmt/format.h>
#include <numeric>
#include <optional>

namespace simgames {

using namespace league;

namespace {

constexpr int OutsPerHalf = 3;

// Empty for an event type that has no team member; the test is made at compile time for each type.
std::optional<int> teamOf(const EventRecord& event)
{
    return std::visit(
        [](const auto& each) -> std::optional<int> {
            if constexpr (requires { each.team; })
                return each.team;
            return std::nullopt;
        },
        event);
}

/// Follows one side's batters. A man stays at bat until his turn has ended, and then the man on deck comes up.
class BattingOrderWatch {
public:
    void noteSubstitution() { hasOrderChanged_ = true; }
    void noteTurnEnded() { hasTurnEnded_ = true; }

    // The first appearance passes, as does the next one after a substitution. Otherwise the man on
    // deck must follow a finished turn, and the same batter must return after an unfinished one,
    // as when the half ended on the bases.
    bool accepts(const PlateAppearanceEvent& next)
    {
        const bool isInOrder =
            !last_ || hasOrderChanged_ || next.batter == (hasTurnEnded_ ? last_->onDeck : last_->batter);
        *this = {};
        // Set after the reset, which clears both flags too. A man out of turn also becomes the new
        // reference, so one slip is not reported again for those who follow him.
        last_ = next;
        return isInOrder;
    }

private:
    std::optional<PlateAppearanceEvent> last_;
    bool hasTurnEnded_ = false;
    bool hasOrderChanged_ = false;
};

class Auditor {
public:
    void take(const EventRecord& event)
    {
        const std::optional<int> team = teamOf(event);
        if (team)
            sides_[*team].add(event);
        entries_ += std::holds_alternative<EnterGameEvent>(event);

        // Relies on substitutions and batting events carrying a team, since the optional is read
        // unchecked.
        if (std::holds_alternative<SubstitutionEvent>(event))
            orders_[*team].noteSubstitution();
        if (const auto* batting = std::get_if<BattingEvent>(&event); batting && endsTurnAtBat(batting->code))
            orders_[*team].noteTurnEnded();
        // Seven outs give 7 / 3 = 2 and 2 % 2 = 0, so side 0 bats again.
        if (const auto* up = std::get_if<PlateAppearanceEvent>(&event);
            up && !orders_[outs() / OutsPerHalf % 2].accepts(*up))
            faults_.push_back(fmt::format("player {} bats out of turn after {} outs", up->batter, outs()));
    }

    std::vector<std::string> close(const ExitGameEvent& result)
    {
        expectEqual("entries into the game", entries_, 1);
        expectEqual("putouts", outs(), result.outs);
        if (result.lines[0].runs == result.lines[1].runs)
            faults_.emplace_back("the score is tied");
        checkSide(sides_[0], sides_[1], result.lines[0]);
        checkSide(sides_[1], sides_[0], result.lines[1]);
        return faults_;
    }

private:
    int outs() const
    {
        return countOf(sides_[0].fielding, FieldingCode::Putout) + countOf(sides_[1].fielding, FieldingCode::Putout);
    }

    void checkSide(const Tally& side, const Tally& opponent, const LineScore& line)
    {
        expectEqual("team runs", countOf(side.team, TeamCode::Run), line.runs);
        expectEqual("players' runs", countOf(side.batting, BattingCode::Run), line.runs);
        expectEqual("runs by innings", std::accumulate(line.inningRuns.begin(), line.inningRuns.end(), 0), line.runs);
        expectEqual("hits", side.hits(), line.hits);
        expectEqual("errors", countOf(side.fielding, FieldingCode::Error), line.errors);
        proveBoxScore(side, opponent, line);
        // The cast needs both enumerations to hold the same values from Single to CaughtStealing;
        // reordering one alone would compare unrelated counts.
        for (auto code = static_cast<int>(BattingCode::Single); code <= static_cast<int>(BattingCode::CaughtStealing);
             ++code) {
            expectEqual(fmt::format("pitchers' {}", nameOf(static_cast<BattingCode>(code))),
                        countOf(opponent.pitching, static_cast<PitchingCode>(code)),
                        countOf(side.batting, static_cast<BattingCode>(code)));
        }
    }

    /// Every man who comes to the plate scores, is left on base or is put out: the box score proves.
    void proveBoxScore(const Tally& side, const Tally& opponent, const LineScore& line)
    {
        using enum BattingCode;
        // IntentionalWalk is not added, so the sum comes out only if such a walk is booked as a
        // Walk too. With 38 appearances, 4 runs and 27 putouts, 7 men must be left on base.
        const int plateAppearances = countOf(side.batting, AtBat) + countOf(side.batting, Walk) +
                                     countOf(side.batting, HitByPitch) + countOf(side.batting, SacrificeHit) +
                                     countOf(side.batting, SacrificeFly);
        expectEqual("times at the plate less runs and the opponents' putouts",
                    plateAppearances - line.runs - countOf(opponent.fielding, FieldingCode::Putout), line.leftOnBase);
    }

    // Notes the mismatch and carries on, so one audit reports them all.
    void expectEqual(std::string_view what, int counted, int expected)
    {
        if (counted != expected)
            faults_.push_back(fmt::format("{}: {} counted, {} expected", what, counted, expected));
    }

    std::array<Tally, 2> sides_;
    std::array<BattingOrderWatch, 2> orders_;
    int entries_ = 0;
    std::vector<std::string> faults_;
};

} // namespace

void Tally::add(const EventRecord& event)
{
    if (const auto* each = std::get_if<TeamEvent>(&event))
        ++team[each->code];
    if (const auto* each = std::get_if<BattingEvent>(&event))
        ++batting[each->code];
    if (const auto* each = std::get_if<PitchingEvent>(&event))
        ++pitching[each->code];
    if (const auto* each = std::get_if<FieldingEvent>(&event))
        ++fielding[each->code];
    if (const auto* each = std::get_if<SubstitutionEvent>(&event))
        ++substitutions[each->kind];
    injuries += std::holds_alternative<InjuryEvent>(event);
}

// A hit's own code does not end the turn; the AtBat booked for it does.
bool endsTurnAtBat(BattingCode code)
{
    using enum BattingCode;
    return code == AtBat || code == Walk || code == IntentionalWalk || code == HitByPitch || code == SacrificeHit ||
           code == SacrificeFly;
}

int Tally::hits() const
{
    using enum BattingCode;
    return countOf(batting, Single) + countOf(batting, Double) + countOf(batting, Triple) + countOf(batting, HomeRun);
}

std::vector<std::string> audit(std::span<const std::uint8_t> stream)
{
    const EventStream events = readEvents(stream);
    // The emptiness test must precede back(), and the type test lets the closing event be taken
    // out below without throwing.
    if (!events.isWhole || events.records.empty() || !std::holds_alternative<ExitGameEvent>(events.records.back()))
        return {"the events do not end with the game"};

    Auditor auditor;
    for (const EventRecord& event : events.records)
        auditor.take(event);
    return auditor.close(std::get<ExitGameEvent>(events.records.back()));
}

} // namespace simgames
