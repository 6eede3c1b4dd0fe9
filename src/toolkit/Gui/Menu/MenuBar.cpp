/*
 * Reads numbered menu bars from a data file and runs the loaded one by keys and pointer.
 * loadFile() fetches the table of offsets, and selectBar() seeks to one bar and fills menus_ from
 * it. On each call handleInput() lets the keys act first and the button second, redraws if
 * something changed, and invokes a chosen choice last. open_ and highlighted_ point into menus_,
 * so closeAll() has to run before that vector is cleared.
 */
#include "toolkit/Gui/Menu/MenuBar.h"

#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <algorithm>

namespace toolkit {
namespace {

constexpr std::size_t MostBars = 196;

MenuBar* currentBar = nullptr;

/// The next item in that direction that will do, within one lap. From none, it starts at the nearer end.
template <class Item, class Condition>
Item* nextAround(std::vector<Item>& items, const Item* from, int step, Condition willDo)
{
    const auto count = std::ssize(items);
    // With five items and no starting item, step 1 counts from -1 and tries 0 first, while step -1
    // counts from 0 and tries 4 first. `from` itself comes last in the lap, so it is returned when
    // it alone will do.
    const auto start = from ? from - items.data() : std::min(-step, 0);
    for (int steps = 1; steps <= count; ++steps) {
        Item& item = items[(start + count + steps * step) % count];
        if (std::invoke(willDo, item))
            return &item;
    }
    return nullptr;
}

} // namespace

bool MenuBar::loadFile(std::string_view name)
{
    constexpr std::size_t UnusedHead = 8;

    offsets_.clear();
    if (!reader_.open(name))
        return false;
    reader_.readBytes(UnusedHead);
    // Only the low 16 bits of the count are used, and at most MostBars offsets are read.
    offsets_.resize(std::min<std::size_t>(reader_.readU32() & UINT16_MAX, MostBars));
    for (std::int32_t& offset : offsets_)
        offset = reader_.readI32();
    if (!reader_.ready())
        offsets_.clear(); // A file that is cut short offers no bar at all.
    return reader_.ready();
}

void MenuBar::unload()
{
    closeAll();
    menus_.clear();
    offsets_.clear();
    reader_.close();
    number_ = 0;
    if (currentBar == this)
        currentBar = nullptr;
}

bool MenuBar::selectBar(int number, bool force)
{
    if (number < 1 || number > std::ssize(offsets_))
        return false;
    closeAll();
    if (number == number_ && !force)
        return true;

    menus_.clear();
    // Bar 1 is at offsets_[0]. A load that fails halfway leaves number_ at 0, and the menus read
    // so far are dropped.
    number_ = reader_.seek(offsets_[number - 1]) && load() ? number : 0;
    if (number_ == 0)
        menus_.clear();
    return number_ != 0;
}

bool MenuBar::load()
{
    bounds_ = {reader_.readI16(), reader_.readI16(), reader_.readI16(), MenuRowHeight()};
    Point at = bounds_.origin();
    for (int left = reader_.readU16(); left > 0; --left) {
        Menu& loaded = menus_.emplace_back();
        if (!loaded.load(reader_))
            return false;
        loaded.layout(at);
        at.x += loaded.bounds().width;
    }
    return reader_.ready();
}

void MenuBar::setCurrent(MenuBar* bar)
{
    currentBar = bar;
    if (bar)
        bar->draw();
}

MenuBar* MenuBar::current()
{
    return currentBar;
}

int MenuBar::currentNumber()
{
    return currentBar ? currentBar->number_ : 0;
}

Menu* MenuBar::menu(int index)
{
    // A negative index becomes a huge one in the cast, so EveryItem gives null here.
    return static_cast<std::size_t>(index) < menus_.size() ? &menus_[index] : nullptr;
}

bool MenuBar::setChoiceCallback(int menuIndex, int choiceIndex, MenuChoice::Callback callback)
{
    Menu* found = menu(menuIndex);
    return found && found->setChoiceCallback(choiceIndex, std::move(callback));
}

bool MenuBar::enableChoice(int menuIndex, int choiceIndex, bool on)
{
    return change(menuIndex, choiceIndex, &Menu::enableChoice, on);
}

bool MenuBar::checkChoice(int menuIndex, int choiceIndex, bool on)
{
    return change(menuIndex, choiceIndex, &Menu::checkChoice, on);
}

bool MenuBar::change(int menuIndex, int choiceIndex, bool (Menu::*setter)(int, bool), bool on)
{
    // With EveryItem the answer is true only if each menu has the choice: for menus of 3 and 5
    // choices, index 4 changes the second menu and still returns false.
    bool found = menuIndex == EveryItem || menu(menuIndex);
    for (Menu& each : menus_) {
        if (menuIndex == EveryItem || &each == menu(menuIndex))
            found &= (each.*setter)(choiceIndex, on);
    }
    draw();
    return found;
}

void MenuBar::closeAll()
{
    if (open_)
        open_->deselect();
    open_ = nullptr;
    highlighted_ = nullptr;
    chosenByKey_ = false;
}

void MenuBar::open(Menu& opened)
{
    if (&opened == open_)
        return;
    // The old menu must put its screen area back before the new one saves its own, or the saved
    // pixels would include the old choices. If `opened` is disabled, the old menu closes all the
    // same and none is open.
    closeAll();
    opened.select();
    if (opened.isOpen())
        open_ = &opened;
}

void MenuBar::draw()
{
    if (number_ == 0 || bounds_.empty())
        return;
    GadgetDrawBevel(bounds_);
    DrawRule({bounds_.x, bounds_.bottom() - 2}, bounds_.width, colour::Ink);
    for (const Menu& each : menus_)
        each.draw(highlighted_);
}

bool MenuBar::handleInput(InputEvent event)
{
    const Menu* openBefore = open_;
    const MenuChoice* highlightedBefore = highlighted_;

    handleKeys(event);
    MenuChoice* chosen = nullptr;
    // While the button is held, a choice made by key waits, and skipping pressAt() keeps its
    // highlight.
    if (!event.button0)
        chosen = releaseAt(event.at);
    else if (!chosenByKey_)
        pressAt(event.at);
    wasDown_ = event.button0;

    if (chosen || open_ != openBefore || highlighted_ != highlightedBefore)
        draw();
    // Settled before the callback runs, as that may change open_. The call that closes a menu
    // counts as consumed too.
    const bool consumed = chosen || open_ || openBefore;
    if (chosen) {
        DrawShow();
        chosen->invoke();
    }
    return consumed;
}

void MenuBar::handleKeys(InputEvent& event)
{
    if (event.scanCode == ScanCode::F1) {
        event.scanCode = ScanCode::H;
        event.alt = true;
    }
    if (event.scanCode == ScanCode::None)
        return;
    if (event.alt || event.ctrl)
        return pressShortcut(event);
    if (!open_)
        return;

    switch (event.scanCode) {
    case ScanCode::Escape: return closeAll();
    case ScanCode::Up: return stepChoice(-1);
    case ScanCode::Down: return stepChoice(1);
    case ScanCode::Left: return stepMenu(-1);
    case ScanCode::Right: return stepMenu(1);
    case ScanCode::Enter:
        // It counts as a click, but the pointer has not followed the arrow keys to the choice.
        chosenByKey_ = highlighted_ && highlighted_->canBeChosen();
        return;
    default: return pressHotLetter(event.character);
    }
}

void MenuBar::pressShortcut(const InputEvent& event)
{
    for (Menu& each : menus_) {
        if (each.matchShortcut(event))
            return open(each);
        for (MenuChoice& choice : each.choices()) {
            if (each.isEnabled() && choice.matchShortcut(event)) {
                // Opening another menu clears the highlight and the key flag, so both are set
                // afterwards.
                open(each);
                highlighted_ = &choice;
                chosenByKey_ = true;
                return;
            }
        }
    }
}

void MenuBar::pressHotLetter(std::uint8_t character)
{
    for (MenuChoice& choice : open_->choices()) {
        if (choice.matchHotLetter(character)) {
            highlighted_ = &choice;
            chosenByKey_ = true;
            return;
        }
    }
}

void MenuBar::stepChoice(int step)
{
    highlighted_ = nextAround(open_->choices(), highlighted_, step, &MenuChoice::canBeChosen);
    // Cancels a choice made by key that is still waiting for the button to come up.
    chosenByKey_ = false;
}

void MenuBar::stepMenu(int step)
{
    if (Menu* next = nextAround(menus_, open_, step, &Menu::isEnabled))
        open(*next);
}

void MenuBar::pressAt(Point at)
{
    // This runs on each call with the button down, so dragging along the titles switches menus.
    // Dragging off the menu only loses the highlight, while a new press outside closes it.
    highlighted_ = nullptr;
    if (bounds_.contains(at)) {
        for (Menu& each : menus_) {
            if (each.bounds().contains(at))
                open(each);
        }
    } else if (open_ && open_->contains(at)) {
        highlighted_ = open_->choiceAt(at);
    } else if (!wasDown_) {
        closeAll();
    }
}

MenuChoice* MenuBar::releaseAt(Point at)
{
    MenuChoice* choice = highlighted_;
    // A release with nothing highlighted, as on a title, leaves the menu open. `choice` keeps the
    // pointer because closeAll() below clears highlighted_.
    if (!(wasDown_ || chosenByKey_) || !choice || !choice->canBeChosen())
        return nullptr;
    const bool chosen = chosenByKey_ || choice->bounds().contains(at);
    closeAll();
    return chosen ? choice : nullptr;
}

} // namespace toolkit
