#pragma once

/// "game.sav": the state of a game after its latest pitch.

#include "platform/Bytes.h"

#include <optional>

namespace ballpark {

struct SaveFile {
    static constexpr std::string_view Name = "game.sav";
    /// The first four bytes of every state.
    static constexpr std::uint32_t Version = 33;
    static constexpr int MaxStateSize = 0x20000;

    /// None when the file is missing, cut short, damaged or of another version.
    static std::optional<SaveFile> read();
    /// After a failure the earlier save is still there.
    bool write() const;

    platform::Bytes state;
    /// The files that go with a save are written one after another, and the program may be stopped between any two.
    /// These say which game of "game.in" the state belongs to, and how much of "game.evt".
    std::uint32_t gameIndex = 0;
    std::uint32_t eventBytes = 0;
};

} // namespace ballpark
