#pragma once

/// A screen or a dialog: one numbered layout of a requester file, with its texts, rectangles and gadgets. The one that
/// was drawn last is current, and gets the input.

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Gui/Gadget/kinds/GadList.h"
#include "toolkit/Gui/Gadget/requesters/ReqItems.h"
#include "toolkit/Gui/Gadget/requesters/ScrollList.h"
#include "toolkit/Vm/input/HandlerTables.h"

#include <memory>

namespace toolkit {

/// Called after every input cycle with the gadget that fired, or 0. It may select another requester.
using GadgetCallback = std::function<void(int gadgetId)>;

enum class Redraw { No, Yes };

/// Its id is the number of the selected layout, or 0.
class Requester : public Gadget {
public:
    ~Requester() override;

    /// Opens a requester file, on the disk or in an archive.
    bool load(std::string_view path);
    void unload();

    /// Loads that layout, unless it is selected already and `reload` is false. An open dialog leaves the screen.
    /// With 0, no requester is current any more.
    bool select(int number, bool reload);
    void close();

    void draw() override;
    /// Makes it current without drawing it.
    void activate();
    static Requester* current();
    GadgetType type() const override { return GadgetType::Requester; }

    void setGadgetCallback(GadgetCallback callback) { callback_ = std::move(callback); }
    bool inputHandler(const InputEvent& event);

    // Gadgets by id. Nothing happens to one that is absent or of another kind.

    /// Hidden ones too.
    Gadget* findGadget(int id) const;
    template <class Kind>
    Kind* find(int id) const
    {
        return dynamic_cast<Kind*>(findGadget(id));
    }

    void redrawGadget(int id);
    void hideGadget(int id) { setGadgetState(id, GadgetState::Hidden, true); }
    void enableGadget(int id, bool enable) { setGadgetState(id, GadgetState::Disabled, !enable); }
    void setButtonChecked(int id, bool on);
    void highlightButton(int id, bool on, Redraw redraw = Redraw::No);
    void copyButtonLabel(int id, int fromId, Redraw redraw = Redraw::No);
    /// Of a button or a text field.
    std::string getGadgetText(int id) const;
    void setGadgetText(int id, std::string_view text);
    /// Presses the button at the gadget's left or right edge, as a way to start the editing of a field.
    void clickGadget(int id, bool atRightEdge);
    void setSliderValue(int id, int value, Redraw redraw = Redraw::No);
    void setListCallback(int id, ListItemCallback callback);
    /// For every list that is linked with that gadget. `selection` counts from 1.
    void setListItems(int id, bool selectable, int selection, Redraw redraw = Redraw::No);

    // Scroll lists, by the number that setting one up gives. An unknown number has no items.

    /// A slider that was set up before keeps its number. Fatal when the layout has no such slider.
    int setupScrollList(const ScrollListSpec& spec);
    void redrawScrollList(int number);
    /// These three give an item, from 0, or ScrollList::NoItem. `row` is what the list's callback is asked for.
    int scrollListItem(int number, int row) const;
    int scrollListSelection(int number) const;
    int takeScrollListPick(int number);

protected:
    virtual void drawBackground() = 0;
    /// Keeps what lies under it, until the next `select` or `close` of any requester. Only the first call counts.
    void saveScreenBehind() const;

private:
    bool load(engine::ChunkReader& in) override;
    bool loadGadgets(engine::ChunkReader& in);
    void clear();
    void startTicks();
    void stopTicks();

    bool tabToNextField(const InputEvent& event);
    void setGadgetState(int id, unsigned bits, bool on);
    bool hasScrollList(int number) const { return static_cast<std::size_t>(number) < scrollLists_.size(); }

    engine::ChunkReader reader_;
    std::vector<std::int32_t> positions_;
    int tickSlot_ = NoSlot;
    std::vector<ReqRect> rectangles_;
    std::vector<ReqText> texts_;
    std::vector<std::unique_ptr<Gadget>> gadgets_;
    std::vector<ScrollList> scrollLists_;
    GadgetCallback callback_;
};

/// A whole screen, over one of the backdrops.
class ShellRequester : public Requester {
public:
    ShellRequester();
    ~ShellRequester() override;

private:
    void drawBackground() override;

    int lastDrawn_ = -1;
};

/// A dialog, on the menu picture. The screen comes back from under it.
class PopupRequester : public Requester {
    void drawBackground() override;
};

} // namespace toolkit
