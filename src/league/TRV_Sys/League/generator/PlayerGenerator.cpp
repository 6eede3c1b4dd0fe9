/*
 * Creates a player by a chain of weighted draws from the loaded tables. PlayerGenerator owns the
 * tables and resets the record, then NewPlayer fills it in steps: person, potential, ratings at
 * 18, habits and the years since. Each step reads what earlier ones left in the record, so their
 * order is fixed. Nearly all choices come down to entryAt, which turns a number into a table
 * index, and spread, which deals points by weight.
 */
#include "league/TRV_Sys/League/generator/PlayerGenerator.h"

#include "league/TRV_Sys/League/generator/NameList.h"

#include <functional>
#include <numeric>

namespace league {
namespace {

using engine::DayNumber;

/// The five counters of the batting and of the pitching group.
enum BattingGroup { Contact, Power, Speed, Fielding, Arm };
// Both enumerations index the weights read from the file and the counters that spread returns, so
// their order has to follow the tables.
enum PitchingGroup { Endurance, Control, HoldRunners, Movement, PitchersArm };

std::uint8_t asRating(int value)
{
    // The limit comes before the narrowing: -5 becomes 0, where a bare cast would make it 251.
    return static_cast<std::uint8_t>(std::clamp(value, 0, MaxRating));
}

std::uint8_t rollByte(const Dice& dice)
{
    return static_cast<std::uint8_t>(dice.roll());
}

/// The first entry whose running total reaches the draw; the last, of a table that falls short.
template <class Table, class Weight = std::identity>
std::size_t entryAt(int draw, const Table& table, Weight weight = {})
{
    std::size_t index = 0;
    // With weights 70, 20 and 10, a draw of 75 leaves 5 after the first and falls below 0 at the
    // second, giving index 1. A draw of 70 leaves exactly 0 and stays at index 0, which is why
    // draws start at 1. An entry of weight 0 is passed over unless it is the last.
    while (index + 1 < table.size() && (draw -= std::invoke(weight, table[index])) > 0)
        ++index;
    return index;
}

template <class Value, std::size_t Count>
Value drawShare(const std::array<PgdBlock::Share<Value>, Count>& table)
{
    return table[entryAt(RandomPercent(), table, &PgdBlock::Share<Value>::percent)].value;
}

int totalOf(const auto& weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0);
}

std::size_t drawByWeight(const auto& weights)
{
    // If all weights are 0 the draw is 1, which nothing uses up, and the last index comes out.
    return entryAt(RandomRange(1, totalOf(weights)), weights);
}

/// Deals the points out one at a time. A counter that is full drops out.
template <std::size_t Count>
std::array<int, Count> spread(int points, std::array<std::uint16_t, Count> weights)
{
    std::array<int, Count> counters{};
    // Points still left when no counter can take more are lost. The weights are a copy, so
    // dropping a counter does not touch the tables.
    for (; points > 0 && totalOf(weights) > 0; --points) {
        const std::size_t index = drawByWeight(weights);
        if (++counters[index] >= MaxRating)
            weights[index] = 0;
    }
    return counters;
}

/// The steps by which one player comes to be.
class NewPlayer {
public:
    NewPlayer(const PgdBlock& tables, PlayerRecordData& player) : tables_(tables), player_(player) {}

    void drawPerson(PlayerKind kind, DayNumber date)
    {
        // The position must already be set, because the table of hands depends on it.
        const PgdBlock::Hands hands = drawShare(tables_.hands[position()]);
        player_.bats = hands.bats;
        player_.throws = hands.throws;
        player_.sidearm = drawShare(tables_.sidearm);
        player_.skin = drawShare(tables_.skin);

        const engine::Date today = date.split();
        // The rolled age puts his birthday on today's date, and up to 365 days are then taken off,
        // so that birthdays are spread over the year.
        const DayNumber birthday(today.year - tables_.age.of(kind).roll(), today.month, today.day);
        player_.birthDate.set(birthday.value() - static_cast<std::uint32_t>(RandomRange(0, 365)));
    }

    void drawPotential(PlayerKind kind)
    {
        int tier = tables_.tier.of(kind).roll();
        // The second roll stands even if it is below the least tier again.
        if (tier < tables_.leastTier)
            tier = tables_.tierInstead.roll();
        // The whole tier goes to his main group, with a bonus for pitchers. The other group gets
        // points of its own, which are not taken from the tier.
        const int battingPoints = isPitcher() ? pitchersBattingPoints(tier) : tier;
        const int pitchingPoints = isPitcher() ? tier + tables_.pitchersBonus : fieldersPitchingPoints(tier);

        const auto batting = spread(battingPoints, tables_.battingWeights[position()]);
        const auto pitching =
            spread(pitchingPoints, isPitcher() ? tables_.pitchersWeights : tables_.fieldersPitchingWeights);

        potential_.contact = asRating(batting[Contact]);
        potential_.power = asRating(batting[Power]);
        potential_.speed = asRating(batting[Speed]);
        // There is one rating for the arm, taken from his main group. The arm points dealt in the
        // other group go unused.
        potential_.arm = asRating(isPitcher() ? pitching[PitchersArm] : batting[Arm]);
        potential_.endurance = asRating(pitching[Endurance]);
        potential_.control = asRating(pitching[Control]);
        potential_.holdRunners = asRating(pitching[HoldRunners]);
        // Movement sits in the player himself and not in the two sets of ratings, so neither youth
        // nor growth changes it.
        player_.movement = asRating(pitching[Movement]);
        setFielding(batting[Fielding]);

        if (isPitcher()) {
            tradeControlForMovement();
            splitEndurance();
        }
        // This uses the counters as they were dealt, before the trade and the endurance split:
        // endurance 40, control 50, movement 45 and arm 60 make a pitcher's points 40 + 47 + 60 =
        // 147.
        drawPitches(pitching[Endurance] + (pitching[Control] + pitching[Movement]) / 2 +
                    (isPitcher() ? pitching[PitchersArm] : 0));
    }

    /// His ratings at 18.
    void drawYouth()
    {
        // One roll serves a whole group of ratings, so these lag behind together: with a roll of
        // 60, a potential of 80 starts at 48.
        const int skill = tables_.youth.skill.roll();
        const int body = tables_.youth.body.roll();
        const int glove = tables_.youth.glove.roll();
        for (const auto rating : {&Ratings::contact, &Ratings::power, &Ratings::control})
            current_.*rating = asRating(potential_.*rating * skill / 100);
        for (const auto rating : {&Ratings::speed, &Ratings::arm, &Ratings::endurance})
            current_.*rating = asRating(potential_.*rating * body / 100);
        current_.holdRunners = asRating(potential_.holdRunners * glove / 100);
        current_.fielding[position()] = asRating(potential_.fielding[position()] * glove / 100);

        startPitches(tables_.youth.hardPitches, {Ratings::Fastball, Ratings::Sinker});
        startPitches(tables_.youth.otherPitches,
                     {Ratings::Curve, Ratings::Slider, Ratings::Changeup, Ratings::Screwball});
        startPitches(tables_.youth.knuckleball, {Ratings::Knuckleball});
        drawSecondPosition();
        // This comes last because a percentage above 100 or a negative shortfall could have lifted
        // a rating over its potential.
        current_.limitTo(potential_);
    }

    void drawHabits()
    {
        player_.pull = rollByte(tables_.pull);
        player_.groundFly = rollByte(tables_.groundFly);
        player_.pitchingGroundFly = rollByte(tables_.groundFly);
        for (Situations* situations : {&player_.batting, &player_.pitching}) {
            situations->atHome = rollByte(tables_.atHome);
            situations->scoringPosition = rollByte(tables_.scoringPosition);
            situations->closeAndLate = rollByte(tables_.closeAndLate);
            for (std::uint8_t& month : situations->months)
                month = rollByte(tables_.month);
        }

        // Both platoon draws depend on the hands chosen in drawPerson.
        const PgdBlock::PlatoonDice& throwing = throwsLeft() ? tables_.throwsLeft : tables_.throwsRight;
        player_.pitching.vsLeft = drawPlatoon(throwing, player_.throws);
        if (player_.bats == Hand::Switch)
            player_.batting.vsLeft =
                drawPlatoon({tables_.batsBoth, tables_.throwsLeft.again, throwing.limit}, Hand::Left);
        else
            player_.batting.vsLeft =
                drawPlatoon(player_.bats == Hand::Left ? tables_.batsLeft : tables_.batsRight, player_.bats);
    }

    void growUp(int age)
    {
        // At 18 he has one year of growth, at 25 eight, and below 18 none. The upper limit keeps
        // the count within the table's 32 rows.
        const int years = std::clamp(age, PgdBlock::FirstAge - 1, PgdBlock::LastAge) - PgdBlock::FirstAge + 1;
        const auto growth = std::span(tables_.growth).first(static_cast<std::size_t>(years));

        std::size_t column = 0;
        // The order of this list is the order of the columns in Growth. After its seven ratings,
        // column stands at the last one, which all fielding positions share.
        for (const auto rating : {&Ratings::contact, &Ratings::power, &Ratings::speed, &Ratings::arm,
                                  &Ratings::holdRunners, &Ratings::control, &Ratings::endurance})
            develop(current_.*rating, potential_.*rating, growth, column++);
        for (const FieldPosition position : AllPositions)
            develop(current_.fielding[position], potential_.fielding[position], growth, column);

        // Pitches have no column in the growth table and improve by a separate draw for each year.
        for (int year = 0; year < years; ++year)
            workOnPitches();
    }

private:
    FieldPosition position() const { return player_.primaryPosition; }
    bool isPitcher() const { return position() == FieldPosition::Pitcher; }
    bool throwsLeft() const { return player_.throws == Hand::Left; }

    int pitchersBattingPoints(int tier) const
    {
        return tables_.pitcherHitsChance.happens() ? tables_.pitcherHitsShare.of(tier) : tables_.pitcherBatting.roll();
    }

    int fieldersPitchingPoints(int tier) const
    {
        return tables_.fielderPitchesChance.happens() ? tables_.fielderPitchesShare.of(tier) : 0;
    }

    void setFielding(int atHisOwn)
    {
        potential_.fielding[position()] = asRating(atHisOwn);
        // Positions with 0 percent are left alone and keep the 0 of the fresh record.
        for (const FieldPosition other : AllPositions)
            if (const std::int8_t percent = tables_.fieldingElsewhere[position()][other]; percent != 0)
                potential_.fielding[other] = asRating(atHisOwn * percent / 100);
    }

    void tradeControlForMovement()
    {
        const auto& trade = tables_.leftyTrade;
        // Both conditions must hold, and asRating keeps either side of the trade within the scale.
        if (throwsLeft() && player_.movement < trade.movementBelow && potential_.control > trade.controlAbove) {
            potential_.control = asRating(potential_.control - trade.amount);
            player_.movement = asRating(player_.movement + trade.amount);
        }
    }

    void splitEndurance()
    {
        const auto& split = tables_.enduranceSplit;
        // If the chance fails here, the second range is still tried, so where the ranges overlap
        // he gets a second throw.
        if (split.falls.holds(potential_.endurance) && split.chance.happens())
            potential_.endurance = asRating(potential_.endurance - split.amount.roll());
        else if (split.rises.holds(potential_.endurance) && split.chance.happens())
            potential_.endurance = asRating(potential_.endurance + split.amount.roll());
    }

    void drawPitches(int points)
    {
        const auto& repertoire = tables_.repertoire;
        // At 40 points each, 147 points pay for 3 pitches, before the limits are applied. The
        // lower limit is at least 1, which the division by count below relies on.
        const int count = std::clamp<int>(points / repertoire.pointsEach, repertoire.count.low, repertoire.count.high);
        PgdBlock::PitchWeights weights = tables_.pitchWeights[throwsLeft() ? 0 : 1][player_.sidearm ? 1 : 0];
        // A drawn pitch gets weight 0, so that it does not come up again while others remain.
        for (int drawn = 0; drawn < count; ++drawn)
            weights[drawByWeight(weights)] = 0;
        // What has dropped out of the draw is what he throws.
        for (std::uint16_t& weight : weights)
            weight = static_cast<std::uint16_t>(weight == 0 ? 100 / count : 0);

        // The pitches he throws have equal weights, 33 each for three of them, so the points are
        // shared out evenly apart from luck.
        const auto ratings = spread(points, weights);
        for (std::size_t slot = 0; slot < PitchSlots.size(); ++slot)
            potential_.pitches[PitchSlots[slot]] = asRating(ratings[slot]);
    }

    void startPitches(const Dice& dice, std::initializer_list<Ratings::Pitch> pitches)
    {
        // One roll holds for the whole list. A pitch he does not throw has potential 0, and a
        // positive shortfall leaves it there.
        const int shortfall = dice.roll();
        for (const Ratings::Pitch pitch : pitches)
            current_.pitches[pitch] = asRating(potential_.pitches[pitch] - shortfall);
    }

    void drawSecondPosition()
    {
        const PgdBlock::SecondPosition& second = tables_.secondPosition[position()];
        // The draw is at least 1, so a chance of 0 never gives a second position and one of 100
        // always does.
        if (RandomPercent() > second.chance)
            return;
        const int percent = RandomPercent();
        const std::size_t index = entryAt(percent, second.percents);
        current_.fielding[index] =
            asRating(potential_.fielding[index] * percent / 100 * tables_.secondPositionPercent.roll() / 100);
    }

    static std::uint8_t drawPlatoon(const PgdBlock::PlatoonDice& dice, Hand hand)
    {
        const int first = dice.first.roll();
        // Too far means below the limit for a left-hander and above it for anyone else. The second
        // throw is taken as it falls, without another test.
        const bool beyond = hand == Hand::Left ? first < dice.limit : first > dice.limit;
        return static_cast<std::uint8_t>(beyond ? dice.again.roll() : first);
    }

    void develop(std::uint8_t& rating, int potential, std::span<const PgdBlock::Growth> years, std::size_t column) const
    {
        // A potential of 0 marks something he cannot learn, so no luck is drawn for it.
        if (potential == 0)
            return;
        // Hundredths keep the fractions from one year to the next. With potential 80 and 3 percent
        // a year, 48 grows by 2.4 each time and stands at 55 after three years; cut to whole
        // points yearly, it would reach only 54. The cap applies every year, so a later loss
        // counts from the potential.
        int hundredths = rating * 100;
        for (const PgdBlock::Growth& year : years)
            hundredths = std::min(hundredths + (year[column] + tables_.growthLuck.roll()) * potential, potential * 100);
        rating = asRating(hundredths / 100);
    }

    /// He picks by how good each pitch is, counted in slot order, but improves the pitch of that number in the
    /// record's order; and the running total has eight bits.
    void workOnPitches()
    {
        std::array<std::uint8_t, Ratings::PitchCount> weights{};
        // The weights are taken once a year, so a gain made by one pick does not affect the next.
        std::ranges::transform(PitchSlots, weights.begin(),
                               [&](Ratings::Pitch pitch) { return current_.pitches[pitch]; });
        for (int pick = 0; pick < tables_.pitchesWorkedOn; ++pick) {
            const int draw = RandomRange(1, totalOf(weights));
            std::uint8_t running = 0;
            const auto picked =
                std::ranges::find_if(weights, [&](std::uint8_t weight) { return (running += weight) >= draw; });
            // The pick is spent without effect when all weights are used up, or when the running
            // total wraps and never reaches the draw.
            if (picked == weights.end())
                continue;
            *picked = 0;
            const auto pitch = static_cast<std::size_t>(picked - weights.begin());
            const int gap = potential_.pitches[pitch] - current_.pitches[pitch];
            // He gains part of what he still lacks: 15 percent of a gap of 20 is 3 points, while a
            // gap of 6 gives 0. A percentage above 100 cannot carry him past his potential.
            const int gain = std::min(gap * tables_.pitchGrowthPercent / 100, gap);
            current_.pitches[pitch] = asRating(current_.pitches[pitch] + gain);
        }
    }

    const PgdBlock& tables_;
    PlayerRecordData& player_;
    // These refer into player_, which is declared before them because members are initialised in
    // that order.
    Ratings& potential_ = player_.potential;
    Ratings& current_ = player_.current;
};

} // namespace

bool PlayerGenerator::load()
{
    // This has to succeed before generate can make anyone. A failed load also discards tables
    // loaded earlier.
    tables_ = PgdBlock::load();
    return tables_.has_value();
}

PerPosition<std::int32_t> PlayerGenerator::positionCounts() const
{
    return tables_ ? tables_->generatedAt : PerPosition<std::int32_t>{};
}

std::optional<int> PlayerGenerator::generate(PlayerRecordData& player, std::optional<FieldPosition> position,
                                             PlayerKind kind, DayNumber date)
{
    if (!tables_)
        return std::nullopt;

    // Only the id survives. Later steps rely on the rest being at its defaults, such as fielding
    // of 0 where nothing is set.
    player = {.id = player.id};
    player.firstName = DrawName(FirstNamesFile);
    player.lastName = DrawName(LastNamesFile);
    player.primaryPosition =
        position ? *position
                 : positionAt(entryAt(RandomRange(1, PgdBlock::PositionWeightTotal), tables_->positionWeights));
    player.gamesAt[player.primaryPosition] = 1;
    // The counts change in the loaded tables, where positionCounts reads them, and are not written
    // to the file here.
    ++tables_->generatedAt[player.primaryPosition];
    ++tables_->generated;

    NewPlayer making(*tables_, player);
    // Hands and sidearm decide which pitches he can draw, potential sets the bounds for youth, and
    // growth starts from the ratings of youth.
    making.drawPerson(kind, date);
    making.drawPotential(kind);
    making.drawYouth();
    making.drawHabits();
    making.growUp(engine::YearsBetween(player.birthDate, date));
    player.freshness = static_cast<std::uint8_t>(player.fullFreshness());
    return player.freshness;
}

std::unique_ptr<PlayerGenerator> PlayerGeneratorFactory(int kind)
{
    // An unknown kind gives a null pointer, which the caller has to check for.
    return kind == StandardGenerator ? std::make_unique<PlayerGenerator>() : nullptr;
}

} // namespace league
