/*
 * Gives the game's framed windows their creation, stored placement and painting. `createWindow`
 * registers a procedure that offers a message to the derived class first and then to
 * `followDisplay`, which answers changes of display and palette. A window is created hidden in the
 * middle of the screen; `restorePlacement` then moves it to the place that `savePlacement` stored
 * under the window's own key prefix. `createSurface` provides the off-screen picture, and `paint`
 * shows it centred, in the colours shared by all the windows.
 */
#include "modules/KDSim/flow/windows/GameWindow.h"

#include "libraries/Prefstore/Prefstore.h"
#include "libraries/Showcase/Showcase.h"
#include "libraries/palette/Tintbox.h"
#include "platform/drawing/Art.h"

#include <algorithm>

namespace ballpark {

using namespace platform;

ModuleState theModule;

namespace {

Size screenSize()
{
    return {showcase::metric(showcase::Metric::ScreenWidth), showcase::metric(showcase::Metric::ScreenHeight)};
}

} // namespace

ColorTable& surfaceColours()
{
    // Filled from the system colours at the first call. Callers get a reference, so what
    // `MainWindow::takePalette` writes is seen by later paints.
    static ColorTable colours = Palette::systemColors();
    return colours;
}

Rect fitPicture(Size picture, Size client)
{
    // An empty picture would also cause a division by zero below.
    if (Rect::of(picture).empty() || Rect::of(client).empty())
        return {};
    // Each side is the smallest of the scaled size, the picture's own size and the client's. A 400
    // by 300 picture in a 200 by 200 client gets min(266, 400, 200) = 200 by min(150, 300, 200) =
    // 150, with 25 free above and below. In an 800 by 600 client it stays 400 by 300.
    return Rect::of(client).centered(
        {std::min({picture.width * client.height / picture.height, picture.width, client.width}),
         std::min({picture.height * client.width / picture.width, picture.height, client.height})});
}

Style GameWindow::style() const
{
    return Style::Child | Style::Caption | Style::CloseBox | look_.extraStyle;
}

Size GameWindow::windowSizeFor(Size client) const
{
    Rect bounds = Rect::of(client);
    showcase::adjustRect(bounds, style());
    return bounds.size();
}

Rect GameWindow::centredBounds(Size client) const
{
    return Rect::of(screenSize()).centered(windowSizeFor(client));
}

bool GameWindow::createWindow(Size client)
{
    // The procedure holds `this`, so the object has to outlive its window.
    registerClass({.name = std::string(look_.className),
                   .procedure =
                       [this](const Message& message) {
                           // Nothing that happens before the window is complete is the player's doing.
                           const bool isHandled =
                               message.window == window_ && (handleMessage(message) || followDisplay(message));
                           // The handle is cleared after the handlers have run, and only at this
                           // last message, so they can still use `window_` during `Destroy`.
                           if (message.is<msg::Destroyed>())
                               window_ = {};
                           return isHandled;
                       },
                   .background = look_.background,
                   .cursor = theModule.normalCursor,
                   .icon = loadArt("windows\\" + std::string(look_.icon))});
    window_ = Window::create({.className = std::string(look_.className),
                              .title = std::string(look_.title),
                              .style = style(),
                              .bounds = centredBounds(client),
                              .parent = theModule.desktop,
                              .id = look_.id});
    window_.setCloseItemText("&Close");
    return window_.exists();
}

bool GameWindow::followDisplay(const Message& message) const
{
    // Reached only when `handleMessage` has not handled the message, so a derived class can take
    // one of these over.
    return message.match([&](const msg::DisplayChanged&) { keepOnScreen(); },
                         [&](const msg::QueryPalette&) { tintbox::pal_OnQueryNewPalette(window_); },
                         [&](const msg::PaletteChanged& change) { tintbox::pal_OnPaletteChanged(window_, change.by); });
}

bool GameWindow::restorePlacement() const
{
    const auto read = [&](std::string_view suffix) {
        return prefstore::readInteger(theModule.section, key(suffix), NotStored);
    };
    // A window of fixed size keeps the size it was created with, and only its place comes from the
    // store.
    const bool isSizable = has(style(), Style::Sizable);
    const Rect stored{read("X"), read("Y"), isSizable ? read("W") : window_.bounds().width,
                      isSizable ? read("H") : window_.bounds().height};
    // One missing value is enough to reject the whole placement, and the window then stays where
    // it was created.
    if (!window_ || read("ShowCmd") == NotStored || stored.x == NotStored || stored.y == NotStored || stored.empty())
        return false;

    const Size screen = screenSize();
    // The corner may still lie on the far edge after this, and `keepOnScreen` then pulls the
    // window in. On a screen 1024 wide, a window 300 wide with a stored x of 1500 gets 1024 here
    // and 724 there.
    const Rect bounds{std::clamp(stored.x, 0, screen.width), std::clamp(stored.y, 0, screen.height),
                      std::min(stored.width, screen.width), std::min(stored.height, screen.height)};
    // A hidden window stays hidden, so that its owner decides when to show it.
    const bool isShown = window_.showState() != ShowState::Hidden;
    window_.setPlacement({isShown ? storedShowState() : ShowState::Hidden, bounds});
    keepOnScreen();
    return true;
}

ShowState GameWindow::storedShowState() const
{
    const int stored = prefstore::readInteger(theModule.section, key("ShowCmd"), NotStored);
    return stored == static_cast<int>(ShowState::Maximized) ? ShowState::Maximized : ShowState::Normal;
}

void GameWindow::savePlacement() const
{
    const auto write = [&](std::string_view suffix, int value) {
        prefstore::writeInteger(theModule.section, key(suffix), value);
    };
    const auto [state, bounds] = window_.placement();
    // A window can be saved while hidden, but it is to come back visible, so the state is stored
    // as normal.
    write("ShowCmd", static_cast<int>(state == ShowState::Hidden ? ShowState::Normal : state));
    write("X", bounds.x);
    write("Y", bounds.y);
    // The same condition as in `restorePlacement`, which reads these two keys only for a sizable
    // window.
    if (has(style(), Style::Sizable)) {
        write("W", bounds.width);
        write("H", bounds.height);
    }
    prefstore::commit();
}

void GameWindow::keepOnScreen() const
{
    const Rect bounds = window_.bounds();
    const Size screen = screenSize();
    // Only the right and bottom edges are pulled in. A window that already lies within them does
    // not move.
    window_.moveTo(
        {std::min(bounds.x, screen.width - bounds.width), std::min(bounds.y, screen.height - bounds.height)});
}

std::optional<DibSurface> GameWindow::createSurface(Size size)
{
    return DIBWinGCreateSurface(surface_, size.width, size.height);
}

void GameWindow::paint(const Canvas& canvas, Size picture)
{
    const Rect client = window_.clientRect();
    const Rect shown = fitPicture(picture, client.size());
    // Without a surface or any room for it nothing is drawn, not even the black borders.
    if (shown.empty() || surface_.bitmap.empty())
        return;

    // The pixels are indices into this table. Setting it at each paint lets a palette fade show
    // without drawing the picture again.
    DIBWinGSetDIBColorTable(surface_, 0, surfaceColours());
    // A picture that fits is copied as it is; stretching is needed only for a reduced one.
    if (shown.size() == picture)
        DIBWinGBitBlt(canvas.through(tintbox::palGetHPal()), shown, surface_, {});
    else
        DIBWinGStretchBlt(canvas.through(tintbox::palGetHPal()), shown, surface_, Rect::of(picture));

    // The bands above and below take the full width, and those at the sides only the height of the
    // picture, so they do not overlap. The picture itself is not blackened first, which would make
    // it flicker.
    for (const Rect band :
         {Rect::fromEdges(0, 0, client.width, shown.y), Rect::fromEdges(0, shown.bottom(), client.width, client.height),
          Rect::fromEdges(0, shown.y, shown.x, shown.bottom()),
          Rect::fromEdges(shown.right(), shown.y, client.width, shown.bottom())})
        canvas.fill(band, Black);
}

} // namespace ballpark
