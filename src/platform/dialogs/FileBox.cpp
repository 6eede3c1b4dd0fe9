/*
 * Lets the player walk through folders and pick or type a file name, and gives the full name back.
 * The place is kept as a fixed base and a stack of folders below it; `enter` changes the stack and
 * `showFolder` fills the controls from it. Commands go through `obey` to `accept`, which either
 * enters a folder or checks the name, stores it and ends the dialog. Opening and saving differ in
 * the caption of the button and in the last check.
 */
#include "platform/dialogs/FileBox.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/MessageBox.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using namespace layout;

enum ControlId { FolderId = 100, FilesId, NameId };
enum class Purpose { Open, Save };

constexpr std::string_view UpOneFolder = "..";
constexpr int LongestName = 255;
/// The game names its files with backslashes, and shows them to the player as the system that it runs on writes them.
constexpr char ShownSeparator = '/';

class FileBox {
public:
    // Keeps a reference to the spec, which must outlive the box.
    FileBox(const FileBoxSpec& spec, Purpose purpose) : spec_(spec), purpose_(purpose)
    {
        std::string_view start = spec.folder;
        // Below the program folder the rest of the path becomes the stack, so the player can climb
        // back up to that folder.
        if (const std::string home = files::programFolder(); start.starts_with(home)) {
            base_ = home;
            start.remove_prefix(home.size());
        } else if (files::isAbsolute(start)) {
            // Any other absolute folder becomes the base as a whole. The exchange empties `start`,
            // so the loop below has nothing to do and the player cannot leave that folder upwards.
            base_ = std::string(std::exchange(start, {})) + '\\';
        }
        while (!start.empty()) {
            const std::string_view name = start.substr(0, start.find_first_of("\\/"));
            // Drops the name and its separator; the minimum covers the last name, which has none.
            // For "tapes\old" it removes 6 characters, then min(4, 3) = 3. Doubled separators give
            // empty names, which are skipped, and a folder that cannot be entered is passed over.
            start.remove_prefix(std::min(name.size() + 1, start.size()));
            if (!name.empty())
                enter(name);
        }
    }

    std::optional<std::string> run(Window owner)
    {
        // Without a filter name and with the pattern "*" this is " (*)"; the trimming below takes
        // off the leading blank.
        const std::string filter = spec_.filterName + " (" + spec_.pattern + ")";
        const Layout content = column({
            row({label("Folder:"), label(FolderId).bold().grow()}),
            listBox(FilesId).lines(10).width(380),
            grid(2, {label("File &name:"), edit(NameId).limit(LongestName).grow(), label("File type:"),
                     label(MarkedText::escaped(trimmed(filter))).boxed()}),
            buttonRow({defaultButton(OkId, purpose_ == Purpose::Open ? "&Open" : "&Save"), button(CancelId, "Cancel")}),
        });
        Dialog::run({spec_.title, content}, owner, [this](const Message& message) {
            // `Dialog::run` gives back a result and no handle, so the handle is taken from the
            // message before the other methods use it.
            dialog_ = Dialog(message.window);
            return message.match([&](const msg::InitDialog&) { showFolder(); },
                                 [&](const msg::Command& command) { return obey(command); });
        });
        // Still empty unless `accept` has stored a name, so cancelling needs no case of its own.
        return chosen_;
    }

private:
    std::string pathBelowBase() const
    {
        // Each folder brings its own closing backslash: "tapes" and "old" give "tapes\old\", and
        // an empty stack gives an empty text, so a file name can follow directly.
        std::string path;
        for (const std::string& folder : folders_)
            path += folder + '\\';
        return path;
    }

    std::string fullName(std::string_view name) const { return base_ + pathBelowBase() + std::string(name); }

    bool enter(std::string_view name)
    {
        // Folders stand in the list with a separator at the end, and that text reaches this method
        // through the name field: "tapes/" is entered as "tapes".
        if (name.ends_with('\\') || name.ends_with(ShownSeparator))
            name.remove_suffix(1);
        if (name == UpOneFolder && !folders_.empty())
            folders_.pop_back();
        else if (files::isPlainName(name) && files::isFolder(fullName(name)))
            folders_.emplace_back(name);
        else
            return false;
        return true;
    }

    void showFolder() const
    {
        const List list = dialog_.list(FilesId);
        list.clear();
        if (!folders_.empty())
            list.add(std::string(UpOneFolder) + ShownSeparator);
        // Two passes: folders are listed whatever they are called, since a pattern such as "*.tap"
        // would hide them, and they come before the files.
        for (const FileEntry& entry : files::list(fullName("*")))
            if (entry.isFolder)
                list.add(entry.name + ShownSeparator);
        for (const FileEntry& entry : files::list(fullName(spec_.pattern)))
            if (!entry.isFolder)
                list.add(entry.name);
        std::string shown = "Pennantry\\" + pathBelowBase();
        std::ranges::replace(shown, '\\', ShownSeparator);
        dialog_.setText(FolderId, MarkedText::escaped(shown));
        dialog_.setText(NameId, {});
        dialog_.child(NameId).focus();
    }

    bool obey(const msg::Command& command)
    {
        // The name field is the one source for `accept`. Selecting copies the entry there, so
        // Enter, the button and a double click work alike.
        if (command.id == FilesId && command.notice == Notice::SelectionChanged)
            dialog_.setText(NameId, dialog_.list(FilesId).selectedText());
        else if (command.id == OkId || command.notice == Notice::DoubleClicked)
            accept(std::string(trimmed(dialog_.text(NameId))));
        // `OkId` counts as handled, which keeps the dialog open after an empty or refused name or
        // a change of folder. `CancelId` is left to the dialog, which ends with it.
        return command.id != CancelId;
    }

    void accept(std::string name)
    {
        if (name.empty())
            return;
        // Folders are tried before the extension is added; otherwise "tapes" would turn into
        // "tapes.tap" and could not be entered.
        if (enter(name))
            return showFolder();
        // With the extension "tap", "demo" becomes "demo.tap", while "demo.old" has a dot and
        // stays as it is.
        if (name.find('.') == std::string::npos && !spec_.defaultExtension.empty())
            name += '.' + spec_.defaultExtension;
        if (!isAcceptable(name))
            return;
        chosen_ = fullName(name);
        dialog_.end(OkId);
    }

    bool isAcceptable(const std::string& name) const
    {
        const auto say = [&](std::string_view text, BoxButtons buttons = BoxButtons::Ok) {
            // Gives true for the answer Yes alone, so a box that has just an Ok button reports and
            // refuses in one step.
            return messageBox(dialog_, name + std::string(text), spec_.title, BoxIcon::Warning, buttons) == Answer::Yes;
        };
        if (!files::isPlainName(name) || name.find_first_of("*?") != std::string::npos)
            return say(" cannot be the name of a file.");
        const bool exists = files::exists(fullName(name));
        // To open, the file has to exist. To save, a new name passes silently and an existing one
        // needs a Yes.
        if (purpose_ == Purpose::Open)
            return exists || say(" was not found.");
        return !exists || say(" already exists.\nDo you want to replace it?", BoxButtons::YesNo);
    }

    const FileBoxSpec& spec_;
    Purpose purpose_;
    /// The player cannot go above this folder. Empty for the current one.
    std::string base_;
    std::vector<std::string> folders_;
    Dialog dialog_;
    std::optional<std::string> chosen_;
};

} // namespace

std::optional<std::string> openFileBox(Window owner, const FileBoxSpec& spec)
{
    return FileBox(spec, Purpose::Open).run(owner);
}

std::optional<std::string> saveFileBox(Window owner, const FileBoxSpec& spec)
{
    return FileBox(spec, Purpose::Save).run(owner);
}

} // namespace platform
