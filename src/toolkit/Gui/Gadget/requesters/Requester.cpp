/*
 * Loads a numbered layout, draws it and feeds input to its gadgets. Opening a file reads just the
 * table of positions; select then reads one layout, and draw or activate makes it current and sets
 * the origin that gadget drawing uses. An input cycle passes through key navigation, the gadget
 * ring and the scroll lists before it reaches the callback. The current requester and the area
 * saved behind a dialog are shared by all requesters. gadgets_ owns the gadgets, while the scroll
 * lists only point at them.
 */
#include "toolkit/Gui/Gadget/requesters/Requester.h"

#include "toolkit/Gui/Gadget/kinds/DGadBool.h"
#include "toolkit/Gui/Gadget/kinds/GadEdit.h"
#include "toolkit/Gui/Gadget/kinds/GadSlide.h"
#include "toolkit/Gui/Gadget/requesters/KeyNavigation.h"
#include "toolkit/Vm/ErrorBoxes.h"
#include "toolkit/Vm/ShellApp.h"
#include "toolkit/Vm/drawing/PcxPicture.h"
#include "toolkit/Vm/drawing/ShellBackdrop.h"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

constexpr std::size_t MostLayouts = 200;
constexpr std::size_t LongestText = 128;

Requester* currentRequester = nullptr;
// One for all requesters, so a select or close on any of them empties it.
std::optional<SavedArea> behindPopup;

/// For drawing the gadgets of a requester that may not be the current one.
class OriginScope {
public:
    explicit OriginScope(const Requester& requester) { GadgetSetOrigin(requester.bounds().origin()); }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;
    ~OriginScope() { GadgetSetOrigin(before_); }

private:
    // Initialised before the constructor's body runs, so it holds the origin from before the
    // change.
    Point before_ = GadgetOrigin();
};

template <class Item>
std::vector<Item> loadItems(engine::ChunkReader& in)
{
    std::vector<Item> items;
    // A reader that fails ends the loop early and leaves a partial list, so callers check ready()
    // afterwards.
    for (int left = in.readU16(); left > 0 && in.ready(); --left)
        items.emplace_back().load(in);
    return items;
}

/// Null for a code that names no gadget.
std::unique_ptr<Gadget> readGadgetCode(engine::ChunkReader& in)
{
    // The look comes before the type in the file, so it is read first even though its meaning
    // depends on the type.
    const std::uint8_t look = in.readU8();
    switch (GadgetType{in.readU8()}) {
    case GadgetType::Edit:
        return EditLook{look} <= EditLook::Name ? std::make_unique<GadEdit>(EditLook{look}) : nullptr;
    case GadgetType::Slider: return std::make_unique<GadSlide>();
    case GadgetType::Button: return MakeButton(ButtonLook{look});
    case GadgetType::List: return std::make_unique<GadList>(ListLook{look});
    default: return nullptr;
    }
}

} // namespace

Requester::~Requester()
{
    stopTicks();
    // Otherwise current() would return a pointer to a destroyed requester.
    if (currentRequester == this)
        currentRequester = nullptr;
}

bool Requester::load(std::string_view path)
{
    constexpr std::size_t RecordHeadSize = 8;

    positions_.clear();
    if (!reader_.open(path))
        return false;
    reader_.readBytes(RecordHeadSize);
    // Only the low 16 bits are the count, and at most 200 positions are read: 0x00010005 gives 5.
    std::vector<std::int32_t> positions(std::min<std::size_t>(reader_.readU32() & UINT16_MAX, MostLayouts));
    for (std::int32_t& position : positions)
        position = reader_.readI32();
    if (!reader_.ready() || reader_.findRecord("REQ:", engine::ChunkReader::Next) == engine::ChunkReader::NotFound)
        return false;
    // Stored only once everything has succeeded. After a failure the table is empty, and selecting
    // a layout that has to be loaded fails.
    positions_ = std::move(positions);
    return true;
}

void Requester::unload()
{
    close();
    positions_.clear();
    reader_.close();
    callback_ = nullptr;
    if (currentRequester == this)
        currentRequester = nullptr;
}

bool Requester::select(int number, bool reload)
{
    // The layout stays loaded; it merely stops being current.
    if (number == 0) {
        currentRequester = nullptr;
        return false;
    }
    behindPopup.reset();
    // Selecting the same number again keeps the gadgets with their state and texts, unless a
    // reload is asked for.
    if (number != id_ || reload) {
        clear();
        // Set before the load, which works out the table index from it. On failure close() puts it
        // back to 0, so the same number can be tried again.
        id_ = number;
        if (!load(reader_)) {
            close();
            return false;
        }
    }
    clearActive();
    return true;
}

void Requester::close()
{
    behindPopup.reset();
    stopTicks();
    clear();
}

void Requester::clear()
{
    id_ = 0;
    // Scroll lists hold a pointer to a slider in gadgets_, so they must go whenever the gadgets
    // do. Their numbers end with them.
    scrollLists_.clear();
    gadgets_.clear();
    texts_.clear();
    rectangles_.clear();
}

bool Requester::load(engine::ChunkReader& in)
{
    constexpr std::size_t UnusedBefore = 2;
    constexpr std::size_t UnusedAfter = 6;

    // A number below FirstRequester wraps to a huge index and fails the size test, so one
    // comparison covers both ends.
    const auto index = static_cast<std::size_t>(id_ - FirstRequester);
    if (index >= positions_.size() || !in.seek(positions_[index]) ||
        in.findRecord("REQ:REQ:", engine::ChunkReader::Next) == engine::ChunkReader::NotFound)
        return false;

    in.readBytes(UnusedBefore);
    bounds_ = {in.readI16(), in.readI16(), in.readI16(), in.readI16()};
    in.readBytes(UnusedAfter);
    // They must still be read, since the texts that are drawn follow them in the stream.
    loadItems<ReqText>(in); // These are never drawn.
    texts_ = loadItems<ReqText>(in);
    rectangles_ = loadItems<ReqRect>(in);
    return in.ready() && loadGadgets(in);
}

bool Requester::loadGadgets(engine::ChunkReader& in)
{
    if (in.findRecord("REQ:GAD:", engine::ChunkReader::Next) == engine::ChunkReader::NotFound)
        return false;

    bool needsTicks = false;
    for (int left = in.readU16(); left > 0; --left) {
        std::unique_ptr<Gadget> gadget = readGadgetCode(in);
        // Gadgets read so far stay in gadgets_; select clears them through close() when the load
        // fails.
        if (!gadget || !gadget->load(in))
            return false;
        needsTicks |= gadget->style().test(GadgetStyle::AutoRepeat);
        // Each gadget goes in after the one before it, which joins them all into one ring that can
        // be entered from any member.
        if (!gadgets_.empty())
            gadgets_.back()->insertNext(*gadget);
        gadgets_.push_back(std::move(gadget));
    }
    // Done after the loop, when the ring is complete and a link can also reach a gadget that was
    // read later.
    if (!gadgets_.empty())
        gadgets_.front()->resolveLinks();

    // One gadget that repeats is enough to need the tick handler. A layout without any gives up
    // the slot that an earlier layout took.
    if (needsTicks)
        startTicks();
    else
        stopTicks();
    return in.ready();
}

void Requester::startTicks()
{
    // A slot that is already held is kept, so a change of layout never registers a second handler.
    if (tickSlot_ == NoSlot)
        tickSlot_ = theShellApp.addTickHandler(AlwaysCycle);
}

void Requester::stopTicks()
{
    if (tickSlot_ != NoSlot)
        theShellApp.removeTickHandler(std::exchange(tickSlot_, NoSlot));
}

void Requester::draw()
{
    // Comes first, because the gadgets need the origin and the AwaitsDrawing state before they are
    // drawn. The rest is painted from back to front.
    activate();
    drawBackground();
    for (const ReqRect& rectangle : rectangles_)
        rectangle.draw(bounds_.origin());
    for (const ReqText& text : texts_)
        text.draw(bounds_.origin());
    for (const auto& gadget : gadgets_)
        gadget->redraw();
}

void Requester::activate()
{
    currentRequester = this;
    GadgetSetOrigin(bounds_.origin());
    // A row clicked before this must not count as the first of two clicks now.
    for (ScrollList& list : scrollLists_)
        list.forgetPick();
    if (!gadgets_.empty())
        gadgets_.front()->setStateAll(GadgetState::AwaitsDrawing);
    clearActive();
    state_.set(GadgetState::Drawn);
}

Requester* Requester::current()
{
    return currentRequester;
}

void Requester::saveScreenBehind() const
{
    // A dialog that is drawn again would otherwise save its own picture in place of the screen
    // behind it.
    if (!behindPopup)
        behindPopup.emplace(bounds_);
}

bool Requester::inputHandler(const InputEvent& event)
{
    bool consumed = false;
    int fired = 0;
    if (!gadgets_.empty()) {
        Gadget& ring = *gadgets_.front();
        // Navigation works within the requester, while dispatch takes screen coordinates, hence
        // the origin is taken off here and added back below.
        Point at = event.at - bounds_.origin();
        // An active text field keeps the direction keys for itself. Only Tab is looked at before
        // the field gets the event, and when it moves to another field the cycle ends without a
        // callback.
        if (!active() || active()->type() != GadgetType::Edit)
            consumed = NavigateByKey(ring, at, event.scanCode);
        else if (tabToNextField(event))
            return true;

        GadBool::countDownRepeat();
        consumed |= ring.dispatch({at + bounds_.origin(), event.button0, event.scanCode, event.character});
        fired = ring.activatedId();
        // The scroll lists hear of the gadget before the callback does, so the callback finds
        // their selection and pick up to date. The first group that knows the gadget ends the
        // search.
        for (ScrollList& list : scrollLists_) {
            if (fired != 0 && list.notify(fired))
                break;
        }
    }
    // A copy, since the callback may hand the requester another.
    if (const GadgetCallback callback = callback_)
        callback(fired);
    // Uses only local values, because the callback may have selected another layout and so
    // destroyed the gadgets.
    return consumed || fired != 0;
}

bool Requester::tabToNextField(const InputEvent& event)
{
    if (event.scanCode != ScanCode::Tab)
        return false;
    // With no other linked gadget this gives the active one back, and the key then goes to the
    // field as usual.
    const Gadget* next = active()->nextLinked(event.character != 0);
    if (next == active() || next->type() != GadgetType::Edit)
        return false;
    clickGadget(next->id(), true);
    return true;
}

Gadget* Requester::findGadget(int id) const
{
    const auto found = std::ranges::find(gadgets_, id, &Gadget::id);
    return found == gadgets_.end() ? nullptr : found->get();
}

void Requester::setGadgetState(int id, unsigned bits, bool on)
{
    if (Gadget* gadget = findGadget(id))
        gadget->setState(bits, on);
}

void Requester::redrawGadget(int id)
{
    const OriginScope origin(*this);
    if (Gadget* gadget = findGadget(id))
        gadget->redraw();
}

void Requester::setButtonChecked(int id, bool on)
{
    if (auto* button = find<GadBool>(id))
        button->setState(GadgetState::On, on);
}

void Requester::highlightButton(int id, bool on, Redraw redraw)
{
    if (auto* button = find<GadBool>(id)) {
        button->setHighlight(on);
        if (redraw == Redraw::Yes)
            redrawGadget(id);
    }
}

void Requester::copyButtonLabel(int id, int fromId, Redraw redraw)
{
    if (auto* button = find<GadBool>(id)) {
        button->copyLabel(find<GadBool>(fromId));
        if (redraw == Redraw::Yes)
            redrawGadget(id);
    }
}

std::string Requester::getGadgetText(int id) const
{
    if (const auto* button = find<GadBool>(id))
        return button->getText();
    const auto* field = find<GadEdit>(id);
    return field ? field->getText() : "";
}

void Requester::setGadgetText(int id, std::string_view text)
{
    // Longer text is cut to 128 characters for buttons and fields alike.
    text = text.substr(0, LongestText);
    if (auto* button = find<GadBool>(id))
        button->setText(text);
    else if (auto* field = find<GadEdit>(id))
        field->setText(text);
}

void Requester::clickGadget(int id, bool atRightEdge)
{
    const OriginScope origin(*this);
    if (const Gadget* gadget = findGadget(id)) {
        const Rect box = gadget->bounds().moved(bounds_.origin());
        // Sends a press through the ring, as if the pointer were there. The right edge is the last
        // column inside the box: with x 10 and width 50 that is 59.
        gadgets_.front()->dispatch({.at = {atRightEdge ? box.right() - 1 : box.x, box.y}, .button0 = true});
    }
}

void Requester::setSliderValue(int id, int value, Redraw redraw)
{
    // setValue compares with the value last drawn, so a redraw is skipped when the screen already
    // shows the right one.
    if (auto* slider = find<GadSlide>(id); slider && slider->setValue(value) && redraw == Redraw::Yes)
        redrawGadget(id);
}

void Requester::setListCallback(int id, ListItemCallback callback)
{
    // Reaches this one list and not those linked with it, so each column of a table needs a
    // callback of its own.
    if (auto* list = find<GadList>(id))
        list->setItemCallback(std::move(callback));
}

void Requester::setListItems(int id, bool selectable, int selection, Redraw redraw)
{
    Gadget* member = findGadget(id);
    if (!member)
        return;
    // The group includes the gadget itself, so `id` may name any member, even the slider.
    for (Gadget* gadget : member->linked()) {
        if (auto* list = dynamic_cast<GadList*>(gadget)) {
            list->setSelectable(selectable, selection);
            if (redraw == Redraw::Yes)
                redrawGadget(list->id());
        }
    }
}

int Requester::setupScrollList(const ScrollListSpec& spec)
{
    auto* slider = find<GadSlide>(spec.sliderId);
    if (!slider)
        ShellFatal(UnknownError);
    const auto* list = find<GadList>(spec.listId);
    const int visibleRows = list ? list->visibleRows() : 0;

    const auto known = std::ranges::find(scrollLists_, spec.sliderId, &ScrollList::sliderId);
    // Taken before the list is added, when the end position equals the index that the new entry
    // will get.
    const int number = static_cast<int>(known - scrollLists_.begin());
    if (known == scrollLists_.end())
        scrollLists_.emplace_back(*slider, visibleRows, spec);
    else if (spec.keepTop)
        known->setCount(spec.count, true);
    else
        *known = ScrollList(*slider, visibleRows, spec);
    return number;
}

void Requester::redrawScrollList(int number)
{
    const OriginScope origin(*this);
    // The test compares unsigned values, so a negative number is turned away as well.
    if (hasScrollList(number))
        scrollLists_[number].redraw();
}

int Requester::scrollListItem(int number, int row) const
{
    return hasScrollList(number) ? scrollLists_[number].itemAt(row) : ScrollList::NoItem;
}

int Requester::scrollListSelection(int number) const
{
    return hasScrollList(number) ? scrollLists_[number].selectedItem() : ScrollList::NoItem;
}

int Requester::takeScrollListPick(int number)
{
    if (!hasScrollList(number))
        return ScrollList::NoItem;
    const int item = scrollLists_[number].pickedItem();
    // Forgotten once read, so two clicks on a row are reported a single time.
    scrollLists_[number].forgetPick();
    return item;
}

ShellRequester::ShellRequester()
{
    // Paired with the release in the destructor, so the backdrop is held for as long as a shell
    // requester exists.
    ShellBackdrop::acquire();
}

ShellRequester::~ShellRequester()
{
    ShellBackdrop::release();
}

void ShellRequester::drawBackground()
{
    // lastDrawn_ starts at -1, so the first draw counts as a new screen. Drawing the same layout
    // again keeps to redraw() instead of showNew().
    const bool sameScreen = id_ == std::exchange(lastDrawn_, id_);
    // Plain navy stands in when the backdrop can't be shown.
    if (!(sameScreen ? ShellBackdrop::redraw() : ShellBackdrop::showNew()))
        DrawBlock(ShellScreen, colour::Navy);
}

void PopupRequester::drawBackground()
{
    // Must come before anything is painted, or the dialog would be saved in place of the screen.
    saveScreenBehind();
    MenuPictureRestore(bounds_);
    GadgetDrawFrame(bounds_, {colour::Rim, colour::Ink, colour::Ink, colour::Ink});
}

} // namespace toolkit
