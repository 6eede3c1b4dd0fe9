#pragma once

/// The game's files. Names ignore case and may use backslashes; a relative name starts from the current folder,
/// which at first is the program folder.
///
/// The program folder is the player's own ($PENNANTRY_HOME), laid over the built data, which is never written: reads
/// fall through to the data, listings merge the two, and the first write to a built file copies it up.

#include "platform/Bytes.h"

#include <memory>
#include <optional>

namespace platform {

enum class SeekFrom { Start, Current, End };

class BuiltBytes;

/// An open file, or a closed one, on which every operation fails. Nothing is buffered: a built file, which is never
/// written, may be read from memory that maps it.
class DiskFile {
public:
    enum class Mode {
        Read,         ///< An existing file.
        Update,       ///< An existing file, to read and write.
        UpdateOrRead, ///< As Update, or as Read where the file cannot be written; it is looked up once.
        Create,       ///< A new or emptied file, to read and write.
        Append,       ///< As Update, but a missing file is created, and the position starts at the end.
    };

    DiskFile() = default;
    DiskFile(std::string_view name, Mode mode);
    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&& other) noexcept;
    ~DiskFile();

    bool isOpen() const { return descriptor_ >= 0 || built_; }
    explicit operator bool() const { return isOpen(); }
    void close();

    /// How many bytes were read: fewer than asked for at the end of the file, or on an error.
    std::size_t read(std::span<std::uint8_t> into);
    /// True only if every byte was written.
    bool write(ByteView bytes);
    /// The new position, or -1 if it would lie before the start.
    std::int64_t seek(std::int64_t offset, SeekFrom from = SeekFrom::Start);
    std::int64_t position() const { return position_; }
    std::int64_t size() const;
    bool truncate(std::int64_t size);
    /// Waits until what has been written is on the disk.
    bool flush();

private:
    void openBuilt(const std::optional<std::string>& path);
    bool makeWritable();

    int descriptor_ = -1;
    std::shared_ptr<const BuiltBytes> built_;
    std::int64_t position_ = 0;
    std::string nameToCopyUp_; ///< Set while a file opened for update is still the built one.
};

struct FileEntry {
    std::string name; ///< Without its folder.
    std::int64_t size = 0;
    bool isFolder = false;
    std::int64_t modifiedNs = 0; ///< Since 1970.

    bool operator==(const FileEntry&) const = default;
};

namespace files {

/// Creates the program folder if need be. Gives the reason, as one line, if it cannot be written to.
std::optional<std::string> prepareProgramFolder();
/// For tests and tools: uses another program folder from now on, and makes it the current folder.
void setProgramFolder(std::string_view hostPath);
/// For tests and the content builder: lays the program folder over another folder than build/data/.
void setDataFolder(std::string_view hostPath);
/// These are absolute and end in a backslash, so that a name can be appended.
std::string programFolder();
std::string currentFolder();
bool setCurrentFolder(std::string_view name);

/// The host's paths of the folder that holds the programs and modules, and of the built data.
std::string binaryFolder();
std::string dataFolder();

/// Whether a name starts with a slash or a backslash.
bool isAbsolute(std::string_view name);
/// What follows the last slash or backslash.
std::string_view lastPart(std::string_view name);
/// Whether a name that came from outside, such as from a file, stays inside the folder that it is appended to.
bool isPlainName(std::string_view name);
/// `*` stands for any run of characters and `?` for exactly one. "*.*" matches every name.
bool matches(std::string_view name, std::string_view pattern);

std::optional<FileEntry> describe(std::string_view name);
/// Whether there is such a file or folder.
bool exists(std::string_view name);
bool isFolder(std::string_view name);
/// The files and folders that match a pattern such as "stadia\\*.dt", sorted by name. Never "." or "..".
std::vector<FileEntry> list(std::string_view pattern);

std::optional<Bytes> read(std::string_view name);
/// Replaces a file whole, by rename: after a failure or a crash it is still the old one. The system may hold the new
/// one in memory for a while yet, and a power cut meanwhile can leave it empty.
bool write(std::string_view name, ByteView bytes);
/// The same, but the file is on the disk when it returns: it is flushed before it takes the old one's place, and its
/// folder after.
bool writeDurably(std::string_view name, ByteView bytes);
/// Adds to the end of a file, which is created if need be. After a failure it is as long as before.
bool append(std::string_view name, ByteView bytes);
/// These three replace a file that is already there.
bool copy(std::string_view from, std::string_view to);
bool copyDurably(std::string_view from, std::string_view to);
/// The folders are flushed after, so that a new name outlives a power cut.
bool rename(std::string_view from, std::string_view to);
/// Waits until a file that has been written, or the names in a folder, are on the disk. A built one is there already.
bool flush(std::string_view name);
/// Removes one of the player's files. A built file cannot be removed, and shows again once its copy is gone.
bool remove(std::string_view name);

/// False if it cannot be made, or is already there.
bool makeFolder(std::string_view name);
/// Only an empty folder.
bool removeFolder(std::string_view name);
/// The bytes that are free on the program folder's disk.
std::uint64_t freeSpace();

/// For libraries that open files themselves. The host's path of an existing file, which must not be written to:
std::optional<std::string> hostPathForReading(std::string_view name);
/// The host's path of an existing file, if it is seen from the built data: the player has no copy of his own, and
/// the path is never written to while the program runs.
std::optional<std::string> hostPathOfBuilt(std::string_view name);
/// The host's path of an existing file that may be written to. A built file is copied up first.
std::optional<std::string> hostPathForUpdate(std::string_view name);
/// The host's path at which to create a file, or none if its folder is missing.
std::optional<std::string> hostPathForCreating(std::string_view name);

} // namespace files
} // namespace platform
