#pragma once

/// The shells' "VOLM" archives: files that hold named entries, stored as they are or coded.

#include "engine/Utility/streams/Stream.h"

#include <string_view>

namespace engine {

namespace volm {
constexpr std::string_view Tag = "VOLM";
constexpr std::size_t NameSize = 13;
constexpr std::size_t DirectoryEntrySize = 18;
constexpr std::uint8_t NoFolder = 0xFF;
} // namespace volm

struct VolumeEntry {
    StreamKind kind = StreamKind::Stored;
    std::vector<std::uint8_t> bytes; ///< Decoded.
};

/// The module's registered archives, at most ten, searched from the highest priority down.
class VolumeSet {
public:
    /// Ready with the entry; Failed when no archive holds the path; Damaged when the first that does cannot give it.
    static StreamStatus find(std::string_view path, VolumeEntry& entry);

    /// How many entries match a pattern such as "Shell*.pcx". One without a "*" in its name matches none.
    static int count(std::string_view pattern);
};

/// Drops the archives whose type has no bit of the mask, then adds those of the current folder whose name ends in
/// `extension`. A file that is no sound archive is passed over.
void RegisterVolumes(std::uint32_t typeMask, std::string_view extension);
void ReleaseVolumes();

/// For the archives that are opened from now on; at least 128.
void SetVolumeBufferSize(std::size_t bytes);

} // namespace engine
