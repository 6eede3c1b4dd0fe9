/*
 * Shows its picture, then opens the dialog for choosing controllers that belongs to the current
 * kind of game.
 */
#include "modules/quickplay/windows/ControllerScreenWnd.h"

#include "modules/quickplay/dialogs/DialogCtr.h"
#include "modules/quickplay/models/PathsMod.h"

namespace clubhouse {
namespace {

/// By the kind of game.
constexpr DialogId Dialogs[] = {DialogId::ArcadeControls, DialogId::ExhibitionControls, DialogId::PracticeControls};

} // namespace

ControllerScreenWnd::ControllerScreenWnd(const Services& services, platform::Window mainWindow)
    : ScreenWnd(services, mainWindow, services.mods.get<ControllerMod>())
{
}

void ControllerScreenWnd::create()
{
    ScreenWnd::create();
    window().update();
    // Posted, so that `create` returns before the dialog runs, and to this window, since the main
    // window answers the same command by showing this screen anew.
    post(window(), Command::PickControllers);
}

bool ControllerScreenWnd::command(Command command)
{
    if (command != Command::PickControllers)
        return false;
    DialogCtr(mods()).run(Dialogs[static_cast<std::size_t>(mods().get<PathsMod>().gameKind())], window());
    return true;
}

} // namespace clubhouse
