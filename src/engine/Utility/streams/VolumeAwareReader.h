#pragma once

#include "engine/Utility/streams/FileStream.h"
#include "engine/Utility/streams/VolumeSet.h"

#include <optional>

namespace engine {

/// Reads a file from the disk or, when it is not there, from the registered archives.
/// An entry is decoded whole as it is opened, so a damaged one fails there, with the status Damaged.
class VolumeAwareReader : public FileReader {
public:
    /// All of the file; none when it is missing or damaged.
    static std::optional<std::vector<std::uint8_t>> load(std::string_view path);

    bool open(std::string_view path) override;
    bool close() override;
    std::int32_t size() override;

    std::int32_t tell() const override { return entry_ ? position_ : FileReader::tell(); }
    bool seek(std::int32_t position) override;
    StreamTraits query() const override;
    bool read(std::span<std::uint8_t> buffer) override;

private:
    std::optional<VolumeEntry> entry_;
    std::int32_t position_ = 0;
};

} // namespace engine
