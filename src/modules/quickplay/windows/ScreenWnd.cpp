/*
 * Builds a window from a mode's button list and turns its messages into painting and commands. The
 * focus decides which button is lit: the mouse moving over a button focuses it, moving over the
 * bare screen takes the focus back to the window, and litButton_ remembers the button for
 * takeFocus(). A button's command goes through obey() to the virtual command(), and on to the
 * parent if that returns false.
 */
#include "modules/quickplay/windows/ScreenWnd.h"

#include "libraries/palette/Tintbox.h"
#include "modules/quickplay/models/DisplayMod.h"
#include "platform/dialogs/Layout.h"

namespace clubhouse {

using namespace platform;

namespace {

constexpr Color Backdrop = Color::hex(0x112531);
constexpr char FaceSwitch = '$';
constexpr int SmallestShrunkSize = 11;

} // namespace

ScreenWnd::ScreenWnd(const Services& services, Window mainWindow, ModeMod& mode)
    : BaseWnd(services, mainWindow), mode_(mode)
{
}

void ScreenWnd::create()
{
    createWindow({.className = "ScreenWnd", .style = Style::KeyNavigation, .bounds = Rect::of(ShellSize)});
    window().show();
    // Comes before the buttons are made, so that the one marked isFirst takes the focus afterwards
    // and keeps it.
    window().focus();
    for (const ButtonSpec& spec : mode_->buttons())
        createButton(spec);
}

void ScreenWnd::createButton(const ButtonSpec& spec)
{
    const Size size = mods().pictures().buttonPicture(spec.kind.face, ButtonState::Normal).size();
    const Control button =
        createControl(window(), layout::ownerDrawnButton(idOf(spec.kind.command), size).toolTip(spec.kind.hint),
                      Rect::at(spec.position, size));
    button.setText(spec.kind.title);
    button.setCursor(services().normalCursor);
    // The button with the focus is the one that lights up.
    button.addFilter([this](const Message& message) {
        if (message.is<msg::MouseMove>() && !message.window.hasFocus())
            message.window.focus();
        if (message.is<msg::FocusGained>())
            litButton_ = message.window;
        return false;
    });
    // The filter is already in place by now, so litButton_ records this focus too.
    if (spec.isFirst)
        button.focus();
}

void ScreenWnd::takeFocus() const
{
    litButton_.exists() ? litButton_.focus() : window().focus();
}

bool ScreenWnd::windowProc(const Message& message)
{
    return mode_ && message.match([&](const msg::Paint& request) { paint(request.canvas); },
                                  [&](const msg::DrawItem& item) { drawItem(item); },
                                  [&](const msg::MouseMove&) {
                                      litButton_ = {};
                                      window().focus();
                                  },
                                  [&](const msg::Command& asked) { obey(asked.id); });
}

void ScreenWnd::obey(int id)
{
    // Enter, while no button has the focus.
    for (const ButtonSpec& spec : mode_->buttons())
        if (id == OkId && spec.isFirst)
            id = idOf(spec.kind.command);
    // Only what command() turns down is posted, so a screen holds a command back by returning
    // true.
    if (const auto asked = static_cast<Command>(id); !command(asked))
        post(parent(), asked);
}

void ScreenWnd::paint(const Canvas& canvas)
{
    canvas.fill(Rect::of(ShellSize), Backdrop);
    mode_->getPicture().draw(canvas, {});
}

void ScreenWnd::drawItem(const msg::DrawItem& item) const
{
    const ButtonState state = item.selected  ? ButtonState::Selected
                              : item.focused ? ButtonState::Highlighted
                                             : ButtonState::Normal;
    for (const ButtonSpec& spec : mode_->buttons())
        if (idOf(spec.kind.command) == item.id)
            mods().pictures().buttonPicture(spec.kind.face, state).draw(item.canvas, {});
}

Lettering ScreenWnd::hintLettering(Face face, unsigned entry, int size, int sizeWithLargeFonts) const
{
    return {.size = mods().get<DisplayMod>().hasLargeFonts() ? sizeWithLargeFonts : size,
            .face = face,
            .colour = tintbox::palGetColor(entry),
            .align = Align::Center};
}

void ScreenWnd::drawText(const Canvas& canvas, Point at, std::string_view text, Lettering lettering) const
{
    // Runs go rightwards from `at`: the centring, wrapping and shrinking below do not apply to
    // them.
    if (text.find(FaceSwitch) != std::string_view::npos)
        return drawRuns(canvas, at, text, lettering);

    const auto font = [&] { return services().fonts.font(lettering.face, lettering.size); };
    // Size 16 goes to 14, then 12, and stops there, since 10 would be under the smallest. A size
    // of 12 or less is never reduced. font() looks the font up anew at each call, so it follows
    // the change.
    while (font().measure(text, lettering.width).width >= ShellSize.width && lettering.size - 2 >= SmallestShrunkSize)
        lettering.size -= 2;
    const Size size = font().measure(text, lettering.width);
    // For centred text `at` is the middle of the top edge: a width of 100 at 397 starts at 347.
    if (lettering.align == Align::Center)
        at.x -= size.width / 2;
    canvas.textBox(text, Rect::at(at, size),
                   {.font = font(), .color = lettering.colour, .align = lettering.align, .wrap = lettering.width != 0});
}

void ScreenWnd::drawRuns(const Canvas& canvas, Point at, std::string_view text, const Lettering& lettering) const
{
    for (int bold = 0; !text.empty(); bold = 1 - bold) {
        const std::string_view run = text.substr(0, text.find(FaceSwitch));
        // Relies on the bold face coming straight after its plain one in Face, and on
        // lettering.face being the plain one.
        const auto face = static_cast<Face>(static_cast<int>(lettering.face) + bold);
        at.x += canvas.text(run, at, {services().fonts.font(face, lettering.size), lettering.colour});
        // Drops the run and its switch. A last run may have no switch after it, hence the minimum.
        // "a$b$c" gives a plain, b bold and c plain.
        text.remove_prefix(std::min(run.size() + 1, text.size()));
    }
}

} // namespace clubhouse
