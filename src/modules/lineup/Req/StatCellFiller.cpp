/*
 * Works out one player's cell for a statistic's id. cell() finds the run of ids that holds the id,
 * takes off the run's start and passes the rest as an index to a method whose table is in the same
 * order. Counted statistics come through line(), which keeps the bytes of each record in records_,
 * so a row of many columns reads a record once. Splits go through splitLine(), which can also
 * derive a split from the totals. A player without a record gets cells that have a type but no
 * value.
 */
#include "modules/lineup/Req/StatCellFiller.h"

#include "league/TRV_Sys/League/Statistics.h"

namespace lineup {
namespace {

using namespace league;

// One block of split columns. With opposite set, the block shows the totals less the stored split:
// the second VsLeft entry covers play against right-handers, the second AtHome entry games on the
// road.
struct SplitGroup {
    Split split;
    bool opposite = false;
};

/// In the order of their ids.
constexpr SplitGroup SplitGroups[] = {
    {Split::VsLeft},       {Split::VsLeft, true}, {Split::ScoringPosition}, {Split::AtHome},
    {Split::AtHome, true}, {Split::CloseAndLate}, {Split::April},           {Split::May},
    {Split::June},         {Split::July},         {Split::August},          {Split::September},
};

// Must stay in ascending order, because isSmallerFirst() searches it by halves. The numbers are
// whole ids, not indexes within a run: 274 is 235 + 39, the earned run average among the pitching
// totals. Moving a run or an entry in a table means changing this list too.
constexpr StatId SmallerFirst[] = {2,   3,   4,   5,   10,  268, 269, 270, 274, 275, 277, 278, 287, 288,
                                   289, 298, 299, 300, 309, 310, 311, 320, 321, 322, 330, 340, 341, 342,
                                   350, 360, 361, 362, 371, 372, 373, 381, 391, 392, 393, 401, 411, 412,
                                   413, 421, 431, 432, 433, 441, 451, 452, 453, 461, 471, 472, 473, 481};

/// A value that is too large for its 16 bits shows as the largest.
StatCell narrow(ValueType type, Figure figure)
{
    // An absent figure becomes Missing, not 0, so that it can sort last. Negative figures are
    // raised to 0, since -1 would be taken for Missing.
    return {type, figure ? std::clamp(*figure, 0, NoValue - 1) : StatCell::Missing};
}

StatCell number(Figure figure)
{
    return narrow(ValueType::Number, figure);
}
StatCell average(Figure figure)
{
    return narrow(ValueType::Average, figure);
}
// The cell holds a count of outs, not of innings. Whole outs sort correctly, and the value type
// leaves the conversion to the display.
StatCell innings(Figure outs)
{
    return narrow(ValueType::Innings, outs);
}
StatCell hundredths(Figure figure)
{
    // Not clamped as the other figures are, because this type is not held to 16 bits.
    return {ValueType::WideHundredths, figure.value_or(StatCell::Missing)};
}
StatCell coded(ValueType type, auto code)
{
    return {type, static_cast<std::int32_t>(code)};
}

/// Without a record the cell keeps its type, so that it sorts after those that have a value.
StatCell ifRecorded(bool recorded, const StatCell& cell)
{
    return recorded ? cell : StatCell{cell.type};
}

StatCell shortNameOf(const Team& team)
{
    // Packs four letters with the first in the highest byte, so that comparing the numbers
    // compares the names from the left. A shorter name is filled with zero bytes: "BOS" becomes
    // 0x424F5300, and sorts next to other names that begin with B.
    std::string name = team.record().shortName;
    name.resize(sizeof(std::uint32_t));
    std::uint32_t packed = 0;
    for (const char letter : name)
        packed = packed << 8 | static_cast<std::uint8_t>(letter);
    return coded(ValueType::FourCharacters, packed);
}

/// What both kinds of split begin with.
std::array<StatCell, stat::BattingSplitSize> hittingCells(const HittingCounts& line)
{
    return {number(line.atBats),
            number(line.hits()),
            number(line.doubles),
            number(line.triples),
            number(line.homeRuns),
            number(line.runsBattedIn),
            number(line.walks),
            number(line.strikeouts),
            average(BattingAverage(line)),
            average(OnBaseAverage(line)),
            average(SluggingAverage(line)),
            average(OnBasePlusSlugging(line))};
}

} // namespace

bool isSmallerFirst(StatId id)
{
    return std::ranges::binary_search(SmallerFirst, id);
}

template <class Line>
std::optional<Line> StatCellFiller::line(StatType type)
{
    // The buffer is made only on the first request for a type, and later requests decode the same
    // bytes. The key is the type alone, so a type must be asked for with one Line class
    // throughout.
    const auto [record, isNew] = records_.try_emplace(type, Line::Size);
    // Without a statistics file, or when the read fails, the buffer is emptied but stays in the
    // map, so the next cell does not try the file again.
    if (isNew && (!source_.statistics ||
                  source_.statistics->superFile().readRecord(record->second, period_, player_.id(), type) != 0))
        record->second.clear();
    return decode<Line>(record->second);
}

template <class SplitLine, class Totals>
std::optional<SplitLine> StatCellFiller::splitLine(StatType totals, std::size_t group)
{
    // The group is an index into SplitGroups and is not checked here; both callers derive it from
    // an id that cell() has already bounded.
    const auto [split, opposite] = SplitGroups[group];
    const std::optional<SplitLine> stored = line<SplitLine>(splitOf(totals, split));
    if (!opposite)
        return stored;
    // A man who has played only on the road has no line at home, and all of his totals are the opposite.
    const std::optional<Totals> whole = line<Totals>(totals);
    // The totals decide whether an opposite split exists. With 100 at bats in all and 60 at home,
    // the road split has 40; with no home line it has all 100; without totals there is no split,
    // even if a home line was found.
    return whole ? std::optional(OppositeSplit(stored.value_or(SplitLine{}), *whole)) : std::nullopt;
}

// Each test checks only the upper end of its run and relies on the earlier ones for the lower, so
// they must stay in rising order. Id 274 fails all tests up to the pitching totals, passes the one
// against 279, and becomes pitchingTotal(39).
StatCell StatCellFiller::cell(StatId id)
{
    // Ids below FirstPlayerId get names in first-last order and no personal or rating cells, but
    // their statistics are still looked up.
    const bool inLeague = player_.id() >= FirstPlayerId;
    if (id <= stat::NameAgain)
        return {.type = ValueType::Text,
                .text = FormatPlayerName(player_, inLeague ? NameOrder::LastFirst : NameOrder::FirstLast)};
    if (id == stat::Team)
        return source_.team ? shortNameOf(*source_.team) : StatCell{};
    // The same ids carry different contents in the rating view, where worth() answers in place of
    // personal().
    if (id < stat::HittingRatings)
        return !inLeague ? StatCell{} : source_.ratingView ? worth(id) : personal(id);
    if (id < stat::BattingTotals)
        return inLeague ? hittingRating(id - stat::HittingRatings) : StatCell{};
    if (id < stat::FieldingTotals)
        return battingTotal(id - stat::BattingTotals);
    if (id < stat::BattingSplits)
        return fieldingTotal(id - stat::FieldingTotals);
    if (id < stat::PitchingRatings)
        return battingSplit(id - stat::BattingSplits);
    if (id < stat::PitchingTotals)
        return inLeague ? pitchingRating(id - stat::PitchingRatings) : StatCell{};
    if (id < stat::PitchingSplits)
        return pitchingTotal(id - stat::PitchingTotals);
    // An id of 483 or more gives an empty cell. This bound also keeps the loop in pitchingSplit()
    // inside its table.
    return id < stat::Count ? pitchingSplit(id - stat::PitchingSplits) : StatCell{};
}

StatCell StatCellFiller::personal(StatId id) const
{
    const PlayerRecordData& data = player_.data();
    // A list need not belong to a team; without a roster there is no uniform number, and the
    // status is None.
    const RosterData* roster = source_.team ? &source_.team->roster() : nullptr;
    switch (id) {
    case stat::Uniform: return number(roster ? roster->uniformNumber(data.id) : RosterSlot::NoUniform);
    case stat::Position: return coded(ValueType::Position, data.primaryPosition);
    case stat::SecondPosition: return coded(ValueType::Position, player_.bestOtherPosition());
    case stat::Bats: return coded(ValueType::Hand, data.bats);
    case stat::Throws: return coded(ValueType::Hand, data.throws);
    case stat::Age: return number(engine::YearsBetween(data.birthDate, source_.today));
    // The years of a man who has retired are kept below zero.
    case stat::Experience: return number(std::abs(static_cast<std::int8_t>(data.experience)));
    case stat::RosterStatus:
        return coded(ValueType::RosterStatus, roster ? roster->playerStatus(data.id) : SlotStatus::None);
    case stat::Health:
        if (player_.isInjured())
            return coded(ValueType::Health, PlayerInjury::Disabling);
        // The duration is used only when the severity is 0.
        return coded(ValueType::Health, data.injury.severity != 0 ? data.injury.severity : data.injury.duration);
    // Only Freshness arrives here, since cell() sends ids 3 to 12 and the cases above take the
    // other nine.
    default: return number(data.freshness);
    }
}

// Puts a player's worth into columns that otherwise hold personal details: the uniform column
// shows his blended value, age and experience his values against left- and right-handers. Ids
// without a case of their own, such as the position and the hands, fall through to personal().
StatCell StatCellFiller::worth(StatId id) const
{
    constexpr int PercentOfRightHanders = 60;
    const int vsLeft = player_.valueAtPosition(Hand::Left, player_.primaryPosition());
    const int vsRight = player_.valueAtPosition(Hand::Right, player_.primaryPosition());
    switch (id) {
    // A weighted mean in whole numbers, with the fraction dropped: 80 against right-handers and 70
    // against left-handers give (4800 + 2800) / 100 = 76.
    case stat::Uniform: return number((PercentOfRightHanders * vsRight + (100 - PercentOfRightHanders) * vsLeft) / 100);
    case stat::Age: return number(vsLeft);
    case stat::Experience: return number(vsRight);
    case stat::RosterStatus: return number(player_.data().shellValue);
    case stat::Health: return number(player_.data().injury.duration);
    default: return personal(id);
    }
}

const Ratings& StatCellFiller::ratings() const
{
    // Both rating methods fetch their ratings here, so one flag switches them together. What they
    // read directly from the player's data is the same in either view.
    return source_.ratingView ? player_.potentialRatings() : player_.currentRatings();
}

// The order of the list is the order of ids from 13 on: id 16 is index 3, the fielding rating at
// his primary position. The run has 17 ids, eleven of them named here and the rest filled by the
// months. An index past the end makes at() throw instead of reading beyond the list.
StatCell StatCellFiller::hittingRating(StatId index) const
{
    const PlayerRecordData& data = player_.data();
    const Ratings& rated = ratings();
    std::vector<int> values = {rated.contact,
                               rated.power,
                               rated.speed,
                               rated.fielding[data.primaryPosition],
                               rated.arm,
                               data.pull,
                               data.groundFly,
                               data.batting.vsLeft,
                               data.batting.scoringPosition,
                               data.batting.closeAndLate,
                               data.batting.atHome};
    std::ranges::copy(data.batting.months, std::back_inserter(values));
    return number(values.at(index));
}

// Five ratings come first, so the first pitch is id 213 + 5 = 218. The number of pitches fixes
// where the situations and months begin; a change to it would shift the ids after them.
StatCell StatCellFiller::pitchingRating(StatId index) const
{
    const Ratings& rated = ratings();
    const Situations& when = player_.data().pitching;
    std::vector<int> values = {rated.arm, rated.holdRunners, rated.endurance, rated.control,
                               player_.data().pitchingGroundFly};
    std::ranges::copy(rated.pitches, std::back_inserter(values));
    for (const int value : {when.vsLeft, when.atHome, when.scoringPosition, when.closeAndLate})
        values.push_back(value);
    std::ranges::copy(when.months, std::back_inserter(values));
    return number(values.at(index));
}

StatCell StatCellFiller::battingTotal(StatId index)
{
    const std::optional<BattingTotals> record = line<BattingTotals>(StatType::Batting);
    // Without a record the cells are built from an empty line, which still gives each its right
    // type; ifRecorded() then removes the value.
    const BattingTotals his = record.value_or(BattingTotals{});
    const std::array cells = {number(his.games),
                              number(his.atBats),
                              number(his.runs),
                              number(his.hits()),
                              number(his.singles),
                              number(his.doubles),
                              number(his.triples),
                              number(his.homeRuns),
                              number(his.runsBattedIn),
                              number(his.sacrificeHits),
                              number(his.sacrificeFlies),
                              number(his.hitByPitch),
                              number(his.walks),
                              number(his.intentionalWalks),
                              number(his.strikeouts),
                              number(his.stolenBases),
                              number(his.caughtStealing),
                              number(his.groundedIntoDoublePlays),
                              average(BattingAverage(his)),
                              average(OnBaseAverage(his)),
                              average(SluggingAverage(his)),
                              number(PlateAppearances(his)),
                              average(IsolatedPower(his)),
                              average(StrikeoutsPerWalk(his)),
                              number(RunsCreated(his)),
                              number(TotalBases(his)),
                              average(SecondaryAverage(his)),
                              average(OnBasePlusSlugging(his)),
                              average(TotalAverage(his))};
    // Checks the length only. Two entries exchanged would still compile, and columns saved by
    // number would show the wrong figure. Id 48, for instance, has to stay at index 18, the
    // batting average.
    static_assert(std::tuple_size_v<decltype(cells)> == stat::FieldingTotals - stat::BattingTotals);
    return ifRecorded(record.has_value(), cells.at(index));
}

StatCell StatCellFiller::fieldingTotal(StatId index)
{
    const std::optional<FieldingTotals> record = line<FieldingTotals>(StatType::Fielding);
    // Fielding is kept by position, and only one position is shown: the primary one, or the
    // pitcher's line for ids below FirstPlayerId.
    const FieldPosition position = player_.id() >= FirstPlayerId ? player_.primaryPosition() : FieldPosition::Pitcher;
    const FieldingLine his = record ? record->positions[position] : FieldingLine{};
    const std::array cells = {number(his.games),         innings(static_cast<int>(his.outsPlayed)),
                              number(his.putouts),       number(his.assists),
                              number(his.errors),        number(his.doublePlays),
                              number(his.passedBalls),   average(FieldingPercentage(his)),
                              average(RangeFactor(his)), number(TotalChances(his))};
    // An empty line counts as no record, so a man who has fielded only elsewhere shows no value
    // instead of zeros.
    return ifRecorded(record && !his.isEmpty(), cells.at(index));
}

StatCell StatCellFiller::battingSplit(StatId index)
{
    // The groups are of equal size, so a division finds the split and the remainder the figure. Id
    // 100 has index 31: 31 / 12 is group 2, scoring position, and 31 % 12 is 7, strikeouts.
    const auto record = splitLine<BattingSplit, BattingTotals>(StatType::Batting, index / stat::BattingSplitSize);
    return ifRecorded(record.has_value(),
                      hittingCells(record.value_or(BattingSplit{}))[index % stat::BattingSplitSize]);
}

StatCell StatCellFiller::pitchingTotal(StatId index)
{
    // Read under its own type, so it shares the buffer with the opposite pitching splits, which
    // need the same totals.
    const std::optional<PitchingTotals> record = line<PitchingTotals>(StatType::Pitching);
    const PitchingTotals his = record.value_or(PitchingTotals{});
    const std::array cells = {number(his.games),
                              number(his.gamesStarted),
                              number(his.gamesFinished),
                              innings(his.outs),
                              number(his.battersFaced),
                              number(his.wins),
                              number(his.losses),
                              number(his.saves),
                              number(his.walks),
                              number(his.intentionalWalks),
                              number(his.strikeouts),
                              number(his.atBats),
                              number(his.hits()),
                              number(his.singles),
                              number(his.doubles),
                              number(his.triples),
                              number(his.homeRuns),
                              number(his.runsBattedIn),
                              number(his.sacrificeHits),
                              number(his.sacrificeFlies),
                              number(his.hitByPitch),
                              number(his.completeGames),
                              number(his.shutouts),
                              number(his.qualityStarts),
                              number(his.stolenBases),
                              number(his.caughtStealing),
                              number(his.runs),
                              number(his.earnedRuns),
                              number(his.inheritedRunners),
                              number(his.inheritedRunnersScored),
                              number(his.holds),
                              number(his.saveOpportunities),
                              number(his.wildPitches),
                              average(BattingAverage(his)),
                              average(OnBaseAverage(his)),
                              average(SluggingAverage(his)),
                              average(StrikeoutsPerWalk(his)),
                              average(WinningPercentage(his)),
                              average(SavePercentage(his)),
                              hundredths(EarnedRunAverage(his)),
                              hundredths(WalksAndHitsPerInning(his)),
                              hundredths(StrikeoutsPerNine(his)),
                              hundredths(WalksPerNine(his)),
                              hundredths(HitsPerNine(his))};
    static_assert(std::tuple_size_v<decltype(cells)> == stat::PitchingSplits - stat::PitchingTotals);
    return ifRecorded(record.has_value(), cells.at(index));
}

StatCell StatCellFiller::pitchingSplit(StatId index)
{
    // The short groups consist of these eleven opponents' values alone. hittingCells() makes a
    // twelfth, on-base plus slugging, which pitching splits never reach.
    constexpr StatId OpponentsValues = stat::PitchingSplitSizes[0];
    std::size_t group = 0;
    // The groups differ in size, so they are taken off one by one. Id 330 has index 51; three
    // groups of 11 leave 18 in group 3, games at home, and 18 - 11 = 7 picks the earned run
    // average from the pitcher's own values.
    while (index >= stat::PitchingSplitSizes[group])
        index -= stat::PitchingSplitSizes[group++];

    const auto record = splitLine<PitchingSplit, PitchingTotals>(StatType::Pitching, group);
    const PitchingSplit his = record.value_or(PitchingSplit{});
    const std::array own = {number(his.wins),
                            number(his.losses),
                            number(his.saves),
                            number(his.games),
                            number(his.gamesStarted),
                            innings(his.outs),
                            number(his.earnedRuns),
                            hundredths(EarnedRunAverage(his)),
                            average(WinningPercentage(his))};
    return ifRecorded(record.has_value(),
                      index < OpponentsValues ? hittingCells(his)[index] : own.at(index - OpponentsValues));
}

} // namespace lineup
