/*
 * Turns the tables that describe gadgets into checked values and then into the binary records of
 * the layouts. readGadgets looks up the kind, which supplies type, look, label policy, inks and
 * style, lets the table override some of these, and repeats the gadget if asked. write later goes
 * back to the same table for what only one type needs, so some mistakes in a source come to light
 * only then. The small readers for places, fonts and colours are shared with other code.
 */
#include "content/shell/layouts/GadgetSource.h"

#include "toolkit/Vm/drawing/Colours.h"

#include <fmt/format.h>

namespace content {
namespace {

using namespace toolkit;
using enum GadgetKind::Label;

// Bounds the label of a button as well as the room of an edit field.
constexpr int LongestLabel = 255;

// What a row leaves out gets the commonest case: no label, plain inks and no style.
constexpr GadgetKind button(std::string_view name, ButtonLook look, GadgetKind::Label label = NoLabel,
                            std::string_view ink = "plain", std::string_view activeInk = "plain",
                            std::uint16_t style = 0)
{
    return {name, GadgetType::Button, static_cast<std::uint8_t>(look), label, ink, activeInk, style};
}

constexpr GadgetKind edit(std::string_view name, EditLook look)
{
    return {name, GadgetType::Edit, static_cast<std::uint8_t>(look), NoLabel, "white", "gold"};
}

// Lists are toggles from the start, though a table can switch that off.
constexpr GadgetKind list(std::string_view name, ListLook look)
{
    return {name, GadgetType::List, static_cast<std::uint8_t>(look), NoLabel, "plain", "plain", GadgetStyle::Toggle};
}

// The names are what a source writes as its kind. The label policy decides in storedLabel whether
// a text is allowed and whether it may have room to grow, and the style is only a start that the
// table can change.
constexpr GadgetKind Kinds[] = {
    button("button", ButtonLook::Pill, FixedLabel, "button", "lit"),
    button("key", ButtonLook::Key, FixedLabel, "white", "gold"),
    button("checkBox", ButtonLook::CheckBox, ChangingLabel, "plain", "plain", GadgetStyle::Toggle),
    button("radio", ButtonLook::Radio, NoLabel, "plain", "plain", GadgetStyle::Toggle),
    button("lamp", ButtonLook::Lamp, NoLabel, "plain", "plain", GadgetStyle::Toggle),
    button("arrow", ButtonLook::Arrow, NoLabel, "plain", "plain", GadgetStyle::AutoRepeat),
    button("label", ButtonLook::Label, ChangingLabel),
    button("centredLabel", ButtonLook::CentredLabel, ChangingLabel),
    button("rightLabel", ButtonLook::RightLabel, ChangingLabel),
    button("caption", ButtonLook::Caption, ChangingLabel),
    button("centredCaption", ButtonLook::CentredCaption, ChangingLabel),
    button("field", ButtonLook::Field, ChangingLabel, "white", "gold"),
    button("centredField", ButtonLook::CentredField, ChangingLabel, "white", "gold"),
    button("twoPart", ButtonLook::TwoPart, SplitLabel),
    button("tagged", ButtonLook::Tagged, SplitLabel),
    button("tinted", ButtonLook::Tinted, ChangingLabel),
    button("swatch", ButtonLook::Swatch, ChangingLabel),
    button("panel", ButtonLook::Panel),
    button("slab", ButtonLook::Slab),
    button("shelf", ButtonLook::Shelf),
    button("box", ButtonLook::Box, NoLabel, "plain", "plain", GadgetStyle::OnBackdrop),
    button("eraser", ButtonLook::Eraser),
    button("ball", ButtonLook::Ball),
    edit("text", EditLook::Plain),
    edit("password", EditLook::Password),
    edit("signedNumber", EditLook::SignedNumber),
    edit("number", EditLook::Number),
    edit("name", EditLook::Name),
    list("raisedList", ListLook::Raised),
    list("list", ListLook::Sunken),
    list("tightList", ListLook::SunkenTight),
    list("column", ListLook::Left),
    list("centredColumn", ListLook::Centred),
    list("rightColumn", ListLook::Right),
    list("decimalColumn", ListLook::Decimal),
    {"slider", GadgetType::Slider, 0, NoLabel},
};

// A name that a source may use, and the number or bit it stands for.
struct Named {
    std::string_view name;
    int value;
};

// Inks are numbers of the scheme and are stored as such, unlike the colours below, which some
// records hold as an index into UiColours.
constexpr Named Inks[] = {{"plain", scheme::Plain},   {"white", scheme::White},   {"slate", scheme::Slate},
                          {"gold", scheme::Gold},     {"grey", scheme::Disabled}, {"lit", scheme::Lit},
                          {"button", scheme::Button}, {"silver", scheme::Silver}};
constexpr Named Colours[] = {{"ink", colour::Ink},     {"navy", colour::Navy},     {"blue", colour::Blue},
                             {"slate", colour::Slate}, {"silver", colour::Silver}, {"rim", colour::Rim},
                             {"white", colour::White}, {"light", colour::Light},   {"paper", colour::Paper},
                             {"amber", colour::Amber}, {"red", colour::Red},       {"crimson", colour::Crimson}};
// Each name is also a key of the gadget's table, with true or false as its value.
constexpr Named Styles[] = {{"toggle", GadgetStyle::Toggle},
                            {"repeats", GadgetStyle::AutoRepeat},
                            {"onBackdrop", GadgetStyle::OnBackdrop},
                            {"upperCase", GadgetStyle::UpperCase},
                            {"mustFit", GadgetStyle::MustFit}};
constexpr Named States[] = {
    {"on", GadgetState::On}, {"disabled", GadgetState::Disabled}, {"hidden", GadgetState::Hidden}};

/// The row of that name. `table[key]` holds it, or else it is `fallback`.
template <class Row, std::size_t Count>
const Row& rowOf(const Row (&rows)[Count], const Toml& table, std::string_view key, std::string_view fallback = {})
{
    // The names are in the order of the rows, so the index of the choice is also that of the row.
    std::vector<std::string_view> names;
    for (const Row& row : rows)
        names.push_back(row.name);
    // Without a fallback the key is required, as for a gadget's kind.
    if (fallback.empty() || table.has(key))
        return rows[table[key].choice(names)];
    // The fallback must be the name of a row, since the search is not tested for failure. The
    // result refers to the table itself, so a gadget can keep a pointer to its kind.
    return *std::ranges::find(rows, fallback, &Row::name);
}

std::uint16_t flagsOf(std::span<const Named> flags, const Toml& table, int bits)
{
    // The bits passed in are the defaults, and a table can clear them as well as set them: a
    // checkBox starts with the toggle bit, and `toggle = false` takes it away. Bits without a name
    // here stay as they are.
    for (const auto& [name, bit] : flags)
        bits = table.booleanOr(name, bits & bit) ? bits | bit : bits & ~bit;
    return static_cast<std::uint16_t>(bits);
}

/// What a button's record holds as its two entries depends on its look.
std::pair<int, int> entriesOf(const GadgetSource& gadget)
{
    const Toml& source = gadget.source;
    switch (ButtonLook{gadget.kind->look}) {
    case ButtonLook::Panel: {
        std::vector<int> dividers = source.has("dividers") ? source["dividers"].integers() : std::vector<int>{};
        source.expect(dividers.size() <= 2, "at most two dividers");
        // Missing dividers become 0: a single one at 40 is stored as 40 and 0.
        dividers.resize(2);
        return {dividers[0], dividers[1]};
    }
    // Stored as the place in this list, from 0 for up to 3 for right, so the order is part of the
    // format.
    case ButtonLook::Arrow: return {static_cast<int>(source["points"].choice({"up", "down", "left", "right"})), 0};
    case ButtonLook::Tagged:
    case ButtonLook::Tinted: return {uiColourOf(source, "fill", "paper"), uiColourOf(source, "activeFill", "amber")};
    case ButtonLook::Box:
        // A box holds the colours' own values, while the two looks above hold indices into
        // UiColours.
        return {rowOf(Colours, source, "fill", "navy").value, rowOf(Colours, source, "frame", "ink").value};
    default: return {inkOf(source, "ink", gadget.kind->ink), inkOf(source, "activeInk", gadget.kind->activeInk)};
    }
}

/// A button takes no longer text than the label that its record holds, so that is filled up to its room.
std::string storedLabel(const GadgetSource& gadget)
{
    const Toml& source = gadget.source;
    const GadgetKind::Label policy = gadget.kind->label;
    const int length = static_cast<int>(gadget.label.size());
    source.expect(length <= LongestLabel, "a shorter label");
    // A label that never changes is stored at its own length, so room would have no meaning.
    if (policy == NoLabel || policy == FixedLabel) {
        source.expect(!source.has("room"), "no room, since the label of this kind never changes");
        source.expect(policy == FixedLabel || length == 0, "no label on this kind");
        return gadget.label;
    }
    source.expect(policy != SplitLabel || length == 0, "no label, since both parts start empty");
    // Without room the label's own length is the limit, and an empty label would make that 0.
    source.expect(length > 0 || source.has("room"), "a label, or the room for one: without either it takes no text");
    const int parts = policy == SplitLabel ? 2 : 1;
    // The room is never less than the label, so padding cannot cut it. For a split label it counts
    // for each part, at most 127: a room of 20 stores 40 spaces.
    const int room = source.has("room") ? source["room"].integer(std::max(length, 1), LongestLabel / parts) : length;
    // "Yes" with a room of 8 is stored with five spaces after it.
    return fmt::format("{:{}}", gadget.label, room * parts);
}

// Each field takes 16 bits, in the order given, so callers must list them as the record has them.
void writeFields(ByteWriter& out, std::initializer_list<int> fields)
{
    for (const int field : fields)
        out.i16(field);
}

void writeSlider(ByteWriter& out, const GadgetSource& gadget)
{
    const int maximum = gadget.source.integerOr("maximum", 1);
    const int page = gadget.source.integerOr("page", 1);
    // Must come before the division below: a page of at least 1 that is no more than the maximum
    // also rules out a maximum of 0.
    gadget.source.expect(page > 0 && page <= maximum, "a page of 1 to the maximum");
    const bool lying = gadget.style & GadgetStyle::Horizontal;
    const auto [width, height] = gadget.bounds.size();
    // The thumb takes the page's share of the length, but is never shorter than the slider is
    // thick. Lying and 200 by 16, a page of 5 in 20 gives 50; a page of 1 in 100 would give 2 and
    // gets 16.
    const int thumb = std::max((lying ? width : height) * page / maximum, std::min(width, height));
    writeFields(out, {maximum, page, lying ? thumb : width, lying ? height : thumb});
}

} // namespace

// The place may be negative, but the size must be at least 1 and fit the 16 bits of a record.
platform::Rect rectOf(const Toml& value)
{
    const std::vector<Toml> parts = value.items(4);
    return {parts[0].integer(), parts[1].integer(), parts[2].integer(1, INT16_MAX), parts[3].integer(1, INT16_MAX)};
}

platform::Point pointOf(const Toml& value)
{
    const std::vector<Toml> parts = value.items(2);
    return {parts[0].integer(), parts[1].integer()};
}

// Font 0 serves where none is named. The upper limit matters to callers that index a list of six
// fonts with the result.
int fontOf(const Toml& table)
{
    constexpr int LastFont = 5;
    return table.has("font") ? table["font"].integer(0, LastFont) : 0;
}

// An ink may be given by name or straight as its number in the scheme; a text is always looked up
// as a name.
int inkOf(const Toml& table, std::string_view key, std::string_view fallback)
{
    if (table.has(key) && !table[key].isText())
        return table[key].integer(0, scheme::Silver);
    return rowOf(Inks, table, key, fallback).value;
}

// Yields the colour's index in UiColours, not its value.
int uiColourOf(const Toml& table, std::string_view key, std::string_view fallback)
{
    return static_cast<int>(std::ranges::find(UiColours, rowOf(Colours, table, key, fallback).value) -
                            UiColours.begin());
}

// One table can yield a whole row or column of gadgets. They share the table, so whatever write
// reads from it later is the same for all of them.
std::vector<GadgetSource> readGadgets(const Toml& entry)
{
    entry.allowOnly({"kind",    "id",        "at",       "label",  "labels",     "room",       "font",
                     "ink",     "activeInk", "fill",     "frame",  "activeFill", "rowHeight",  "dividers",
                     "points",  "maximum",   "page",     "toggle", "repeats",    "onBackdrop", "upperCase",
                     "mustFit", "on",        "disabled", "hidden", "count",      "step",       "idStep"});
    GadgetSource gadget{entry, &rowOf(Kinds, entry, "kind")};
    // A gadget without an id is decoration.
    const bool decoration = !entry.has("id");
    // A dialog may give the first ids of decoration to gadgets of its own.
    gadget.id = decoration ? INT16_MAX : entry["id"].integer(1, INT16_MAX);
    gadget.bounds = rectOf(entry["at"]);
    gadget.label = entry.textOr("label", "");
    gadget.style = flagsOf(Styles, entry, gadget.kind->style);
    // The shape sets a slider's direction, and a square one stands. writeSlider relies on this
    // bit. It is added after the flags, as no key in the table names it.
    if (gadget.kind->type == GadgetType::Slider)
        gadget.style |= gadget.bounds.width > gadget.bounds.height ? GadgetStyle::Horizontal : GadgetStyle::Vertical;
    // Decoration and panels start out disabled, but `disabled = false` in the table overrides
    // that.
    gadget.state = flagsOf(States, entry, decoration || gadget.isPanel() ? GadgetState::Disabled : 0);

    const std::vector<std::string> labels = entry.has("labels") ? entry["labels"].texts() : std::vector<std::string>{};
    // Labels, if there are any, set the number of gadgets, and a count beside them is not looked
    // at.
    const int count = labels.empty() ? entry.integerOr("count", 1) : static_cast<int>(labels.size());
    std::vector<GadgetSource> gadgets;
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            // Ids and places add up from one gadget to the next: id 10 with an idStep of 2 gives
            // 10, 12, 14, and a step of [0, 20] moves each 20 below the last. Decoration keeps its
            // one id throughout. The step is required only once there is a second gadget.
            gadget.id += decoration ? 0 : entry.integerOr("idStep", 1);
            gadget.bounds = gadget.bounds.moved(pointOf(entry["step"]));
        }
        if (!labels.empty())
            gadget.label = labels[index];
        gadgets.push_back(gadget);
    }
    return gadgets;
}

int GadgetSource::font() const
{
    return fontOf(source);
}

// Every record starts with the same two bytes and nine fields, and what follows depends on the
// type. The order is not the same for all: a button has its font before its two entries, an edit
// field after its inks.
void GadgetSource::write(ByteWriter& out) const
{
    constexpr int UsualRowHeight = 12;

    out.u8(kind->look);
    out.u8(static_cast<int>(kind->type));
    writeFields(out, {id, bounds.x, bounds.y, bounds.width, bounds.height, style, state, link});
    if (kind->type == GadgetType::Button) {
        const auto [normal, highlight] = entriesOf(*this);
        writeFields(out, {font(), normal, highlight});
        // The padded label comes last, as its length varies from button to button.
        out.terminatedText(storedLabel(*this));
    } else if (kind->type == GadgetType::Edit) {
        // An edit field has to state its room, for which there is no default.
        writeFields(out, {inkOf(source, "ink", kind->ink), inkOf(source, "activeInk", kind->activeInk), font(),
                          source["room"].integer(1, LongestLabel)});
    } else if (kind->type == GadgetType::List) {
        writeFields(out, {font(), uiColourOf(source, "fill", "paper"), uiColourOf(source, "activeFill", "amber"),
                          bounds.width, source.integerOr("rowHeight", UsualRowHeight)});
    } else {
        // Sliders are the only type in Kinds that is left; a new type would need a branch of its
        // own.
        writeSlider(out, *this);
    }
}

} // namespace content
