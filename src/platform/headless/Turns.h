#pragma once

/// Lets a program and its script take turns. The script has a thread of its own only for the sake of its stack: one
/// of the two is always asleep, so a run goes the same way every time.

#include "platform/Backend.h"
#include "platform/windows/Window.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

namespace platform::headless {

class Turns {
public:
    /// Returns when both have ended, and throws what the first of them to fail threw.
    void run(const std::function<void()>& program, const std::function<void()>& script);

    // The program's side

    /// Lets the script go on if what it waits for has come, and says whether it did.
    bool offerTurn();
    /// When the script stops waiting in any case.
    Instant deadline() const { return isScriptWaiting() ? deadline_ : Never; }
    bool isScriptWaiting() const { return condition_ != nullptr; }

    // The script's side

    /// Lets the program run until the condition holds. False when time ran out or the program ended first.
    bool await(const std::function<bool()>& condition, int timeoutMs);
    bool hasProgramEnded() const { return programEnded_; }
    [[noreturn]] void stopProgram();

    /// The box that the script has chosen to work by itself.
    Window claimedBox;

private:
    enum class Side { Program, Script };

    void playScript(const std::function<void()>& script);
    void giveTurn(Side side);
    void takeTurn(Side side);
    void switchToScript();

    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Side turn_ = Side::Program;
    const std::function<bool()>* condition_ = nullptr;
    Instant deadline_ = Never;
    bool conditionMet_ = false;
    bool scriptEnded_ = false;
    bool programEnded_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

} // namespace platform::headless
