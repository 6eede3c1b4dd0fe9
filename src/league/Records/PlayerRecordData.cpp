/*
 * Lays out a player's record and lets his ratings be reached by number as well as by name. Ratings
 * run in the same order by index as in the file, and the record holds two sets of them, potential
 * and current.
 */
#include "league/Records/PlayerRecordData.h"

#include "league/Records/Codec.h"

namespace league {
namespace {

// Treats the named ratings, the pitches and the fielding as one row. Index 0 is contact, 6 is
// control, 7 is the first pitch, and 7 + PitchCount is the first fielding value. The deduced type
// lets both the const and the changing operator use it.
auto& ratingAt(auto& ratings, std::size_t index)
{
    constexpr std::array Singles = {&Ratings::contact,     &Ratings::power,     &Ratings::speed,  &Ratings::arm,
                                    &Ratings::holdRunners, &Ratings::endurance, &Ratings::control};
    if (index < Singles.size())
        return ratings.*Singles[index];
    index -= Singles.size();
    return index < Ratings::PitchCount ? ratings.pitches[index] : ratings.fielding.at(index - Ratings::PitchCount);
}

} // namespace

std::uint8_t& Ratings::operator[](std::size_t index)
{
    return ratingAt(*this, index);
}

std::uint8_t Ratings::operator[](std::size_t index) const
{
    return ratingAt(*this, index);
}

// Lowers but never raises: against a potential of 70, a rating of 80 becomes 70 and one of 60
// stays.
void Ratings::limitTo(const Ratings& potential)
{
    for (std::size_t i = 0; i < Count; ++i)
        (*this)[i] = std::min((*this)[i], potential[i]);
}

void Ratings::transfer(engine::Transfer& io)
{
    io(contact, power, speed, arm, holdRunners, endurance, control, pitches, fielding);
}

void Situations::transfer(engine::Transfer& io)
{
    io(vsLeft, atHome, scoringPosition, closeAndLate, months);
}

void PlayerRecordData::transfer(engine::Transfer& io)
{
    io(id, gamesAt, gamesPlayed);
    transferDate(io, firstDate);
    transferDate(io, birthDate);
    io.text(firstName, NameSize).text(lastName, NameSize);
    io(experience, bats, throws, skin).within(primaryPosition, FieldPosition::Pitcher, FieldPosition::RightField);
    io(sidearm, potential, current);
    io(pull, groundFly, afterGroundFly, movement, pitchingGroundFly, batting, pitching);
    io(workload, restDays, injury.duration, injury.type, injury.severity, afterInjury, shellValue, freshness, tail);
}

} // namespace league
