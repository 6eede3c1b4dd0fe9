/*
 * Turns the source of one screen or dialog into two chunks, one for the ground with its texts and
 * rectangles, one for the gadgets. The constructor reads and checks all gadgets and then links
 * those that work together into rings; only then can the records be written, since a gadget's
 * record needs its link and the ground is checked against the finished list of panels. Each rule
 * that a source breaks is reported at the entry that broke it.
 */
#include "content/formats/Chunks.h"
#include "content/shell/layouts/GadgetSource.h"
#include "content/shell/layouts/Layouts.h"

#include <fmt/format.h>

namespace content {
namespace {

using platform::Rect;
using toolkit::GadgetState;
using toolkit::GadgetStyle;
using toolkit::GadgetType;

std::vector<Toml> listOf(const Toml& source, std::string_view key)
{
    return source.has(key) ? source[key].items() : std::vector<Toml>{};
}

// Keeps references to the source and to the function that measures texts, so both must outlive it.
class RequesterCompiler {
public:
    RequesterCompiler(const Toml& source, const TextWidth& widthOf)
        : source_(source), widthOf_(widthOf), bounds_(source.has("dialog") ? rectOf(source["at"]) : ShellScreenArea)
    {
        source.allowOnly(
            {"screen", "dialog", "at", "texts", "rectangles", "gadgets", "scrollLists", "radioGroups", "tabOrders"});
        source.expect(ShellScreenArea.contains(bounds_), "a dialog that lies on the screen");
        for (const Toml& entry : listOf(source, "gadgets")) {
            for (GadgetSource& gadget : readGadgets(entry))
                add(std::move(gadget));
        }
        // Linking waits for the last gadget, because it works with pointers into gadgets_, which
        // another push_back could leave dangling. It also lets a group name gadgets from anywhere
        // in the source.
        linkGroups();
    }

    Bytes records() const
    {
        ByteWriter gadgets;
        gadgets.u16(std::ssize(gadgets_));
        for (const GadgetSource& gadget : gadgets_)
            gadget.write(gadgets);
        return joined({chunk("REQ:", ground()), chunk("GAD:", gadgets.data())});
    }

private:
    void add(GadgetSource gadget)
    {
        // This refers into the gadget itself, so it is of no use once the gadget has been moved
        // into the list at the end.
        const Toml& entry = gadget.source;
        expectInside(entry, gadget.bounds);
        // The label of a hidden gadget may be wider than its bounds.
        entry.expect(gadget.isHidden() || widthOf_(gadget.font(), gadget.label) <= gadget.bounds.width,
                     fmt::format("a gadget that is wide enough for \"{}\"", gadget.label));
        entry.expect(!gadget.isPanel() || (gadget.state & GadgetState::Disabled),
                     "a panel to be disabled, or it would take the clicks of all that lies on it");
        // The gadgets keep the order of the source, so a panel may follow only other panels. An id
        // is compared only for an entry that gives one itself.
        for (const GadgetSource& earlier : gadgets_) {
            entry.expect(!gadget.isPanel() || earlier.isPanel(), "the panels before all other gadgets");
            entry.expect(gadget.id != earlier.id || !entry.has("id"), fmt::format("only one gadget {}", gadget.id));
        }
        gadgets_.push_back(std::move(gadget));
    }

    void expectInside(const Toml& entry, Rect area) const
    {
        // Places count from the layout's own corner, not the screen's. In a dialog 300 wide, x
        // starts at 0 wherever the dialog lies.
        entry.expect(Rect::of(bounds_.size()).contains(area), "a place inside the layout");
    }

    /// Texts and rectangles are drawn before the gadgets, and a panel would blot them out.
    void expectOnGround(const Toml& entry, Rect area) const
    {
        expectInside(entry, area);
        for (const GadgetSource& gadget : gadgets_)
            entry.expect(!gadget.isPanel() || !gadget.bounds.overlaps(area), "a label or a box gadget on a panel");
    }

    void linkGroups()
    {
        for (const Toml& group : listOf(source_, "scrollLists"))
            linkScrollList(group);
        for (const Toml& group : listOf(source_, "radioGroups")) {
            const std::vector<GadgetSource*> buttons = members(group.items(), GadgetType::Button);
            for (const GadgetSource* button : buttons)
                group.expect(button->style & GadgetStyle::Toggle, "toggles in a radio group");
            link(group, buttons);
        }
        for (const Toml& group : listOf(source_, "tabOrders"))
            link(group, members(group.items(), GadgetType::Edit));

        // This has to come after all groups are linked. A link of 0 stands for no group, which a
        // radio button may not have, nor a slider whose source gives no maximum.
        for (const GadgetSource& gadget : gadgets_) {
            const bool needsGroup = gadget.kind->name == "radio" ||
                                    (gadget.kind->type == GadgetType::Slider && !gadget.source.has("maximum"));
            gadget.source.expect(!needsGroup || gadget.link != 0, "this gadget in a radio group or a scroll list");
        }
    }

    void linkScrollList(const Toml& group)
    {
        group.allowOnly({"slider", "up", "down", "columns"});
        // The ring runs from up to down, to the slider, through the columns and back to up. With
        // the ids 5, 6, 7 and a column 8, the links are 5 to 6, 6 to 7, 7 to 8 and 8 to 5.
        std::vector<GadgetSource*> ring = members({group["up"], group["down"]}, GadgetType::Button);
        ring.push_back(members({group["slider"]}, GadgetType::Slider).front());
        const std::vector<GadgetSource*> columns = members(group["columns"].items(), GadgetType::List);
        group.expect(!columns.empty(), "at least one column");
        // Each column is held against the first, which is why an empty list is refused before. A
        // column without a rowHeight counts as 0 and so matches only others that have none or 0.
        for (GadgetSource* column : columns) {
            const GadgetSource& first = *columns.front();
            group.expect(column->bounds.height == first.bounds.height &&
                             column->source.integerOr("rowHeight", 0) == first.source.integerOr("rowHeight", 0),
                         "columns of one height, with rows of one height");
            ring.push_back(column);
        }
        link(group, ring);
    }

    // Gives the gadgets in the order of the ids, which becomes the order of the ring. The pointers
    // hold only as long as gadgets_ does not grow.
    std::vector<GadgetSource*> members(const std::vector<Toml>& ids, GadgetType type)
    {
        std::vector<GadgetSource*> found;
        for (const Toml& id : ids) {
            const auto gadget = std::ranges::find(gadgets_, id.integer(), &GadgetSource::id);
            id.expect(gadget != gadgets_.end() && gadget->kind->type == type, "the id of a gadget of the right kind");
            id.expect(!gadget->isHidden(), "a gadget that is not hidden, since the ring would break there");
            found.push_back(&*gadget);
        }
        return found;
    }

    static void link(const Toml& group, const std::vector<GadgetSource*>& ring)
    {
        group.expect(ring.size() > 1, "at least two gadgets in a group");
        // The remainder closes the ring: of three gadgets, index 2 links to (2 + 1) % 3 = 0. Links
        // are checked in the same pass that sets them, so a gadget listed twice in one group meets
        // the link it got the first time.
        for (std::size_t index = 0; index < ring.size(); ++index) {
            group.expect(ring[index]->link == 0, fmt::format("gadget {} in only one group", ring[index]->id));
            ring[index]->link = ring[(index + 1) % ring.size()]->id;
        }
    }

    static void writeRect(ByteWriter& out, Rect area)
    {
        for (const int field : {area.x, area.y, area.width, area.height})
            out.i16(field);
    }

    Bytes ground() const
    {
        constexpr std::size_t HeaderSize = 16;
        constexpr int LeastTextHeight = 10;

        ByteWriter out;
        // The two zeros and the four fields of the bounds fill 10 bytes, and the padding brings
        // the header to 16.
        out.zeros(2);
        writeRect(out, bounds_);
        out.padTo(HeaderSize);
        out.u16(0); // The texts that are never drawn.

        const std::vector<Toml> texts = listOf(source_, "texts");
        out.u16(std::ssize(texts));
        for (const Toml& entry : texts) {
            entry.allowOnly({"at", "text", "font", "ink"});
            const platform::Point at = pointOf(entry["at"]);
            const std::string text = entry["text"].text();
            // The width is measured in the text's own font, but the height is taken as 10 for
            // every font.
            expectOnGround(entry, {at.x, at.y, widthOf_(fontOf(entry), text), LeastTextHeight});
            for (const int field : {at.x, at.y, inkOf(entry, "ink", "plain"), fontOf(entry)})
                out.i16(field);
            out.terminatedText(text);
        }

        const std::vector<Toml> rectangles = listOf(source_, "rectangles");
        out.u16(std::ssize(rectangles));
        for (const Toml& entry : rectangles) {
            entry.allowOnly({"at", "fill", "frame"});
            expectOnGround(entry, rectOf(entry["at"]));
            writeRect(out, rectOf(entry["at"]));
            out.i16(uiColourOf(entry, "fill", "navy"));
            // Without a frame of its own, a rectangle is framed in the colour of its fill, so no
            // edge shows.
            out.i16(uiColourOf(entry, "frame", entry.textOr("fill", "navy")));
        }
        return out.take();
    }

    const Toml& source_;
    const TextWidth& widthOf_;
    Rect bounds_;
    std::vector<GadgetSource> gadgets_;
};

} // namespace

Bytes compileRequester(const Toml& source, const TextWidth& widthOf)
{
    return RequesterCompiler(source, widthOf).records();
}

} // namespace content
