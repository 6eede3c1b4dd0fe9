/*
 * Runs the main window of the shell: it shows one screen at a time, turns commands into screen
 * changes, help, music or web pages, and settles which module comes next. Commands arrive at
 * `windowProc` as messages and go on to `command`, which hands those it does not know to the
 * current screen. `create` must come first, since it shows the first screen and so sets
 * `current_`; `close` takes the desktop filter away again and stops the music. The next module is
 * left in `result_` before the message loop is told to quit.
 */
#include "modules/quickplay/windows/KD97Wnd.h"

#include "engine/Utility/files/DosFile.h"
#include "modules/quickplay/models/DisplayMod.h"
#include "modules/quickplay/windows/ControllerScreenWnd.h"
#include "modules/quickplay/windows/MainScreenWnd.h"
#include "modules/quickplay/windows/PracticeScreenWnd.h"
#include "modules/quickplay/windows/TwoTeamScreenWnd.h"
#include "platform/ScopedValue.h"
#include "platform/dialogs/Help.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/windows/MessageLoop.h"
#include "toolkit/Vm/Music.h"

namespace clubhouse {

using namespace platform;

namespace {

/// The desktop hands the focus on to its child of this id.
constexpr int ShellWindowId = 1;

constexpr std::string_view InsertDisc =
    "Please insert the Pennantry CD, wait for the drive light to go out, and press Retry.";
constexpr std::string_view NoBrowser = "The page could not be opened. No web browser on this computer would show it.";
constexpr std::string_view NotComposed =
    "The game could not be set up. Its teams are missing, or \"game.in\" cannot be written.";

ScreenId setupScreenOf(GameKind kind)
{
    // Indexed by the value of `GameKind`, so the order must match it.
    constexpr ScreenId SetupScreens[] = {ScreenId::Arcade, ScreenId::Exhibition, ScreenId::Practice};
    return SetupScreens[static_cast<std::size_t>(kind)];
}

} // namespace

void KD97Wnd::create(std::optional<GameKind> kindJustPlayed)
{
    createWindow({.className = "SuperShell",
                  .title = "TRV KD98 Super Shell",
                  .bounds = mods().get<DisplayMod>().shellBounds(),
                  .id = ShellWindowId});
    mods().pictures().setMainWindow(window());
    engine::DosFile::setPromptOwner(window());
    playMusic(true);
    window().show();
    // The screen comes before the filter, because `watchDesktop` uses `current_` without a check.
    showScreen(kindJustPlayed ? setupScreenOf(*kindJustPlayed) : ScreenId::Main);
    desktopFilter_ = parent().addFilter([this](const Message& message) { return watchDesktop(message); });
    window().update();
}

void KD97Wnd::close()
{
    toolkit::StopMusic();
    parent().removeFilter(desktopFilter_);
    window().destroy();
}

bool KD97Wnd::watchDesktop(const Message& message) const
{
    if (const auto* activation = message.as<msg::AppActivate>()) {
        playMusic(activation->active);
        current_->appActivated(activation->active);
    }
    // Of the system commands only a request to close is passed on to the window, and its answer
    // becomes the result. An activation yields false, so the desktop still sees it.
    return message.is<msg::SystemCommand>() && message.as<msg::SystemCommand>()->action == SystemAction::Close &&
           window().send(message.event);
}

bool KD97Wnd::windowProc(const Message& message)
{
    return message.match([&](const msg::Command& asked) { command(static_cast<Command>(asked.id)); },
                         [&](const msg::SystemCommand& asked) {
                             // Posted rather than asked here, so that the desktop's `send` returns
                             // before the question box opens.
                             if (asked.action == SystemAction::Close)
                                 post(window(), Command::AskToLeave);
                             return asked.action == SystemAction::Close;
                         },
                         [&](const msg::FocusGained&) {
                             // `create` shows the window before there is a screen, so the focus
                             // may arrive with none.
                             if (current_)
                                 current_->takeFocus();
                         });
}

void KD97Wnd::command(Command command)
{
    switch (command) {
    case Command::Leave: parent().send(msg::Close{}); break;
    case Command::AskToLeave: askToLeave(); break;
    case Command::LeagueManagement: endWith(ModuleId::LeagueShell); break;
    case Command::PlayBall: playBall(); break;

    case Command::Return: showScreen(ScreenId::Main); break;
    case Command::ArcadePlay: showScreen(ScreenId::Arcade); break;
    case Command::ExhibitionPlay: showScreen(ScreenId::Exhibition); break;
    case Command::BattingPractice: showScreen(ScreenId::Practice); break;
    case Command::PickControllers: showScreen(ScreenId::Controller); break;
    // Goes back to the setup screen for the kind of game that is still set in the paths model.
    case Command::ControllersCancelled: showSetupScreen(); break;

    case Command::WebSite: openWithRetries(openWebPage, paths().webPage()); break;
    case Command::Hints: openWithRetries(openProgram, paths().hintsProgram()); break;
    case Command::IdleHints:
        // Tried once and without a message box; on failure the posted `HintsFailed` comes back
        // through `default` to the current screen.
        if (openProgram(paths().hintsProgram()) != PageOpening::Shown)
            post(window(), Command::HintsFailed);
        break;
    case Command::Help: showHelp(window(), paths().helpFile()); break;
    case Command::ToggleMusic:
        paths().toggleMusic();
        // `playMusic` looks at the switch that was just toggled, so this call stops the music as
        // well as starting it.
        playMusic(true);
        break;
    default: current_->command(command);
    }
}

std::unique_ptr<ScreenWnd> KD97Wnd::getKid(ScreenId id) const
{
    switch (id) {
    case ScreenId::Practice: return std::make_unique<PracticeScreenWnd>(services(), window());
    case ScreenId::Exhibition: return std::make_unique<ExhibitionScreenWnd>(services(), window());
    case ScreenId::Arcade: return std::make_unique<ArcadeScreenWnd>(services(), window());
    case ScreenId::Controller: return std::make_unique<ControllerScreenWnd>(services(), window());
    // Leads to the return below the switch, which also serves any id without a case.
    case ScreenId::Main: break;
    }
    return std::make_unique<MainScreenWnd>(services(), window());
}

void KD97Wnd::showScreen(ScreenId id)
{
    const Cursor cursor = setCursor(services().waitCursor);
    if (current_)
        current_->close();
    // The entry is empty the first time a screen is asked for. After that the object is kept,
    // closed or not, and only its `create` runs again.
    std::unique_ptr<ScreenWnd>& kid = kids_[id];
    if (!kid)
        kid = getKid(id);
    // Set before `create`, so that messages arriving meanwhile reach the new screen and not the
    // closed one.
    current_ = kid.get();
    current_->create();
    setCursor(cursor);
}

void KD97Wnd::showSetupScreen()
{
    showScreen(setupScreenOf(paths().gameKind()));
}

void KD97Wnd::askToLeave()
{
    if (isAsking_)
        return;
    // Holds while the box is open, so a second request to close returns at the test above instead
    // of opening another box.
    const ScopedValue asking(isAsking_, true);
    if (messageBox(window(), "Back To Reality?", ProductName, BoxIcon::Question, BoxButtons::OkCancel) == Answer::Ok)
        command(Command::Leave);
}

void KD97Wnd::playBall()
{
    // The game starts only once its setup has been composed; otherwise the player is told and
    // lands on the setup screen of the same kind of game.
    if (paths().composeCurrentGame())
        return endWith(ModuleId::Game);
    messageBox(window(), NotComposed, ProductName, BoxIcon::Error);
    showSetupScreen();
}

void KD97Wnd::endWith(ModuleId next)
{
    result_ = next;
    postQuit(0);
}

void KD97Wnd::playMusic(bool isWanted) const
{
    if (isWanted && paths().isMusicOn())
        toolkit::StartMusic(paths().musicFolder(), {.repeat = true, .playlist = true});
    else
        toolkit::StopMusic();
}

void KD97Wnd::openWithRetries(PageOpening (*open)(std::string_view), const std::string& fileName) const
{
    PageOpening opening = open(fileName);
    // Only a missing file is worth another try, since the disc may be put in meanwhile. Cancel
    // leaves without a further message, and each retry may still end in `NoBrowser`, which is
    // dealt with after the loop.
    while (opening == PageOpening::NoSuchFile) {
        if (messageBox(window(), InsertDisc, ProductName, BoxIcon::None, BoxButtons::RetryCancel) != Answer::Retry)
            return;
        opening = open(fileName);
    }
    if (opening == PageOpening::NoBrowser)
        messageBox(window(), NoBrowser, ProductName, BoxIcon::Warning);
}

} // namespace clubhouse
