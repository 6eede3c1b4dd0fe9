#include "platform/dialogs/MessageBox.h"

#include "platform/headless/HeadlessBackend.h"

namespace platform {

BoxResult messageBox(Window, const BoxSpec& spec)
{
    // TODO: show the box when no answer is waiting for it
    if (const auto result = headless::HeadlessBackend::instance().meetBox(spec))
        return *result;
    throw headless::Failure("unexpected " + headless::describe(spec));
}

Answer messageBox(Window owner, std::string_view text, std::string_view caption, BoxIcon icon, BoxButtons buttons)
{
    return messageBox(owner, {std::string(text), std::string(caption), icon, buttons}).answer;
}

} // namespace platform
