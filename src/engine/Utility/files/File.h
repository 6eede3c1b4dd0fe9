#pragma once

#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/files/VolFile.h"

namespace engine {

/// The file that the game opens by name: one on disk, or else a member of the current volume.
class File : public AFile {
public:
    /// All of the file; none when it is missing or cannot be read.
    static std::optional<std::vector<std::uint8_t>> load(std::string_view name);

    /// Replaces a disk file whole. After a failure the old one is still there.
    static bool save(std::string_view name, std::span<const std::uint8_t> bytes);

    /// Never asks for the CD.
    bool open(std::string_view name);
    bool create(std::string_view name);

    /// Opens a disk file at its end, creating it when it is missing.
    bool append(std::string_view name);

    bool isOpen() const override { return disk_.isOpen() || member_.isOpen(); }
    void close() override;
    std::int32_t seek(std::int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    bool read(std::span<std::uint8_t> buffer) override { return openPart().read(buffer); }
    bool write(std::span<const std::uint8_t> bytes) override { return disk_.write(bytes); }

private:
    AFile& openPart();

    DosFile disk_;
    VolFile member_;
};

} // namespace engine
