/*
 * Turns two hand-written sources into the player generator's data: the lists of first and last
 * names, and one block of dice, weights and percentages. Each read function fills its own part of
 * the block from one section of the source, through small helpers that check a value's range or a
 * list's total as they convert it. The position weights can be totalled only when all positions
 * have been read. The finished block is both written to its file and returned, so that the caller
 * works with the same numbers.
 */
#include "content/league/GeneratorTables.h"

#include "content/league/Values.h"
#include "league/TRV_Sys/League/generator/NameList.h"

#include <fmt/format.h>
#include <numeric>

namespace content {
namespace {

using namespace league;

// The order is that of the six numbers under a position's "hands": the third, for example, is the
// percentage for Switch with Right. Reordering the pairs would silently give the percentages to
// other hands.
constexpr PgdBlock::Hands HandPairs[] = {{Hand::Right, Hand::Right},  {Hand::Left, Hand::Right},
                                         {Hand::Switch, Hand::Right}, {Hand::Left, Hand::Left},
                                         {Hand::Right, Hand::Left},   {Hand::Switch, Hand::Left}};

// The count is part of the type, which lets dice(), fraction() and range() unpack the result by
// name.
template <std::size_t Count>
std::array<std::int8_t, Count> bytesOf(const Toml& list)
{
    std::array<std::int8_t, Count> bytes{};
    read(list, bytes);
    return bytes;
}

// The limits that callers pass stay within 0 to 127, so a number inside them survives the cast to
// a signed byte.
std::int8_t byteOf(const Toml& number, int least = 0, int most = 127)
{
    return static_cast<std::int8_t>(number.integer(least, most));
}

// The sum starts from an int, so signed bytes can add up to more than 127 without overflowing.
void expectTotal(const Toml& source, const auto& numbers, int total)
{
    source.expect(std::accumulate(numbers.begin(), numbers.end(), 0) == total,
                  fmt::format("numbers that add up to {}", total));
}

Dice dice(const Toml& source)
{
    const auto [base, count, sides] = bytesOf<3>(source);
    return {base, count, sides};
}

// The divisor must be above 0 because the fraction is there to be divided by it; the numerator may
// be 0.
Fraction fraction(const Toml& source)
{
    const auto [numerator, denominator] = bytesOf<2>(source);
    source.expect(denominator > 0, "a divisor above 0");
    return {numerator, denominator};
}

// Both ends may be the same, which leaves a single value, but neither may be 0.
PgdBlock::Range range(const Toml& source)
{
    const auto [low, high] = bytesOf<2>(source);
    source.expect(low > 0 && low <= high, "a range from 1 up");
    return {low, high};
}

PgdBlock::DiceByKind diceByKind(const Toml& source)
{
    return {.veteran = dice(source["veteran"]),
            .draftee = dice(source["draftee"]),
            .freeAgent = dice(source["free-agent"])};
}

PgdBlock::PlatoonDice platoonDice(const Toml& source)
{
    return {dice(source["first"]), dice(source["again"]), byteOf(source["limit"])};
}

// Takes the whole source, not a section of it, because age, sidearm and skin stand at its top
// level.
void readPerson(const Toml& source, PgdBlock& block)
{
    block.age = diceByKind(source["age"]);
    const std::int8_t sidearm = byteOf(source["sidearm-percent"], 0, 100);
    // Only the sidearm share is in the source. With 12 percent the pair becomes 88 for false and
    // 12 for true, so it adds up to 100 without a check.
    block.sidearm = {{{false, static_cast<std::int8_t>(100 - sidearm)}, {true, sidearm}}};

    const Toml skin = source["skin-percents"];
    const std::array percents = {byteOf(skin["dark"]), byteOf(skin["medium"]), byteOf(skin["light"])};
    expectTotal(skin, percents, 100);
    block.skin = {{{Skin::Dark, percents[0]}, {Skin::Medium, percents[1]}, {Skin::Light, percents[2]}}};
}

void readTalent(const Toml& source, PgdBlock& block)
{
    block.tier = diceByKind(source["dice"]);
    block.leastTier = byteOf(source["least"]);
    block.tierInstead = dice(source["instead"]);
    block.pitchersBonus = byteOf(source["pitchers-bonus"]);
    block.pitcherHitsChance = fraction(source["pitcher-hits"]["chance"]);
    block.pitcherHitsShare = fraction(source["pitcher-hits"]["share"]);
    block.pitcherBatting = dice(source["pitcher-batting"]);
    block.fielderPitchesChance = fraction(source["fielder-pitches"]["chance"]);
    block.fielderPitchesShare = fraction(source["fielder-pitches"]["share"]);
    read(source["pitchers-weights"], block.pitchersWeights);
    read(source["fielders-pitching-weights"], block.fieldersPitchingWeights);
}

// Every weight has to be given as something other than 0, even for a pitch that should be rare.
PgdBlock::PitchWeights pitchWeights(const Toml& source)
{
    PgdBlock::PitchWeights weights{};
    read(source, weights);
    source.expect(std::ranges::count(weights, 0) == 0, "no weight of 0");
    return weights;
}

void readPitching(const Toml& source, PgdBlock& block)
{
    const Toml trade = source["lefty-trade"];
    block.leftyTrade = {byteOf(trade["movement-below"]), byteOf(trade["control-above"]), byteOf(trade["amount"])};
    const Toml split = source["endurance-split"];
    block.enduranceSplit = {range(split["falls"]), range(split["rises"]), fraction(split["chance"]),
                            dice(split["amount"])};
    block.repertoire = {byteOf(source["points-for-a-pitch"], 1), range(source["pitch-count"])};
    // The iterator fixes the layout of the table: left hand before right, and overhand before
    // sidearm within each. The generator's lookup has to use the same order.
    auto byDelivery = block.pitchWeights.begin();
    for (const std::string_view hand : {"left", "right"})
        *byDelivery++ = {pitchWeights(source[hand]["overhand"]), pitchWeights(source[hand]["sidearm"])};
}

void readYouth(const Toml& source, PgdBlock& block)
{
    block.youth = {dice(source["skill"]),        dice(source["body"]),          dice(source["glove"]),
                   dice(source["hard-pitches"]), dice(source["other-pitches"]), dice(source["knuckleball"])};
}

void readHabits(const Toml& source, PgdBlock& block)
{
    block.month = dice(source["month"]);
    block.groundFly = dice(source["ground-fly"]);
    block.closeAndLate = dice(source["close-and-late"]);
    block.atHome = dice(source["at-home"]);
    block.scoringPosition = dice(source["scoring-position"]);
    block.pull = dice(source["pull"]);
    block.batsLeft = platoonDice(source["bats-left"]);
    block.batsRight = platoonDice(source["bats-right"]);
    block.batsBoth = dice(source["bats-both"]);
    block.throwsLeft = platoonDice(source["throws-left"]);
    block.throwsRight = platoonDice(source["throws-right"]);
}

// The growth table has one row for each age, but the source gives spans of years that share a
// gain.
void readGrowth(const Toml& source, PgdBlock& block)
{
    block.growthLuck = dice(source["luck"]);
    block.pitchGrowthPercent = byteOf(source["pitch-percent"], 0, 100);
    block.pitchesWorkedOn = byteOf(source["pitches-a-year"]);
    block.secondPositionPercent = dice(source["second-position-percent"]);
    // The age is kept outside the loops, so each span starts where the one before it stopped. If
    // one ends with "until" 24 and the next with 30, the second fills the rows for 25 to 30. The
    // current age is also the lower limit of "until", so spans have to be listed in rising order.
    int age = PgdBlock::FirstAge;
    for (const Toml& years : source["years"].items())
        for (const int until = years["until"].integer(age, PgdBlock::LastAge); age <= until; ++age)
            read(years["gain"], block.growth[static_cast<std::size_t>(age - PgdBlock::FirstAge)]);
    // The age passes LastAge only when the last span reaches it; otherwise the oldest rows would
    // have been left unfilled.
    source["years"].expect(age > PgdBlock::LastAge, "years that go on until 49");
}

void readPosition(const Toml& source, FieldPosition position, PgdBlock& block)
{
    block.positionWeights[position] = byteOf(source["weight"]);
    read(source["batting"], block.battingWeights[position]);
    read(source["elsewhere"], block.fieldingElsewhere[position]);

    // One percentage for each entry of HandPairs, in the same order. The size comes from that
    // array, so a new pair there also asks for another number in every position's list.
    const auto percents = bytesOf<std::size(HandPairs)>(source["hands"]);
    expectTotal(source["hands"], percents, 100);
    for (std::size_t i = 0; i < percents.size(); ++i)
        block.hands[position][i] = {HandPairs[i], percents[i]};

    PgdBlock::SecondPosition& second = block.secondPosition[position];
    second.chance = byteOf(source["second"]["chance"], 0, 100);
    read(source["second"]["percents"], second.percents);
    // These are shares among the second positions alone, so they add up to 100 whatever the chance
    // of having one is.
    expectTotal(source["second"], second.percents, 100);
}

// A name has to be shorter than NameSize, not equal to it, so a field of that size has at least
// one byte left after the longest name.
void buildNames(Build& build, std::string_view file, const Toml& names)
{
    for (const Toml& name : names.items())
        name.expect(!name.text().empty() && name.text().size() < PlayerRecordData::NameSize, "1 to 16 characters");
    build.writeData(file, NameListContents(names.texts()));
}

} // namespace

PgdBlock buildGeneratorTables(Build& build)
{
    const Toml names = Toml::load(build, "league/names.toml");
    buildNames(build, FirstNamesFile, names["first"]);
    buildNames(build, LastNamesFile, names["last"]);

    const Toml source = Toml::load(build, "league/generator.toml");
    PgdBlock block;
    readPerson(source, block);
    readTalent(source["talent"], block);
    readPitching(source["pitching"], block);
    readYouth(source["youth"], block);
    readHabits(source["habits"], block);
    readGrowth(source["growth"], block);
    for (const FieldPosition position : AllPositions)
        readPosition(source["position"][PositionNames[indexOf(position)]], position, block);
    // Each pass of the loop sets a single weight, so the total can be checked only here, and it
    // has to be before the file is written.
    expectTotal(source["position"], block.positionWeights, PgdBlock::PositionWeightTotal);

    build.writeData(PgdBlock::FileName, block.fileContents());
    return block;
}

} // namespace content
