/*
 * Turns a player's ratings and games into the numbers by which men are compared. Hitters are
 * valued through one shared table of weights per position, so LeagueModelInit has to run before
 * any valuation that its file should affect. Pitchers go through fixed weights of their own.
 * Loading replaces the whole record, while saving writes only after a change.
 */
#include "league/TRV_Sys/League/PlayerRecord.h"

#include "engine/Utility/Reporter.h"
#include "league/Records/PlayerFile.h"

#include <fmt/core.h>

#include <array>
#include <sstream>
#include <utility>

namespace league {
namespace {

struct Weights {
    std::uint8_t contact;
    std::uint8_t power;
    std::uint8_t speed;
    std::uint8_t fielding;
    std::uint8_t arm;
};

// With these defaults the zeros give every pitcher a battingValue of 0. valueAtPosition never
// reads that row.
constexpr PerPosition<Weights> DefaultWeights = {{{
    {0, 0, 0, 0, 0},      // P
    {52, 52, 15, 15, 22}, // C
    {60, 60, 15, 7, 7},   // 1B
    {52, 52, 30, 23, 7},  // 2B
    {51, 51, 15, 21, 12}, // 3B
    {52, 30, 30, 27, 10}, // SS
    {52, 52, 22, 15, 7},  // LF
    {51, 30, 37, 22, 9},  // CF
    {52, 52, 15, 18, 12}, // RF
}}};

constinit PerPosition<Weights> weights = DefaultWeights;

/// From this endurance up, a pitcher is valued as a starter.
constexpr int StartersEndurance = 60;

/// What each rating is worth to a pitcher's value, in tenths. A knuckleballer lives less by his arm.
struct PitchingWeights {
    int control;
    int endurance;
    std::array<int, 4> bestPitches; ///< His best pitch first.
    int arm;
    int fastball;
    int knuckleball;
};

// clang-format off
constexpr PitchingWeights ReliefWeights[] = {
//   control endurance best pitches     arm fastball knuckleball
    {18,     3,        {15, 13, 8, 0},  15, 15,      0},
    {18,     3,        {15, 15, 8, 0},  10, 0,       20}, // a knuckleballer
};
constexpr PitchingWeights StartingWeights[] = {
    {15,     15,       {10, 10, 10, 5}, 10, 10,      0},
    {15,     15,       {10, 10, 10, 5}, 8,  0,       13}, // a knuckleballer
};
// clang-format on

constexpr int UnfitPenalty = 100;

/// Mostly the first rating, helped by the second.
int blend(int main, int contact)
{
    // Two equal ratings give that same rating; 60 helped by 30 gives 60 * 120 / 150 = 48. Two
    // zeros would divide by 0.
    const int divisor = contact + 2 * main;
    return divisor == 0 ? 0 : main * (main + 2 * contact) / divisor;
}

void reportRatingsAbovePotential(const PlayerRecordData& player)
{
    static bool isLogStarted = false;
    for (std::size_t rating = 0; rating < Ratings::Count; ++rating) {
        if (player.current[rating] <= player.potential[rating])
            continue;
        const std::string line =
            fmt::format("ERROR, abr ({}) EXCEEDS pbr ({}) for   {} {} ({})\n", player.current[rating],
                        player.potential[rating], player.firstName, player.lastName, player.id);
        // The first report of a run replaces the old file, and later ones are added to it.
        const auto write = std::exchange(isLogStarted, true) ? platform::files::append : platform::files::write;
        write("debug.out", platform::bytesOf(line));
        engine::AssertionFailed();
    }
}

} // namespace

void LeagueModelInit()
{
    // Reset first, so that a missing or short file leaves the defaults in what it does not reach.
    // Numbers are taken row by row in the order of the fields, and the first text that is not a
    // number ends the reading.
    weights = DefaultWeights;
    const platform::Bytes file = platform::files::read("ply1.txt").value_or(platform::Bytes{});
    std::istringstream numbers{std::string(platform::textOf(file))};
    for (Weights& row : weights)
        for (std::uint8_t* weight : {&row.contact, &row.power, &row.speed, &row.fielding, &row.arm})
            if (int number = 0; numbers >> number)
                *weight = static_cast<std::uint8_t>(number);
}

void LeagueModelExit()
{
    weights = DefaultWeights;
}

PlayerRecord::PlayerRecord(PlayerRecordData data) : data_(std::move(data))
{
    data_.current.limitTo(data_.potential);
}

bool PlayerRecord::load(int number, PlayerFile& file)
{
    // A failed read leaves this record as it was. A successful one also clears the changed mark,
    // since the whole object is replaced.
    const std::optional<PlayerRecordData> data = number == NoPlayer ? PlayerRecordData{} : file.read(number);
    if (data)
        *this = PlayerRecord(*data);
    return data.has_value();
}

bool PlayerRecord::save(PlayerFile& file)
{
    if (!std::exchange(changed_, false))
        return true;
    // Reported before the limit is applied, or there would be nothing left to report. Such ratings
    // can get this far because assign does not limit them.
    reportRatingsAbovePotential(data_);
    data_.current.limitTo(data_.potential);
    return file.writeRecord(data_);
}

void PlayerRecord::assign(const PlayerRecordData& data)
{
    changed_ = changed_ || data != data_;
    data_ = data;
}

int PlayerRecord::eligibilityThreshold() const
{
    // At least 1, or a man with fewer than 8 games would count as able everywhere. 162 games ask
    // for 20.
    return std::max(data_.gamesPlayed / 8, 1);
}

PerPosition<bool> PlayerRecord::eligiblePositions() const
{
    PerPosition<bool> eligible{};
    for (const FieldPosition position : AllPositions)
        eligible[position] = position == primaryPosition() || data_.gamesAt[position] >= eligibilityThreshold();
    return eligible;
}

FieldPosition PlayerRecord::bestOtherPosition() const
{
    FieldPosition best = primaryPosition();
    // One below the threshold, so that exactly the threshold is enough. After that only more games
    // win, so a tie keeps the earlier position.
    int gamesToBeat = eligibilityThreshold() - 1;
    for (const FieldPosition position : AllPositions) {
        if (position != primaryPosition() && data_.gamesAt[position] > gamesToBeat) {
            best = position;
            gamesToBeat = data_.gamesAt[position];
        }
    }
    return best;
}

int PlayerRecord::against(Hand hand, int rating) const
{
    // A vsLeft of 60 scales by 60 against left-handers and by 40 against right-handers. A split
    // equal to NeutralRating leaves the rating as it is.
    const int split = hand == Hand::Right ? 100 - data_.batting.vsLeft : data_.batting.vsLeft;
    return rating * split / NeutralRating;
}

int PlayerRecord::hittingValue(Hand hand, FieldPosition position) const
{
    constexpr int Floor = 15;
    const Weights& weight = weights[position];
    // The floor lets the weights count even at a rating of 0. A shortstop with 50 in both after
    // the split gets 30 * 65 + 52 * 65 = 5330.
    return weight.power * (against(hand, data_.current.power) + Floor) +
           weight.contact * (against(hand, data_.current.contact) + Floor);
}

int PlayerRecord::fieldingValue(FieldPosition position) const
{
    const bool newcomerAtHome = data_.gamesPlayed == 0 && position == primaryPosition();
    // A man without games anywhere is taken as fit for his primary position; otherwise too few
    // games there cost 100 points of fielding. A shortstop's 60 then becomes -40, which adds 27 *
    // -40 * 3 / 2 = -1620 instead of 2430.
    const bool unfit = !newcomerAtHome && data_.gamesAt[position] < eligibilityThreshold();
    const int fielding = data_.current.fielding[position] - (unfit ? UnfitPenalty : 0);
    return weights[position].fielding * fielding * 3 / 2 + weights[position].arm * data_.current.arm / 2;
}

int PlayerRecord::pitchingValue() const
{
    const Ratings& his = data_.current;
    auto best = his.pitches;
    // Only the copy is sorted, since the fastball and knuckleball are read by their index from the
    // original. Either can count a second time among the best pitches.
    std::ranges::sort(best, std::greater{});
    const int fastball = his.pitches[Ratings::Fastball];
    const int knuckleball = his.pitches[Ratings::Knuckleball];
    const bool knuckleballer = knuckleball > fastball;
    const PitchingWeights& weight =
        (his.endurance < StartersEndurance ? ReliefWeights : StartingWeights)[knuckleballer ? 1 : 0];

    int tenths = weight.control * his.control + weight.endurance * his.endurance + weight.arm * his.arm +
                 weight.fastball * fastball + weight.knuckleball * knuckleball;
    for (std::size_t rank = 0; rank < weight.bestPitches.size(); ++rank)
        tenths += weight.bestPitches[rank] * best[rank];
    return tenths / 10;
}

int PlayerRecord::battingValue(Hand hand) const
{
    return hittingValue(hand, primaryPosition());
}

int PlayerRecord::valueAtPosition(Hand hand, FieldPosition position, int percent) const
{
    // A pitcher's value depends on neither the hand nor the percentage.
    if (position == FieldPosition::Pitcher)
        return pitchingValue();
    const int running = weights[position].speed * data_.current.speed;
    // Divided by 20 before the percentage is taken: a sum of 9510 gives 475, and 90 percent of
    // that is 427.
    return (hittingValue(hand, position) + fieldingValue(position) + running) / 20 * percent / 100;
}

int PlayerRecord::contactSpeedValue(Hand hand) const
{
    return blend(data_.current.speed, against(hand, data_.current.contact));
}

int PlayerRecord::contactPowerValue(Hand hand) const
{
    return blend(against(hand, data_.current.power), against(hand, data_.current.contact));
}

std::string FormatPlayerName(const PlayerRecord& player, NameOrder order)
{
    const PlayerRecordData& data = player.data();
    return order == NameOrder::FirstLast ? data.firstName + " " + data.lastName : data.lastName + ", " + data.firstName;
}

} // namespace league
