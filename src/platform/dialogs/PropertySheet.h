#pragma once

/// A modal dialog of tabbed pages, with OK, Cancel and Apply.

#include "platform/dialogs/Dialog.h"

#include <string>
#include <vector>

namespace platform {

constexpr int ApplyId = 0x3021;

/// A page is made when it is first shown. Its procedure gets `msg::InitDialog` and its controls' messages as any
/// dialog's does, and `msg::PageShown`, `PageHidden`, `PageApply` and `PageCancel`.
struct PageSpec {
    std::string title;
    Layout content;
    WindowProcedure procedure{};
};

struct SheetSpec {
    std::string title;
    std::vector<PageSpec> pages;
    int firstPage = 0;
    Image icon{};
    /// Sees the sheet's own messages first. It is sent `msg::PageApply` after all the pages have been.
    WindowProcedure procedure{};
};

/// Opens in the middle of the screen, as large as its largest page. Gives `OkId`, `CancelId` (for the quit too), or
/// `Dialog::Aborted` when it could not be shown.
int runPropertySheet(const SheetSpec& spec, Window owner);

} // namespace platform
