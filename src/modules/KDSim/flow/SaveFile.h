#pragma once

/// "game.sav": the state of a game after its latest pitch.

#include "platform/Bytes.h"

#include <optional>

namespace ballpark {

struct SaveFile {
    static constexpr std::string_view Name = "game.sav";
    /// The first four bytes of every state. Earlier saves are still read: the two before kept the scoreboard's totals
    /// in a byte each, and the earliest of them kept no checksum of its events.
    static constexpr std::uint32_t Version = 35;
    static constexpr std::uint32_t NarrowTotalsVersion = 34;
    static constexpr std::uint32_t EarlierVersion = 33;
    static bool isReadable(std::uint32_t version) { return version >= EarlierVersion && version <= Version; }
    static bool hasNarrowTotals(std::uint32_t version) { return version < Version; }
    static constexpr int MaxStateSize = 0x20000;

    /// None when the file is missing, cut short, damaged or of another version.
    static std::optional<SaveFile> read();
    /// After a failure the earlier save is still there.
    bool write() const;

    platform::Bytes state;
    /// The files that go with a save are written one after another, and the program may be stopped between any two.
    /// These say which game of "game.in" the state belongs to, how much of "game.evt", and what those bytes sum to.
    /// A save written before the sum was kept has none.
    std::uint32_t gameIndex = 0;
    std::uint32_t eventBytes = 0;
    std::optional<std::uint32_t> eventChecksum;
};

} // namespace ballpark
