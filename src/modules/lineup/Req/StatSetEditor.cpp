/*
 * Runs the dialogs in which the lineup slot's stat set is edited, loaded and saved. The editor
 * changes that set in place as the user clicks, so it copies the set into backup_ first, and
 * Cancel copies the columns and the display name back. Each dialog opens in the shared
 * theDialogRequester, so going from the editor to the picker or to Save As and back means building
 * the editor again with show(). The picker gets backup_ and a callback to show(), and the editor's
 * own callback runs once it closes.
 */
#include "modules/lineup/Req/StatSetEditor.h"

#include "toolkit/Dugout/Stuff/Menureq.h"
#include "toolkit/Dugout/Stuff/Shell.h"
#include "toolkit/Vm/Paths.h"

#include <numeric>

namespace lineup {
namespace {

using namespace toolkit;

constexpr int HelpTopic = 58;
enum Layout { EditorLayout = 18, PickerLayout = 75, SaveAsLayout = 76 };
enum CommonId { Ok = 55, Cancel, Up, Down };
// The ids in each range follow one another: 74 to 81 are the headers of the eight columns that can
// change, 82 to 85 the four categories, 86 to 97 the twelve splits. refresh() and choose() turn
// ids into indexes by subtracting the first id, so Category and SplitOrder must keep the order of
// the buttons.
enum EditorId {
    Slider = 59,
    LongNames,
    ShortNames,
    FirstHeader = 74,
    FirstCategory = 82,
    FirstSplit = 86,
    SplitsEnd = 98,
    Load = 802,
    Save,
    HittingButton,
    PitchingButton,
    SetName,
    SaveAs,
    RatingViewOn = 1000,
    RatingViewOff,
};
// Each group of headers has eight ids, 67 to 74 and 75 to 82, one for each column after the fixed
// two. NameField follows directly and serves as the end of both.
enum FileDialogId { FileList = 59, FileSlider = 63, Delete, HittingHeaders = 67, PitchingHeaders = 75, NameField = 83 };

/// The hand and the name are always there.
constexpr int FixedColumns = 2;
/// The editor offers home and away before scoring position, which their ids do not.
constexpr StatId SplitOrder[] = {0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11};

// Skips the two fixed columns, so column 2 lands on the first gadget of each group and column 9 on
// the eighth. No place is passed as selected, so none of these headers is turned on.
void showBothGroups(const StatListContext& list, const StatSet& set)
{
    list.drawHeaders(theDialogRequester, HittingHeaders, std::span(set.columns[Hitting]).subspan(FixedColumns));
    list.drawHeaders(theDialogRequester, PitchingHeaders, std::span(set.columns[Pitching]).subspan(FixedColumns));
}

void report(bool done, const char* failure)
{
    if (!done)
        platform::messageBox({}, failure, std::string(ShellCaption()));
}

void reportSave(bool saved)
{
    report(saved, "The stat set could not be saved.");
}

/// "tmrs.cfg" has room for only so much of a file's name, so a set from a file with a longer one is kept under a new
/// name of its own.
bool keepInConfiguration(StatSet& set)
{
    // A name of 12 characters still fits. From 13 on, saveAsNew() has to succeed, or the caller
    // reports a failure and does not write the configuration.
    return set.fileName.size() <= StatSetSlots::LongestFileName || set.saveAsNew();
}

} // namespace

void StatSetPicker::open(const StatSet& beforeEditing, std::function<void()> onClose)
{
    // Kept as a pointer, so the caller's set must live until the picker closes. The editor passes
    // its own member.
    beforeEditing_ = &beforeEditing;
    // A file that cannot be read as a stat set gives no name.
    const auto displayName = [](const platform::FileEntry& file, int) {
        StatSet set;
        return set.read(file.name) ? std::optional(set.displayName) : std::nullopt;
    };
    onClose_ = std::move(onClose);
    OpenDialogRequester(PickerLayout, true, [this](int event) { handle(event); });
    // The selector needs the dialog to be open already, and preview() needs the selector, so these
    // steps cannot change places.
    selector_.emplace(theDialogRequester, FileSelector::Spec{.list = {FileSlider, Up, Down, FileList},
                                                             .nameField = NameField,
                                                             .okButton = Ok,
                                                             .folder = std::string(StatSetFolder),
                                                             .extension = "STS",
                                                             .describe = displayName});
    preview();
    ShowDialogRequester();
}

void StatSetPicker::preview()
{
    // A copy, so that moving through the list leaves the real set alone. With no file selected,
    // the current columns are shown.
    StatSet shown = list_.set();
    if (const FileItem* item = selector_->selectedItem())
        shown.read(item->name);
    showBothGroups(list_, shown);
}

void StatSetPicker::handle(int event)
{
    // The selector sees the event first, and what it gives back replaces the event for everything
    // below.
    event = selector_->handle(event);
    if (event == Up || event == Down || event == FileList || event == FileSlider) {
        preview();
        for (int header = HittingHeaders; header < NameField; ++header)
            theDialogRequester.redrawGadget(header);
    }
    const FileItem* selected = selector_->selectedItem();
    // Cancel goes on in any case, OK and Delete only with a file selected. Every other event
    // leaves the dialog open.
    if (event != Cancel && !(selected && (event == Ok || event == Delete)))
        return;

    // The name is copied out before the reset, after which `selected` must not be used. Delete
    // takes the file that is selected in the list, OK the name that the selector reports as
    // chosen.
    const std::string name = event == Delete ? selected->name : selector_->chosenName();
    // Back in the program folder, from which the paths below start.
    selector_.reset();
    if (event == Delete)
        report(platform::files::remove(MakePath(StatSetFolder, name)), "That stat set cannot be deleted.");
    else if (event == Ok && list_.set().load(name))
        reportSave(keepInConfiguration(list_.set()) && list_.slots().writeConfiguration());
    else if (event == Cancel)
        list_.set().columns = beforeEditing_->columns;
    onClose_();
}

void StatSetEditor::open(std::function<void()> onClose)
{
    onClose_ = std::move(onClose);
    backup_ = list_.set();
    // The column to edit starts at the one the list is sorted by. The fixed columns 0 and 1 cannot
    // be edited, so either of them becomes 2, while 5 stays 5.
    column_ = std::max(list_.sortColumn, FixedColumns);
    category_ = General;
    split_ = 0;
    SetHelpContext(HelpTopic);
    show();
}

void StatSetEditor::show()
{
    OpenDialogRequester(EditorLayout, true, [this](int event) { handle(event); });
    // Turns a visible row into a statistic by adding its place in the scrolled list to the first
    // id on offer. Both offered() and scrollList_ are read at each call, so the same callback
    // serves after the group, category or split has changed.
    const auto nameAt = [this](int row, int listId) -> std::optional<ListItem> {
        const StatId id = offered().first + theDialogRequester.scrollListItem(scrollList_, row);
        // Rows below the last statistic stay empty.
        if (id >= offered().end)
            return std::nullopt;
        return ListItem{listId == LongNames ? list_.longName(id) : list_.shortName(id)};
    };
    theDialogRequester.setListCallback(LongNames, nameAt);
    theDialogRequester.setListCallback(ShortNames, nameAt);
    refresh();
}

// Sets every button from the current state instead of from the last event, so it serves both a new
// dialog and any change that choose() makes.
void StatSetEditor::refresh()
{
    Requester& dialog = theDialogRequester;
    dialog.setGadgetText(SetName, list_.set().displayName);
    dialog.setButtonChecked(HittingButton, list_.group == Hitting);
    dialog.setButtonChecked(PitchingButton, list_.group == Pitching);
    dialog.setButtonChecked(RatingViewOn, list_.ratingView());
    dialog.setButtonChecked(RatingViewOff, !list_.ratingView());
    for (int id = FirstCategory; id < FirstSplit; ++id)
        dialog.setButtonChecked(id, id == FirstCategory + category_);
    for (int id = FirstSplit; id < SplitsEnd; ++id) {
        // The split buttons work only in the Splits category. In the others they are disabled and
        // turned off, but split_ is kept, so the earlier choice is there again on return.
        dialog.enableGadget(id, category_ == Splits);
        dialog.setButtonChecked(id, category_ == Splits && id == FirstSplit + split_);
    }
    showHeaders();
    // The number of items depends on the group, the category and the split, so the list is set up
    // anew each time.
    scrollList_ =
        dialog.setupScrollList({Slider, Up, Down, LongNames, static_cast<int>(offered().end - offered().first)});
    ShowDialogRequester();
}

void StatSetEditor::showHeaders()
{
    list_.drawHeaders(theDialogRequester, FirstHeader, std::span(list_.columns()).subspan(FixedColumns),
                      column_ - FixedColumns);
}

// The statistics that the list offers, as a range of consecutive ids whose end is not part of it.
StatSetEditor::IdRange StatSetEditor::offered() const
{
    const bool hitting = list_.group == Hitting;
    switch (category_) {
    case General: return {stat::Uniform, hitting ? stat::Freshness : stat::HittingRatings};
    case Ratings:
        return hitting ? IdRange{stat::HittingRatings, stat::BattingTotals}
                       : IdRange{stat::PitchingRatings, stat::PitchingTotals};
    case Totals:
        return hitting ? IdRange{stat::BattingTotals, stat::BattingSplits}
                       : IdRange{stat::PitchingTotals, stat::PitchingSplits};
    default: break;
    }
    // Batting splits all have one size, so a multiplication finds the start. Pitching splits
    // differ in size, so the sizes of the earlier groups are added up: group 2 starts after the
    // sizes at 0 and 1.
    const auto start = [hitting](StatId group) {
        return hitting ? stat::BattingSplits + group * stat::BattingSplitSize
                       : std::accumulate(stat::PitchingSplitSizes, stat::PitchingSplitSizes + group,
                                         StatId{stat::PitchingSplits});
    };
    // The end is the start of the next group by id, not of the next button. With split_ at 2,
    // SplitOrder gives 3, and the range runs from the start of group 3 to that of group 4.
    return {start(SplitOrder[split_]), start(SplitOrder[split_] + 1)};
}

void StatSetEditor::handle(int event)
{
    switch (event) {
    case Up:
    case Down:
    case Slider:
    case LongNames:
    case ShortNames: return pickStatistic();
    case Save: return reportSave(list_.set().save(list_.set().fileName));
    case SaveAs: return openSaveAs();
    // backup_ still holds the set from before the editor opened, so Cancel in the picker also
    // undoes column changes made in the editor.
    case Load: return picker_.open(backup_, [this] { show(); });
    case Ok: reportSave(list_.slots().writeConfiguration()); return close();
    case Cancel:
        list_.set().columns = backup_.columns;
        list_.set().displayName = backup_.displayName;
        return close();
    default:
        if (choose(event))
            refresh();
    }
}

/// False unless the event is one of the buttons that stay on.
bool StatSetEditor::choose(int event)
{
    // Header 77, for example, is column 2 + 77 - 74 = 5.
    if (event >= FirstHeader && event < FirstCategory)
        column_ = FixedColumns + event - FirstHeader;
    else if (event >= FirstCategory && event < FirstSplit)
        category_ = event - FirstCategory;
    else if (event >= FirstSplit && event < SplitsEnd)
        split_ = event - FirstSplit;
    else if (event == HittingButton || event == PitchingButton)
        list_.group = event == HittingButton ? Hitting : Pitching;
    else if (event == RatingViewOn || event == RatingViewOff)
        list_.setRatingView(event == RatingViewOn);
    else
        return false;
    return true;
}

void StatSetEditor::pickStatistic()
{
    const int item = theDialogRequester.scrollListSelection(scrollList_);
    if (item == ScrollList::NoItem)
        return;
    // Replaces the statistic of the chosen column in the group that is shown; the other group
    // keeps its own.
    list_.columns().at(column_) = offered().first + item;
    showHeaders();
    theDialogRequester.redrawGadget(FirstHeader + column_ - FixedColumns);
}

void StatSetEditor::openSaveAs()
{
    OpenDialogRequester(SaveAsLayout, true, [this](int event) {
        if (event == Ok) {
            // Saving works on a copy, so a failure leaves the current set with its old names.
            StatSet renamed = list_.set();
            renamed.displayName = theDialogRequester.getGadgetText(NameField);
            const bool saved = renamed.saveAsNew();
            if (saved)
                list_.set() = renamed;
            reportSave(saved);
        }
        if (event == Ok || event == Cancel)
            show();
    });
    showBothGroups(list_, list_.set());
    theDialogRequester.setGadgetText(NameField, list_.set().displayName);
    ShowDialogRequester();
}

void StatSetEditor::close()
{
    theDialogRequester.close();
    onClose_();
}

} // namespace lineup
