#pragma once

#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/files/VolumeKey.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// An archive of the game's data: sim.dat, or one park. It stores no names; a member is found by a key of its name.
class Volume : public DosFile {
public:
    Volume() = default;
    ~Volume() override;

    /// Asks for the CD when the archive is missing. Until freeDirectory, each archive that this object opens must
    /// have as many members as the one before.
    bool open(std::string_view path);
    void freeDirectory() { directory_.clear(); }

    /// The member's index, or -1.
    int find(std::string_view name) const;

    /// Where a member starts, and so where the one before it ends; the index after the last gives the archive's length.
    std::int32_t offset(int index) const;

    /// 0, which no member has, for a name that is too long.
    std::uint32_t nameKey(std::string_view name) const { return keyed::nameKey(name, keyPositions_); }

private:
    struct Entry {
        std::uint32_t key = 0;
        std::int32_t offset = 0;
    };

    bool readDirectory();
    int memberCount() const { return static_cast<int>(directory_.size()) - 1; }

    keyed::KeyPositions keyPositions_{};
    std::vector<Entry> directory_; ///< In order of key, and then one entry that marks the end.
};

} // namespace engine
