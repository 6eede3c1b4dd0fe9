/*
 * Turns a roster entry into the row of texts that is shown for a player, and supplies the heading
 * to go above it. columnsOf picks batting or pitching columns by kind, and those pick their values
 * by group, taking counts from one of the entry's stat lines. Position and name are then put in
 * front. The order of the values is tied to the order of the words in the heading table, so a
 * column added, dropped or moved in one must be changed in the other. Averages are worked out in
 * whole numbers and formatted here, and no state is kept between calls.
 */
#include "modules/KDSim/records/roster/PlayerLines.h"
#include "modules/KDSim/records/Scoreboard.h"

#include <fmt/format.h>

namespace ballpark {

namespace {

using Columns = std::vector<std::string>;

template <class... Values>
Columns texts(const Values&... values)
{
    return {fmt::to_string(values)...};
}

// Adding half the divisor before dividing rounds halves up. This holds for dividends that are not
// negative, with a divisor above zero.
int rounded(int dividend, int divisor)
{
    return (dividend + divisor / 2) / divisor;
}

/// In four characters: ".275" or "1.25".
std::string shareText(int part, int whole)
{
    // A player without a time at bat, or a pitcher without a decision, gets a plain zero instead
    // of a division by zero.
    if (whole <= 0)
        return ".000";
    // 11 hits in 40 give 11,020 / 40 = 275, so ".275". The test is made on the rounded value: 1999
    // of 2000 rounds to 1000 thousandths and must go on to the other form, where it reads "1.00".
    if (const int thousandths = rounded(1000 * part, whole); thousandths < 1000)
        return fmt::format(".{:03}", thousandths);
    // Used from one upward: 5 of 4 gives 125 hundredths, or "1.25".
    const int hundredths = rounded(100 * part, whole);
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

std::string qualifications(const RosterPlayer& player)
{
    std::vector<std::string_view> names;
    for (int position = 0; position < FieldPositionCount; ++position) {
        if (player.qualified[position])
            names.push_back(positionName(static_cast<Position>(position)));
    }
    // The names stand in the order of the position numbers, with a slash between them.
    return names.empty() ? "None" : fmt::to_string(fmt::join(names, "/"));
}

const StatLines& linesOf(const RosterEntry& entry, StatGroup group)
{
    // Indexed by StatGroup, so the order must follow that enumeration. Ratings has no statistics
    // of its own and shares the game's line, which keeps the index valid for it.
    const StatLines* const lines[] = {&entry.game, &entry.game, &entry.season, &entry.career, &entry.historical};
    return *lines[static_cast<int>(group)];
}

Columns battingColumns(const RosterEntry& entry, StatGroup group)
{
    using enum Skill;
    const RosterPlayer& player = entry.player;
    const PlayerSkills& skills = entry.skills;
    const BattingLine& line = linesOf(entry, group).batting;

    if (group == StatGroup::Ratings) {
        // A man whose present position lies past PosRF is not in the field, so the glove shown is
        // the one for his primary position.
        const Position position = entry.status.position <= PosRF ? entry.status.position : player.primaryPosition;
        // Both hands go into one text under BT: a switch hitter who throws right reads "SR".
        return texts(std::string(letterOf(player.bats)) += letterOf(player.throws), skills.at(Contact),
                     skills.at(Power), skills.at(Speed), skills.fieldingAt(position), skills.at(ArmStrength),
                     entry.status.injurySeverity, skills.at(Pull), skills.at(GroundFly), skills.at(VsLeft),
                     skills.at(AtHome), skills.at(ScoringPosition), skills.at(CloseAndLate), skills.at(Month),
                     qualifications(player));
    }
    if (group == StatGroup::Career) {
        // The games come from the player himself, since the batting line is not asked for them.
        return texts(player.careerGames, line.atBats, line.runs, line.hits, line.homeRuns, line.runsBattedIn,
                     line.stolenBases, averageText(line), sluggingText(line));
    }
    Columns columns = texts(line.atBats, line.runs, line.hits, line.doubles, line.triples, line.homeRuns,
                            line.runsBattedIn, line.walks, line.strikeouts, line.stolenBases);
    // A single game is shown without average and slugging, and its heading has no words for them.
    if (group != StatGroup::Game)
        columns.insert(columns.end(), {averageText(line), sluggingText(line)});
    return columns;
}

Columns pitchingColumns(const RosterEntry& entry, StatGroup group)
{
    using enum Skill;
    const PlayerSkills& skills = entry.skills;
    const PitchingLine& line = linesOf(entry, group).pitching;
    // Whole innings only; the outs of an unfinished inning are dropped.
    const int innings = line.outs / OutsPerHalf;
    // He may have thrown more than his allowance, and the column then shows zero.
    const int pitchesLeft = std::max(entry.pitchesLeft(), 0);
    const std::string_view condition = warmthText(entry.status.warmth);

    switch (group) {
    case StatGroup::Ratings:
        return texts(letterOf(entry.player.throws), skills.at(Control), skills.at(Endurance), skills.at(ArmStrength),
                     skills.at(HoldRunners), skills.at(Fastball), skills.at(Curveball), skills.at(Sinker),
                     skills.at(Slider), skills.at(ChangeUp), skills.at(Screwball), skills.at(Knuckleball), pitchesLeft,
                     condition);
    case StatGroup::Game:
        return texts(innings, line.runs, line.earnedRuns, line.atBats, line.hits, line.walks, line.strikeouts,
                     pitchesLeft, condition);
    case StatGroup::Career:
        return texts(line.wins, line.losses, winningText(line), line.saves, innings, line.hits, line.walks,
                     line.strikeouts, earnedRunAverageText(line));
    // Season and Historical share these columns, just as they share a heading in headingOf.
    default:
        return texts(line.wins, line.losses, winningText(line), line.saves, line.starts, line.completeGames, innings,
                     line.hits, line.walks, line.strikeouts, earnedRunAverageText(line));
    }
}

} // namespace

// The rows follow StatGroup and the two texts in a row follow StatKind. Historical has no row and
// is sent to Season's; without that its index would run past the table. The views point at string
// literals, so they stay valid after the return.
std::string_view headingOf(StatGroup group, StatKind kind)
{
    // clang-format off
    constexpr std::string_view Headings[][2] = {
        {"Pos  Name                             BT   CH   PH   SP   FA   AS   In    PL   GF   vL   Hm   Sc   CL   Mo   Qual.",
         "Pos  Name                             T   CO   EN   AS   HR   FB   CB   SI   SL   CU   SC   KN   PA    Cond"},
        {"Pos  Name                             AB   R    H    2B   3B   HR  RBI  BB  SO  SB",
         "Pos  Name                             IP        R    ER   AB   H    BB   SO  PA    Cond"},
        {"Pos  Name                             AB     R       H     2B   3B   HR   RBI   BB    SO    SB     Avg   Slg",
         "Pos  Name                             W    L    Pct    Sv    GS   CG  IP          H      BB    SO    ERA"},
        {"Pos  Name                             G        AB       R         H        HR     RBI      SB      Avg    Slg",
         "Pos  Name                             W      L       Pct    Sv    IP        H        BB       SO      ERA"},
    };
    // clang-format on
    return Headings[static_cast<int>(group == StatGroup::Historical ? StatGroup::Season : group)]
                   [static_cast<int>(kind)];
}

Columns columnsOf(const RosterEntry& entry, StatGroup group, StatKind kind)
{
    Columns columns = kind == StatKind::Batting ? battingColumns(entry, group) : pitchingColumns(entry, group);
    // Every heading begins with Pos and Name, so these two go in front of whatever the group
    // supplied.
    columns.insert(columns.begin(), {std::string(positionName(entry.player.primaryPosition)), fullName(entry)});
    return columns;
}

std::string fullName(const RosterEntry& entry)
{
    return entry.player.firstName + " " + entry.player.lastName;
}

std::string_view letterOf(Hand hand)
{
    return hand == Hand::Switch ? "S" : hand == Hand::Left ? "L" : "R";
}

std::string_view warmthText(Warmth warmth)
{
    // Indexed by Warmth, so the order must match that enumeration. The leading blank belongs to
    // the text.
    constexpr std::string_view Texts[] = {" Cold", " Half", " Warm", " Tired", " Exh."};
    return Texts[static_cast<int>(warmth)];
}

std::string averageText(const BattingLine& line)
{
    return shareText(line.hits, line.atBats);
}

std::string sluggingText(const BattingLine& line)
{
    // Total bases: each hit already counts once, so a double adds one more, a triple two and a
    // home run three. Ten hits in 40 at bats with two doubles, a triple and a homer make 10 + 2 +
    // 2 + 3 = 17 bases, or ".425".
    return shareText(line.hits + line.doubles + 2 * line.triples + 3 * line.homeRuns, line.atBats);
}

std::string winningText(const PitchingLine& line)
{
    return shareText(line.wins, line.wins + line.losses);
}

std::string earnedRunAverageText(const PitchingLine& line)
{
    constexpr int OutsPerGame = 27;
    // 30 earned runs in 270 outs give 81,000 / 270 = 300 hundredths, shown as " 3.00". A pitcher
    // who has retired nobody is treated as having one out, which avoids dividing by zero: two
    // earned runs then read "54.00".
    const int hundredths = rounded(100 * OutsPerGame * line.earnedRuns, std::max(line.outs, 1));
    if (hundredths < 10'000)
        return fmt::format("{:2}.{:02}", hundredths / 100, hundredths % 100);
    // From 100 upward one decimal is given up to stay within five characters: 13,500 hundredths
    // become "135.0". The second decimal is cut off, not rounded.
    if (hundredths < 100'000)
        return fmt::format("{:3}.{}", hundredths / 100, hundredths / 10 % 10);
    // From 1000 upward the decimals go altogether, and 9999 is the most that is shown.
    return fmt::format("{:4}", std::min(hundredths / 100, 9999));
}

} // namespace ballpark
