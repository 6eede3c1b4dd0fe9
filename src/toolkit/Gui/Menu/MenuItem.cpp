/*
 * Holds the titles and choices of a menu bar: how they are read, measured, drawn and matched to
 * keys. Loading comes first and layout() second, since drawing and pointer tests use the boxes
 * that layout() sets. Menu::layout() stacks its choices below the title and gives them one common
 * width. A menu is open exactly while behind_ holds the saved screen area, so select() must run
 * before the choices are drawn.
 */
#include "toolkit/Gui/Menu/MenuItem.h"

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <cctype>

#include <algorithm>

namespace toolkit {
namespace {

constexpr int MenuFont = 0;
constexpr int TitleMargin = 10;
constexpr int ChoiceMargin = 20;
constexpr int TextDrop = 4;

} // namespace

int MenuRowHeight()
{
    return DrawFontHeight(MenuFont) + 6;
}

void MenuItem::setText(std::string_view text)
{
    // A renamable choice has the length of its loaded text as capacity, so one loaded as "Open"
    // cuts "Reopen" to "Reop". The box is not measured again.
    if (capacity_ > 0)
        text_ = text.substr(0, capacity_);
}

bool MenuItem::matchShortcut(const InputEvent& event) const
{
    // One matching modifier is enough when both bits are set, and further modifiers held down do
    // no harm. With neither bit set, nothing matches.
    const bool modified = ((modifiers_ & WithAlt) && event.alt) || ((modifiers_ & WithCtrl) && event.ctrl);
    return enabled_ && !ticked_ && modified && event.scanCode == shortcut_;
}

bool MenuItem::matchHotLetter(std::uint8_t character) const
{
    // hotLetter_ is a position in the text, not a character. The casts to unsigned keep
    // std::toupper() defined for characters above 127.
    return enabled_ && !ticked_ && hotLetter_ < text_.size() &&
           std::toupper(static_cast<std::uint8_t>(text_[hotLetter_])) == std::toupper(character);
}

void MenuItem::loadKeys(engine::ChunkReader& in)
{
    // Three 16-bit words in this order; the last two keep only their low byte.
    modifiers_ = in.readU16();
    shortcut_ = ScanCode{static_cast<std::uint8_t>(in.readU16())};
    hotLetter_ = static_cast<std::uint8_t>(in.readU16());
}

void MenuItem::drawText(int margin, bool highlighted, Colour underBar) const
{
    int entry = scheme::Label;
    // Ticked goes before disabled, and disabled before highlighted, so a ticked or disabled item
    // never gets the highlight bar.
    if (ticked_) {
        entry = scheme::Plain;
    } else if (!enabled_) {
        entry = scheme::Disabled;
    } else if (highlighted) {
        entry = scheme::White;
        DrawSetColors(colour::Blue, colour::Highlight);
        DrawBox({bounds_.x, bounds_.y, bounds_.width, bounds_.height - 1});
        DrawRule({bounds_.x, bounds_.bottom() - 1}, bounds_.width, underBar);
    }

    DrawSelectFont(MenuFont);
    const SchemeEntry colours = DrawSelectColorScheme(MenuFont, entry);
    const std::string_view text = text_;
    const std::size_t mark = text.find(RightPartMark);
    const Point at{bounds_.x + margin, bounds_.y + TextDrop};
    DrawText(at, text.substr(0, mark));
    if (mark != std::string_view::npos)
        DrawText({bounds_.right() - margin - DrawTextWidth(text.substr(mark + 1)), at.y}, text.substr(mark + 1));
    // Without a mark, `mark` is npos and the text's length is the limit. A hot letter in the right
    // part gets no underline.
    if (hotLetter_ < std::min(mark, text.size()))
        underlineHotLetter(at, colours);
}

void MenuItem::underlineHotLetter(Point textAt, SchemeEntry colours) const
{
    const auto [ink, secondInk, shadow] = colours;
    // For a first letter 8 wide at x = 20, width is 6 and right is 29: the upper rule starts at 22
    // and the shadow at 23, one row lower, both 7 long.
    const int width = DrawGlyphWidth(text_[hotLetter_]) - 2;
    const int right = textAt.x + DrawTextWidth(std::string_view(text_).substr(0, hotLetter_ + 1)) + 1;
    const int y = bounds_.bottom() - 4;
    DrawRule({right - width - 1, y}, width + 1, secondInk);
    DrawRule({right - width, y + 1}, width + 1, shadow);
}

bool MenuChoice::load(engine::ChunkReader& in)
{
    kind_ = ChoiceKind{in.readU16()};
    // A divider is stored as its kind alone, so reading keys or text here would eat into the next
    // choice.
    if (isDivider()) {
        setEnabled(false);
        return in.ready();
    }
    loadKeys(in);
    text_ = in.readString().value_or("");
    capacity_ = kind_ == ChoiceKind::Renamable ? text_.size() : 0;
    // An unknown kind fails the load, and with it the whole bar.
    return in.ready() && kind_ <= ChoiceKind::Renamable;
}

void MenuChoice::layout(Point at)
{
    std::string spaced = text_;
    // The mark is measured as a space, which leaves a gap between the left and right parts.
    std::ranges::replace(spaced, RightPartMark, ' ');
    if (isDivider())
        bounds_ = {at.x, at.y, 2 * ChoiceMargin, MenuRowHeight() / 2};
    else
        bounds_ = {at.x, at.y, DrawFontTextWidth(MenuFont, spaced) + 2 * ChoiceMargin, MenuRowHeight()};
}

void MenuChoice::draw(bool highlighted) const
{
    if (isDivider())
        return GadgetDrawDivider({bounds_.x + 1, bounds_.center().y}, bounds_.width - 2);
    drawText(ChoiceMargin, highlighted, colour::Light);
    if (isTicked())
        drawTick();
}

void MenuChoice::drawTick() const
{
    constexpr std::string_view Tick[] = {
        "......##", ".....##+", "....##+.", "##.##+..", "+###+...", ".+#+....", "..+.....",
    };
    // The tick is 8 wide and starts 8 in, so it ends at 16, inside the margin of 20 before the
    // text. Dots leave the background as it is.
    const Point corner = bounds_.origin() + Point{8, 4};
    for (int y = 0; y < std::ssize(Tick); ++y) {
        for (int x = 0; x < std::ssize(Tick[y]); ++x) {
            if (Tick[y][x] != '.')
                vm_putPixel(corner + Point{x, y}, Tick[y][x] == '#' ? colour::Ink : colour::Rim);
        }
    }
}

void MenuChoice::invoke()
{
    // The copy keeps the function alive if the callback loads another bar and so destroys this
    // choice along with callback_.
    if (const Callback callback = callback_)
        callback(*this);
}

bool Menu::load(engine::ChunkReader& in)
{
    constexpr std::size_t TitleCapacity = 32;

    const MenuKind kind{in.readU16()};
    loadKeys(in);
    const int count = in.readU16();
    text_ = in.readString().value_or("");
    if (kind == MenuKind::Renamable) {
        capacity_ = TitleCapacity;
        text_.resize(std::min(text_.size(), capacity_));
    }
    for (int loaded = 0; loaded < count; ++loaded) {
        if (!choices_.emplace_back().load(in))
            return false;
    }
    return in.ready() && kind <= MenuKind::Renamable;
}

void Menu::layout(Point at)
{
    constexpr int NarrowestTitle = 50;
    constexpr int WidestTitle = 84;

    // Letters are dropped from the end until the title fits. With the margins, a text measured at
    // 30 gets a box of 50 + 20 = 70.
    while (DrawFontTextWidth(MenuFont, text_) > WidestTitle)
        text_.pop_back();
    bounds_ = {at.x, at.y, std::max(DrawTextWidth(text_), NarrowestTitle) + 2 * TitleMargin, MenuRowHeight()};

    dropDown_ = {at.x, bounds_.bottom(), 0, 0};
    for (MenuChoice& each : choices_) {
        // The drop-down's bottom moves down with each choice added: with rows of 16, a choice, a
        // divider and a choice start at 0, 16 and 24 below the title.
        each.layout({at.x, dropDown_.bottom()});
        dropDown_.width = std::max(dropDown_.width, each.bounds().width);
        dropDown_.height += each.bounds().height;
    }
    // Needs the final width, hence a second pass. The highlight and the pointer test then cover
    // the full row.
    for (MenuChoice& each : choices_)
        each.setWidth(dropDown_.width);
}

void Menu::draw(const MenuChoice* highlighted) const
{
    drawText(TitleMargin, isOpen(), colour::Silver);
    if (!isOpen() || dropDown_.empty())
        return;
    GadgetDrawBevel(dropDown_, {colour::Edge, colour::Navy, colour::Edge, colour::Edge});
    for (const MenuChoice& each : choices_)
        each.draw(&each == highlighted);
}

void Menu::select()
{
    // Saving again while open would capture the drawn choices instead of the screen under them.
    if (!isOpen() && isEnabled())
        behind_ = std::make_unique<SavedArea>(dropDown_);
}

MenuChoice* Menu::choiceAt(Point at)
{
    // Dividers and disabled choices are found as well, so the caller has to ask canBeChosen().
    const auto found = std::ranges::find_if(choices_, [at](const MenuChoice& c) { return c.bounds().contains(at); });
    return found == choices_.end() ? nullptr : &*found;
}

MenuChoice* Menu::choice(int index)
{
    return static_cast<std::size_t>(index) < choices_.size() ? &choices_[index] : nullptr;
}

bool Menu::change(int index, void (MenuItem::*setter)(bool), bool on)
{
    if (index == EveryItem) {
        (this->*setter)(on);
        // This can enable dividers too; canBeChosen() still rules them out by kind.
        for (MenuChoice& each : choices_)
            (each.*setter)(on);
        return true;
    }
    MenuChoice* found = choice(index);
    if (found)
        (found->*setter)(on);
    return found != nullptr;
}

void Menu::setChoiceText(int index, std::string_view text)
{
    if (index == EveryItem)
        setText(text);
    else if (MenuChoice* found = choice(index))
        found->setText(text);
}

bool Menu::setChoiceCallback(int index, MenuChoice::Callback callback)
{
    // EveryItem finds no choice here, so it sets nothing and returns false.
    MenuChoice* found = choice(index);
    if (found)
        found->setCallback(std::move(callback));
    return found != nullptr;
}

} // namespace toolkit
