#pragma once

#include "platform/controls/Controls.h"
#include "platform/dialogs/Layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A dialog as a table. It is as large as its content needs, and opens over the middle of its owner.
struct DialogSpec {
    std::string title;
    Layout content;
    /// Without one Escape still sends `CancelId`, which the procedure is free to ignore.
    bool closeBox = true;
};

/// The class name of every dialog, sheet and page.
constexpr std::string_view DialogClass = "Dialog";

/// A handle to a dialog, with its controls by id. A procedure gets it as `Dialog(message.window)`.
///
/// Enter sends the command of the focused or the default button, or `OkId`; Escape and the close box send `CancelId`.
/// When the procedure leaves `OkId` or `CancelId` alone, the dialog ends with that id.
class Dialog : public Window {
public:
    Dialog() = default;
    explicit Dialog(Window window) : Window(window) {}

    /// The result of a modal dialog that was destroyed or ended by the quit.
    static constexpr int Aborted = -1;

    /// Runs it modally, with all other windows disabled, and gives what `end` was given.
    static int run(const DialogSpec& spec, Window owner, WindowProcedure procedure);
    /// Opens it modeless, shown and active. Any loop's `dispatch` works its keys.
    static Dialog open(const DialogSpec& spec, Window owner, WindowProcedure procedure);

    /// A modal dialog's `run` returns once the present message is done; a modeless one is destroyed.
    void end(int result) const;

    /// Dispatches the message if it is for this dialog or one of its controls, and says whether it was.
    bool take(const Message& message) const;

    Control control(int id) const { return Control(child(id)); }
    Button button(int id) const { return Button(child(id)); }
    Edit edit(int id) const { return Edit(child(id)); }
    List list(int id) const { return List(child(id)); }
    Slider slider(int id) const { return Slider(child(id)); }
    Picture picture(int id) const { return Picture(child(id)); }

    using Window::isEnabled;
    using Window::setEnabled;
    using Window::setText;
    using Window::setVisible;
    using Window::text;
    std::string text(int id) const { return child(id).text(); }
    void setText(int id, std::string_view text) const { child(id).setText(text); }
    /// Nothing when the text is no whole number.
    std::optional<int> number(int id) const;
    void setNumber(int id, int number) const { setText(id, std::to_string(number)); }
    bool isChecked(int id) const { return button(id).isChecked(); }
    void setChecked(int id, bool checked = true) const { button(id).setChecked(checked); }
    bool isEnabled(int id) const { return child(id).isEnabled(); }
    void setEnabled(int id, bool enabled) const { child(id).setEnabled(enabled); }
    void setVisible(int id, bool visible) const { child(id).setVisible(visible); }

    /// For a page of a property sheet: enables the sheet's Apply button.
    void markChanged() const;
};

} // namespace platform
