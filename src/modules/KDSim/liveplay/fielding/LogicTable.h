#pragma once

/// "logic.dat": every fielder's job, for every way in which a play can start.

#include "modules/KDSim/liveplay/fielding/LogicRows.h"

#include <span>
#include <string>
#include <vector>

namespace ballpark {

class LogicTable {
public:
    /// A missing or damaged file is reported, and leaves no rows.
    bool load();
    bool read(std::span<const std::uint8_t> file);

    /// Without a row for the play, which is reported, everybody covers his own base.
    const LogicRow& readRow(const LogicCase& play) const;
    /// For the debugging log.
    static std::string describe(const LogicCase& play);

private:
    std::array<std::vector<LogicRow>, LogicTableCount> tables_;
};

} // namespace ballpark
