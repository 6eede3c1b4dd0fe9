#pragma once

/// Replay tapes: one recording and its title to a file, and the numbered tapes of a folder.

#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "platform/Bytes.h"

#include <compare>
#include <optional>

namespace ballpark {

struct Tape {
    static constexpr std::size_t MaxRecording = 0x40000;

    /// Refuses a tape of another version, a cut one, and one whose checksum does not match.
    static std::optional<Tape> read(std::string_view path);
    /// Leaves no file behind when it fails.
    bool write(std::string_view path) const;

    std::string title;
    int frameCount = 0;
    platform::Bytes recording;
};

/// A tape of the library's folder. The player's own sort before highlights.
struct TapeId {
    static constexpr std::uint16_t HighlightBit = 0x4000;

    static TapeId highlight(int number) { return {static_cast<std::uint16_t>(number | HighlightBit)}; }

    std::string path() const;

    auto operator<=>(const TapeId&) const = default;

    std::uint16_t code = 0;
};

class CTapeLibrary {
public:
    /// Makes the two folders, and chooses one.
    void init();
    /// An exhibition's tapes are the player's own; a league game's go into its reel.
    void chooseFolder();
    void useTapesFolder() { folder_ = "tapes"; }
    void useHighlightsFolder() { folder_ = "hilights"; }
    std::string_view folder() const { return folder_; }

    /// The folder's tapes, in order.
    std::vector<TapeId> scan() const;
    std::optional<Tape> loadFirst() const;
    void deleteAll() const;

private:
    std::string_view folder_ = "hilights";
};

} // namespace ballpark
