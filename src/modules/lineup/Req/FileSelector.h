#pragma once

/// Fills a requester's list with the files of one kind, keeps a name field in step with it, and settles what OK means.
/// While it lives, the folder that it shows is the current one.

#include "platform/Files.h"
#include "toolkit/Gui/Gadget/requesters/Requester.h"

namespace lineup {

struct FileItem {
    enum class Kind { Drive, Folder, File };

    Kind kind = Kind::File;
    std::string name; ///< As the folder has it, by which it is opened.
    std::string longName{};

    std::string displayedName() const;
};

class FileSelector {
public:
    /// The text to show for a file, which may be empty; none leaves the file out.
    using ItemCallback = std::function<std::optional<std::string>(const platform::FileEntry& file, int filesSoFar)>;

    /// A gadget that the requester lacks is 0.
    struct Spec {
        toolkit::ScrollListSpec list;
        int nameField = 0;
        int okButton = 0;
        int drivesButton = 0;
        int folderLabel = 0;
        std::string folder{};
        std::string extension{};
        bool showSubfolders = false;
        ItemCallback describe{};
    };

    FileSelector(toolkit::Requester& requester, Spec spec);
    FileSelector(const FileSelector&) = delete;
    FileSelector& operator=(const FileSelector&) = delete;
    ~FileSelector();

    /// The event, or 0 when it is dealt with. A second click on a row counts as OK.
    int handle(int event);

    /// The file that the last OK chose, or else what the name field holds.
    std::string chosenName() const;
    const FileItem* selectedItem() const { return itemAt(requester_.scrollListSelection(scrollList_)); }
    std::span<const FileItem> items() const { return items_; }

private:
    void fill();
    void showItems();
    void showSelectedName();
    int accept();
    const FileItem* itemAt(int index) const
    {
        return index >= 0 && index < std::ssize(items_) ? &items_[index] : nullptr;
    }

    toolkit::Requester& requester_;
    Spec spec_;
    std::string folderBefore_ = platform::files::currentFolder();
    int scrollList_ = 0;
    std::vector<FileItem> items_;
    std::optional<FileItem> chosen_;
};

} // namespace lineup
