/*
 * Checks the text of player statistics: how averages are rounded and fitted to their width, and
 * that the columns line up with the words of their heading.
 */
#include "modules/KDSim/records/roster/PlayerLines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace ballpark;

TEST(PlayerLines, ShowAveragesAsABoxScoreDoes)
{
    // Values of one or more lose a decimal to keep the width. Two hits with a home run make 1 + 4
    // = 5 bases in 4 at-bats, or 1.25. Earned runs count per 27 outs, so 4 runs in 1 out give
    // 108.0, and no outs count as one: 27 * 2 = 54.00.
    const std::pair<std::string, const char*> cases[] = {
        {averageText({.atBats = 4, .hits = 2}), ".500"},
        {averageText({.atBats = 3, .hits = 2}), ".667"},
        {averageText({.atBats = 2, .hits = 2}), "1.00"},
        {averageText({}), ".000"},
        {sluggingText({.atBats = 4, .hits = 2, .homeRuns = 1}), "1.25"},
        {winningText({.wins = 3}), "1.00"},
        {earnedRunAverageText({.outs = 3, .earnedRuns = 1}), " 9.00"},
        {earnedRunAverageText({.outs = 1, .earnedRuns = 4}), "108.0"},
        {earnedRunAverageText({.earnedRuns = 2}), "54.00"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

TEST(PlayerLines, HaveAColumnForEachWordOfTheirHeading)
{
    // Historical is taken as the last group, so a group added after it would not be checked until
    // this bound moves.
    for (int group = 0; group <= static_cast<int>(StatGroup::Historical); ++group) {
        for (const StatKind kind : {StatKind::Batting, StatKind::Pitching}) {
            std::istringstream heading{std::string(headingOf(static_cast<StatGroup>(group), kind))};
            const auto words = std::distance(std::istream_iterator<std::string>(heading), {});
            EXPECT_EQ(std::ssize(columnsOf(RosterEntry{}, static_cast<StatGroup>(group), kind)), words)
                << heading.str();
        }
    }
}

TEST(PlayerLines, TellHowBadlyAManIsHurtUnderIn)
{
    RosterEntry hurt;
    hurt.status.injuryDuration = 7;
    hurt.status.injurySeverity = 40;
    const std::vector<std::string> columns = columnsOf(hurt, StatGroup::Ratings, StatKind::Batting);
    std::istringstream heading{std::string(headingOf(StatGroup::Ratings, StatKind::Batting))};
    const std::vector<std::string> words{std::istream_iterator<std::string>(heading), {}};
    const auto in = std::ranges::find(words, "In") - words.begin();
    // A heading without the word would leave the index one past the end, so the test has to stop
    // before using it.
    ASSERT_LT(in, std::ssize(words));
    // Columns and heading words share positions, so the one under "In" must hold the severity of
    // 40 and not the duration of 7.
    EXPECT_EQ(columns[static_cast<std::size_t>(in)], "40");
}
