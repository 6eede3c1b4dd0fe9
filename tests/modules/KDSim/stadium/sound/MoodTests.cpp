/*
 * Checks the crowd's mood as a plain state machine, with no sound played. Each case feeds events
 * and views to a new CrowdMood, then compares either the excitement it holds or the response to
 * the last event. The expected numbers are exact, so any change to the weights of the mood shows
 * up here.
 */
#include "modules/KDSim/stadium/sound/CrowdMood.h"

#include <gtest/gtest.h>

#include <set>

using namespace ballpark;
using enum CrowdEvent;
using enum Outburst;
using Swell = CrowdResponse::Swell;
using Cry = CrowdResponse::Cry;

TEST(CrowdMood, IsExcitedByWhatFavoursTheHomeSide)
{
    const struct {
        CrowdView view;
        int excitement;
    } cases[] = {
        {{.batting = HomeTeam, .balls = 3, .strikes = 2}, 21},
        {{.batting = HomeTeam, .outs = 2, .strikes = 2}, -14},
        {{.batting = Visitors, .outs = 2, .strikes = 2}, 16},
        {{.batting = HomeTeam, .inning = 14, .isCloseAndLate = true, .areBasesLoaded = true, .hasRunnerOnThird = true},
         37},
        {{.batting = Visitors, .inning = 4, .balls = 3, .hasRunnerOnThird = true}, -11},
    };
    // A new mood for each row keeps the rows independent, so the number comes from one Hit under
    // that view. The sign follows the home side: two outs and two strikes give -14 when it bats,
    // but 16 when the visitors do.
    for (const auto& [view, excitement] : cases) {
        CrowdMood mood;
        mood.react(view, Hit, 50);
        EXPECT_EQ(mood.excitement(), excitement);
    }
}

TEST(CrowdMood, RemembersWhatLedUpToAnEvent)
{
    const struct {
        Side batting;
        std::vector<CrowdEvent> events;
        CrowdResponse last;
        int excitementAfter;
    } cases[] = {
        {HomeTeam, {FlyLeavingThePark}, {Swell{100, 1.5}, {}, true}, 21},
        {HomeTeam, {FlyLeavingThePark, Catch}, {Swell{40, 0.5}, Cry{Sigh, 75}}, -9},
        {Visitors, {LineDrive, GreatCatch}, {{}, Cry{Cheer, 65}}, 17},
        {HomeTeam, {FlyLeavingThePark, FoulInThePark}, {Swell{40, 1}, Cry{Sigh, 80}, true}, 9},
        {HomeTeam, {HomeRun, RunScores}, {Swell{75, 0.5}}, 33},
        {Visitors, {Grounder, RunScores}, {{}, Cry{Boo, 75}}, -3},
        {Visitors, {StrikeThree, NewHalfInning, NewBatter}, {Swell{46, 3}, {}, true}, 1},
        {HomeTeam, {QuietBegins, HomeRun}, {}, 1},
    };
    // One mood sees the whole sequence, but only the response to its last event is compared. That
    // is how a Catch after FlyLeavingThePark earns a sigh, and why a HomeRun after QuietBegins
    // gives an empty response.
    for (const auto& [batting, events, last, excitementAfter] : cases) {
        CrowdMood mood;
        CrowdResponse response;
        for (const CrowdEvent event : events)
            response = mood.react({.batting = batting}, event, 40);
        EXPECT_EQ(response, last) << static_cast<int>(events.back());
        // This extra Hit probes what the sequence left behind, so excitementAfter includes the
        // hit's own effect.
        mood.react({.batting = batting}, Hit, 40);
        EXPECT_EQ(mood.excitement(), excitementAfter) << static_cast<int>(events.back());
    }
}

TEST(CrowdMood, TheOrganistRestsForThreeBattersAndRousesOnlyTheHomeSide)
{
    for (const Side side : BothSides) {
        CrowdMood mood;
        mood.settle(12345);
        std::set<OrganCue> heard;
        // Lets the very first batter have a cue: 0 - (-3) is 3, which just meets the limit below.
        int lastCue = -3;
        for (int batter = 0; batter < 5000; ++batter) {
            mood.react({.batting = side}, NewBatter, 50);
            if (const auto cue = mood.react({.batting = side, .inning = 9}, NewPitch, 50).cue) {
                // After a cue at batter 10, the next may come at batter 13 at the earliest.
                EXPECT_GE(batter - lastCue, 3);
                lastCue = batter;
                heard.insert(*cue);
            }
        }
        // The set keeps distinct cues, and 5000 batters give the rare ones time to turn up. The
        // home side must hear seven kinds and the visitors three, with Charge kept for the home
        // side.
        EXPECT_EQ(heard.size(), side == HomeTeam ? 7U : 3U);
        EXPECT_EQ(heard.contains(OrganCue::Charge), side == HomeTeam);
    }
}
