#include "platform/Files.h"

#include "platform/Text.h"

#include <fmt/core.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// An absolute path as its parts, with no "." or "..".
using Parts = std::vector<std::string>;

constexpr std::string_view Separators = "/\\";
constexpr mode_t FileAccess = 0666;
constexpr mode_t FolderAccess = 0777;

Parts followed(Parts parts, std::string_view name)
{
    if (files::isAbsolute(name))
        parts.clear();
    while (!name.empty()) {
        const std::string_view part = name.substr(0, name.find_first_of(Separators));
        name.remove_prefix(std::min(part.size() + 1, name.size()));
        if (part == ".." && !parts.empty())
            parts.pop_back();
        else if (!part.empty() && part != "." && part != "..")
            parts.emplace_back(part);
    }
    return parts;
}

std::string joined(const Parts& parts)
{
    std::string path;
    for (const std::string& part : parts)
        path += '/' + part;
    return path;
}

std::string defaultProgramFolder()
{
    const auto variable = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    if (std::string home = variable("PENNANTRY_HOME"); !home.empty())
        return home;
    if (const std::string shared = variable("XDG_DATA_HOME"); !shared.empty())
        return shared + "/pennantry";
    return variable("HOME") + "/.local/share/pennantry";
}

struct Folders {
    explicit Folders(std::string_view home)
        : program(followed({}, fs::absolute(home).string())), programPath(joined(program)), current(program)
    {
    }

    Parts program;
    std::string programPath;
    Parts current;
};

Folders& folders()
{
    static Folders instance(defaultProgramFolder());
    return instance;
}

std::string& builtData()
{
    static std::string folder = (fs::path(files::binaryFolder()).parent_path() / "data").string();
    return folder;
}

std::optional<FileEntry> describeHostPath(const std::string& path)
{
    struct stat status {};
    if (::stat(path.empty() ? "/" : path.c_str(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t NsPerSecond = 1'000'000'000;
    return FileEntry{std::string(files::lastPart(path)), status.st_size, S_ISDIR(status.st_mode),
                     status.st_mtim.tv_sec * NsPerSecond + status.st_mtim.tv_nsec};
}

/// The names in a folder, in byte order; none if it cannot be read.
std::vector<std::string> readNames(const std::string& hostFolder)
{
    std::vector<std::string> names;
    if (DIR* folder = ::opendir((hostFolder + '/').c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        }
        ::closedir(folder);
    }
    std::ranges::sort(names);
    return names;
}

class Listings;
Listings& listings();

/// The names of the folders in which a name was looked for, so that a folder is not read again at every lookup of a
/// name that it does not hold, nor a name looked for on the disk that the folder's names already give.
///
/// A folder that the system watches for us is read once: each name that comes or goes is then added to its names or
/// taken from them, and a folder that is moved or removed, or one above it, is forgotten. So the player's folder,
/// which changes at every pitch, is not read again for it, and a lookup asks the disk only for the news. The folders
/// above the first of a lookup are watched only for being moved or removed, which forgets every listing; where they
/// cannot be, that first folder is looked at on the disk at each lookup.
///
/// A folder that cannot be watched is kept while its times stay as they were. A change gives a folder a time no
/// earlier than the clock's when it is made, so such a listing is kept only once the clock has passed the folder's
/// last change by more than the step of the times that its file system keeps: until then, another change could
/// leave them as they were.
class Listings {
public:
    Listings()
    {
        // A child process has a copy of the watcher, whose news its parent may take first.
        ::pthread_atfork(nullptr, nullptr, [] { listings().forgetAll(); });
    }
    Listings(const Listings&) = delete;
    Listings& operator=(const Listings&) = delete;
    ~Listings() { forgetAll(); }

    /// Takes in the news of the watched folders since the last time. A name's places are looked up after it.
    void catchUp()
    {
        const std::lock_guard lock(mutex_);
        takeInNews();
    }

    std::vector<std::string> namesIn(const std::string& hostFolder)
    {
        const std::lock_guard lock(mutex_);
        return listingOf(hostFolder, nullptr).names;
    }

    /// The host's spelling of the path that `parts` name below `root`, if there is one. A name in the exact case is
    /// taken first, then the first, in byte order, that is the name but for the case of its letters.
    std::optional<std::string> find(std::string root, std::span<const std::string> parts)
    {
        const std::lock_guard lock(mutex_);
        const Listing* parent = nullptr;
        for (const std::string& part : parts) {
            const Listing& listing = listingOf(root, parent);
            parent = &listing;
            // A folder that cannot be read may still be passed through.
            if (!listing.isWatched) {
                std::string exact = root;
                exact.append("/").append(part);
                if (::access(exact.c_str(), F_OK) == 0) {
                    root = std::move(exact);
                    continue;
                }
            }
            const auto spelling = listing.spellingOf(part);
            if (!spelling)
                return std::nullopt;
            root.append("/").append(*spelling);
        }
        return root;
    }

private:
    static constexpr std::int64_t NsPerSecond = 1'000'000'000;
    static constexpr std::uint32_t Changes = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                             IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;
    static constexpr std::uint32_t Removals = IN_DELETE_SELF | IN_MOVE_SELF;

    struct Listing {
        dev_t device = 0;
        ino_t inode = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool isSettled = false;
        /// The watch that keeps the names up to date, if there is one.
        int watch = -1;
        bool isWatched = false;
        std::vector<std::string> names;

        bool describes(const struct stat& status) const
        {
            if (status.st_dev != device || status.st_ino != inode)
                return false;
            return isWatched ||
                   (isSettled && nanoseconds(status.st_mtim) == modified && nanoseconds(status.st_ctim) == changed);
        }

        std::optional<std::string> spellingOf(std::string_view name) const
        {
            if (std::ranges::binary_search(names, name))
                return std::string(name);
            const auto found =
                std::ranges::find_if(names, [&](const auto& other) { return equalIgnoringCase(other, name); });
            return found == names.end() ? std::nullopt : std::optional(*found);
        }

        void add(std::string_view name)
        {
            const auto place = std::ranges::lower_bound(names, name);
            if (place == names.end() || *place != name)
                names.emplace(place, name);
        }

        void take(std::string_view name)
        {
            const auto place = std::ranges::lower_bound(names, name);
            if (place != names.end() && *place == name)
                names.erase(place);
        }
    };

    static std::int64_t nanoseconds(const timespec& time) { return time.tv_sec * NsPerSecond + time.tv_nsec; }

    /// Judged by a time that it kept: one that keeps whole seconds may keep only every other, and one that keeps
    /// hundredths has round ones.
    static std::int64_t stepOf(const timespec& time)
    {
        if (time.tv_nsec == 0)
            return 3 * NsPerSecond;
        std::int64_t step = 1;
        while (time.tv_nsec % (step * 10) == 0)
            step *= 10;
        return step;
    }

    static bool isSettled(const struct stat& status, const timespec& now)
    {
        const std::int64_t latest = std::max(nanoseconds(status.st_mtim), nanoseconds(status.st_ctim));
        return latest + std::max(stepOf(status.st_mtim), stepOf(status.st_ctim)) <= nanoseconds(now);
    }

    /// A watched folder in a watched one, the listing of its parent, or the first of a lookup with the folders above
    /// it guarded, is known to be there, as it was, until the watcher says otherwise; any other is looked at.
    const Listing& listingOf(const std::string& hostFolder, const Listing* parent)
    {
        if (const auto kept = listings_.find(hostFolder); kept != listings_.end() && kept->second.isWatched &&
                                                          (parent ? parent->isWatched : guarded_.contains(hostFolder)))
            return kept->second;
        // Read before the folder is looked at: whatever changes it from then on gives it a later time than this.
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        struct stat status {};
        if (::stat((hostFolder + '/').c_str(), &status) != 0) {
            forget(hostFolder);
            return none_;
        }
        if (const auto kept = listings_.find(hostFolder); kept != listings_.end() && kept->second.describes(status))
            return kept->second;
        forget(hostFolder);
        Listing& listing = listings_[hostFolder];
        listing = {status.st_dev, status.st_ino, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim),
                   isSettled(status, now)};
        watch(hostFolder, listing);
        if (!parent && listing.isWatched)
            guard(hostFolder);
        // Whatever changes the folder from the start of its watch on is news to come, so nothing read is missed.
        listing.names = readNames(hostFolder);
        return listing;
    }

    static std::string parentOf(const std::string& hostFolder) { return hostFolder.substr(0, hostFolder.rfind('/')); }

    /// Watches the folders above one for being moved or removed. A folder that is also listed keeps its watch.
    void guard(const std::string& hostFolder)
    {
        for (std::string above = hostFolder; !above.empty();) {
            above = parentOf(above);
            const int watch =
                ::inotify_add_watch(watcher_, above.empty() ? "/" : above.c_str(), Removals | IN_MASK_ADD);
            if (watch < 0)
                return;
            guards_.insert(watch);
        }
        guarded_.insert(hostFolder);
    }

    void watch(const std::string& hostFolder, Listing& listing)
    {
        if (watcher_ < 0 && !hasFailedToWatch_) {
            watcher_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            hasFailedToWatch_ = watcher_ < 0;
        }
        const int watch = watcher_ < 0 ? -1 : ::inotify_add_watch(watcher_, (hostFolder + '/').c_str(), Changes);
        // A folder that is seen by another path too (through a link) is watched for that path only.
        if (watch < 0 || folderOfWatch_.contains(watch))
            return;
        folderOfWatch_[watch] = hostFolder;
        listing.watch = watch;
        listing.isWatched = true;
    }

    void takeInNews()
    {
        // Only what the watcher gives is read.
        alignas(inotify_event) std::array<char, 4096> news;
        // The watcher gives as much news as there is room for, so one that leaves room for more has no more.
        constexpr auto room = static_cast<ssize_t>(news.size() - sizeof(inotify_event) - NAME_MAX - 1);
        for (ssize_t count = room; count >= room && watcher_ >= 0;) {
            count = ::read(watcher_, news.data(), news.size());
            for (ssize_t at = 0; at < count;) {
                inotify_event event{};
                std::memcpy(&event, news.data() + at, sizeof event);
                const char* name = news.data() + at + sizeof event;
                at += static_cast<ssize_t>(sizeof event + event.len);
                const bool isMissed = (event.mask & IN_Q_OVERFLOW) != 0;
                if (isMissed ||
                    (guards_.contains(event.wd) && (event.mask & (Removals | IN_IGNORED | IN_UNMOUNT)) != 0)) {
                    forgetAll();
                    return;
                }
                takeIn(event, event.len > 0 ? std::string_view(name) : std::string_view());
            }
        }
    }

    void takeIn(const inotify_event& event, std::string_view name)
    {
        const auto folder = folderOfWatch_.find(event.wd);
        if (folder == folderOfWatch_.end())
            return;
        const std::string path = folder->second;
        if ((event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) != 0) {
            forget(path);
            return;
        }
        Listing& listing = listings_.at(path);
        if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
            listing.add(name);
        } else if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
            listing.take(name);
            forget(path + '/' + std::string(name));
        }
    }

    /// A folder's listing, and those of the folders below it.
    void forget(const std::string& hostFolder)
    {
        const auto drop = [&](auto listing) {
            if (const int watch = listing->second.watch; watch >= 0) {
                if (!guards_.contains(watch))
                    ::inotify_rm_watch(watcher_, watch);
                folderOfWatch_.erase(watch);
            }
            return listings_.erase(listing);
        };
        if (const auto listing = listings_.find(hostFolder); listing != listings_.end())
            drop(listing);
        const std::string below = hostFolder + '/';
        for (auto listing = listings_.lower_bound(below);
             listing != listings_.end() && listing->first.starts_with(below);)
            listing = drop(listing);
    }

    void forgetAll()
    {
        if (watcher_ >= 0)
            ::close(std::exchange(watcher_, -1));
        listings_.clear();
        folderOfWatch_.clear();
        guards_.clear();
        guarded_.clear();
    }

    std::mutex mutex_;
    std::map<std::string, Listing> listings_;
    std::map<int, std::string> folderOfWatch_;
    /// The watches of the folders above the first ones of lookups, and those first folders.
    std::set<int> guards_;
    std::set<std::string> guarded_;
    int watcher_ = -1;
    bool hasFailedToWatch_ = false;
    const Listing none_;
};

Listings& listings()
{
    static Listings instance;
    return instance;
}

/// The host's spelling of the path that `parts` name below `root`, if there is one.
std::optional<std::string> findBelow(const std::string& root, std::span<const std::string> parts)
{
    return listings().find(root, parts);
}

/// A name, and the one or two places on the host where it may be, as the disk stood when it was made.
class Place {
public:
    explicit Place(std::string_view name) : Place(followed(folders().current, name)) {}

    explicit Place(Parts parts) : parts_(std::move(parts))
    {
        listings().catchUp();
        const Parts& program = folders().program;
        isOverlaid_ = parts_.size() >= program.size() &&
                      std::equal(program.begin(), program.end(), parts_.begin(), equalIgnoringCase);
    }

    std::optional<std::string> own() const
    {
        return isOverlaid_ ? findBelow(folders().programPath, belowProgramFolder()) : findBelow("", parts_);
    }

    std::optional<std::string> built() const
    {
        return isOverlaid_ ? findBelow(files::dataFolder(), belowProgramFolder()) : std::nullopt;
    }

    std::optional<std::string> visible() const
    {
        const auto path = own();
        return path ? path : built();
    }

    /// Where the player's own file or folder is or would be. Folders that only the built data has are made on the
    /// way, and an existing spelling is kept.
    std::optional<std::string> toCreate() const
    {
        if (auto path = own())
            return path;
        const Place parent(Parts(parts_.begin(), parts_.end() - 1));
        auto folder = parent.own();
        if (!folder) {
            folder = parent.built() ? parent.toCreate() : std::nullopt;
            if (!folder)
                return std::nullopt;
            ::mkdir(folder->c_str(), FolderAccess);
        }
        const auto spelling = built();
        return *folder + '/' + (spelling ? std::string(files::lastPart(*spelling)) : parts_.back());
    }

private:
    std::span<const std::string> belowProgramFolder() const
    {
        return std::span(parts_).subspan(folders().program.size());
    }

    Parts parts_;
    bool isOverlaid_ = false;
};

/// Only a regular file. A pipe, a device or a socket in the player's folder would block the game or feed it
/// without end, so it is opened without waiting, looked at and closed again. A file is never emptied before that.
int openHostFile(const std::optional<std::string>& path, int flags)
{
    const int waitless = (flags & ~O_TRUNC) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const int descriptor = path ? ::open(path->c_str(), waitless, FileAccess) : -1;
    struct stat status {};
    const bool isRegular = descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (isRegular && ((flags & O_TRUNC) == 0 || ::ftruncate(descriptor, 0) == 0) &&
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0)
        return descriptor;
    if (descriptor >= 0)
        ::close(descriptor);
    return -1;
}

} // namespace

/// A built file, mapped into memory as a whole.
class BuiltBytes {
public:
    BuiltBytes(ByteView bytes, const struct stat& status) : bytes_(bytes), device_(status.st_dev), inode_(status.st_ino)
    {
    }
    BuiltBytes(const BuiltBytes&) = delete;
    BuiltBytes& operator=(const BuiltBytes&) = delete;
    ~BuiltBytes() { ::munmap(const_cast<std::uint8_t*>(bytes_.data()), bytes_.size()); }

    ByteView bytes() const { return bytes_; }
    /// Whether the file is still this one, as long as it was. Its bytes, being mapped, are always the file's.
    bool isOf(const struct stat& status) const
    {
        return status.st_dev == device_ && status.st_ino == inode_ && std::cmp_equal(status.st_size, bytes_.size());
    }

private:
    ByteView bytes_;
    dev_t device_;
    ino_t inode_;
};

namespace {

/// The built files that have been opened, kept mapped while the program runs. The built data is never written while
/// the program runs, so a file that each game reads, such as the parks or the players, is opened and read from the
/// disk only once rather than at every game. A file that has been replaced since, or has another length, is mapped
/// again.
class BuiltFiles {
public:
    /// None for a file that cannot be mapped, such as an empty one, which is then opened as any other.
    std::shared_ptr<const BuiltBytes> open(const std::string& path)
    {
        const std::lock_guard lock(mutex_);
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0)
            return nullptr;
        std::shared_ptr<const BuiltBytes>& kept = files_[path];
        if (!kept || !kept->isOf(status))
            kept = map(path);
        return kept;
    }

private:
    static std::shared_ptr<const BuiltBytes> map(const std::string& path)
    {
        const int descriptor = openHostFile(path, O_RDONLY);
        struct stat status {};
        void* view = MAP_FAILED;
        if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && status.st_size > 0)
            view = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_SHARED, descriptor, 0);
        if (descriptor >= 0)
            ::close(descriptor);
        if (view == MAP_FAILED)
            return nullptr;
        return std::make_shared<const BuiltBytes>(
            ByteView(static_cast<const std::uint8_t*>(view), static_cast<std::size_t>(status.st_size)), status);
    }

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const BuiltBytes>> files_;
};

BuiltFiles& builtFiles()
{
    static BuiltFiles instance;
    return instance;
}

/// Of a file or a folder, which need not be open for writing.
bool flushHostPath(const std::string& path)
{
    const int descriptor = ::open(path.empty() ? "/" : path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return false;
    const bool isFlushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return isFlushed;
}

std::string hostFolderOf(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

} // namespace

DiskFile::DiskFile(std::string_view name, Mode mode)
{
    const Place place(name);
    if (mode == Mode::Read) {
        if (const auto own = place.own())
            descriptor_ = openHostFile(own, O_RDONLY);
        else
            openBuilt(place.built());
    } else if (mode == Mode::Create || (mode == Mode::Append && !place.visible())) {
        descriptor_ = openHostFile(place.toCreate(), O_RDWR | O_CREAT | O_TRUNC);
    } else if (const auto own = place.own()) {
        descriptor_ = openHostFile(own, O_RDWR);
        if (descriptor_ < 0 && mode == Mode::UpdateOrRead)
            descriptor_ = openHostFile(own, O_RDONLY);
    } else {
        // The game opens most files for update and only reads them. Copying those up would hide newer built data.
        openBuilt(place.built());
        nameToCopyUp_ = joined(followed(folders().current, name));
    }
    if (mode == Mode::Append)
        position_ = size();
}

void DiskFile::openBuilt(const std::optional<std::string>& path)
{
    built_ = path ? builtFiles().open(*path) : nullptr;
    if (!built_)
        descriptor_ = openHostFile(path, O_RDONLY);
}

DiskFile::DiskFile(DiskFile&& other) noexcept
{
    *this = std::move(other);
}

DiskFile& DiskFile::operator=(DiskFile&& other) noexcept
{
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        built_ = std::move(other.built_);
        position_ = other.position_;
        nameToCopyUp_ = std::move(other.nameToCopyUp_);
    }
    return *this;
}

DiskFile::~DiskFile()
{
    close();
}

void DiskFile::close()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    built_.reset();
    position_ = 0;
    nameToCopyUp_.clear();
}

std::size_t DiskFile::read(std::span<std::uint8_t> into)
{
    if (built_) {
        const ByteView rest = built_->bytes().subspan(std::min<std::size_t>(position_, built_->bytes().size()));
        const std::size_t count = std::min(into.size(), rest.size());
        std::copy_n(rest.begin(), count, into.begin());
        position_ += static_cast<std::int64_t>(count);
        return count;
    }
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t count = ::pread(descriptor_, into.data() + done, into.size() - done, position_);
        if (count <= 0)
            break;
        done += count;
        position_ += count;
    }
    return done;
}

bool DiskFile::write(ByteView bytes)
{
    if (!makeWritable())
        return false;
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), position_);
        if (count <= 0)
            return false;
        bytes = bytes.subspan(count);
        position_ += count;
    }
    return true;
}

std::int64_t DiskFile::seek(std::int64_t offset, SeekFrom from)
{
    const std::int64_t target = offset + (from == SeekFrom::Start ? 0 : from == SeekFrom::End ? size() : position_);
    if (!isOpen() || target < 0)
        return -1;
    return position_ = target;
}

std::int64_t DiskFile::size() const
{
    if (built_)
        return static_cast<std::int64_t>(built_->bytes().size());
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

bool DiskFile::truncate(std::int64_t size)
{
    return makeWritable() && ::ftruncate(descriptor_, size) == 0;
}

bool DiskFile::flush()
{
    // The built data is on the disk already.
    return built_ || (isOpen() && ::fsync(descriptor_) == 0);
}

bool DiskFile::makeWritable()
{
    if (!isOpen() || nameToCopyUp_.empty())
        return isOpen();
    const int copy = openHostFile(files::hostPathForUpdate(nameToCopyUp_), O_RDWR);
    if (copy < 0)
        return false;
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = copy;
    built_.reset();
    nameToCopyUp_.clear();
    return true;
}

namespace files {

std::optional<std::string> prepareProgramFolder()
{
    const std::string folder = joined(folders().program);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (!error)
        return std::nullopt;
    return fmt::format("cannot write to {}: {} (PENNANTRY_HOME chooses another folder)", folder, error.message());
}

void setProgramFolder(std::string_view hostPath)
{
    folders() = Folders(hostPath);
}

void setDataFolder(std::string_view hostPath)
{
    builtData() = hostPath;
}

std::string programFolder()
{
    return joined(folders().program) + '\\';
}

std::string currentFolder()
{
    return joined(folders().current) + '\\';
}

bool setCurrentFolder(std::string_view name)
{
    if (!isFolder(name))
        return false;
    folders().current = followed(folders().current, name);
    return true;
}

std::string binaryFolder()
{
    static const std::string folder = [] {
        Dl_info library{};
        ::dladdr(reinterpret_cast<void*>(&folders), &library);
        return fs::canonical(library.dli_fname).parent_path().string();
    }();
    return folder;
}

std::string dataFolder()
{
    return builtData();
}

bool isAbsolute(std::string_view name)
{
    return name.find_first_of(Separators) == 0;
}

std::string_view lastPart(std::string_view name)
{
    return name.substr(name.find_last_of(Separators) + 1);
}

bool isPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name.find_first_of(Separators) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

bool matches(std::string_view name, std::string_view pattern)
{
    if (pattern == "*.*")
        return true;
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return matches(name, pattern.substr(1)) || (!name.empty() && matches(name.substr(1), pattern));
    return !name.empty() && (pattern.front() == '?' || equalIgnoringCase(name.substr(0, 1), pattern.substr(0, 1))) &&
           matches(name.substr(1), pattern.substr(1));
}

std::optional<FileEntry> describe(std::string_view name)
{
    const auto path = Place(name).visible();
    return path ? describeHostPath(*path) : std::nullopt;
}

bool exists(std::string_view name)
{
    return describe(name).has_value();
}

bool isFolder(std::string_view name)
{
    const auto entry = describe(name);
    return entry && entry->isFolder;
}

std::vector<FileEntry> list(std::string_view pattern)
{
    const std::string_view wanted = lastPart(pattern);
    const Place folder(pattern.substr(0, pattern.size() - wanted.size()));
    std::vector<FileEntry> entries;
    for (const auto& hostFolder : {folder.own(), folder.built()}) {
        for (const std::string& name : hostFolder ? listings().namesIn(*hostFolder) : std::vector<std::string>()) {
            if (auto entry = matches(name, wanted) ? describeHostPath(*hostFolder + '/' + name) : std::nullopt)
                entries.push_back(std::move(*entry));
        }
    }
    // The player's own entries come first, and so are the ones kept.
    std::ranges::stable_sort(entries,
                             [](const auto& a, const auto& b) { return compareIgnoringCase(a.name, b.name) < 0; });
    entries.erase(std::ranges::unique(entries, equalIgnoringCase, &FileEntry::name).begin(), entries.end());
    return entries;
}

std::optional<Bytes> read(std::string_view name)
{
    DiskFile file(name, DiskFile::Mode::Read);
    Bytes bytes(file.size());
    if (!file || file.read(bytes) != bytes.size())
        return std::nullopt;
    return bytes;
}

/// The draft has the name with ".draft" after it.
bool replace(std::string_view name, ByteView bytes, bool isDurable)
{
    const auto path = hostPathForCreating(name);
    if (!path)
        return false;
    const std::string draft = *path + ".draft";
    DiskFile file(draft, DiskFile::Mode::Create);
    const bool isDrafted = file.write(bytes) && (!isDurable || file.flush());
    file.close();
    if (isDrafted && ::rename(draft.c_str(), path->c_str()) == 0)
        return !isDurable || flushHostPath(hostFolderOf(*path));
    ::unlink(draft.c_str());
    return false;
}

bool write(std::string_view name, ByteView bytes)
{
    return replace(name, bytes, false);
}

bool writeDurably(std::string_view name, ByteView bytes)
{
    return replace(name, bytes, true);
}

bool append(std::string_view name, ByteView bytes)
{
    DiskFile file(name, DiskFile::Mode::Append);
    const std::int64_t sizeBefore = file.position();
    if (file.write(bytes))
        return true;
    file.truncate(sizeBefore);
    return false;
}

bool copy(std::string_view from, std::string_view to)
{
    const auto bytes = read(from);
    return bytes && write(to, *bytes);
}

bool copyDurably(std::string_view from, std::string_view to)
{
    const auto bytes = read(from);
    return bytes && writeDurably(to, *bytes);
}

bool rename(std::string_view from, std::string_view to)
{
    const auto source = Place(from).own();
    const auto target = source ? hostPathForCreating(to) : std::nullopt;
    if (!target || ::rename(source->c_str(), target->c_str()) != 0)
        return false;
    // It is done whether or not the disk then takes it.
    const std::string folder = hostFolderOf(*target);
    flushHostPath(folder);
    if (const std::string sourceFolder = hostFolderOf(*source); sourceFolder != folder)
        flushHostPath(sourceFolder);
    return true;
}

bool flush(std::string_view name)
{
    const Place place(name);
    const auto path = place.own();
    // The built data is never written.
    return path ? flushHostPath(*path) : place.built().has_value();
}

bool remove(std::string_view name)
{
    const auto path = Place(name).own();
    return path && ::unlink(path->c_str()) == 0;
}

bool makeFolder(std::string_view name)
{
    const auto path = exists(name) ? std::nullopt : hostPathForCreating(name);
    return path && ::mkdir(path->c_str(), FolderAccess) == 0;
}

bool removeFolder(std::string_view name)
{
    const auto path = Place(name).own();
    return path && ::rmdir(path->c_str()) == 0;
}

std::uint64_t freeSpace()
{
    std::error_code error;
    const fs::space_info space = fs::space(joined(folders().program), error);
    return error ? 0 : space.available;
}

std::optional<std::string> hostPathForReading(std::string_view name)
{
    return Place(name).visible();
}

std::optional<std::string> hostPathOfBuilt(std::string_view name)
{
    const Place place(name);
    return place.own() ? std::nullopt : place.built();
}

std::optional<std::string> hostPathForUpdate(std::string_view name)
{
    // Durably: the changes that follow in place may be flushed, and are nothing without the copy.
    if (auto path = Place(name).own())
        return path;
    copyDurably(name, name);
    // Looked up again, since the place was looked up before the copy.
    return Place(name).own();
}

std::optional<std::string> hostPathForCreating(std::string_view name)
{
    return Place(name).toCreate();
}

} // namespace files
} // namespace platform
