/*
 * Takes a shell module from its start to its end: window, volumes, switches, core, layouts and
 * keyboard hook come up in that order, the module's work runs, and ShellEnd takes them down again.
 * A key enters through the hook, is left as pending input in theShellApp, and is dispatched at
 * once to the handlers for the hotkeys, the menu bar and the requester. What has to last between
 * these calls lies in `shell`, which ShellStart fills and ShellEnd empties. The work usually sits
 * in ShellMessageLoop, which EndModule ends by posting a quit message.
 */
#include "toolkit/Dugout/Stuff/Shell.h"

#include "engine/Utility/files/Folders.h"
#include "engine/Utility/streams/VolumeSet.h"
#include "league/Records/GlueRecord.h"
#include "league/Records/ShellSettings.h"
#include "league/Rowbase/Ctree/Ctree.h"
#include "league/frntofce/Mrdata1.h"
#include "libraries/controlmaps/Pilot.h"
#include "platform/Arguments.h"
#include "platform/Files.h"
#include "platform/dialogs/Help.h"
#include "platform/drawing/Art.h"
#include "platform/windows/MessageLoop.h"
#include "toolkit/Dugout/Stuff/AutoAdvance.h"
#include "toolkit/Dugout/Stuff/FrontOfficeWindow.h"
#include "toolkit/Dugout/Stuff/Menureq.h"
#include "toolkit/Dugout/Stuff/Switches.h"
#include "toolkit/Vm/Music.h"
#include "toolkit/Vm/drawing/PcxPicture.h"
#include "toolkit/Vm/drawing/ScreenCapture.h"
#include "toolkit/Vm/drawing/ShellBackdrop.h"
#include "toolkit/Vm/input/InputDevices.h"

#include <utility>

namespace toolkit {
namespace {

using platform::Key;

// Assigned as a whole by ShellStart and again by ShellEnd. An assignment forgets the hook and the
// tick slot without removing them, so both must be given back before it, while the database is
// destroyed by it.
struct ShellContext {
    platform::Window desktop;
    platform::HookId keyboardHook = platform::HookId::None;
    std::string sourceFolder;
    int helpContext = 0;
    // The league's tick handler, kept so that it can be removed by its slot; there is room for one
    // at a time.
    int officeTickSlot = NoSlot;
    std::unique_ptr<league::CTree> database;
};

ShellContext shell;

// The picture is loaded at the first call and kept for the life of the program. Without it the
// gadgets show the fallback, which ShellStart makes the normal cursor.
platform::Cursor gadgetCursor(platform::Cursor fallback)
{
    constexpr Point Fingertip{7, 1};
    static const platform::Image hand = platform::loadArt("shell\\hand");
    return hand.empty() ? fallback : platform::createCursor(hand, Fingertip);
}

/// The league's model lies below the toolkit, and is handed what it needs of it.
void serveLeague()
{
    league::theShellSettings.setJoystickCheck(
        [](int number) { return IsInputDeviceEnabled(InputDevice::Joystick, number); });
    league::SetOfficeHost({
        .reportMissingAssociation = [] { ShellFatal(LauncherStrings::AssociationDataMissing); },
        .addTickHandler =
            [](league::TickHandler handler) {
                // The wrapper drops the tick count, which the league's handler does not take. Its
                // result is passed on unchanged.
                shell.officeTickSlot = theShellApp.addTickHandler([handler](std::uint32_t) { return handler(); });
            },
        .removeTickHandler =
            [](league::TickHandler) { theShellApp.removeTickHandler(std::exchange(shell.officeTickSlot, NoSlot)); },
    });
}

/// A line that says what a key has done, in the middle of the screen, until the next key or click or five seconds.
class TransientMessage {
public:
    void show(std::string_view text)
    {
        constexpr int Margin = 20;
        constexpr int Height = 26;
        constexpr int Ticks = 20;

        // An older message has to go first, or its picture would be saved as the background of the
        // new one.
        dismiss();
        const int width = DrawFontTextWidth(0, text) + 2 * Margin;
        // The box follows the text: a text 100 wide gives a box of 140, which starts 70 to the
        // left of the centre.
        const Rect box = Rect::at(ShellScreen.center() - Point{width / 2, Height / 2}, {width, Height});
        // Saved before the box is drawn over it, since dismiss brings the background back by
        // letting go of this copy.
        behind_.emplace(box);
        MenuPictureRestore(box);
        GadgetDrawFrame(box, {colour::Rim, colour::Ink, colour::Ink, colour::Ink});
        DrawSelectColorScheme(0, scheme::Panel);
        DrawText({box.x + Margin, box.y + (Height - DrawFontHeight(0)) / 2}, text);
        DrawShow();
        // The end is worked out once, when the message is shown: one that appears at tick 100 goes
        // at the first tick from 120 on.
        tickSlot_ = theShellApp.addTickHandler([this, until = theShellApp.tickCount() + Ticks](std::uint32_t tick) {
            if (tick >= until)
                dismiss();
            return false;
        });
    }

    // May be called with no message up: the slot is then NoSlot, nothing is saved, and the screen
    // is not shown again. The tick handler, the next key and the ends of the module all come
    // through here.
    void dismiss()
    {
        theShellApp.removeTickHandler(std::exchange(tickSlot_, NoSlot));
        if (behind_) {
            behind_.reset();
            DrawShow();
        }
    }

private:
    std::optional<SavedArea> behind_;
    int tickSlot_ = NoSlot;
};

TransientMessage transientMessage;

void toggleMusic()
{
    // The setting is changed before the music is stopped and started, because StartShellMusic
    // reads it. The same two calls thus serve for switching on and for switching off.
    const std::string_view said = league::theShellSettings.toggleMusic();
    StopShellMusic();
    StartShellMusic();
    // An open menu may close in this same cycle, and bring back what lay under it, message and all.
    if (!MenuBar::current() || !MenuBar::current()->hasOpenMenu())
        transientMessage.show(said);
}

void showTime()
{
    // The two texts are there for their lengths. From "Sat Apr 04 12:00:00" the first 11
    // characters are skipped and the next 8 taken, so the time text must keep these fixed widths.
    constexpr std::size_t DateLength = std::string_view("Sat Apr 04 ").size();
    constexpr std::size_t TimeLength = std::string_view("12:00:00").size();
    platform::messageBox(ShellWindow(), CurrentTimeText().substr(DateLength, TimeLength), "Current time:");
}

/// The menu bar and the requester see these keys too.
bool handleHotkeys(const InputEvent& event)
{
    // Done before the keys are looked at, so that M does not wipe out the message it has just put
    // up.
    if (event.scanCode != ScanCode::None || event.button0 || event.button1)
        transientMessage.dismiss();
    // While a field is being edited, J and M are letters of its text. F6 and F9 type nothing and
    // work there too.
    const bool typing = Gadget::active() && Gadget::active()->type() == GadgetType::Edit;
    const bool plainKey = !typing && !event.alt && !event.ctrl;
    if (event.scanCode == ScanCode::J && plainKey) {
        pilot::ControlMenuConfigure(ShellWindow());
        RefreshJoysticks();
    } else if (event.scanCode == ScanCode::M && plainKey) {
        toggleMusic();
    } else if (event.scanCode == ScanCode::F9) {
        showTime();
    } else if (event.scanCode == ScanCode::F6) {
        SetBusyCursor();
        CaptureScreen();
        SetNormalCursor();
    }
    return false;
}

// The handlers look up the current menu bar and requester at each event, so a screen can change
// either without registering anything again.
void installInputHandlers()
{
    theShellApp.setConfirmKeys({ScanCode::Enter});
    AutoAdvanceInstall();
    theShellApp.setInputGate([] { return Requester::current() != nullptr; });
    theShellApp.addInputHandler(handleHotkeys);
    theShellApp.addInputHandler(
        [](const InputEvent& event) { return MenuBar::current() && MenuBar::current()->handleInput(event); });
    theShellApp.addInputHandler(
        [](const InputEvent& event) { return Requester::current() && Requester::current()->inputHandler(event); });
}

/// With Alt, only digits and letters are the shell's, and Escape when it can end a journal.
bool isForShell(const platform::KeyEvent& key)
{
    const bool endsJournal = key.key == Key::Escape && theShellApp.input().journal;
    // Without the focus test, keys meant for another window, such as the message box of showTime,
    // would be taken as well.
    return ShellWindow().hasFocus() &&
           (!key.modifiers.alt || (key.key >= Key::Digit0 && key.key <= Key::Z) || endsJournal);
}

// Runs a whole input cycle for each press and each release, so that a key is seen before the next
// one overwrites it. A release leaves no key and no character pending. F1 opens the help and is
// then passed on like other keys.
bool takeKey(const platform::KeyEvent& key)
{
    if (!isForShell(key))
        return false;
    if (key.down && key.key == Key::F1)
        ShowHelp(shell.helpContext);
    theShellApp.input().pendingKey = key.down ? ScanCode{key.scanCode} : ScanCode::None;
    theShellApp.input().pendingCharacter = key.down ? key.character : 0;
    ShellProcessInputOnce();
    return true;
}

} // namespace

// ShellEnd runs on each way out, also after a start that got only part of the way. An exception is
// passed on after it, when the hook and the window are already gone.
platform::ModuleId RunShellModule(platform::RQ_INFO& record, const ModuleFunctions& functions,
                                  const std::function<platform::ModuleId()>& work)
{
    try {
        if (ShellStart(record) && ShellInit(functions)) {
            ShellProcessInputOnce();
            if (InstallKeyboardHook()) {
                ShowShellWindow();
                record.nextModule = work();
            }
        }
    } catch (...) {
        ShellEnd();
        throw;
    }
    ShellEnd();
    return record.nextModule;
}

platform::Window ShellStart(const platform::RQ_INFO& record)
{
    SetShellCaption(platform::launcherString(LauncherStrings::Caption));
    SetCursors(record.normalCursor, record.waitCursor, gadgetCursor(record.normalCursor));
    SetBusyCursor();
    engine::SetProgramFolder();
    // Comes before serveLeague and the hook, since it resets the tick slot and the hook that they
    // fill in.
    shell = {.desktop = record.desktopWindow,
             .sourceFolder = engine::ReadSourceFolder(),
             .database = std::make_unique<league::CTree>()};
    serveLeague();

    CreateFrontOfficeWindow(shell.desktop);
    SetShellPicture();
    return ShellWindow();
}

// False when the core does not start. The layout files are loaded in a chain, so that without
// "menu.req" neither "dial.req" nor "menu.dat" is tried, and the result is still true.
bool ShellInit(const ModuleFunctions& functions)
{
    constexpr std::size_t VolumeBufferSize = 512;
    constexpr std::uint32_t EveryVolumeType = UINT32_MAX;
    engine::SetVolumeBufferSize(VolumeBufferSize);
    engine::RegisterVolumes(EveryVolumeType, ".vol");

    // The switches are read before the glue record is started, which needs their number of days.
    const int autoAdvanceDays = ApplySwitches(platform::processArguments());
    if (!league::theGlue.startShell(autoAdvanceDays))
        ShellFatal(LauncherStrings::WrongStart);
    if (!theShellApp.start(functions))
        return false;
    installInputHandlers();

    // A layout that is missing is reported when a screen asks for it.
    if (theScreenRequester.load("menu.req") && theDialogRequester.load("dial.req"))
        theMenuBar.loadFile("menu.dat");
    return true;
}

void ShellProcessInputOnce()
{
    theShellApp.dispatchInput();
}

bool InstallKeyboardHook()
{
    // A second call keeps the hook that is there, so that a key is not taken twice.
    if (shell.keyboardHook == platform::HookId::None)
        shell.keyboardHook = platform::addKeyboardHook([](const platform::KeyEvent& key) { return takeKey(key); });
    return shell.keyboardHook != platform::HookId::None;
}

void RemoveKeyboardHook()
{
    // The id is cleared along with the removal, so that a later InstallKeyboardHook adds a new
    // hook.
    platform::removeKeyboardHook(std::exchange(shell.keyboardHook, platform::HookId::None));
}

void ShowShellWindow()
{
    ShellWindow().show();
    ShellWindow().update();
    ShellWindow().focus();
    // Ends the busy cursor that ShellStart has set.
    SetNormalCursor();
}

// The order matters. The message goes while there is still a screen to restore and an app that
// holds its tick handler, and the hook goes before the menus and requesters that a key would
// reach. The window outlives the drawing, and the context, with its database, is emptied last.
void ShellEnd()
{
    SetBusyCursor();
    transientMessage.dismiss();
    RemoveKeyboardHook();
    StopShellMusic();
    AutoAdvanceRemove();
    theMenuBar.unload();
    theDialogRequester.unload();
    theScreenRequester.unload();
    MenuPictureRelease();
    theShellApp.shutdown(true);
    engine::ReleaseVolumes();
    ShellWindow().destroy();
    shell = {};
}

int ShellMessageLoop()
{
    for (;;) {
        platform::Message message = platform::waitMessage();
        if (const auto* quit = message.as<platform::msg::Quit>())
            return quit->exitCode;
        // A message without a window would be dispatched to nobody. News of a picture is therefore
        // addressed to the shell's window.
        if (!message.window && IsNewPictureMessage(message))
            message.window = ShellWindow();
        platform::dispatch(message);
    }
}

// Returns to its caller: the quit message is only queued, and ShellMessageLoop ends when it comes
// to it.
void EndModule(int exitCode)
{
    transientMessage.dismiss();
    league::OfficeAssociationClose();
    league::OfficeAssociationForget();
    SetMenuBarActive(false);
    theScreenRequester.close();
    // The callback is taken away too, so that the module's code is not called for a screen it has
    // left.
    theScreenRequester.setGadgetCallback({});
    theScreenRequester.draw();
    DrawShow();
    platform::postQuit(exitCode);
}

void ShowProgressPanel(bool present, std::string_view heading, std::string_view line2, std::string_view line3,
                       std::string_view line4)
{
    // The panel has a fixed place, with its middle at 181 + 278 / 2 = 320, while the lines are
    // centred on ShellScreen. The two must agree if either is changed.
    constexpr Rect Panel{181, 197, 278, 85};
    constexpr int RuleY = 214;
    const struct {
        int y;
        std::string_view text;
    } lines[] = {{202, heading}, {229, line2}, {242, line3}, {255, line4}};

    MenuPictureRestore(Panel);
    GadgetDrawFrame(Panel, {colour::Rim, colour::Ink, colour::Ink, colour::Ink});
    GadgetDrawDivider({Panel.x + 1, RuleY}, Panel.width - 2);
    DrawSelectColorScheme(0, scheme::Panel);
    for (const auto& [y, text] : lines)
        DrawText({ShellScreen.center().x - DrawFontTextWidth(0, text) / 2, y}, text);
    // Otherwise the panel is drawn but stays unseen until the caller's own DrawShow.
    if (present)
        DrawShow();
}

bool ShowHelp(int context)
{
    constexpr const char* HelpFile = "KD98.Hlp";
    // The program's folder is tried first, and the source folder only when that fails.
    return platform::showHelp(ShellWindow(), platform::files::programFolder() + HelpFile, context) ||
           platform::showHelp(ShellWindow(), shell.sourceFolder + HelpFile, context);
}

void SetHelpContext(int context)
{
    shell.helpContext = context;
}

void SetShellPicture()
{
    ShellBackdrop::setDirectory();
}

void StartShellMusic()
{
    if (league::theShellSettings.get().music)
        StartMusic(shell.sourceFolder + "DIROZOZO\\MUSIC\\", {.repeat = true, .playlist = true});
}

} // namespace toolkit
