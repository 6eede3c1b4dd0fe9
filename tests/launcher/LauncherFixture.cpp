#include "launcher/LauncherFixture.h"

#include "launcher/modules/StandIn.h"
#include "platform/Files.h"
#include "platform/Ini.h"

#include <filesystem>

using namespace platform;
using headless::Script;

namespace {

Launcher* running = nullptr;

} // namespace

ModuleId standInCalled(const char* library, int callsSinceLoad, RQ_INFO* record)
{
    // A library that stayed loaded since an earlier call would count 2 here.
    EXPECT_EQ(callsSinceLoad, 1) << library << " was not unloaded";
    return running->takeCall(library, *record);
}

Launcher::Launcher()
{
    running = this;
    std::filesystem::create_directory(moduleFolder_);
    Library::setFolder(moduleFolder_);
}

Launcher::~Launcher()
{
    Library::setFolder({});
}

ModuleId Launcher::takeCall(std::string_view library, const RQ_INFO& record)
{
    if (expected_.empty() || expected_.front().library != library)
        throw headless::Failure("unexpected call of " + std::string(library));
    // The entry leaves the queue before its work runs, so a work that throws still counts as
    // called and the check at the end of run() holds.
    const Call call = expected_.front();
    expected_.pop_front();
    if (call.work)
        call.work(record);
    return call.result;
}

void Launcher::install(std::initializer_list<std::string_view> libraries)
{
    for (const std::string_view library : libraries) {
        const std::string file = "/" + std::string(library) + ".so";
        // create_symlink throws if the link already exists, so a test can install a library just
        // once.
        std::filesystem::create_symlink(STAND_INS + file, moduleFolder_ + file);
    }
}

void Launcher::configure(std::string_view section, std::string_view key, int value)
{
    Ini store = Ini::of("PNTRY.9");
    store.set(section, key, std::to_string(value));
    store.save("PNTRY.9");
}

void Launcher::rememberShell(int id)
{
    support::writeFile("wls.sav", Bytes{static_cast<std::uint8_t>(id), 0, 0, 0});
}

int Launcher::rememberedShell()
{
    return ByteReader(support::readFile("wls.sav")).i32();
}

launcher::ExitCode Launcher::run(std::deque<Call> calls, const std::function<void(Script&)>& player,
                                 const std::vector<std::string>& arguments)
{
    expected_ = std::move(calls);
    launcher::ExitCode exitCode = launcher::NoDesktop;
    headless::run([&] { exitCode = launcher::LauncherMain(arguments); },
                  [&](Script& script) {
                      player(script);
                      script.waitForEnd();
                  });
    EXPECT_EQ(expected_.size(), 0u) << "modules were not called";
    return exitCode;
}

launcher::ExitCode Launcher::play(std::deque<Call> calls, const std::function<void(Script&)>& player,
                                  const std::vector<std::string>& arguments)
{
    const auto skipOpening = [&](Script& script) {
        // Space goes in 10 ms after each of the splash, the movie and the title begins.
        for (int picture = 0; picture < 3; ++picture) {
            script.runFor(10);
            script.press(Key::Space);
        }
        if (player)
            player(script);
    };
    return run(std::move(calls), skipOpening, arguments);
}
