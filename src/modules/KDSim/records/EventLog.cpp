/*
 * Collects game events in memory and appends them to a file in batches. New records are
 * provisional: mark confirms all that are held, rollBack drops those added since, and flush writes
 * only the confirmed ones. The bytes in use are tracked against a fixed capacity. A remembered
 * checksum of the file grows with each append, and is forgotten when the file is cut or removed.
 */
#include "modules/KDSim/records/EventLog.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/coding/Checksum.h"
#include "engine/Utility/files/DosFile.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/Situation.h"

#include <utility>

namespace ballpark {
namespace {

// Values outside 16 bits wrap, so -1 is stored as 65535.
std::uint16_t word(int value)
{
    return static_cast<std::uint16_t>(value);
}

std::string path()
{
    return DosFile::localPath(EventLog::FileName);
}

/// The checksum of the file as the log last left it. None when the file may have changed in another way.
struct FileSum {
    std::size_t length = 0;
    std::uint32_t sum = 0;
};
std::optional<FileSum> knownSum;

} // namespace

EventLog theEventLog;

void EventLog::reset()
{
    markedCount_ = 0;
    keepFirst(0);
}

// The host's save is given a chance to empty the log, which is why the same test is made twice. If
// there is still no room, add drops the record.
bool EventLog::allocate(std::size_t size)
{
    if (usedBytes_ + size > Capacity)
        gameHost().writeSaveFiles();
    if (usedBytes_ + size > Capacity)
        return AssertionFailed("EventLog buffer full");
    usedBytes_ += size;
    return true;
}

void EventLog::add(const league::EventRecord& record)
{
    if (allocate(league::storedSize(record)))
        records_.push_back(record);
}

void EventLog::addEnterGame()
{
    outsAtPlateAppearance_ = 0;
    add(league::EnterGameEvent{});
}

void EventLog::addPlateAppearance(const OnFieldIds& ids)
{
    league::PlateAppearanceEvent event;
    // Fielders come by slot but are stored by position, so each index is converted.
    for (const FielderSlot fielder : AllFielders)
        event.fielders[positionOf(fielder)] = word(ids.fielders[fielder]);
    event.onDeck = word(ids.runners[OnDeckSlot]);
    event.batter = word(ids.runners[BatterSlot]);
    for (const Base base : {FirstBase, SecondBase, ThirdBase})
        event.runners[base] = word(ids.runners[runnerSlotOn(base)]);
    outsAtPlateAppearance_ = theScoreboard.outsPlayed();
    add(event);
}

void EventLog::addTeam(Side side, TeamCode code)
{
    add(league::TeamEvent{word(side), code});
}

void EventLog::addPitching(Side side, int playerId, PitchingCode code, PitchSituation situation)
{
    add(league::PitchingEvent{{word(side), word(playerId)}, code, situation});
}

void EventLog::addBatting(Side side, int playerId, BattingCode code)
{
    add(league::BattingEvent{{word(side), word(playerId)}, code});
}

void EventLog::addFielding(Side side, int playerId, FieldingCode code, FielderSlot fielder)
{
    add(league::FieldingEvent{{word(side), word(playerId)}, code, word(scorerNumber(fielder))});
}

void EventLog::mark()
{
    if (debugEcho_) {
        // Starting at the old mark keeps a record from being echoed twice.
        for (const league::EventRecord& record : unflushed().subspan(markedCount_))
            gameHost().post(UpdateCategory::DebugEvent, describe(record));
    }
    markedCount_ = records_.size();
}

void EventLog::rollBack()
{
    // With 5 records marked and 3 added since, this leaves the 5.
    keepFirst(markedCount_);
}

// The count must not exceed the records held, as resize would otherwise add blank ones. The bytes
// are summed afresh because the dropped records differ in size.
void EventLog::keepFirst(std::size_t count)
{
    records_.resize(count);
    usedBytes_ = 0;
    for (const league::EventRecord& record : records_)
        usedBytes_ += league::storedSize(record);
}

/// Only for a developer who has made the key.
void EventLog::recordHighWaterMark() const
{
    const int highest = prefstore::readInteger("Debug", "MaxEventSize", -1);
    if (highest != -1 && static_cast<int>(usedBytes_) > highest) {
        prefstore::writeInteger("Debug", "MaxEventSize", static_cast<int>(usedBytes_));
        prefstore::commit();
    }
}

bool EventLog::flush()
{
    // Measured before the flush takes records out and lowers the byte count.
    recordHighWaterMark();
    if (markedCount_ == 0)
        return true;

    const platform::Bytes bytes = league::writeEvents(unflushed().first(markedCount_));
    validate(bytes);
    const bool isWritten = platform::files::append(path(), bytes);
    // The checksum carries on from the old sum, so the file need not be read again. If an append
    // fails partway, the remembered length no longer fits and fileChecksum starts over.
    if (isWritten && knownSum)
        knownSum = {knownSum->length + bytes.size(), engine::Checksum(bytes, knownSum->sum)};
    // A full disk fails after every pitch, and one box is enough.
    const bool isNews = !std::exchange(hasFlushFailed_, !isWritten);
    // The records stay marked after a failure, so the next flush tries them again.
    if (!isWritten)
        return isNews && AssertionFailed(FileName);

    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(markedCount_));
    // This relies on the written length being the sum of the stored sizes that allocate booked.
    usedBytes_ -= bytes.size();
    markedCount_ = 0;
    return true;
}

bool EventLog::validate(std::span<const std::uint8_t> bytes)
{
    return league::readEvents(bytes).isWhole || AssertionFailed();
}

bool EventLog::writeGameOutput(AFile& output)
{
    // Marking first puts the provisional records in the output too, and they can no longer be
    // rolled back.
    mark();
    if (!flush())
        return false;
    const std::optional<platform::Bytes> events = platform::files::read(path());
    return (events && output.write(*events)) || AssertionFailed();
}

std::size_t EventLog::fileLength()
{
    const std::optional<platform::FileEntry> file = platform::files::describe(path());
    return file ? static_cast<std::size_t>(file->size) : 0;
}

bool EventLog::cutFileTo(std::size_t length)
{
    knownSum.reset();
    // A file that is already short enough, or missing, counts as success and is not opened.
    return fileLength() <= length ||
           platform::DiskFile(path(), platform::DiskFile::Mode::Update).truncate(static_cast<std::int64_t>(length));
}

void EventLog::removeFile()
{
    knownSum.reset();
    platform::files::remove(path());
}

std::uint32_t EventLog::fileChecksum()
{
    // The remembered sum is used only while the file's length still agrees with it.
    if (const std::size_t length = fileLength(); !knownSum || knownSum->length != length)
        knownSum = {length, engine::Checksum(readFileStart(length).value_or(platform::Bytes{}))};
    return knownSum->sum;
}

std::optional<platform::Bytes> EventLog::readFileStart(std::size_t length)
{
    platform::Bytes file = platform::files::read(path()).value_or(platform::Bytes{});
    // A file that is too short gives nothing rather than a partial start. A missing file counts as
    // empty, so a length of 0 still succeeds.
    if (file.size() < length)
        return std::nullopt;
    file.resize(length);
    return file;
}

} // namespace ballpark
