#pragma once

#include "engine/Utility/files/AFile.h"

namespace engine {

class Volume;

/// A member of the current volume. It can be read only while the volume that it was opened in is the current one.
class VolFile : public AFile {
public:
    /// The archive in which members are looked up from now on; null for none.
    static void setVolume(Volume* volume);
    static Volume* currentVolume();

    bool open(std::string_view name);

    bool isOpen() const override { return volume_ != nullptr; }
    void close() override;

    /// Stops at the member's ends.
    std::int32_t seek(std::int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    bool read(std::span<std::uint8_t> buffer) override;
    bool write(std::span<const std::uint8_t> bytes) override;

private:
    Volume* volume_ = nullptr;
    std::int32_t start_ = 0;
    std::int32_t size_ = 0;
    std::int32_t position_ = 0;
};

} // namespace engine
