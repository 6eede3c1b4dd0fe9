#pragma once

/// Pilot gives each side its control menus during a game, carries the managers' requests, and has the dialogs in which
/// controllers are set up. One side can be a peer across a network link, which Pilot serves but does not provide.

#include "libraries/controllers/Joyset.h"
#include "libraries/controlmaps/Commands.h"

namespace pilot {

using joyset::CommandId;

/// Not the order in which the game counts its sides.
enum Team : int { Home, Visitor };

// Control menus

class ControlMenu;

enum class MenuMode {
    /// The first command ends it.
    OneShot,
    /// Orders are switched on and off, and then sent together.
    Manager,
    /// Every command passes straight through. It never has a window.
    Continuous,
};

/// Returns true to let the rest of the same press through. After MenuEnded the menu's handle is dead.
using MenuHandler = bool (*)(ControlMenu* menu, Team team, CommandId command, void* value);

struct ControlMenuInfo {
    static constexpr std::uint32_t Size = 76;

    std::uint32_t size = Size;
    MenuMode mode = MenuMode::OneShot;
    Team team = Home;
    std::string headerText;
    platform::Color bandColor;
    int menu = 0;
    /// These are not shown. Only a manager's menu also ignores their keys.
    std::vector<CommandId> disabled;
    std::vector<joyset::NameOverride> overrides;
    int device = joyset::RemoteDevice;
    bool showWindow = true;
    /// For two people at one screen: the window gives nothing away.
    bool plain = false;
    platform::Window parent;
    platform::Point position;
    MenuHandler handler = nullptr;
    void* handlerValue = nullptr;
    /// 0 when the caller calls ControlPump.
    int pollPeriodMs = 0;
};

/// Null for a record of another size, or a number that is no menu.
ControlMenu* ControlMenuCreate(const ControlMenuInfo& info);
/// The handler is not told.
void ControlMenuDestroy(ControlMenu* menu);
/// Reads the joysticks once.
void ControlPump();

int ControlEnumValidJoy(const std::function<bool(int)>& visit);
bool ControlIsValidJoy(int joystick);

// Requests. Their three values are the game's own. While there is no handler, up to 32 of each kind wait for one.
// A local request goes to the echo handler first, which cancels it by returning false.

using RequestHandler = bool (*)(int, int, int);

void ControlSubSet(RequestHandler handler);
void ControlSubEchoSet(RequestHandler echo);
bool ControlSubPlayerEx(int a, int b, int c, bool local);
bool ControlSubPlayer(int a, int b, int c);

void ControlPosDefSet(RequestHandler handler);
void ControlPosDefEchoSet(RequestHandler echo);
bool ControlPositionDefenseEx(int a, int b, int c, bool local);
bool ControlPositionDefense(int a, int b, int c);

/// A reset never waits: without a handler it is dropped.
using ResetHandler = void (*)();

void ControlSimResetSet(ResetHandler handler);
void ControlSimResetEchoSet(ResetHandler echo);
void ControlSimResetEx(bool local);
void ControlSimReset();

// Remote play

/// The link's own record, in which Pilot leaves the function that takes the peer's commands.
struct RemoteLink {
    bool (*deliver)(CommandId command) = nullptr;
    void* value = nullptr;
};

/// Null ends remote play.
void ControlMenuRemote(Team team, RemoteLink* link);
/// The function that is shown every local command before its handler is.
void ControlMenuEcho(MenuHandler echo, void* value);
Team ControlWhichTeamIsRemote();
bool isRemotePlay();

/// Pilot has no transport of its own, so each of these gives -1.
int ControlCustomMessageSend(int, int);
int ControlCustomMessagePending(int);
int ControlCustomMessageReceive(int, int, int);

// The set-up dialogs. They are modal, and only one is open at a time.

/// Each joystick's control map; in remote play also the local player's device.
void ControlMenuConfigure(platform::Window owner);
/// The same, with the two sides' devices or the local player's.
void ControlConfigure(platform::Window owner, bool multiplayer);

} // namespace pilot
