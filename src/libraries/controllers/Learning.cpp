/*
 * Teaches a command a new input by watching a joystick while a message box is open. watchJoystick
 * captures the joystick on a timer and records what it shows until a button or the player closes
 * the box. learnBinding then limits the result to the allowed axes, asks before taking an input
 * that is in use, and replaces the command's binding.
 */
#include "libraries/controllers/Learning.h"

#include "libraries/controllers/Devices.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/windows/Keyboard.h"

#include <bit>
#include <memory>

namespace joyset {

using namespace platform;

namespace {

// Above 0, so that captureJoystick starts a timer; nothing in the lesson calls joysetPump while
// the box is open.
constexpr int PollPeriodMs = 100;

/// None when the player gives up.
std::optional<Input> watchJoystick(Window owner, int joystick)
{
    // The first button ends the lesson: what the stick does while the box is closing does not count.
    const auto shown = std::make_shared<Input>();
    const auto onChange = [shown](const InputPosition& position, std::uint32_t buttons) {
        if (shown->button != 0)
            return;
        // Keeps only the axes that are off centre, so a stick pushed straight right does not also
        // demand a centred vertical axis.
        shown->position = position.limitedTo(position.movedAxes());
        if (buttons != 0) {
            // The lowest button wins, counted from 1: binary 100 gives 3, and 110 gives 2.
            shown->button = std::countr_zero(buttons) + 1;
            // Answers the box's OK button for the player, which ends the wait below.
            strikeKey(Key::Enter);
        }
    };
    if (!captureJoystick(joystick, onChange, PollPeriodMs, false)) {
        messageBox(owner,
                   "This joystick is not available.\n\nIf you are using this joystick in the Stadium, you may need to "
                   "wait until this joystick is not being used\nor exit the stadium and press 'J' to configure the "
                   "controls outside the Stadium.",
                   "Joystick Learn", BoxIcon::Warning);
        return std::nullopt;
    }

    const Answer answer = messageBox(owner,
                                     "Move the joystick to the position you want to learn, then press the button which "
                                     "will initiate the action.\n\nTo learn just the position, click OK or press "
                                     "Enter.\nTo abort click Cancel or press Escape.",
                                     "Learn Joystick Position", BoxIcon::None, BoxButtons::OkCancel);
    // Released whatever the answer, or the joystick would stay taken for later captures.
    releaseJoystick(joystick);
    return answer == Answer::Ok ? std::optional(*shown) : std::nullopt;
}

bool mayOverwrite()
{
    return messageBox({}, "Another menu entry in this menu has this setting.\n\nOverwrite?", "Warning",
                      BoxIcon::Warning, BoxButtons::YesNo) == Answer::Yes;
}

} // namespace

bool learnBinding(BindingList& bindings, Window owner, CommandId command, int joystick, unsigned axes)
{
    std::optional<Input> input = watchJoystick(owner, joystick);
    if (!input)
        return false;
    input->position = input->position.limitedTo(axes);
    // Pressing OK with the stick at rest, or moved only on axes that are not allowed, teaches
    // nothing.
    if (input->position.mask == 0 && input->button == 0)
        return false;
    if (bindings.commandOf(*input) != 0 && !mayOverwrite())
        return false;

    // The old input goes only after the last point at which the lesson can be given up, so
    // cancelling leaves it as it was.
    bindings.remove(command);
    return bindings.store(*input, command, true);
}

} // namespace joyset
