/*
 * Passes `turn_` back and forth between the program's thread and the script's; the mutex around
 * each exchange also makes one side's writes visible to the other. `await` leaves a condition and
 * a deadline and sleeps, and `offerTurn` tries them on the program's thread and wakes the script
 * when either is due. A stop or failure on one side sets `stopping_`, which makes the other throw
 * `RunStopped` at its next exchange.
 */
#include "platform/headless/Turns.h"

#include "platform/ScopedValue.h"
#include "platform/headless/HeadlessBackend.h"

#include <thread>

namespace platform::headless {
namespace {

/// Unwinds the one side when the other has stopped the run. It is no `std::exception`, so that nobody reports it.
struct RunStopped {};

} // namespace

void Turns::run(const std::function<void()>& program, const std::function<void()>& script)
{
    const ScopedValue<Turns*> current(HeadlessBackend::instance().turns, this);
    std::thread player([&] { playScript(script); });
    // The script runs as far as its first wait.
    switchToScript();
    try {
        if (!stopping_)
            program();
    } catch (const RunStopped&) {
    } catch (...) {
        if (!stopping_)
            failure_ = std::current_exception();
        stopping_ = true;
    }
    // Set before the last switch, so that the script's remaining waits return at once instead of
    // handing the turn to a program that is gone.
    programEnded_ = true;
    if (!scriptEnded_)
        switchToScript();
    player.join();
    if (failure_)
        std::rethrow_exception(failure_);
}

void Turns::playScript(const std::function<void()>& script)
{
    takeTurn(Side::Script);
    try {
        script();
    } catch (const RunStopped&) {
    } catch (...) {
        if (!stopping_)
            failure_ = std::current_exception();
        stopping_ = true;
    }
    scriptEnded_ = true;
    giveTurn(Side::Program);
}

void Turns::giveTurn(Side side)
{
    const std::lock_guard lock(mutex_);
    turn_ = side;
    turnChanged_.notify_one();
}

void Turns::takeTurn(Side side)
{
    std::unique_lock lock(mutex_);
    turnChanged_.wait(lock, [&] { return turn_ == side; });
}

void Turns::switchToScript()
{
    // The pointer leads to an object of the waiting `await` call, so it must be dropped before the
    // script wakes and leaves that call.
    condition_ = nullptr;
    giveTurn(Side::Script);
    takeTurn(Side::Program);
}

bool Turns::offerTurn()
{
    bool isDue = false;
    if (isScriptWaiting()) {
        conditionMet_ = (*condition_)();
        isDue = conditionMet_ || backend().now() >= deadline_;
        if (isDue)
            switchToScript();
    }
    // Not thrown while another exception unwinds, because one that escapes a destructor then would
    // terminate the process.
    if (stopping_ && std::uncaught_exceptions() == 0)
        throw RunStopped();
    return isDue;
}

bool Turns::await(const std::function<bool()>& condition, int timeoutMs)
{
    if (!programEnded_) {
        condition_ = &condition;
        deadline_ = backend().now() + timeoutMs;
        giveTurn(Side::Program);
        takeTurn(Side::Script);
    }
    if (stopping_)
        throw RunStopped();
    return programEnded_ ? condition() : conditionMet_;
}

void Turns::stopProgram()
{
    stopping_ = true;
    throw RunStopped();
}

} // namespace platform::headless
