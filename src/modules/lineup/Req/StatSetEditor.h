#pragma once

/// The dialogs in which a manager chooses the columns of his list, and saves and loads sets of them.

#include "modules/lineup/Req/FileSelector.h"
#include "modules/lineup/Req/Tmrsutil.h"

namespace lineup {

/// Lists the saved sets, shows the selected one's columns, and loads or deletes it. Cancel puts back the columns that
/// the set had before the editor changed them.
class StatSetPicker {
public:
    explicit StatSetPicker(StatListContext& list) : list_(list) {}
    void open(const StatSet& beforeEditing, std::function<void()> onClose);

private:
    void handle(int event);
    void preview();

    StatListContext& list_;
    std::optional<FileSelector> selector_;
    const StatSet* beforeEditing_ = nullptr;
    std::function<void()> onClose_;
};

class StatSetEditor {
public:
    explicit StatSetEditor(StatListContext& list) : list_(list), picker_(list) {}
    void open(std::function<void()> onClose);

private:
    enum Category { General, Ratings, Totals, Splits };
    struct IdRange {
        StatId first;
        StatId end;
    };

    void show();
    void refresh();
    void handle(int event);
    bool choose(int event);
    void pickStatistic();
    void showHeaders();
    void openSaveAs();
    void close();
    IdRange offered() const;

    StatListContext& list_;
    StatSetPicker picker_;
    std::function<void()> onClose_;
    StatSet backup_;
    int column_ = 0;
    int category_ = General;
    int split_ = 0;
    int scrollList_ = 0;
};

} // namespace lineup
