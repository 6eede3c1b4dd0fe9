#pragma once

#include "platform/windows/Window.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxIcon { None, Information, Question, Warning, Error };
/// Each is also the id of its button.
enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

constexpr std::string_view MessageBoxClass = "MessageBox";

/// Modal. Enter gives the first button; Escape and the quit give the last. The owner may be null.
Answer messageBox(Window owner, std::string_view text, std::string_view caption, BoxIcon icon = BoxIcon::None,
                  BoxButtons buttons = BoxButtons::Ok);

struct BoxSpec {
    std::string text;
    std::string caption;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    /// When not empty, a check box with this text lies under the message.
    std::string checkBox{};
};

struct BoxResult {
    Answer answer = Answer::Ok;
    bool checked = false;
};

BoxResult messageBox(Window owner, const BoxSpec& spec);

namespace headless {

/// Without a display: the answer that is waiting for this box, or nothing when a script is to answer it. The headless
/// backend gives it.
std::optional<BoxResult> meetBox(const BoxSpec& box);

} // namespace headless

} // namespace platform
