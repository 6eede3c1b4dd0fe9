/*
 * Runs the shell against a headless platform and checks what a player would see and what ends up
 * on disk, from start-up failures and switches to screen captures, passwords, corrupt layouts and
 * number formats. inShell stages a launcher record and runs a piece of work as a whole shell
 * module, while gallery::run adds scripted keys and mouse moves. Many checks compare
 * support::shellPixels before and after an input, so the order of the inputs matters. The menu
 * bar, the requesters, the glue record and the settings are shared globals, so a test first loads
 * or sets the state that it relies on.
 */
#include "toolkit/Dugout/Stuff/Shell.h"

#include "content/formats/SoundFiles.h"
#include "league/Records/GlueRecord.h"
#include "league/Records/ShellSettings.h"
#include "league/TRV_Sys/League/Team.h"
#include "league/frntofce/Mrdata1.h"
#include "platform/FatalError.h"
#include "support/Damage.h"
#include "support/Home.h"
#include "toolkit/Dugout/Stuff/FormatValue.h"
#include "toolkit/Gallery.h"
#include "toolkit/Vm/Music.h"
#include "toolkit/Vm/Paths.h"
#include "toolkit/Vm/drawing/FnxFont.h"
#include "toolkit/Vm/drawing/PcxPicture.h"
#include "toolkit/Vm/drawing/ScreenCapture.h"
#include "toolkit/Vm/drawing/ShellBackdrop.h"
#include "toolkit/stage/ShellStage.h"

#include <gmock/gmock.h>

#include <set>

namespace toolkit {
namespace {

namespace headless = platform::headless;
using platform::Bytes;
using platform::Key;
using platform::ModuleId;

// The callback does the work and then names the next module, so getting LeagueShell back shows
// that the module ran to its end. The desktop must have no child windows afterwards, or the shell
// has left one of its own open. A FatalError passes straight through to the caller, which one test
// relies on.
void inShell(const std::function<void()>& work, std::vector<std::string> arguments = {})
{
    platform::RQ_INFO record = support::stageShell(std::move(arguments));
    const ModuleId next = RunShellModule(record, {.start = {InitScreens, nullptr}}, [&] {
        work();
        return ModuleId::LeagueShell;
    });
    EXPECT_EQ(next, ModuleId::LeagueShell);
    EXPECT_TRUE(record.desktopWindow.children().empty());
}

TEST(Shell, ShowsEachBackdropOnceAndItsProgressWithoutAMessageLoop)
{
    inShell([] {
        ShellBackdrop::release(); // It forgets what other tests have shown.
        ShellBackdrop::acquire();
        std::set<Bytes> seen;
        // Three calls must each find a backdrop not shown before. Collecting the pixels in a set
        // proves it, since a repeated picture would leave fewer than three entries. No pixel may
        // keep palette entry 0, so a picture has to cover the whole screen.
        for (int shown = 0; shown < 3; ++shown) {
            ASSERT_TRUE(ShellBackdrop::showNew());
            EXPECT_EQ(std::ranges::count(support::shellPixels(), 0), 0);
            seen.insert(support::shellPixels());
        }
        EXPECT_EQ(seen.size(), 3u);

        RunScreen(0);
        ShowProgressPanel(true, "Processing game lineups for", "Boston", "at", "Chicago");
        headless::screenshot(ShellWindow()).savePng(support::previewPath("shell/progress"));
    });
}

// Four failures, each with its own message box, take three forms: a missing glue record throws, a
// missing palette returns StartDialog, and a missing dialog file throws from inside the running
// module. The stop function fails the test if it is called, because a module that never started
// must not be stopped.
TEST(Shell, ReportsWhatKeepsItFromStarting)
{
    const auto work = [] { return ModuleId::Game; };
    const ModuleFunctions functions{.stop = {[] { ADD_FAILURE() << "stopped, though never started"; }}};
    platform::RQ_INFO record = support::stageShell();

    platform::files::remove("glue.dat");
    // Both boxes belong to the single run below, so both answers must be queued before it begins.
    headless::answerBox("Glue Error");
    headless::answerBox("wrong start");
    EXPECT_THROW(RunShellModule(record, functions, work), platform::FatalError);

    // The record is staged again because the glue file was removed above. Only the data folder is
    // wrong this time, which lets the start get as far as the palette.
    record = support::stageShell();
    const std::string data = platform::files::dataFolder();
    platform::files::setDataFolder(support::homePath());
    headless::answerBox("This palette file is required");
    EXPECT_EQ(RunShellModule(record, functions, work), ModuleId::StartDialog);
    // The folder is global to the process, so it must be put back before anything else looks for
    // data.
    platform::files::setDataFolder(data);

    headless::answerBox("Unable to load dialog box");
    EXPECT_THROW(inShell([] { OpenDialogRequester(2, true, {}); }), platform::FatalError);
    EXPECT_EQ(headless::boxesShown().size(), 4u);
}

// Switches are accepted with a dash or a slash and in either case, as -EZ3 and /xcu show. The
// first run must leave no Remote file, so that finding one after the second run proves that the
// second run made it.
TEST(Shell, ReadsItsSwitches)
{
    inShell([] {}, {"-xcq", "xp", "-px", "-EZ3"});
    EXPECT_EQ(league::theGlue.autoAdvanceCount(), 3);
    EXPECT_FALSE(platform::files::exists("Remote"));

    // The address is kept to eight characters: 0123456789 is stored as 01234567.
    inShell([] {}, {"/xcu", "-xt12", "-xa0123456789"});
    EXPECT_EQ(league::theShellSettings.remoteMode(), 2);
    EXPECT_EQ(league::theShellSettings.remoteTeam(), 12);
    EXPECT_EQ(league::theShellSettings.remoteAddress(), "01234567");
    EXPECT_TRUE(platform::files::exists("Remote"));
}

TEST(Shell, TellsTheTimeAndSwitchesMusicThatGoesOnByItself)
{
    platform::files::makeFolder("DIROZOZO");
    platform::files::makeFolder("DIROZOZO\\MUSIC");
    support::writeFile("DIROZOZO\\MUSIC\\TUNE.WAV", content::waveFile({}, Bytes(20000)));
    // Music starts switched off, so the first M turns it on and the second turns it off.
    league::theShellSettings.setMusic(false);
    gallery::run([](headless::Script& player) {
        headless::answerBox("12:00:0");
        player.press(Key::F9);
        EXPECT_EQ(headless::boxesShown().size(), 1u);

        // The key's message stays for five seconds, or until the next key.
        const Bytes screen = support::shellPixels();
        player.press(Key::M);
        EXPECT_NE(support::shellPixels(), screen);
        headless::screenshot(ShellWindow()).savePng(support::previewPath("shell/music"));
        // The two waits come to 5300 milliseconds. At 4000 the message must still stand, and by
        // 5300 the five seconds are over and the screen must be as it was before the key.
        player.runFor(4000);
        EXPECT_NE(support::shellPixels(), screen);
        player.runFor(1300);
        EXPECT_EQ(support::shellPixels(), screen);
        EXPECT_TRUE(IsMusicPlaying());

        // Stopping the music shows a message too. This one is cleared by the next key, Z, instead
        // of by waiting.
        player.press(Key::M);
        EXPECT_FALSE(IsMusicPlaying());
        EXPECT_NE(support::shellPixels(), screen);
        player.press(Key::Z);
        EXPECT_EQ(support::shellPixels(), screen);

        // Over an open menu it says nothing, since the menu may close and take the message with it.
        player.moveMouse(support::onShell(theMenuBar.menu(1)->bounds().center()));
        player.mouseDown();
        player.mouseUp();
        ASSERT_TRUE(theMenuBar.menu(1)->isOpen());
        // Taken with the menu already open, so the comparison after M shows only what the key
        // itself changed. The music must start all the same.
        const Bytes withMenu = support::shellPixels();
        player.press(Key::M);
        EXPECT_TRUE(IsMusicPlaying());
        EXPECT_EQ(support::shellPixels(), withMenu);
    });
}

/// The pixels of a picture file as a paint program reads them, with its size and colours.
struct LbmPicture {
    int width = 0;
    int height = 0;
    Bytes colours;
    Bytes pixels;
};

// Walks the chunks of an IFF file. After the twelve bytes of FORM, length and type, each chunk has
// a four-byte tag, a four-byte length and a body. Chunks with other tags are skipped by their
// length. The expectations inside check the header while it is read, so a caller gets those checks
// as well as the picture.
LbmPicture readLbm(const Bytes& file)
{
    // Numbers are stored with the high byte first, so each further byte shifts the earlier ones
    // up: 2 and 128 give 640.
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int byte = 0; byte < size; ++byte)
            value = value << 8 | file.at(at + byte);
        return value;
    };
    LbmPicture picture;
    EXPECT_EQ(platform::textOf(platform::ByteView(file).subspan(0, 4)), "FORM");
    // The length in the header leaves out the tag and the length field themselves, hence the
    // eight.
    EXPECT_EQ(number(4, 4), file.size() - 8);
    EXPECT_EQ(platform::textOf(platform::ByteView(file).subspan(8, 4)), "PBM ");
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::string_view tag = platform::textOf(platform::ByteView(file).subspan(at, 4));
        const std::size_t size = number(at + 4, 4);
        const std::size_t body = at + 8;
        if (tag == "BMHD") {
            picture.width = static_cast<int>(number(body, 2));
            picture.height = static_cast<int>(number(body + 2, 2));
            EXPECT_EQ(file.at(body + 8), 8);  // a byte a pixel
            EXPECT_EQ(file.at(body + 10), 1); // rows packed by runs
        } else if (tag == "CMAP") {
            picture.colours.assign(file.begin() + body, file.begin() + body + size);
        } else if (tag == "BODY") {
            for (std::size_t in = body; in < body + size;) {
                // The count is a signed byte. From 0 to 127 it announces count + 1 literal bytes;
                // from -1 to -127 the next byte is repeated 1 - count times. So 253 is read as -3
                // and gives four copies. The value -128 stands for nothing and is passed over.
                const int count = static_cast<std::int8_t>(file.at(in++));
                if (count >= 0) {
                    picture.pixels.insert(picture.pixels.end(), file.begin() + in, file.begin() + in + count + 1);
                    in += count + 1;
                } else if (count != -128) {
                    picture.pixels.insert(picture.pixels.end(), 1 - count, file.at(in++));
                }
            }
        }
        // A body of odd length is followed by one padding byte that its length does not count, so
        // the next tag starts at an even place.
        at = body + size + size % 2;
    }
    return picture;
}

TEST(ScreenCapture, PacksRowsIntoRunsAndLiterals)
{
    platform::ColorTable colours{};
    colours[1] = platform::Color::hex(0x102030);
    // Two rows of seven pixels. The reader joins the rows as they come, so equality with these
    // fourteen bytes also shows that the odd width brings no extra pixel at the end of a row.
    const Bytes rows{5, 5, 5, 5, 1, 2, 3, 7, 7, 7, 7, 7, 7, 9};
    const Bytes file = EncodeLbm({{7, 2}, rows}, colours);
    const LbmPicture picture = readLbm(file);
    EXPECT_EQ(picture.width, 7);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.pixels, rows);
    // Three bytes a colour put entry 1 at bytes 3 to 5.
    EXPECT_EQ(Bytes(picture.colours.begin() + 3, picture.colours.begin() + 6), (Bytes{0x10, 0x20, 0x30}));
    // Four fives as a run, three literals; then six sevens as a run and a literal nine.
    const Bytes body{253, 5, 2, 1, 2, 3, 251, 7, 0, 9};
    EXPECT_NE(std::ranges::search(file, body).begin(), file.end());
}

TEST(ScreenCapture, F6KeepsTheScreenInTheFirstFreeName)
{
    // With kd1.LBM taken beforehand, the first capture must go to kd0 and the second must step
    // over kd1 to kd2. The single byte in kd1 has to survive both.
    support::writeFile("kd1.LBM", Bytes{1});
    gallery::run([](headless::Script& player) {
        player.press(Key::F6);
        player.press(Key::F6);
        const LbmPicture picture = readLbm(support::readFile("kd0.LBM"));
        EXPECT_EQ(picture.width, 640);
        EXPECT_EQ(picture.height, 480);
        EXPECT_EQ(picture.pixels, support::shellPixels());
        // The file carries 256 colours of three bytes each.
        EXPECT_EQ(picture.colours.size(), 768u);
        EXPECT_EQ(readLbm(support::readFile("kd2.LBM")).pixels, support::shellPixels());
    });
    EXPECT_EQ(support::readFile("kd1.LBM"), Bytes{1});
}

TEST(AutoAdvance, TypesIntoTheMenuBarUntilItsDaysAreUsedUp)
{
    // The association is chosen before the shell starts, since the work below opens it and edits
    // its season stage.
    league::theShellSettings.get().association = league::DefaultAssociation;
    inShell(
        [] {
            // Replaces the gallery's bar by one with a single menu and a single choice, so the
            // callback at menu 0, choice 0 can count how often that choice is made.
            gallery::compile({R"(menuBar = 1
                                 at = [0, 0]
                                 width = 640
                                 menus = [{ title = "&Action", choices = ["&Next Season"] }])"});
            int seasons = 0;
            theMenuBar.loadFile("menu.dat");
            ShowMenuBar(1, true)->setChoiceCallback(0, 0, [&](MenuChoice&) { ++seasons; });
            SetMenuBarActive(true);
            league::OfficeAssociation()->edit().seasonStage = 18;
            theScreenRequester.activate();
            // Ten passes are more than the three that the switch allows, and no key is pressed by
            // the test. The choice must have been made twice, with the count at zero and the menu
            // closed again.
            for (int cycle = 0; cycle < 10; ++cycle)
                ShellProcessInputOnce();
            EXPECT_EQ(seasons, 2);
            EXPECT_EQ(league::theGlue.autoAdvanceCount(), 0);
            EXPECT_FALSE(theMenuBar.menu(0)->isOpen());
            league::OfficeAssociationClose();
        },
        {"-ez3"});
}

// Sends each letter with the scan code of A, so the dialog has to take its text from the character
// alone. A carriage return becomes Enter with button0 set, which submits the dialog.
void typeIntoDialog(std::string_view text)
{
    for (const char character : text) {
        const ScanCode key = character == '\r' ? ScanCode::Enter : ScanCode::A;
        theDialogRequester.inputHandler(
            {.button0 = key == ScanCode::Enter, .scanCode = key, .character = static_cast<std::uint8_t>(character)});
    }
}

// A gadget's bounds are relative to its dialog, so the dialog's origin is added to get the point
// that the handler expects. The press is followed by a release at the same point. The id must
// exist in the dialog now loaded, since the result of findGadget is used unchecked.
void clickInDialog(int id)
{
    const Point at = theDialogRequester.findGadget(id)->bounds().center() + theDialogRequester.bounds().origin();
    theDialogRequester.inputHandler({.at = at, .button0 = true});
    theDialogRequester.inputHandler({.at = at});
}

TEST(Screens, MayRefuseToBeLeft)
{
    // Static, so that the screen function can change it without a capture. It grows only by what
    // LeaveScreen returns, which means that a refusal adds nothing.
    static int entered = 0;
    inShell([] {
        SetScreenFunction(31, [] { entered += LeaveScreen(nullptr, 31); });
        // This exit function refuses. The number must still read 31 after the runs below while
        // entered stays at 0, and only RerunScreen brings it to 1.
        SetScreenExit([](bool) { return false; });
        RunScreen(31);
        EXPECT_FALSE(RunScreen(ScreenCount));
        EXPECT_EQ(entered, 0);
        EXPECT_EQ(ScreenNumber(), 31);
        RerunScreen();
        EXPECT_EQ(entered, 1);
    });
}

// The counter entered shows whether the screen was let through: it rises once for the team without
// a password and once for the right password, and stays as it is after a wrong password or a
// cancel.
TEST(Screens, AskForATeamsPasswordUntilItIsGivenOrTheyAreLeftLocked)
{
    constexpr int PasswordField = 9;
    constexpr int Cancel = 10;
    static int entered = 0;
    inShell([] {
        SetScreenFunction(31, [] { entered += LeaveScreen(nullptr, 31); });
        GadgetLoadButtonImages();
        RunScreen(0);
        // Sets the number without running the screen, so entered is still 0 when the first check
        // is made.
        SetScreenNumber(31);

        league::Team team;
        team.edit().control.personControlled = true;
        CheckTeamPassword(team);
        EXPECT_TRUE(team.claimed()) << "without a password the player's own team is his";
        EXPECT_EQ(entered, 1);

        // Starting again from an empty team drops the claim and the player's control, so that the
        // password has to be asked for.
        team = {};
        team.edit().name = "Boston";
        team.edit().nickname = "Lamplighters";
        team.edit().password = "Slider";
        bool gaveUp = false;
        CheckTeamPassword(team, [&] { gaveUp = true; });
        ASSERT_EQ(Requester::current(), &theDialogRequester);
        // Differs from the password only in its first letter. The dialog stays open and its field
        // is emptied, so the next try starts from nothing.
        typeIntoDialog("slider\r");
        EXPECT_FALSE(team.claimed()) << "the case counts";
        EXPECT_EQ(theDialogRequester.getGadgetText(PasswordField), "");
        // Typed in two parts to have a half-filled field for the preview picture. The second part
        // completes Slider.
        typeIntoDialog("Slid");
        DrawShow();
        headless::screenshot(ShellWindow()).savePng(support::previewPath("shell/password"));
        typeIntoDialog("er\r");
        EXPECT_TRUE(team.claimed());
        EXPECT_EQ(entered, 2);
        EXPECT_EQ(theDialogRequester.id(), 0) << "the dialog is closed";

        // Taking the claim back makes the same team ask again.
        team.setClaimed(false);
        CheckTeamPassword(team, [&] { gaveUp = true; });
        EXPECT_EQ(theDialogRequester.getGadgetText(PasswordField), "") << "the last one typed is forgotten";
        clickInDialog(Cancel);
        EXPECT_TRUE(gaveUp);
        EXPECT_FALSE(team.claimed());
        EXPECT_EQ(entered, 2);
    });
}

TEST(Layouts, ThatWouldFailSilentlyStopTheBuild)
{
    // Each case breaks one rule and names a part of the complaint it must cause. A ball at 630
    // that is 12 wide would end at 642, beyond the 640 of the screen. In the last case radio 2 is
    // named by two groups.
    const struct {
        std::string gadgets;
        std::string groups;
        const char* complaint;
    } cases[] = {
        {R"({kind="ball", at=[630,0,12,12]})", "", "inside"},
        {R"({kind="slab", at=[0,0,9,9]}, {kind="panel", at=[0,0,99,99]})", "", "panels before"},
        {R"({kind="panel", at=[0,0,99,99], disabled=false})", "", "disabled"},
        {R"({kind="panel", at=[0,0,99,99]})", R"(texts=[{at=[5,5], text="Hi"}])", "on a panel"},
        {R"({id=1, kind="caption", at=[0,0,99,15]})", "", "room"},
        {R"({id=1, kind="button", at=[0,0,40,13], label="Far too long"})", "", "wide enough"},
        {R"({id=1, kind="slider", at=[0,0,14,99]})", "", "scroll list"},
        {R"({id=1, kind="radio", at=[0,0,9,9], count=3, step=[0,9]})", "radioGroups=[[1,2]]", "radio group"},
        {R"({id=1, kind="radio", at=[0,0,9,9], count=3, step=[0,9]})", "radioGroups=[[1,2],[2,3]]", "only one group"},
    };
    for (const auto& [gadgets, groups, complaint] : cases) {
        // The gadgets go inside the brackets of one list, while the groups follow on a line of
        // their own, because they are separate keys of the screen. An empty string leaves that
        // line blank.
        const std::string source = std::string("screen = 8\ngadgets = [").append(gadgets).append("]\n").append(groups);
        EXPECT_THAT([&] { gallery::compile({source}); },
                    testing::ThrowsMessage<content::Error>(testing::HasSubstr(complaint)));
    }
}

/// In place, which is much quicker for thousands of copies than making a file anew.
void overwrite(std::string_view name, const Bytes& bytes)
{
    platform::DiskFile file(name, platform::DiskFile::Mode::Update);
    file.write(bytes);
    // Writing alone would keep the tail of a longer earlier file, and a cut copy would then not be
    // cut at all.
    file.truncate(std::ssize(bytes));
}

TEST(Layouts, AreRefusedWhenCutAndHarmlessWhenCorrupted)
{
    gallery::compile();
    const Bytes dialogs = support::readFile("dial.req");
    const Bytes menus = support::readFile("menu.dat");
    // Loads a dialog file and, if it is accepted, also draws it and sends it a click and a Tab, so
    // that a corrupted but accepted file is put to use. It returns whether the file was accepted,
    // which lets it serve as the predicate of the counts below.
    const auto showDialog = [](const Bytes& file) {
        overwrite("dial.req", file);
        const bool loaded =
            theDialogRequester.load("dial.req") && theDialogRequester.select(gallery::DialogNumber, true);
        if (loaded) {
            theDialogRequester.draw();
            theDialogRequester.inputHandler({.at = {260, 175}, .button0 = true});
            theDialogRequester.inputHandler({.scanCode = ScanCode::Tab, .character = '\t'});
        }
        return loaded;
    };
    const auto showBar = [](const Bytes& file) {
        overwrite("menu.dat", file);
        const bool loaded = theMenuBar.loadFile("menu.dat") && theMenuBar.selectBar(gallery::BarNumber, true);
        // Sent even when the file was refused, since the bar must also cope with input after a
        // failed load.
        theMenuBar.handleInput({.scanCode = ScanCode{38}, .alt = true});
        theMenuBar.handleInput({.scanCode = ScanCode::Up});
        return loaded;
    };
    inShell([&] {
        // The intact files must be accepted first, or the zero counts for the cut ones would prove
        // nothing.
        EXPECT_TRUE(showDialog(dialogs) && showBar(menus));
        EXPECT_EQ(std::ranges::count_if(support::cutCopies(dialogs), showDialog), 0);
        EXPECT_EQ(std::ranges::count_if(support::cutCopies(menus), showBar), 0);
        // A corrupted copy may be accepted or refused, so the results are dropped. What counts is
        // that loading, drawing and input come through it.
        std::ranges::for_each(support::corruptedCopies(dialogs), showDialog);
        std::ranges::for_each(support::corruptedCopies(menus), showBar);

        // A count of bars that the file has no room for leaves no bar to be shown, not even the first.
        constexpr std::size_t MostBars = 196;
        // With 196 bars at four bytes each after the first twelve bytes, a file would need at
        // least 796 bytes. This one must be shorter, so that the count written below cannot be
        // true.
        ASSERT_LT(menus.size(), 12 + 4 * MostBars);
        Bytes overcounted = menus;
        overcounted[8] = MostBars;
        overwrite("menu.dat", overcounted);
        EXPECT_FALSE(theMenuBar.loadFile("menu.dat"));
        EXPECT_FALSE(theMenuBar.selectBar(gallery::BarNumber, true));
    });
}

// The areas, lines and images below cross an edge of the 640 by 480 screen or run backwards. They
// must be clipped without disturbing the pixels inside.
TEST(Drawing, StaysOnTheScreen)
{
    inShell([] {
        const auto pixel = [](int x, int y) { return vm_saveArea({x, y, 1, 1}).pixels[0]; };
        DrawBlock(ShellScreen, 32);
        {
            // The area reaches beyond the right and lower edges. Its destructor puts the saved
            // pixels back at the closing brace, so the corner reads 208 inside the block and 32
            // after it.
            const SavedArea corner({600, 440, 100, 100});
            vm_shadeArea({630, 470, 50, 50});
            EXPECT_EQ(pixel(639, 479), 208);
        }
        EXPECT_EQ(pixel(639, 479), 32);

        // Runs past both sides, so exactly one full row of 640 pixels may take colour 7.
        vm_line({-10, 5}, {700, 5}, 7);
        EXPECT_EQ(std::ranges::count(support::shellPixels(), 7), 640);
        // Drawn from right to left and upwards. Its five points are (0,10), (1,11), (2,11), (3,12)
        // and (4,12).
        vm_line({4, 12}, {0, 10}, 9);
        EXPECT_EQ(vm_saveArea({0, 10, 5, 3}).pixels, (Bytes{9, 32, 32, 32, 32, 32, 9, 9, 32, 32, 32, 32, 32, 9, 9}));
        // Mirrored, the image reads 3, 0, 1 and starts at x = -1. The 3 falls off the screen, the
        // 0 lets the background show, and the 1 lands at x = 1.
        vm_drawImage({{3, 1}, {1, 0, 3}}, {-1, 0}, {.horizontally = true});
        EXPECT_EQ(vm_saveArea({0, 0, 3, 1}).pixels, (Bytes{32, 1, 32}));
    });
}

TEST(Drawing, ReadsPlanarPicturesAndPackedFontsButNoCutOnes)
{
    // Ten pixels by one, in two planes of two bytes.
    Bytes pcx{10, 5, 1, 1, 0, 0, 0, 0, 9, 0, 0, 0};
    pcx.resize(128);
    // Byte 65 of a PCX header is the number of planes and byte 66 the bytes that a plane takes in
    // a row. The header itself is 128 bytes long.
    pcx[65] = pcx[66] = 2;
    // The first plane is 0xA0, 0x40; the second is packed, 0xC2 meaning two copies of 0x60. Pixel
    // 2 has its bit set in both planes and becomes 1 + 2 = 3. The bits beyond the tenth pixel are
    // dropped.
    pcx.insert(pcx.end(), {0xA0, 0x40, 0xC2, 0x60});
    const auto pixelsOf = [](const Bytes& file) {
        support::writeFile("test.pcx", file);
        PcxPicture picture;
        picture.load("test.pcx");
        return Bytes(picture.pixels().begin(), picture.pixels().end());
    };
    EXPECT_EQ(pixelsOf(pcx), (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0, 3}));
    for (const Bytes& cut : support::cutCopies(pcx))
        EXPECT_TRUE(pixelsOf(cut).empty());

    // "A" and "B", three by two, with one bit a pixel.
    const Bytes font{'F', 'N', 'X', ':', 0, 0, 3, 2, 0, 'A', 2, 0, 0, 17, 0, 19, 0, 3, 3, 0, 0, 0xA0, 0x40};
    // The last two bytes, 0xA0 and 0x40, give the rows 101 and 010 of B. In the width of "A?BC"
    // only A and B count, at three each, as the font has no glyph for the others.
    EXPECT_EQ(FnxFont::decode(font).value().glyph('B')->image.pixels, (Bytes{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(FnxFont::decode(font).value().textWidth("A?BC"), 6);
    for (const Bytes& cut : support::cutCopies(font))
        EXPECT_FALSE(FnxFont::decode(cut));
}

TEST(MakePath, JoinsWithOneBackslashAndPutsTheExtensionAfterTheFirstPoint)
{
    // The extension replaces everything from the first point on, so A.B.C with .D becomes A.D. An
    // empty extension leaves the name whole, and an empty folder adds no backslash.
    const struct {
        const char* folder;
        const char* name;
        const char* extension;
        const char* path;
    } cases[] = {{"StatSets\\", "Power", ".sts", "StatSets\\Power.sts"},
                 {"StatSets", "A.B.C", ".D", "StatSets\\A.D"},
                 {"", "0", ".fnx", "0.fnx"},
                 {"Art", "menu.pcx", "", "Art\\menu.pcx"}};
    for (const auto& [folder, name, extension, path] : cases)
        EXPECT_EQ(MakePath(folder, name, extension), path);
}

TEST(FormatValue, WritesAsABoxScoreDoes)
{
    using enum ValueType;
    // Innings are counted in outs, so 20 is six innings and two outs. A record holds wins in the
    // high byte and losses in the low one: 0xC05 is 12 and 5. Averages are in thousandths. 3456 is
    // cut to 3.45, not rounded up.
    const struct {
        ValueType type;
        int value;
        const char* text;
    } cases[] = {{Number, 0xFFFF, ""},
                 {Position, 10, "DH"},
                 {Position, 0, ""},
                 {Average, 45, ".045"},
                 {Average, 1250, "1.250"},
                 {Hand, 3, "S"},
                 {RosterStatus, 2, "DL"},
                 {Innings, 20, "6.2"},
                 {Health, 100, "OUT"},
                 {Record, 0xC05, "12- 5"},
                 {Streak, -3, "L  3"},
                 {Halves, 7, "3.5"},
                 {Halves, 0, "---"},
                 {Hundredths, 3456, "3.45"},
                 {WideHundredths, 81000, "81.00"},
                 {FourCharacters, 0x41424344, "ABCD"}};
    for (const auto& [type, value, text] : cases) {
        FormatCell cell;
        FormatValue(cell, type, value);
        EXPECT_EQ(cell.text, text);
    }
}

} // namespace
} // namespace toolkit
