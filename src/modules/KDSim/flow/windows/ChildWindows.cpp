/*
 * Opens, paints and closes the small windows beside the main one. A bitmap window lends the bits
 * of its surface to a drawing object through `attach`; `takeDrawn` tells of new contents,
 * `refresh` turns that into an invalidation, and the paint message copies the surface to the
 * screen. `arrangeChildWindows` compares a window's stored visibility with the current view and
 * kind of game, then opens or closes it. Keys and the close box are passed to the main window,
 * which carries out the commands.
 */
#include "modules/KDSim/flow/windows/ChildWindows.h"

#include "engine/Utility/MonoScreen.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/flow/windows/MessageWindow.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/panels/Panels.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"

namespace ballpark {

using namespace platform;

TextWindow theTextWindow;
RadarWindow theRadarWindow;
ScoreWindow theScoreWindow;
StatusWindow theStatusWindow;
PitchWindow thePitchWindow;

namespace {

/// Highlights have no pitches to tell of, and batting practice no score.
bool belongsToThisGame(const GameWindow& window)
{
    // Highlights are tested first, so the batting practice rule does not apply to them. Windows
    // are told apart by address, so the argument has to be one of the global objects.
    if (theGameSet.isHighlights())
        return &window == &theRadarWindow || &window == &theScoreWindow;
    return !theGameSet.isBattingPractice() || (&window != &theScoreWindow && &window != &theMessageWindow);
}

bool isWanted(const GameWindow& window, std::string_view key, bool view2D)
{
    // The default of 0 is `Never`, so a window without a stored value stays closed. A stored 2
    // (`In2D`) matches when `view2D` is true and fails when it is false.
    const auto visibility = static_cast<Visibility>(MainWindow::configInt(key, 0));
    return belongsToThisGame(window) &&
           (visibility == Visibility::Always || visibility == (view2D ? Visibility::In2D : Visibility::In3D));
}

void paintMonoScreen(const Canvas& canvas, Rect area)
{
    const Font font = Font::fixedPitch();
    canvas.fill(area, White);
    for (int row = 0; row < MonoScreen::Rows; ++row) {
        std::string line;
        // Codes below the space, such as a 0 in a cell, become spaces, so a row keeps its full
        // width.
        for (int column = 0; column < MonoScreen::Columns; ++column)
            line += std::max(theMonoScreen.get(column, row), ' ');
        canvas.text(line, {0, row * font.height()}, {font});
    }
}

} // namespace

bool ChildWindow::open(Size client)
{
    // False also when the window is open already. Callers use this to leave an open window
    // untouched, or to tell that it was open.
    if (window() || !createWindow(client))
        return false;
    // The window is still hidden, so the player does not see it jump from the middle of the
    // desktop to its stored place.
    restorePlacement();
    window().raise();
    window().setVisible(true);
    return true;
}

bool ChildWindow::handleMessage(const Message& message)
{
    // Keys go to the main window, so the game can still be controlled while a small window has the
    // focus.
    if (message.is<msg::KeyDown, msg::KeyUp, msg::Character>())
        return theMainWindow.window().send(message.event);
    return message.match(
        [&](const msg::Close&) {
            // The window does not close itself here. `MainWindow::obey` does it, and for a bitmap
            // window also stores that it is unwanted.
            theMainWindow.window().send(msg::Command{closeCommand_, Notice::Menu});
        },
        [&](const msg::PositionChanged& change) {
            // Other states are skipped, so placing the hidden window in `open` stores nothing.
            if ((change.moved || change.sized) && window().showState() == ShowState::Normal)
                savePlacement();
        });
}

bool BitmapWindow::create()
{
    if (!open(firstSize()))
        return false;
    // Messages sent during creation do not reach `handleMessage`, so the first bitmap is made
    // here, from the client size that the window really got.
    resizeBitmap();
    return true;
}

void BitmapWindow::refresh()
{
    // The window is tested first, so `takeDrawn` is not called while it is closed.
    if (window() && takeDrawn())
        window().invalidate();
}

bool BitmapWindow::handleMessage(const Message& message)
{
    // On `Destroy` the drawing object has to give up the bits, since it would otherwise go on
    // writing to the surface of a closed window.
    return ChildWindow::handleMessage(message) ||
           message.match([&](const msg::Paint& request) { paint(request.canvas, surfaceSize()); },
                         [&](const msg::Resized&) { resizeBitmap(); },
                         [&](const msg::Destroy&) { attach(nullptr, {}, 0); });
}

void BitmapWindow::resizeBitmap()
{
    const Size size = window().clientSize();
    // A failed surface becomes an empty one, and `attach` is still called, so the drawing object
    // does not keep the address it had before the resize.
    const DibSurface surface = createSurface(size).value_or(DibSurface{});
    attach(surface.bits, size, surface.pitch);
    window().invalidate();
}

RadarWindow::RadarWindow()
    : BitmapWindow({"RadarWindow", "Top View", "TopView", RadarWindowId, "diamond", Style::Sizable},
                   CloseTopViewCommand)
{
}

void RadarWindow::attach(std::uint8_t* bits, Size size, int pitch)
{
    theTopViewMap.attach(bits, size.width, size.height, pitch);
}

bool RadarWindow::takeDrawn()
{
    return theTopViewMap.takeDirty();
}

ScoreWindow::ScoreWindow()
    : BitmapWindow({"ScoreWindow", "Scoreboard", "Scoreboard", ScoreWindowId, "scoreboard"}, CloseScoreboardCommand)
{
}

Size ScoreWindow::firstSize() const
{
    const auto [width, height] = Scoreboard::imageSize();
    return {width, height};
}

void ScoreWindow::attach(std::uint8_t* bits, Size size, int pitch)
{
    theScoreboard.attachBitmap(bits, size.width, size.height, pitch);
}

bool ScoreWindow::takeDrawn()
{
    return theScoreboard.takeRedrawn();
}

Size PanelWindow::firstSize() const
{
    Size size;
    panel_.imageSize(size.width, size.height);
    return size;
}

void PanelWindow::attach(std::uint8_t* bits, Size size, int pitch)
{
    panel_.attach(bits, size.width, size.height, pitch);
}

bool PanelWindow::takeDrawn()
{
    return panel_.takeDrawn();
}

StatusWindow::StatusWindow()
    : PanelWindow({"StatusWindow", "Info", "Info", StatusWindowId, "info"}, CloseInfoCommand, theInfoPanel)
{
}

PitchWindow::PitchWindow()
    : PanelWindow({"PitchWindow", "Pitch", "Pitch", PitchWindowId, "info"}, ClosePitchCommand, thePitchPanel)
{
}

TextWindow::TextWindow()
    : ChildWindow({"TextWindow", "Mono", "Mono", TextWindowId, "ball", Style::Sizable, White}, CloseMonoCommand)
{
}

bool TextWindow::create()
{
    const Font font = Font::fixedPitch();
    return open({MonoScreen::Columns * font.averageWidth(), MonoScreen::Rows * font.height()});
}

void TextWindow::followMonoScreen()
{
    if (theMonoScreen.isOn())
        create();
    else
        destroy();
}

bool TextWindow::handleMessage(const Message& message)
{
    return ChildWindow::handleMessage(message) ||
           message.match([](const msg::Paint& request) { paintMonoScreen(request.canvas, request.area); });
}

std::span<BitmapWindow* const> bitmapWindows()
{
    // The text window is not listed, as it has no bitmap; `MainWindow::refreshWindows` repaints it
    // separately.
    static BitmapWindow* const windows[] = {&theRadarWindow, &theScoreWindow, &theStatusWindow, &thePitchWindow};
    return windows;
}

void arrangeChildWindows(bool view2D)
{
    const Window main = theMainWindow.window();
    if (!main)
        return;
    for (BitmapWindow* window : bitmapWindows()) {
        if (isWanted(*window, window->visibilityKey(), view2D)) {
            // This does nothing to a window that is open already, so the whole arrangement may be
            // repeated at will.
            window->create();
            continue;
        }
        // The focus is handed over before the window goes, so that it ends up in the game and not
        // wherever the system would put it.
        if (window->window().hasFocus())
            main.focus();
        window->destroy();
    }
    if (isWanted(theMessageWindow, MessageWindow::VisibilityKey, view2D))
        theMessageWindow.show();
    else
        theMessageWindow.hide();
}

bool isView2D()
{
    return theBpi.isOn() || theGameSet.isSimMode();
}

} // namespace ballpark
