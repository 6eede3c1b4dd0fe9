/*
 * Converts the generator's tables between PGenD.dat and memory. The member transfer names the
 * fields in file order and the small functions above it handle the nested types, so one list
 * serves both decoding and encoding. Loading finds the tagged chunk, decodes it and refuses tables
 * that the generator could not calculate with.
 */
#include "league/TRV_Sys/League/generator/PgdBlock.h"

#include "engine/Utility/files/ChunkHead.h"
#include "engine/Utility/streams/VolumeAwareReader.h"
#include "league/Records/Codec.h"

namespace league {
namespace {

constexpr std::string_view Tag = "PGD:";

} // namespace

// These are found by Transfer, and so cannot hide in the namespace above.

static void transfer(engine::Transfer& io, PgdBlock::DiceByKind& dice)
{
    // The file puts draftees before free agents, unlike PlayerKind, which is why of() chooses by
    // name and not by index.
    io(dice.veteran, dice.draftee, dice.freeAgent);
}

static void transfer(engine::Transfer& io, PgdBlock::Hands& hands)
{
    io(hands.bats, hands.throws);
}

template <class Value>
static void transfer(engine::Transfer& io, PgdBlock::Share<Value>& share)
{
    io(share.value, share.percent);
}

static void transfer(engine::Transfer& io, PgdBlock::Range& range)
{
    io(range.low, range.high);
}

static void transfer(engine::Transfer& io, PgdBlock::PlatoonDice& dice)
{
    io(dice.first, dice.again, dice.limit);
}

static void transfer(engine::Transfer& io, PgdBlock::SecondPosition& second)
{
    io(second.chance, second.percents);
}

const Dice& PgdBlock::DiceByKind::of(PlayerKind kind) const
{
    return kind == PlayerKind::Veteran ? veteran : kind == PlayerKind::Draftee ? draftee : freeAgent;
}

void PgdBlock::transfer(engine::Transfer& io)
{
    // The order of these calls is the file's layout. Moving a field shifts everything after it,
    // and adding one also changes Size.
    io(generatedAt, generated, tier, leastTier, tierInstead, positionWeights);
    io(pitcherHitsChance, pitcherHitsShare, pitcherBatting, fielderPitchesChance, fielderPitchesShare);
    io(battingWeights, pitchersWeights, fieldersPitchingWeights, hands, sidearm, skin, age);
    // The structs without a type name cannot have a transfer of their own, so their fields are
    // listed singly here.
    io(leftyTrade.movementBelow, leftyTrade.controlAbove, leftyTrade.amount);
    io(repertoire.pointsEach, repertoire.count, pitchersBonus);
    io(enduranceSplit.falls, enduranceSplit.rises, enduranceSplit.chance, enduranceSplit.amount, pitchWeights);
    io(youth.skill, youth.body, youth.glove, youth.hardPitches, youth.otherPitches, youth.knuckleball);
    io(month, groundFly, closeAndLate, atHome, scoringPosition, pull);
    io(batsLeft, batsRight, batsBoth, throwsLeft, throwsRight);
    io(growthLuck, growth, pitchGrowthPercent, pitchesWorkedOn);
    io(fieldingElsewhere, secondPosition, secondPositionPercent);
}

std::optional<PgdBlock> PgdBlock::load()
{
    const Bytes file = engine::VolumeAwareReader::load(FileName).value_or(Bytes{});
    const std::optional<PgdBlock> block = decode<PgdBlock>(engine::FindChunk(file, Tag).value_or(ByteView{}));
    // The shares' denominators and pointsEach are divided by, and so is the number of pitches,
    // which must be at least 1. The clamp on that number also needs low not to exceed high. The
    // denominators of the chances are only drawn against, so they are not tested.
    const bool usable = block && block->pitcherHitsShare.denominator != 0 &&
                        block->fielderPitchesShare.denominator != 0 && block->repertoire.pointsEach != 0 &&
                        block->repertoire.count.low > 0 && block->repertoire.count.low <= block->repertoire.count.high;
    return usable ? block : std::nullopt;
}

Bytes PgdBlock::fileContents() const
{
    platform::ByteWriter file;
    file.bytes(engine::ChunkHead{std::string(Tag), Size}.encode());
    file.bytes(encode(*this));
    return file.take();
}

} // namespace league
