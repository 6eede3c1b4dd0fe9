/*
 * Checks what a player sees between the start and the first module: splash, movie, title and
 * desktop, with their timing, sound and ways to skip or close them. Most launcher tests pair a
 * player, who acts while the opening runs, with a module's work, which looks at the clock, screen
 * or palette once the desktop is up. The clock is the headless one, so long waits can be compared
 * within 50 ms. The last tests call the machine detection, the start warnings and the shipped
 * window positions directly, without running the launcher.
 */
#include "launcher/LauncherFixture.h"
#include "launcher/Machine.h"
#include "launcher/StartWarnings.h"
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/palette/Tintbox.h"
#include "platform/Clock.h"
#include "platform/audio/Mixer.h"
#include "platform/video/AviFile.h"
#include "platform/windows/MessageLoop.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using enum ModuleId;
using headless::Script;
using testing::HasSubstr;

namespace {

constexpr std::string_view IntroFile = "DIROZOZO\\VIDEOS\\KDINTRO.AVI";

bool screenShows(std::string_view bmpName)
{
    const Bytes bytes = support::readFile(bmpName);
    const DibFile file = DibFile::read(bytes).value();
    return headless::screenshot() == file.header.image(file.pixels);
}

int lengthInMs(std::string_view movieName)
{
    const AviFile movie = AviFile::read(support::readFile(movieName)).value();
    // The product is divided only once, so just the last fraction of a millisecond is lost: 150
    // frames of 66,667 microseconds give 10,000 ms.
    return static_cast<int>(std::ssize(movie.frames) * movie.microsecondsPerFrame / 1000);
}

bool anythingWasHeard()
{
    // A sample has to swing past 2000 to either side, so faint noise does not pass for sound. Only
    // the left channel is looked at.
    return std::ranges::any_of(Mixer::takeCapture(), [](StereoFrame frame) { return std::abs(frame.left) > 2000; });
}

TEST_F(Launcher, ShowsSplashMovieAndTitleAndThenTheDesktop)
{
    install({"Clubhouse"});
    const int movieMs = lengthInMs(IntroFile);
    const auto clubhouse = [&](const RQ_INFO& record) {
        // The splash stands for 2000 ms and the title for 4000 ms, with the whole movie between
        // them.
        EXPECT_NEAR(Clock::now(), 2000 + movieMs + 4000, 50);
        EXPECT_EQ(record.pictureNumber, 10);
        EXPECT_EQ(record.desktopWindow, Window::find("TRV_Desktop", "TRV: Pennantry"));
        EXPECT_EQ(currentCursor(), record.normalCursor);

        // This fills entries 16 to 239, so entry 100, checked below, is one that the module has
        // set. The posted message takes effect only when dispatchPending handles it.
        tintbox::palSetColors(16, std::vector<Color>(224, White));
        record.desktopWindow.post(msg::DisplayChanged{});
        dispatchPending();
        EXPECT_TRUE(screenShows("TRVDT10D.BMP"));
        EXPECT_EQ(tintbox::palGetColor(100), White) << "a change of display spoilt the module's palette";
    };
    const auto player = [&](Script& script) {
        // The looks fall at 1900 ms, just before the splash ends, at 3000 and 3500 ms within the
        // movie, and then a movie's length later, which is 1500 ms into the title.
        script.runFor(1900);
        EXPECT_TRUE(screenShows("HALVOR10.BMP"));
        Mixer::startCapture();
        script.runFor(1100);
        const Image early = headless::screenshot();
        script.runFor(500);
        EXPECT_NE(headless::screenshot(), early);
        script.screenshot(support::previewPath("launcher/intro"));
        EXPECT_TRUE(anythingWasHeard());
        script.runFor(movieMs);
        EXPECT_TRUE(screenShows("TITLE10.BMP"));
    };
    EXPECT_EQ(run({{"Clubhouse", End, clubhouse}}, player), launcher::NormalEnd);
}

TEST_F(Launcher, AClickSkipsAPictureAndATypedKeyTheMovie)
{
    const auto player = [](Script& script) {
        script.clickAt(script.waitForWindow("TRV_Desktop"), {500, 300});
        script.runFor(100);
        EXPECT_FALSE(screenShows("HALVOR10.BMP"));
        script.press(Key::Left);
        EXPECT_FALSE(screenShows("TITLE10.BMP")) << "an arrow types nothing";
        script.press(Key::Space);
        EXPECT_TRUE(screenShows("TITLE10.BMP"));
        script.closeHostWindow();
    };
    EXPECT_EQ(run({}, player), launcher::NormalEnd);
    // The splash alone would take 2000 ms, so ending within 1000 shows that the click and the key
    // did cut the opening short.
    EXPECT_LT(Clock::now(), 1000u);
}

TEST_F(Launcher, AltF4AndTheCloseBoxEndTheProgramOverEveryPictureAndTheMovie)
{
    const int movieMs = lengthInMs(IntroFile);
    const struct {
        const char* moment;
        // Each moment lies halfway through its part: the splash ends at 2000 ms, and the title
        // starts when the movie ends and lasts 4000 ms.
        int atMs;
    } moments[] = {{"the splash", 1000}, {"the movie", 2000 + movieMs / 2}, {"the title", 2000 + movieMs + 2000}};
    const struct {
        const char* way;
        void (*close)(Script&);
    } ways[] = {
        {"the close box", [](Script& script) { script.closeHostWindow(); }},
        {"Alt+F4", [](Script& script) { script.press(Key::F4, {.alt = true}); }},
        // A window manager keeps F4 for itself, but Alt reaches the program first.
        {"Alt+F4 that the host takes",
         [](Script& script) {
             headless::keyDown(Key::Alt);
             script.runFor(10);
             script.closeHostWindow();
         }},
    };
    for (const auto& [moment, atMs] : moments) {
        for (const auto& [way, close] : ways) {
            std::uint32_t closedAt = 0;
            const auto player = [&](Script& script) {
                script.runFor(atMs);
                // The runs share one test, so the time is measured from the close and not from
                // zero.
                closedAt = Clock::now();
                close(script);
            };
            EXPECT_EQ(run({}, player), launcher::NormalEnd) << way << " over " << moment;
            EXPECT_LT(Clock::now() - closedAt, 100u) << way << " over " << moment;
        }
    }
}

TEST_F(Launcher, ASlowMachineGetsTheShortIntroAndAnotherStore)
{
    install({"Clubhouse"});
    support::writeText("HALVOR.INI", "");
    run({{"Clubhouse", End,
          [](const RQ_INFO&) {
              // The splash and the title still take their 6000 ms together; only the movie is the
              // shorter file.
              EXPECT_NEAR(Clock::now(), 6000 + lengthInMs("DIROZOZO\\VIDEOS\\KDINTROS.AVI"), 50);
              EXPECT_EQ(prefstore::readInteger("Graphics", "CrowdDetail", 0), 2);
          }}},
        [](Script&) {});
}

TEST_F(Launcher, PassesOverDamagedPicturesAndAnUnknownCodec)
{
    install({"Clubhouse"});
    Bytes title = support::readFile("TITLE10.BMP");
    // The intact title is copied before it is cut to 2000 bytes. The copy is the one good desktop
    // picture here, and the launcher falls back to it, which is why the module sees picture 8.
    support::writeFile("TRVDT8D.BMP", title);
    title.resize(2000);
    support::writeFile("TITLE10.BMP", title);
    support::writeText("TRVDT10D.BMP", "no picture");
    std::string movie = support::readText(IntroFile);
    // The codec's name is replaced by one of the same length, so every offset and size in the file
    // stays right and only the codec is unknown.
    support::writeText(IntroFile, movie.replace(movie.find("mrle"), 4, "zzzz"));

    run({{"Clubhouse", End, [](const RQ_INFO& record) { EXPECT_EQ(record.pictureNumber, 8); }}}, [](Script& script) {
        script.expectBox("Skip the video?", Answer::Yes);
        script.expectBox("Could not create bitmap!");
        EXPECT_THAT(script.expectBox("not a legitimate DIB file"), HasSubstr("TRVDT10D.BMP"));
    });
    // Only the splash takes its usual 2000 ms; the refused movie and the broken title add next to
    // nothing.
    EXPECT_LT(Clock::now(), 3000u);
}

TEST_F(Launcher, RepeatsTheChampionMovieForAMinuteAndRestoresTheDesktop)
{
    install({"Clubhouse"});
    std::uint32_t start = 0;
    const auto before = [&](const RQ_INFO&) {
        // The movie may change the palette, so a colour set before it has to be there again after
        // it.
        tintbox::palSetColor(100, White);
        start = Clock::now();
    };
    const auto after = [&](const RQ_INFO&) {
        EXPECT_NEAR(Clock::now() - start, 60'000, 50);
        EXPECT_TRUE(screenShows("TRVDT10D.BMP"));
        EXPECT_EQ(tintbox::palGetColor(100), White);
    };
    play({{"Clubhouse", ChampMovie, before}, {"Clubhouse", End, after}}, [](Script& script) {
        script.runFor(50'000);
        // Capturing starts only after 50 seconds, so sound from the beginning of the movie cannot
        // satisfy the check.
        Mixer::startCapture();
        script.runFor(500);
        EXPECT_TRUE(anythingWasHeard());
    });
}

TEST_F(Launcher, ASecondCopyEndsAtOnce)
{
    install({"Clubhouse"});
    play({{"Clubhouse", End, [](const RQ_INFO&) {
               // The fork happens inside a module's work, while the first launcher is still
               // running. The child leaves by _exit, so it never returns into the test or runs the
               // parent's exit handlers.
               const pid_t second = ::fork();
               if (second == 0)
                   ::_exit(launcher::LauncherMain());
               int status = 0;
               ::waitpid(second, &status, 0);
               // The child must have exited by itself with 255. An exit status keeps only eight
               // bits, so a result of -1 arrives as 255 too.
               EXPECT_EQ(status, W_EXITCODE(255, 0));
           }}});
}

TEST(Machine, ChoosesTheDetailLevel)
{
    const Ini fast("[Config]\nCPU=Pentium-100\nCDROM=3\nVideoSpeed=2000\n");
    // VideoSpeed is one below that of the fast machine.
    const Ini slowVideo("[Config]\nCPU=Pentium-75\nCDROM=4\nVideoSpeed=1999\n");
    const struct {
        SystemInfo system;
        const Ini& measured;
        int level;
        bool isFastPentium;
    } cases[] = {
        {{.platformId = 2}, fast, 9, true},
        {{.platformId = 0}, fast, 7, false},
        {{.screen = {800, 600}}, slowVideo, 5, false},
        {{.processorType = 686, .screen = {640, 480}}, slowVideo, 2, true},
        {{.processorType = 486}, fast, 7, false},
        {{.platformId = 1, .slowMachine = true}, fast, 7, true},
        {{.platformId = 2, .slowMachine = true}, fast, 9, true},
    };
    for (const auto& [system, measured, level, isFastPentium] : cases) {
        const launcher::MachineFlags machine = launcher::ReadMachineFlags(system, measured);
        EXPECT_EQ(launcher::DetailLevel(system, machine), level);
        EXPECT_EQ(machine.fastPentium, isFastPentium) << "at level " << level;
    }
}

TEST(Machine, AWarningCanBeDismissedForGoodOrEndTheProgram)
{
    prefstore::open("store.ini");
    const auto warn = [](int bitsPerPixel) {
        return launcher::ShowStartWarnings({.bitsPerPixel = bitsPerPixel}, {.slowProcessor = true},
                                           launcher::Warnings::All);
    };
    // The first call shows two boxes, and Cancel in the second makes it fail. The second call
    // shows just the colour box, as the processor warning was dismissed for good, and the third
    // shows none, which makes three in all.
    headless::answerBox("80386", Answer::Ok, true);
    headless::answerBox("less than 256", Answer::Cancel);
    EXPECT_FALSE(warn(4));
    headless::answerBox("more than 256", Answer::Ok, true);
    EXPECT_TRUE(warn(16));
    EXPECT_TRUE(warn(16));
    EXPECT_EQ(headless::boxesShown().size(), 3u);
    // Each warning dismissed for good sets a bit of its own, here 8 + 1. The cancelled one leaves
    // none.
    EXPECT_EQ(Ini::of("store.ini").integer("Dugout", "Ignore", 0), 9);
    prefstore::close();
}

TEST(ShippedStores, PlaceEveryWindowOnTheDesktopAndNoneOverAnother)
{
    const Ini& store = Ini::of("PNTRY.9");
    const auto place = [&](const char* section, const std::string& name, Size size = {}) {
        const auto read = [&](const char* suffix, int fallback) {
            return store.integer(section, name + suffix, fallback);
        };
        // A position missing from the store becomes -1, which lies off the screen and fails the
        // check below.
        return Rect{read("X", -1), read("Y", -1), read("W", size.width), read("H", size.height)};
    };
    const auto holding = [](Size picture) { return framed(Rect::of(picture), Style::Caption).size(); };
    const Rect windows[] = {place("Play", "Main"),
                            place("Play", "TopView"),
                            place("Play", "Messages"),
                            place("Play", "Scoreboard", holding({440, 68})),
                            place("Play", "Info", holding({500, 78})),
                            place("Play", "Pitch", holding({150, 80})),
                            place("Menu", "Visitor", {190, 343}),
                            place("Menu", "Home", {190, 343})};
    EXPECT_EQ(windows[0].size(), holding({640, 400}));
    for (const Rect& window : windows) {
        EXPECT_TRUE(Rect::of(ScreenSize).contains(window)) << "window " << &window - windows;
        // Every window overlaps itself, so a count of 1 means that it touches no other. The loop
        // goes by reference because the index in the message comes from the window's address.
        EXPECT_EQ(std::ranges::count_if(windows, [&](Rect other) { return other.overlaps(window); }), 1)
            << "window " << &window - windows;
    }
}

} // namespace
