/*
 * Decides whether a player is hurt, draws the details and hands the result to the event log and
 * the roster. The two check functions test whether the player is eligible, then giveChanceItsTurn
 * runs roll, draw and record in that order. The file stays in memory as raw bytes, and roll and
 * draw each read it through a reader of their own. An empty file makes every roll fail, so load
 * has to come first.
 */
#include "modules/KDSim/records/InjuryTable.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/InjuryFile.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "platform/Bytes.h"

#include <utility>

namespace ballpark {
namespace {

using namespace injuryfile;

// The three words are read in separate statements because their order in the file matters, and C++
// does not fix the order in which arguments are evaluated.
int rollDice(platform::ByteReader& file)
{
    const int count = file.i16();
    const int faces = file.i16();
    const int base = file.i16();
    return Random::dice(count, faces, base);
}

/// A negative offset fails the reader.
void seekTo(platform::ByteReader& file, int offset)
{
    file.seek(static_cast<std::size_t>(offset));
}

int headWord(platform::ByteReader& file, int index)
{
    seekTo(file, index * WordSize);
    return file.i16();
}

/// Every record begins with its own number.
void seekRecord(platform::ByteReader& file, const RecordList& list, int number)
{
    // Record 3 of Durations starts 2 * 16 = 32 bytes after the start of its list. Checking the
    // number also moves the reader past it, to the record's first field.
    const int start = headWord(file, list.headWord);
    seekTo(file, start + (number - 1) * list.recordSize);
    if (file.i16() != number)
        file.fail();
}

int drawType(platform::ByteReader& file, InjuryKind kind)
{
    seekTo(file, headWord(file, static_cast<int>(kind)));
    const int entryCount = file.i16();
    const int drawn = theRandom.below(TotalWeight) + 1;
    for (int i = 0; i < entryCount; ++i) {
        const int cumulativeWeight = file.i16();
        const int type = file.i16();
        // The first cumulative weight to reach the number drawn wins: with weights 400 and 999, a
        // 400 takes the first entry and a 401 the second.
        if (cumulativeWeight >= drawn)
            return type;
    }
    // No entry reached the number drawn, so the table is damaged. Failing the reader makes draw
    // return none, and the 0 is never used as a type.
    file.fail();
    return 0;
}

/// The first dice decide whether it is a bad case. If it is not, the second dice hold.
int drawDuration(platform::ByteReader& file)
{
    const int badCase = rollDice(file);
    const int threshold = file.i16();
    // With a threshold of 5, a first result of 3 is dropped for the second dice, while a 5 stands.
    // The second dice follow the threshold in the record, so the reader is already there.
    return badCase < threshold ? rollDice(file) : badCase;
}

void giveChanceItsTurn(InjuryKind kind, Side side, int playerId)
{
    if (!theInjuryTable.roll(kind))
        return;
    if (const std::optional<Injury> injury = theInjuryTable.draw(kind))
        theInjuryTable.record(*injury, side, playerId);
}

} // namespace

InjuryTable theInjuryTable;

void InjuryTable::load()
{
    stream_.seed(theRandom.state());
    file_ = File::load("injury.dat").value_or(platform::Bytes());
    if (file_.size() < HeadSize) {
        // A file too short for its head is treated like a missing one, since roll tests only for
        // emptiness.
        file_.clear();
        AssertionFailed("Error loading INJURY.DAT file.");
    }
}

bool InjuryTable::saveStream(MemBuf& buffer) const
{
    return buffer.put(stream_);
}

bool InjuryTable::loadStream(MemBuf& buffer)
{
    return buffer.get(stream_);
}

bool InjuryTable::roll(InjuryKind kind)
{
    if (file_.empty())
        return false;
    platform::ByteReader file(file_);
    // Drawn before the forced flag is looked at, so that a forced roll uses the stream just as an
    // ordinary one does.
    const int draw = stream_.below(headWord(file, FirstOddsWord + static_cast<int>(kind)));
    // The exchange comes first in the condition, so this roll uses up the force whatever was
    // drawn.
    return std::exchange(isForced_, false) || draw == 0;
}

std::optional<Injury> InjuryTable::draw(InjuryKind kind)
{
    platform::ByteReader file(file_);
    Injury injury;
    injury.type = drawType(file, kind);

    seekRecord(file, Types, injury.type);
    // Both numbers are read before the next seek moves the reader away from the type's record.
    const int durationNumber = file.i16();
    const int severityNumber = file.i16();
    seekRecord(file, Durations, durationNumber);
    injury.duration = drawDuration(file);
    seekRecord(file, Severities, severityNumber);
    injury.severity = rollDice(file);

    // One test covers all the reads above, because a failure anywhere stays with the reader.
    if (!file.ok()) {
        AssertionFailed();
        return std::nullopt;
    }
    if (forcedSeverity_ != 0)
        injury.severity = std::exchange(forcedSeverity_, 0);
    return injury;
}

void InjuryTable::record(const Injury& injury, Side side, int playerId)
{
    const auto word = [](int value) { return static_cast<std::uint16_t>(value); };
    theEventLog.add(league::InjuryEvent{
        {word(side), word(playerId)}, word(injury.type), word(injury.duration), word(injury.severity)});
    theRosters[side].injure(playerId, injury);
}

void InjuryTable::force(int severity)
{
    isForced_ = true;
    forcedSeverity_ = severity;
}

void CheckInjuryById(InjuryKind kind, Side side, int playerId)
{
    const TeamRoster& roster = theRosters[side];
    // A forced injury overrides canBeInjured, but neither the team's option nor the need to be
    // playing.
    if (gameHost().teamOption(side, Injuries) && roster.isPlaying(playerId) &&
        (roster.canBeInjured(playerId) || theInjuryTable.isForced()))
        giveChanceItsTurn(kind, side, playerId);
}

void CheckInjuryInPlay(InjuryKind kind, Side side, int playerId)
{
    const TeamRoster& roster = theRosters[side];
    // Here even a forced injury passes over a player whose condition is not 0.
    if (gameHost().teamOption(side, Injuries) && roster.isPlaying(playerId) && roster.conditionOf(playerId) == 0)
        giveChanceItsTurn(kind, side, playerId);
}

} // namespace ballpark
