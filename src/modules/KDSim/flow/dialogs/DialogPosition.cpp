/*
 * Remembers where a dialog stood by keeping its left and top as two integers in the preference
 * store, under the caller's name plus X or Y. A dialog's procedure hands its messages to the last
 * function, which restores at initialisation and saves after a move or a resize. Restoring falls
 * back on the caller's first place, and without one the dialog stays where it opened.
 */
#include "modules/KDSim/flow/dialogs/DialogPosition.h"

#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/flow/windows/WindowObjects.h"

#include <algorithm>

namespace ballpark {

using namespace platform;

namespace {

constexpr std::string_view Section = "DialogPositions";

} // namespace

void restoreDialogPosition(Window dialog, std::string_view name, std::optional<Point> firstPlace)
{
    const Point stored{prefstore::readInteger(Section, std::string(name) + "X", NotStored),
                       prefstore::readInteger(Section, std::string(name) + "Y", NotStored)};
    const Size size = dialog.bounds().size();
    if (const auto place = stored.x != NotStored && stored.y != NotStored ? stored : firstPlace) {
        // The floor of 0 is applied last, so a dialog larger than the screen still shows its top
        // left corner.
        dialog.moveTo({std::max(std::min(place->x, ScreenSize.width - size.width), 0),
                       std::max(std::min(place->y, ScreenSize.height - size.height), 0)});
    }
}

void saveDialogPosition(Window dialog, std::string_view name)
{
    if (dialog.showState() != ShowState::Normal)
        return;
    prefstore::writeInteger(Section, std::string(name) + "X", dialog.bounds().x);
    prefstore::writeInteger(Section, std::string(name) + "Y", dialog.bounds().y);
    prefstore::commit();
}

void keepDialogPosition(const Message& message, std::string_view name, std::optional<Point> firstPlace)
{
    if (message.is<msg::InitDialog>())
        restoreDialogPosition(message.window, name, firstPlace);
    if (const auto* change = message.as<msg::PositionChanged>(); change && (change->moved || change->sized))
        saveDialogPosition(message.window, name);
}

} // namespace ballpark
