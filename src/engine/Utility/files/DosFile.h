#pragma once

#include "engine/Utility/files/AFile.h"
#include "platform/Files.h"

#include <string>

namespace platform {
class Window;
}

namespace engine {

/// A file on disk. A relative name is looked for under the local root, and then under the CD root.
class DosFile : public AFile {
public:
    enum class Need {
        Optional,
        Required, ///< While the file is missing the player is asked for the CD; refusing is fatal.
    };

    /// An empty folder clears the root and gives false. Any other root ends in one backslash.
    static bool setLocalRoot(std::string_view folder);
    static bool setCdRoot(std::string_view folder);
    static const std::string& localRoot();
    static const std::string& cdRoot();

    /// The window over which the player is asked for the CD.
    static void setPromptOwner(platform::Window owner);

    /// Where a file of that name is created: under the local root, unless the name is absolute.
    static std::string localPath(std::string_view name);

    /// The free bytes on the program folder's disk, held to what 32 bits can count.
    static std::int32_t freeDiskSpace();

    /// Opens an existing file, for writing too where that is allowed.
    bool open(std::string_view name, Need need = Need::Optional);

    /// Creates a file, or empties it at once. File::save keeps the old one until the new one is complete.
    bool create(std::string_view name);

    bool isOpen() const override { return file_.isOpen(); }
    void close() override;
    std::int32_t seek(std::int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    bool read(std::span<std::uint8_t> buffer) override { return isOpen() && file_.read(buffer) == buffer.size(); }
    bool write(std::span<const std::uint8_t> bytes) override { return isOpen() && file_.write(bytes); }

private:
    bool openPath(const std::string& path);

    platform::DiskFile file_;
};

} // namespace engine
