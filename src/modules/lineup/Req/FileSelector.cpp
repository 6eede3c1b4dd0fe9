/*
 * Lists the current folder in a requester's scroll list and turns OK into either a chosen file or
 * a move to another folder. The constructor installs the row callback, enters the folder asked for
 * and fills the list; showItems() then sorts, sets the list up again and renews the name field.
 * Events arrive through handle(), and accept() compares the field's text with the items. The
 * current folder is shared state: listing and entering a subfolder both depend on it, and the
 * destructor puts back the one found at construction.
 */
#include "modules/lineup/Req/FileSelector.h"

#include "modules/lineup/Req/ShellSort.h"

#include <cctype>

namespace lineup {
namespace {

namespace files = platform::files;

constexpr std::size_t LongestLongName = 32;

std::string folded(std::string name)
{
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace

std::string FileItem::displayedName() const
{
    if (!longName.empty())
        return longName;
    if (kind != Kind::File)
        return name;
    // Only the last point counts: "A.B.sts" shows as "A.B". Without a point rfind gives npos, and
    // the whole name stays.
    return name.substr(0, name.rfind('.'));
}

FileSelector::FileSelector(toolkit::Requester& requester, Spec spec) : requester_(requester), spec_(std::move(spec))
{
    requester_.setListCallback(spec_.list.listId, [this](int row, int) -> std::optional<toolkit::ListItem> {
        const FileItem* item = itemAt(requester_.scrollListItem(scrollList_, row));
        if (!item)
            return std::nullopt;
        if (item->kind == FileItem::Kind::File)
            return toolkit::ListItem{item->displayedName(), toolkit::scheme::Plain, toolkit::scheme::Panel};
        return toolkit::ListItem{item->displayedName(), toolkit::scheme::White, toolkit::scheme::Slate};
    });
    if (!spec_.folder.empty())
        files::setCurrentFolder(spec_.folder);
    fill();
}

FileSelector::~FileSelector()
{
    // The callback holds this, so it must not outlive the selector.
    requester_.setListCallback(spec_.list.listId, {});
    files::setCurrentFolder(folderBefore_);
}

void FileSelector::fill()
{
    items_.clear();
    if (spec_.showSubfolders) {
        items_.push_back({FileItem::Kind::Folder, ".."});
        for (const platform::FileEntry& entry : files::list("*.*"))
            if (entry.isFolder)
                items_.push_back({FileItem::Kind::Folder, entry.name});
    }
    int count = 0;
    for (const platform::FileEntry& entry : files::list("*." + spec_.extension)) {
        // With no describe callback the text is empty, and displayedName() falls back on the
        // file's name. The count covers only the files accepted so far.
        const std::optional<std::string> text = spec_.describe ? spec_.describe(entry, count) : "";
        if (!text || entry.isFolder)
            continue;
        items_.push_back({FileItem::Kind::File, entry.name, text->substr(0, LongestLongName)});
        ++count;
    }
    showItems();
}

void FileSelector::showItems()
{
    shellSort(items_, [](const FileItem& a, const FileItem& b) {
        // The kind is compared first, so folders stand above files; within a kind, case is
        // ignored.
        return std::pair(a.kind, folded(a.displayedName())) < std::pair(b.kind, folded(b.displayedName()));
    });
    spec_.list.count = static_cast<int>(items_.size());
    scrollList_ = requester_.setupScrollList(spec_.list);
    requester_.setGadgetText(spec_.folderLabel, files::currentFolder());
    showSelectedName();
}

void FileSelector::showSelectedName()
{
    const FileItem* item = selectedItem();
    requester_.setGadgetText(spec_.nameField, item ? item->displayedName() : "");
}

int FileSelector::handle(int event)
{
    const toolkit::ScrollListSpec& list = spec_.list;
    // The pick is taken even where there is no OK button, and is then dropped.
    if (event == 0)
        return requester_.takeScrollListPick(scrollList_) != toolkit::ScrollList::NoItem && spec_.okButton != 0
                   ? accept()
                   : 0;
    if (event == spec_.okButton)
        return accept();

    if (event == list.listId || event == list.sliderId || event == list.upId || event == list.downId) {
        showSelectedName();
        requester_.redrawGadget(spec_.nameField);
    } else if (event == spec_.drivesButton) {
        // There are no drives to offer.
        items_.clear();
        showItems();
        requester_.draw();
    }
    return event;
}

int FileSelector::accept()
{
    const std::string typed = folded(requester_.getGadgetText(spec_.nameField));
    const auto isTyped = [&](const FileItem& item) { return folded(item.displayedName()) == typed; };
    chosen_.reset();
    // Two items can show the same text, so the selected row has precedence over the first match.
    if (const FileItem* selected = selectedItem(); selected && isTyped(*selected))
        chosen_ = *selected;
    else if (const auto found = std::ranges::find_if(items_, isTyped); found != items_.end())
        chosen_ = *found;
    // A name that matches nothing still counts as OK, and chosenName() then returns the typed
    // text.
    if (!chosen_ || chosen_->kind == FileItem::Kind::File)
        return spec_.okButton;

    // Entering a folder returns 0, so the caller sees no OK and the requester stays in use.
    files::setCurrentFolder(chosen_->name);
    fill();
    requester_.draw();
    return 0;
}

std::string FileSelector::chosenName() const
{
    return chosen_ ? chosen_->name : requester_.getGadgetText(spec_.nameField);
}

} // namespace lineup
