#pragma once

/// Which ten statistics a list shows for hitters and for pitchers: the ".sts" files, and the eight slots whose files
/// "tmrs.cfg" names.

#include "modules/lineup/Req/StatIds.h"

#include <array>
#include <string>

namespace lineup {

enum StatGroup : std::size_t { Hitting, Pitching };

constexpr int ListColumns = 10;
using StatColumns = std::array<StatId, ListColumns>;

constexpr std::string_view StatSetFolder = "StatSets";

struct StatSet {
    std::array<StatColumns, 2> columns{}; ///< By group.
    std::string fileName{};
    std::string displayName{};

    /// These three name a file of the stat sets' folder, with or without its extension. When they fail, the set is
    /// as it was.
    bool load(const std::string& name);
    bool save(const std::string& name);
    bool saveAsNew();

    /// Takes the columns and the display name from any file.
    bool read(std::string_view path);
};

class StatSetSlots {
public:
    static constexpr std::size_t LineupSlot = 4;
    /// Of the names of the slots' files, which "tmrs.cfg" holds.
    static constexpr std::size_t LongestFileName = 12;

    StatSetSlots();

    StatSet& operator[](std::size_t slot) { return slots_.at(slot); }
    /// Loads every slot's file. Without "tmrs.cfg" nothing changes.
    void readConfiguration();
    bool writeConfiguration() const;

private:
    std::array<StatSet, 8> slots_;
};

} // namespace lineup
