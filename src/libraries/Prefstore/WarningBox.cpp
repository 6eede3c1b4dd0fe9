/*
 * Shows a warning with a check box and turns the button and the tick into one result for the
 * caller to act on.
 */
#include "libraries/Prefstore/WarningBox.h"

#include "platform/dialogs/MessageBox.h"

namespace prefstore {

WarningResult warningBox(platform::Window owner, std::string_view text, std::string_view caption)
{
    const auto [answer, checked] = platform::messageBox(owner, {.text = std::string(text),
                                                                .caption = std::string(caption),
                                                                .icon = platform::BoxIcon::Warning,
                                                                .buttons = platform::BoxButtons::OkCancel,
                                                                .checkBox = "&Do not show this warning again"});
    // Any answer but OK counts as Quit, and it is tested first, so a tick matters only together
    // with OK.
    if (answer != platform::Answer::Ok)
        return WarningResult::Quit;
    return checked ? WarningResult::DoNotShowAgain : WarningResult::GoOn;
}

} // namespace prefstore
