#pragma once

/// Games that go as a test says, in the events that the game would write for them.

#include "league/Events/Events.h"
#include "league/Records/GameRecordData.h"
#include "platform/Bytes.h"

namespace tallyman {

class ScriptedGame {
public:
    explicit ScriptedGame(const league::GameRecordData& start);

    /// Words, in the order of play:
    ///   a number   that many strikeouts, through the changes of sides
    ///   hr, bb     a home run with nobody on, and a walk
    ///   rp, rp2    the side in the field brings in its next reliever, here with two on
    ///   ir         a runner of the pitcher before this one scores
    ScriptedGame& play(const std::string& script);
    ScriptedGame& add(const league::EventRecord& event);
    ScriptedGame& end();

    platform::Bytes events() const { return league::writeEvents(events_); }
    void appendToResults() const;

    /// Those of that side, from the starter on, whether or not they have come in.
    league::PlayerId pitcher(int side, std::size_t number) const { return staffs_.at(side).at(number); }

    league::PitchSituation situation; ///< Of the pitches from now on.

private:
    int fielding() const { return outs_ % 6 < 3 ? league::HomeSide : league::VisitingSide; }
    int batting() const { return 1 - fielding(); }
    void pitching(league::PitchingCode code, std::size_t pitchersBack = 0);
    void plateAppearance(std::initializer_list<league::BattingCode> codes);
    void strikeout();
    void run(std::size_t pitchersBack);

    league::GameRecordData start_;
    std::vector<league::EventRecord> events_{league::EnterGameEvent{}};
    std::array<std::vector<league::PlayerId>, 2> staffs_;
    std::array<std::size_t, 2> onMound_{};
    std::array<std::size_t, 2> atBat_{};
    league::ExitGameEvent score_;
    int outs_ = 0;
};

league::PlayerEvent eventOf(int side, league::PlayerId id);

/// Between teams 3 and 7, which no association knows. The visitors' ids are from 100 and the home side's from 200: the
/// starter, the other fielders by position, the rest of the pitchers from 110, and the bench from 120.
league::GameRecordData sandlotGame();

} // namespace tallyman
