#pragma once

/// A dialog as an object, which lives for one showing: alone, with OK and Cancel, or as a page of a sheet.

#include "modules/quickplay/Commands.h"
#include "modules/quickplay/models/ModBase.h"
#include "platform/dialogs/PropertySheet.h"

namespace clubhouse {

class BaseDlg {
public:
    BaseDlg(const BaseDlg&) = delete;
    BaseDlg& operator=(const BaseDlg&) = delete;
    virtual ~BaseDlg() = default;

    void run();
    platform::PageSpec asPage();

protected:
    BaseDlg(ModLibr& mods, platform::Window parent, std::string_view title)
        : mods_(mods), parent_(parent), title_(title)
    {
    }

    virtual platform::Layout content() const = 0;
    virtual void init() = 0;
    /// A button was clicked, or a list has a new selection.
    virtual void changed(int /*id*/) {}
    virtual void scrolled(const platform::msg::Scroll&) {}
    /// OK, a double click in a list, or a sheet's OK or Apply.
    virtual void apply() = 0;
    virtual void cancel() {}

    ModLibr& mods() const { return mods_; }
    platform::Window parent() const { return parent_; }
    const platform::Dialog& dialog() const { return dialog_; }

    /// Selects the list's item that has this data.
    void select(int listId, auto data) const
    {
        const platform::List list = dialog_.list(listId);
        list.select(list.findData(static_cast<platform::ItemData>(data)));
    }
    /// The data of the list's selected item.
    template <class Data>
    Data selected(int listId, Data otherwise) const
    {
        const platform::List list = dialog_.list(listId);
        return list.selection() == platform::List::NoItem ? otherwise : static_cast<Data>(list.selectedData());
    }

    /// In the middle of its frame. That entry of the shared palette fills what it leaves of it.
    void showPicture(int frameId, std::string_view name, unsigned background) const;

private:
    bool dialogProc(const platform::Message& message);
    void command(const platform::msg::Command& command);

    ModLibr& mods_;
    platform::Window parent_;
    std::string title_;
    platform::Dialog dialog_;
    bool isPage_ = false;
};

} // namespace clubhouse
