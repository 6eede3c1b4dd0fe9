/*
 * Sets up the drawing surface and the main window, turns window messages into input and game
 * calls, and keeps the caption up to date. create() has to succeed before the other methods have a
 * window to work with. Messages go through handleInput() first, and what that leaves goes on to
 * painting, commands, placement and closing. statusText() words the caption, while scoreFacts()
 * tells refreshStatus() whether the score behind it has changed. Destroying this window also stops
 * the game and closes its other windows.
 */
#include "modules/KDSim/flow/windows/MainWindow.h"

#include "engine/Graphics/VmGraph.h"
#include "engine/Graphics/VmRect.h"
#include "engine/Utility/input/KeyQueue.h"
#include "engine/Utility/input/Mouse.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/lineup/LineupDialog.h"
#include "modules/KDSim/flow/windows/ChildWindows.h"
#include "modules/KDSim/flow/windows/MessageWindow.h"
#include "modules/KDSim/flow/windows/ThrowPrompt.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/dialogs/MessageBox.h"

#include <fmt/format.h>
#include <utility>

namespace ballpark {

using namespace platform;

MainWindow theMainWindow;

namespace {

constexpr Size UsualView{640, 400};
constexpr Size SmallestView{160, 100};

std::string statusText()
{
    if (theGameSet.isBattingPractice())
        return "Batting Practice";
    if (theGameSet.isHighlights())
        return "Highlight: " + theVcr.title();
    if (std::optional<std::string> prompt = waitingThrowPrompt())
        return *std::move(prompt);

    const Scoreboard& board = theScoreboard;
    const std::string count =
        theGameSet.isSimMode() ? "" : fmt::format("{} balls, {} strikes, ", board.balls(), board.strikes());
    return fmt::format("{} {}, {} {}: {}, {}{} outs, {} on base", theGameSet.teamName(Visitors), board.runs(Visitors),
                       theGameSet.teamName(HomeTeam), board.runs(HomeTeam), board.inningText(), count, board.outs(),
                       theSituation.runnersOn());
}

} // namespace

MainWindow::MainWindow()
    : GameWindow({"KD98", "Stadium", "Main", MainWindowId, "ball", Style::Sizable | Style::MaximizeBox})
{
}

bool MainWindow::create()
{
    if (!DIBWinGInit()) {
        messageBox({}, "DIBWinGInit() failed", "Initialization Error", BoxIcon::Warning);
        return false;
    }
    // The surface outlives the window, since the game may draw another frame after the player has closed that.
    const Size screen = systemInfo().screen;
    const std::optional<DibSurface> surface = createSurface(screen);
    if (!surface || !createWindow(UsualView))
        return false;
    // A new window has the title of its class until the score is written into it.
    captionFacts_.reset();
    VmGraph::setSurface(surface->bits, screen.width, screen.height, surface->pitch);

    window().setCloseItemText("&Close\tCtrl+F4");
    window().setSizeLimits(windowSizeFor(SmallestView), windowSizeFor(screen));
    window().show(restorePlacement() ? storedShowState() : ShowState::Normal);
    window().update();
    return true;
}

// The result tells whether a stored place was found, so it is false even though the window has
// then been centred. The show state is passed on as it is, which keeps a hidden window hidden
// until create() shows it.
bool MainWindow::restorePlacement() const
{
    const bool isStored = GameWindow::restorePlacement();
    if (!isStored)
        window().setPlacement({window().isVisible() ? ShowState::Normal : ShowState::Hidden, centredBounds(UsualView)});
    return isStored;
}

bool MainWindow::handleMessage(const Message& message)
{
    return handleInput(message) ||
           message.match([&](const msg::Paint& request) { paintView(request.canvas); },
                         [&](const msg::Command& command) { obey(command); },
                         [&](const msg::PositionChanged& change) { followPosition(change); },
                         [](const msg::MenuOpening&) { theGameSound.pauseForMenu(true); },
                         [](const msg::MenuClosed&) { theGameSound.resumeForMenu(); },
                         // It is the largest of the windows, and would hide the others.
                         [&](const msg::ChildActivated&) { window().lower(); }, [&](const msg::Close&) { close(); },
                         [&](const msg::Destroy&) { closeFellowWindows(); });
}

// A result of true ends the handling of the message. The queue is cleared when the focus goes,
// because the release of a key still held is then sent to another window.
bool MainWindow::handleInput(const Message& message) const
{
    return message.match(
        [](const msg::KeyDown& key) {
            KeyQueue::keyDown(key.scanCode);
            // A key struck with Alt held goes on to the host as well, which closes the game on Alt+F4.
            return !isSystemKey(key);
        },
        [](const msg::KeyUp& key) { KeyQueue::keyUp(key.scanCode); },
        [](const msg::Character& key) { KeyQueue::push(key.scanCode, key.character); },
        [](const msg::FocusLost&) { KeyQueue::clear(); },
        [&](const msg::MouseMove& mouse) { takeMouse(mouse.at, mouse.held); },
        [&](const msg::MouseUp& mouse) { takeMouse(mouse.at, mouse.held); },
        [&](const msg::MouseDown& mouse) {
            if (mouse.button == MouseButton::Right && theGame.isStarted())
                window().send(msg::Command{.id = PopupMenuCommand, .at = mouse.at});
            else
                takeMouse(mouse.at, mouse.held);
        });
}

void MainWindow::paintView(const Canvas& canvas)
{
    paint(canvas, viewSize());
}

Size MainWindow::viewSize()
{
    const VmRect view = theGame.viewRect();
    return {view.width, view.height};
}

// Turns a point of the client area into one of the view, which may be shown at another size. With
// a view of 640 by 400 shown at (0, 100) as 1280 by 800, the point (640, 500) becomes 640 * 640 /
// 1280 = 320 and 400 * 400 / 800 = 200. Dividing first would round the fraction down to 0.
void MainWindow::takeMouse(Point at, MouseButtons held) const
{
    const Size view = viewSize();
    const Rect shown = fitPicture(view, window().clientSize());
    // An empty picture has no width or height to divide by.
    if (shown.empty())
        return;
    theMouse.setState(view.width * (at.x - shown.x) / shown.width, view.height * (at.y - shown.y) / shown.height,
                      (held.left ? input::Button1 : 0) | (held.right ? input::Button2 : 0));
}

void MainWindow::followPosition(const msg::PositionChanged& change) const
{
    // Leaving here keeps the viewport and the stored place from being overwritten with those of a
    // minimized window.
    if (window().isMinimized()) {
        if (!theGameSet.isSimMode())
            theGame.setPaused();
        return;
    }
    const Size client = window().clientSize();
    theGame.setViewport({0, 0, client.width, client.height});
    window().invalidate();
    if ((change.moved || change.sized) && window().isVisible())
        savePlacement();
}

void MainWindow::close() const
{
    if (theGame.statusMessage(StatusMessage::ExitStadium)) {
        theGame.exitToShell();
        destroy();
    }
}

void MainWindow::closeFellowWindows()
{
    theGame.clearPaused();
    // The host's window has gone, and the game with it.
    theGame.keepPlayBeforeLeaving();
    theGame.stop();
    closeControlMenus();
    for (BitmapWindow* fellow : bitmapWindows())
        fellow->destroy();
    theLineupDialog.close();
    theTextWindow.destroy();
    theMessageWindow.destroy();
    // Each member is emptied before its window is destroyed, so whatever runs during the
    // destruction already finds it empty. The loop goes over pointers because copies would leave
    // the members holding destroyed windows.
    for (Window* dialog : {&lensDialog_, &replayPanel_, &positioningDialog_, &moundDialog_})
        std::exchange(*dialog, {}).destroy();
}

void MainWindow::closeLensDialog()
{
    if (lensDialog_)
        std::exchange(lensDialog_, {}).destroy();
}

void MainWindow::setStatusText(std::string_view text)
{
    isStatusShown_ = false;
    window().setText(text);
}

void MainWindow::showStatus()
{
    if (!theGame.isStarted())
        return;
    isStatusShown_ = true;
    // Forgetting the old facts forces a rewrite. With an unchanged score refreshStatus() would
    // return early and leave the text from setStatusText() in place.
    captionFacts_.reset();
    refreshStatus();
}

// The cases without facts are the same three that statusText() answers before it comes to the
// score, and the two have to stay in step. Whatever else the score text is made to show needs a
// fact here, or its changes go unnoticed.
std::optional<MainWindow::ScoreFacts> MainWindow::scoreFacts()
{
    if (theGameSet.isBattingPractice() || theGameSet.isHighlights() || waitingThrowPrompt())
        return std::nullopt;
    const Scoreboard& board = theScoreboard;
    return ScoreFacts{{board.runs(Visitors), board.runs(HomeTeam), board.inning(), board.balls(), board.strikes(),
                       board.outs(), theSituation.runnersOn()},
                      board.isTopHalf(),
                      board.isFinal()};
}

void MainWindow::refreshStatus()
{
    // The count changes when the umpire calls the pitch, long before the next one starts. The caption is written
    // out again only when the score has changed, not at every frame.
    std::optional<ScoreFacts> facts = scoreFacts();
    // Having no facts does not count as unchanged, so a clip's title or a throw prompt is compared
    // as text at each call.
    if (facts && facts == captionFacts_)
        return;
    // Storing none matters too: when a prompt goes away at the same 3 to 2 as before it, the facts
    // differ from none and the score is written again.
    captionFacts_ = facts;
    if (std::string text = statusText(); text != window().text())
        window().setText(text);
}

bool MainWindow::askYesNo(std::string_view question) const
{
    closeControlMenus();
    return messageBox(window(), question, window().text(), BoxIcon::Question, BoxButtons::YesNo) == Answer::Yes;
}

void MainWindow::warn(std::string_view text) const
{
    closeControlMenus();
    messageBox(window(), text, "Stadium", BoxIcon::Warning);
}

int MainWindow::configInt(std::string_view key, int fallback)
{
    // The section is looked up at each call, so one key can hold a different value for each kind
    // of game.
    return Game::configInt(theModule.section, key, fallback);
}

void MainWindow::setConfigInt(std::string_view key, int value)
{
    Game::setConfigInt(theModule.section, key, value);
}

} // namespace ballpark
