/*
 * Defines `pwrite`, `ftruncate`, `rename` and `unlink` under their C names and with default
 * visibility, so that calls which the dynamic linker binds to them arrive here. Each counts the
 * change, kills the process or fails if the chosen moment has come, and otherwise passes the call
 * on. It does so by a raw system call or the "at" form of the function, since the plain name would
 * lead back here. Until `watchDisk` sets the shared fault and activity, nothing is counted and all
 * calls go through.
 */
#include "journeys/mishaps/FaultyDisk.h"

#include "support/Home.h"

#include <fmt/format.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mishaps {
namespace {

Fault theFault;
// Not owned: what it points to must last as long as the process changes files.
DiskActivity* theActivity = nullptr;

/// As the game names it, in its program folder.
std::string shortName(std::string_view path)
{
    // The slash keeps a sibling folder apart: with a home of "/tmp/a", "/tmp/ab/x" stays whole.
    const std::string home = support::homePath() + '/';
    return std::string(path.starts_with(home) ? path.substr(home.size()) : path);
}

std::string nameOf(int file)
{
    // `readlink` adds no final zero, so the last byte is held back from it.
    char path[PATH_MAX] = {};
    return readlink(fmt::format("/proc/self/fd/{}", file).c_str(), path, sizeof path - 1) > 0 ? shortName(path) : "?";
}

bool isTimeToDie(const std::function<std::string()>& change)
{
    // The count comes before the test of the kind, so changes are counted under every fault. A
    // moment of 2 is the third change. The text of `change` is built only for the one that kills.
    const bool isTime = theActivity && theActivity->changes++ == theFault.moment && theFault.kind == Fault::Kind::Kill;
    if (isTime)
        std::snprintf(theActivity->killedAt, sizeof theActivity->killedAt, "%s", change().c_str());
    return isTime;
}

void dieIfItIsTime(const std::function<std::string()>& change)
{
    if (isTimeToDie(change))
        std::raise(SIGKILL);
}

bool hasRoomFor(int file, off_t end)
{
    if (!theActivity)
        return true;
    const int write = theActivity->writes++;
    if (theFault.kind != Fault::Kind::DiskFull || write < theFault.moment)
        return true;
    struct stat status {};
    // With a moment of 3, writes 0 to 2 pass and 3 fails wherever it goes. From 4 on, a write
    // passes only if it ends within the file's present size.
    return write > theFault.moment && fstat(file, &status) == 0 && end <= status.st_size;
}

ssize_t writeAt(int file, const void* bytes, size_t count, off_t position)
{
    // A write counts twice, here among the changes and in `hasRoomFor` among the writes. One of
    // 4096 bytes that is struck leaves 2048 on file.
    if (isTimeToDie([&] { return "half a write to " + nameOf(file); })) {
        syscall(SYS_pwrite64, file, bytes, count / 2, position);
        std::raise(SIGKILL);
    }
    if (hasRoomFor(file, position + static_cast<off_t>(count)))
        return syscall(SYS_pwrite64, file, bytes, count, position);
    errno = ENOSPC;
    return -1;
}

// This counts as a change but not as a write, so a full disk does not stop it.
int cut(int file, off_t size)
{
    dieIfItIsTime([&] { return "cutting " + nameOf(file); });
    return static_cast<int>(syscall(SYS_ftruncate, file, size));
}

} // namespace

void watchDisk(Fault fault, DiskActivity& activity)
{
    theFault = fault;
    theActivity = &activity;
}

} // namespace mishaps

#pragma GCC visibility push(default)
extern "C" {

ssize_t pwrite(int file, const void* bytes, size_t count, off_t position)
{
    return mishaps::writeAt(file, bytes, count, position);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t position)
{
    return mishaps::writeAt(file, bytes, count, position);
}

int ftruncate(int file, off_t size) noexcept
{
    return mishaps::cut(file, size);
}

int ftruncate64(int file, off64_t size) noexcept
{
    return mishaps::cut(file, size);
}

int rename(const char* from, const char* to) noexcept
{
    mishaps::dieIfItIsTime(
        [&] { return fmt::format("renaming {} to {}", mishaps::shortName(from), mishaps::shortName(to)); });
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int unlink(const char* path) noexcept
{
    // Most are of files that are not there, and dying at those would show nothing new.
    if (access(path, F_OK) == 0)
        mishaps::dieIfItIsTime([&] { return "removing " + mishaps::shortName(path); });
    return unlinkat(AT_FDCWD, path, 0);
}
}
#pragma GCC visibility pop
