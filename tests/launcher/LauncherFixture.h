#pragma once

/// The real launcher with the shipped data, and stand-ins for the modules that do what a test tells them.

#include "launcher/Launcher.h"
#include "platform/headless/Script.h"
#include "platform/windows/ModuleRecord.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <deque>

class Launcher : public testing::Test {
public:
    struct Call {
        std::string library;
        platform::ModuleId result;
        std::function<void(const platform::RQ_INFO&)> work{};
    };

    platform::ModuleId takeCall(std::string_view library, const platform::RQ_INFO& record);

protected:
    Launcher();
    ~Launcher() override;

    /// A module is missing until it is installed.
    void install(std::initializer_list<std::string_view> libraries);
    static void configure(std::string_view section, std::string_view key, int value);
    static void rememberShell(int id);
    static int rememberedShell();

    /// Runs the whole program, which must call just these modules in this order.
    launcher::ExitCode run(std::deque<Call> calls, const std::function<void(platform::headless::Script&)>& player,
                           const std::vector<std::string>& arguments = {});
    /// The same for a player who skips the opening first.
    launcher::ExitCode play(std::deque<Call> calls, const std::function<void(platform::headless::Script&)>& player = {},
                            const std::vector<std::string>& arguments = {});

private:
    std::deque<Call> expected_;
    std::string moduleFolder_ = support::homePath() + "/modules";
};
