/*
 * Shows a set's commands as rows in a small captioned window and passes a left click on an enabled
 * row to the activation's callback. The window opens at the stored place, and its moves are
 * written back to the preferences. Painting and clicking find a row through the same rectangle, so
 * what is seen is what is hit. Marks and highlights arrive from outside, change a flag on a row
 * and ask for that row alone to be repainted.
 */
#include "libraries/controllers/ControlMenuWindow.h"

#include "libraries/Prefstore/Fonts.h"
#include "libraries/Prefstore/Prefstore.h"
#include "platform/drawing/Art.h"

#include <algorithm>

namespace joyset {

using namespace platform;

namespace {

constexpr int Width = 190;
constexpr int RemoteHeight = 80;
constexpr Style MenuStyle = Style::Caption;
/// The slate of the rows, on which the white of a remote player's menu reads too.
constexpr Color Background = ControlMenuRow::Face;

struct PositionKeys {
    std::string_view x;
    std::string_view y;
};

// Home and visitor have separate keys, so that two open menus do not overwrite each other's place.
PositionKeys positionKeys(bool visitor)
{
    return visitor ? PositionKeys{"VisitorX", "VisitorY"} : PositionKeys{"HomeX", "HomeY"};
}

// The first call loads all three pictures, and they stay loaded for later menus. A device that is
// neither remote nor a keyboard half gets the joystick.
const Image& iconOf(int device)
{
    static const Image joystick = loadArt("controls\\joystick");
    static const Image keyboard = loadArt("controls\\keyboard");
    static const Image remote = loadArt("controls\\remote");
    return device == RemoteDevice ? remote : isKeyboard(device) ? keyboard : joystick;
}

/// Whether the colour takes white lettering rather than black: below half of white, its three parts added up.
bool isDark(Color color)
{
    // White adds up to 3 * 255 = 765, and half of that rounds down to 382. Pure red, at 255, takes
    // white lettering; yellow, at 510, takes black.
    constexpr int HalfOfWhite = 382;
    return color.red + color.green + color.blue < HalfOfWhite;
}

} // namespace

// The window's procedure holds this object's address, so the object must stay where it is while
// the window lives. The starting bounds depend on the info and the rows, which are therefore set
// before the body runs.
ControlMenuWindow::ControlMenuWindow(JoysetActivateInfo info, std::vector<ControlMenuRow> rows)
    : info_(std::move(info)), rows_(std::move(rows))
{
    window_ = Window::create({.className = std::string(ClassName),
                              .title = info_.windowTitle,
                              .style = MenuStyle,
                              .bounds = startingBounds(),
                              .parent = info_.parent,
                              .procedure = [this](const Message& message) { return handleMessage(message); }});
    window_.setIcon(iconOf(info_.device));
    // Menus come and go with every pitch, so they leave the focus where it is. Their keys come through a hook.
    window_.setVisible(true);
}

Rect ControlMenuWindow::startingBounds() const
{
    const PositionKeys keys = positionKeys(info_.visitor);
    // The position in the info is read even when a stored one exists, so it must be present.
    const Point at{prefstore::readInteger("Menu", keys.x, info_.position->x),
                   prefstore::readInteger("Menu", keys.y, info_.position->y)};
    // Three rows need 20 + 3 * 27 = 101 pixels inside the frame, and the frame is then added. The
    // remote menu's 80 is already the outer height.
    const int clientHeight = BandHeight + static_cast<int>(rows_.size()) * ControlMenuRow::Height;
    const int height = info_.device == RemoteDevice ? RemoteHeight : framed({0, 0, 0, clientHeight}, MenuStyle).height;
    return Rect::at(at, {Width, height});
}

void ControlMenuWindow::savePosition() const
{
    const PositionKeys keys = positionKeys(info_.visitor);
    prefstore::writeInteger("Menu", keys.x, window_.bounds().x);
    prefstore::writeInteger("Menu", keys.y, window_.bounds().y);
    prefstore::commit();
}

bool ControlMenuWindow::handleMessage(const Message& message)
{
    // Close has an empty handler, so it does not destroy the window here; the destructor does
    // that.
    return message.match([&](const msg::Paint& request) { paint(request.canvas, request.area); },
                         [&](const msg::MouseDown& press) {
                             if (press.button == MouseButton::Left)
                                 click(press.at);
                         },
                         [&](const msg::PositionChanged& change) {
                             // A move can be reported while the window is still being created,
                             // before window_ is assigned. There are no bounds to save then.
                             if (change.moved && window_)
                                 savePosition();
                         },
                         [](const msg::Close&) {});
}

void ControlMenuWindow::paint(const Canvas& canvas, Rect area) const
{
    // The background must come first, since the band and the rows are painted over it.
    canvas.fill(area, Background);
    const Rect band{0, 0, window_.clientSize().width, BandHeight};
    canvas.fill(band, info_.bandColor);
    canvas.textBox(info_.headerText, band.inset(5, 0),
                   {.font = prefstore::createFont("Arial", 10, prefstore::CompactStyle | prefstore::BoldStyle),
                    .color = isDark(info_.bandColor) ? White : Black,
                    .verticalAlign = Align::Center});

    for (const ControlMenuRow& row : rows_) {
        // Rows outside the area to be repainted are skipped, which makes a change to one row
        // cheap.
        if (boundsOf(row).overlaps(area))
            row.draw(canvas, boundsOf(row));
    }
    if (info_.device == RemoteDevice) {
        canvas.text("Waiting for other player...", {4, 28},
                    {prefstore::createFont("Arial", 10, prefstore::CompactStyle), White});
    }
}

void ControlMenuWindow::click(Point at) const
{
    const auto row =
        std::ranges::find_if(rows_, [&](const ControlMenuRow& each) { return boundsOf(each).contains(at); });
    // A click on the band lies in no row and ends here, as does one on a disabled row.
    if (row == rows_.end() || !row->enabled || !info_.callback)
        return;
    // The command may close this window.
    const CommandCallback callback = info_.callback;
    // Nothing after this call may touch a member, because the object may be gone.
    callback(row->command);
}

Rect ControlMenuWindow::boundsOf(const ControlMenuRow& row) const
{
    // The index comes from the row's address, so the argument must be an element of rows_ and not
    // a copy. Index 2 gives a top of 20 + 2 * 27 = 74.
    const int index = static_cast<int>(&row - rows_.data());
    return {0, BandHeight + index * ControlMenuRow::Height, window_.clientSize().width, ControlMenuRow::Height};
}

void ControlMenuWindow::change(ControlMenuRow& row, bool ControlMenuRow::*flag, bool value)
{
    // A plain menu never shows marks or highlights. Stopping at an equal value matters because
    // highlight passes every row through here, and most calls would otherwise repaint rows that
    // look the same.
    if (info_.plain || row.*flag == value)
        return;
    row.*flag = value;
    window_.invalidate(boundsOf(row));
}

void ControlMenuWindow::setMark(CommandId command, bool marked)
{
    // An unknown command is ignored; if two rows shared a command, the first would take the mark.
    const auto row = std::ranges::find(rows_, command, &ControlMenuRow::command);
    if (row != rows_.end())
        change(*row, &ControlMenuRow::marked, marked);
}

void ControlMenuWindow::highlight(const CommandBinding* binding)
{
    for (ControlMenuRow& row : rows_) {
        // Slot 0 is skipped because its command belongs to the position without a button. A null
        // binding gives false for every row, which puts out earlier highlights.
        const bool isOnButton =
            binding && std::count(binding->commands.begin() + 1, binding->commands.end(), row.command);
        change(row, &ControlMenuRow::highlighted, isOnButton);
    }
}

} // namespace joyset
