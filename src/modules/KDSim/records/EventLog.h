#pragma once

/// The game's statistical record. Events gather in memory, those up to the last save point are appended to "game.evt",
/// and at the end that file becomes the body of the game's record in "game.out".

#include "league/Events/Events.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "platform/Bytes.h"

#include <optional>
#include <string>

namespace engine {
class AFile;
}

namespace ballpark {

using league::BattingCode;
using league::FieldingCode;
using league::PitchingCode;
using league::PitchSituation;
using league::TeamCode;

struct OnFieldIds;

class EventLog {
public:
    static constexpr std::size_t Capacity = 0x8000;
    static constexpr std::string_view FileName = "game.evt";

    void reset();

    /// When the log is full the game is saved to make room. If that makes none, the record is reported and dropped.
    void add(const league::EventRecord& record);
    void addEnterGame();
    void addPlateAppearance(const OnFieldIds& ids);
    void addTeam(Side side, TeamCode code);
    void addPitching(Side side, int playerId, PitchingCode code, PitchSituation situation = {});
    void addBatting(Side side, int playerId, BattingCode code);
    void addFielding(Side side, int playerId, FieldingCode code, FielderSlot fielder);

    /// A save point: what has been added so far will stand.
    void mark();
    /// Forgets what was added after the mark.
    void rollBack();
    /// Moves the records before the mark to the file. If that fails they stay here, and the file is as it was.
    bool flush();
    /// Marks, flushes and copies the whole file to `output`. Removing it is for removeFile, once the copy is safe.
    bool writeGameOutput(AFile& output);
    /// The length of the file, and a way back to an earlier one.
    static std::size_t fileLength();
    static bool cutFileTo(std::size_t length);
    static void removeFile();
    /// What the whole file sums to, kept up as the log adds to it, so that a save need not read it again.
    static std::uint32_t fileChecksum();
    /// The first `length` bytes of the file; none when it is shorter.
    static std::optional<platform::Bytes> readFileStart(std::size_t length);

    /// The records that have not gone to the file yet.
    std::span<const league::EventRecord> unflushed() const { return records_; }

    /// Has each mark put its records into the game's updates as text.
    void setDebugEcho(bool on) { debugEcho_ = on; }
    bool debugEcho() const { return debugEcho_; }
    std::string describe(const league::EventRecord& record) const;
    /// A switch that the debug options keep here; the log does not look at it.
    void setLogFile(bool on) { logFile_ = on; }
    bool logFile() const { return logFile_; }

private:
    /// Reports what the statistics could not read.
    static bool validate(std::span<const std::uint8_t> bytes);
    bool allocate(std::size_t size);
    void keepFirst(std::size_t count);
    void recordHighWaterMark() const;

    std::vector<league::EventRecord> records_;
    std::size_t usedBytes_ = 0;
    std::size_t markedCount_ = 0;
    bool hasFlushFailed_ = false;
    int outsAtPlateAppearance_ = 0;
    bool debugEcho_ = false;
    bool logFile_ = false;
};

} // namespace ballpark
