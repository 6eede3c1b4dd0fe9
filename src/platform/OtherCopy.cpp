/// One copy of the program to a home folder. The running copy holds a lock on a file there, which ends with the
/// process however that ends; a later copy learns from the lock whom to signal.

#include "platform/OtherCopy.h"

#include "platform/Files.h"
#include "platform/System.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace platform {
namespace {

/// It does no harm to a process that is not yet listening.
constexpr int ComeForward = SIGURG;

int lockFile = -1;
std::atomic<bool> isCalledForward = false;

void listenForOtherCopies()
{
    struct sigaction action {};
    action.sa_handler = [](int) { isCalledForward = true; };
    action.sa_flags = SA_RESTART;
    ::sigaction(ComeForward, &action, nullptr);
}

} // namespace

bool activateOtherCopy()
{
    const auto path = files::hostPathForCreating(files::programFolder() + ".running");
    if (lockFile >= 0)
        ::close(lockFile);
    lockFile = path ? ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;

    struct flock lock {};
    lock.l_type = F_WRLCK;
    if (::fcntl(lockFile, F_SETLK, &lock) == 0 || ::fcntl(lockFile, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) {
        listenForOtherCopies();
        return false;
    }
    if (lock.l_pid > 0)
        ::kill(lock.l_pid, ComeForward);
    return true;
}

bool takeCallFromOtherCopy()
{
    return isCalledForward.exchange(false);
}

} // namespace platform
