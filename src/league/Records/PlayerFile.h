#pragma once

/// An association's ".pyr" file: a header with the scrambler's key, then the players in the order of their ids.

#include "engine/Utility/coding/RecordScrambler.h"
#include "league/Records/PlayerRecordData.h"
#include "platform/Files.h"

namespace league {

class PlayerFile {
public:
    /// A file that is missing, or too short to hold a player, is started afresh.
    bool open(std::string_view path);
    /// Fails on such a file, and never writes.
    bool openExisting(std::string_view path);
    void close();

    bool isOpen() const { return file_.isOpen(); }
    /// One more than the highest id in the file; 0 while it is closed.
    int recordCount() const { return recordCount_; }

    std::optional<PlayerRecordData> read(int number);
    /// Into the place of his id, which may lie beyond the end of the file.
    bool writeRecord(const PlayerRecordData& player);

private:
    bool readHeader();
    bool writeHeader();

    platform::DiskFile file_;
    engine::RecordScrambler scrambler_;
    int recordCount_ = 0;
};

} // namespace league
