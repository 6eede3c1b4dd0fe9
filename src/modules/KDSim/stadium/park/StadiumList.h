#pragma once

/// The catalogue of the archives in "stadia". It is itself the volume of the one that is current.

#include "engine/Utility/files/Volume.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"
#include "platform/windows/Window.h"

namespace engine {
class MemBuf;
}

namespace ballpark {

struct StadiumEntry {
    std::string fileName; ///< Without its folder.
    StadiumRecord record;
};

class StadiumList : public engine::Volume {
public:
    /// The field that holds an archive's name in games and saves, its terminator included.
    static constexpr std::size_t FileNameSize = 14;

    /// Finds the archives and selects the first. While there is none, the player is asked for the CD, in a box over
    /// the owner.
    void scan(platform::Window owner);

    /// An index out of range selects the nearest entry.
    void select(int index);
    /// These ignore case, and change nothing when no entry matches.
    bool selectFile(std::string_view fileName);
    bool selectName(std::string_view displayName);
    /// -1 when there is none.
    int indexOfFile(std::string_view fileName) const;

    int count() const { return static_cast<int>(entries_.size()); }
    int currentIndex() const { return current_; }
    const std::vector<StadiumEntry>& entries() const { return entries_; }

    const std::string& fileName() const { return current().fileName; }
    const std::string& displayName() const { return current().record.displayName; }
    bool isIndoor() const { return current().record.indoor; }
    /// What the current stadium's field is laid with, unless the player chooses otherwise.
    Surface ownSurface();

    engine::Volume& volume() { return *this; }

    bool saveCurrent(engine::MemBuf& buffer) const;
    /// An unknown name selects the first stadium.
    bool loadCurrent(engine::MemBuf& buffer);

private:
    const StadiumEntry& current() const;
    bool openArchive(std::string_view fileName);
    void probe(std::string_view foundName);

    std::vector<StadiumEntry> entries_;
    int current_ = 0;
};

/// While it lives, members are read from the current stadium's archive; after it, from where they were before.
class InStadiumArchive {
public:
    explicit InStadiumArchive(StadiumList& list = theStadiumList);
    InStadiumArchive(const InStadiumArchive&) = delete;
    InStadiumArchive& operator=(const InStadiumArchive&) = delete;
    ~InStadiumArchive();

private:
    engine::Volume* before_;
};

/// A whole member of the current stadium's archive.
std::optional<platform::Bytes> loadStadiumMember(std::string_view name);

} // namespace ballpark
