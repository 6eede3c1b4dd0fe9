#pragma once

/// What dialogs, sheets and boxes share behind their handles.

#include "platform/dialogs/Dialog.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Widget.h"

#include <memory>

namespace platform {

class DialogWidget : public Widget, public std::enable_shared_from_this<DialogWidget> {
public:
    struct Look {
        std::string_view className = DialogClass;
        Color background = theme::Face;
    };

    /// Makes the window and its controls, hidden. The procedure's first message will be `msg::InitDialog`.
    Dialog create(const DialogSpec& spec, Window owner, WindowProcedure procedure, const Look& look);
    /// Sends `msg::InitDialog` and shows it.
    void open();
    /// The same, and destroys it when it has ended.
    int runModally();
    void end(int result);

    bool handle(const Message& message) override;

protected:
    /// The last step before it is shown.
    virtual void prepare() { window().send(msg::InitDialog{}); }

private:
    bool isModal_ = false;
    std::optional<int> result_;
};

/// The client area that holds a dialog's or a page's content.
Size withMargins(Size content);

} // namespace platform
