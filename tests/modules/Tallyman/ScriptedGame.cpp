/*
 * Turns a short script of words into the stream of events that a replay reads. play() breaks each
 * word down into plate appearances, runs and substitutions, and add() puts them, or a test's own
 * events, at the end of one list. The count of outs decides which side is in the field, and
 * separate counters for each side hold its next batter and its man on the mound. Runs are summed
 * along the way, and end() writes them out as the closing event, so it has to come last.
 * sandlotGame() supplies teams with predictable ids to start from.
 */
#include "modules/Tallyman/ScriptedGame.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace tallyman {

using namespace league;

PlayerEvent eventOf(int side, PlayerId id)
{
    // The casts are needed because braces refuse to narrow an int without them.
    return {static_cast<std::uint16_t>(side), static_cast<std::uint16_t>(id)};
}

GameRecordData sandlotGame()
{
    GameRecordData game;
    game.type = GameType::Simulated;
    game.phase = SeasonPhase::RegularSeason;
    game.month = 6;
    for (const int side : {VisitingSide, HomeSide}) {
        TeamBlock& team = game.teams[side];
        const PlayerId first = side == HomeSide ? 200 : 100;
        team.number = side == HomeSide ? 7 : 3;
        team.starter = first;
        // For the home side this gives a roster of 200 to 224, with 201 to 208 in the field and at
        // bat in the same order. The starter bats ninth. The middle relievers start at 212, after
        // the two long relievers 210 and 211.
        std::iota(team.roster.begin(), team.roster.begin() + 25, first);
        std::iota(team.fielders.begin(), team.fielders.end() - 1, first + 1);
        std::iota(team.battingOrder.begin(), team.battingOrder.end() - 1, first + 1);
        team.battingOrder.back() = first;
        std::iota(team.staff.longRelievers.begin(), team.staff.longRelievers.end(), first + 10);
        std::iota(team.staff.middleRelievers.begin(), team.staff.middleRelievers.end(), first + 12);
    }
    return game;
}

ScriptedGame::ScriptedGame(const GameRecordData& start) : start_(start)
{
    for (const int side : {VisitingSide, HomeSide}) {
        const PitchingStaff& staff = start.teams[side].staff;
        // Five pitchers to a side. The numbers are looked up with at(), so a fifth "rp" for the
        // same side throws.
        staffs_[side] = {start.teams[side].starter, staff.longRelievers[0], staff.longRelievers[1],
                         staff.middleRelievers[0], staff.middleRelievers[1]};
    }
}

ScriptedGame& ScriptedGame::play(const std::string& script)
{
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        if (word == "hr") {
            plateAppearance({BattingCode::AtBat, BattingCode::HomeRun, BattingCode::RunBattedIn});
            // The run is credited to the man who batted last, so the plate appearance has to come
            // first.
            run(0);
        } else if (word == "bb") {
            plateAppearance({BattingCode::Walk});
        } else if (word == "ir") {
            // Charged to the pitcher before the present one, so the side in the field must have
            // changed pitchers at least once.
            run(1);
        } else if (word.starts_with("rp")) {
            add(SubstitutionEvent{eventOf(fielding(), pitcher(fielding(), ++onMound_[fielding()])),
                                  SubstitutionKind::ReliefPitcher, -1, 1,
                                  static_cast<std::uint16_t>(platform::leadingInteger(word.substr(2)))});
        } else {
            // One out at a time, since the sides change after every third. A word that is neither
            // known nor a number makes stoi throw.
            for (int outs = std::stoi(word); outs > 0; --outs)
                strikeout();
        }
    }
    return *this;
}

ScriptedGame& ScriptedGame::add(const EventRecord& event)
{
    events_.push_back(event);
    return *this;
}

ScriptedGame& ScriptedGame::end()
{
    // The score holds the runs made by run(). Runs that a test adds as bare events do not enter
    // it.
    score_.outs = static_cast<std::uint16_t>(outs_);
    return add(score_);
}

void ScriptedGame::appendToResults() const
{
    platform::ByteWriter record;
    record.tag("GDO:");
    record.u32(std::ssize(events()));
    record.bytes(events());
    ASSERT_TRUE(platform::files::append("game.out", record.data()));
}

void ScriptedGame::pitching(PitchingCode code, std::size_t pitchersBack)
{
    add(PitchingEvent{eventOf(fielding(), pitcher(fielding(), onMound_[fielding()] - pitchersBack)), code,
                      code == PitchingCode::PitchThrown ? situation : PitchSituation{}});
}

void ScriptedGame::plateAppearance(std::initializer_list<BattingCode> codes)
{
    // Batters and fielders come from the starting record, whatever substitutions have been added
    // since.
    const PlayerId batter = start_.teams[batting()].battingOrder[atBat_[batting()]++ % 9];
    PlateAppearanceEvent appearance{.batter = static_cast<std::uint16_t>(batter)};
    appearance.fielders[0] = pitcher(fielding(), onMound_[fielding()]);
    std::copy_n(start_.teams[fielding()].fielders.begin(), 8, appearance.fielders.begin() + 1);
    add(appearance);

    pitching(PitchingCode::PitchThrown);
    pitching(PitchingCode::BatterFaced);
    for (const BattingCode code : codes) {
        add(BattingEvent{eventOf(batting(), batter), code});
        // The batting codes used here have the same numbers as their pitching counterparts, which
        // this cast relies on.
        pitching(static_cast<PitchingCode>(code));
    }
}

void ScriptedGame::strikeout()
{
    plateAppearance({BattingCode::AtBat, BattingCode::Strikeout});
    add(FieldingEvent{eventOf(fielding(), start_.teams[fielding()].fielders[FieldPosition::Catcher]),
                      FieldingCode::Putout, 2});
    // Must stay last: after a third out fielding() names the other side, and the putout would go
    // to the wrong catcher.
    ++outs_;
}

void ScriptedGame::run(std::size_t pitchersBack)
{
    // Adding 8 modulo 9 steps back by one: after the first batter the counter is 1, and (1 + 8) %
    // 9 is slot 0.
    add(BattingEvent{eventOf(batting(), start_.teams[batting()].battingOrder[(atBat_[batting()] + 8) % 9]),
                     BattingCode::Run});
    add(TeamEvent{static_cast<std::uint16_t>(batting()), TeamCode::Run});
    add(TeamEvent{static_cast<std::uint16_t>(fielding()), TeamCode::EarnedRun});
    pitching(PitchingCode::Run, pitchersBack);
    pitching(PitchingCode::EarnedRun, pitchersBack);
    ++score_.lines[batting()].runs;
    // Six outs make an inning, so a run after 51 outs goes to index 8, the ninth.
    ++score_.lines[batting()].inningRuns[outs_ / 6];
}

} // namespace tallyman
