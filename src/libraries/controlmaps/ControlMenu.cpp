/*
 * Runs the control menus during a game: it opens a menu's command set on a device and turns what
 * arrives into calls of the caller's handler. Device commands come in through takeFromDevice, the
 * peer's through deliverFromPeer and takeFromPeer, and both ways end in dispatch. theMenus owns
 * the open menus, so a pointer that is no longer in it is a dead handle. theRemote leads the
 * peer's commands to his menu, or holds them until that menu is opened.
 */
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/controlmaps/Catalogue.h"
#include "libraries/controlmaps/Maps.h"
#include "libraries/controlmaps/Pilot.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace pilot {

using namespace joyset;

/// One menu of the catalogue on one side's device.
class ControlMenu : public std::enable_shared_from_this<ControlMenu> {
public:
    ControlMenu(ControlMenuInfo info, const MenuDefinition& definition)
        : info_(std::move(info)), definition_(definition)
    {
    }

    void open();
    /// Forgets the menu, which lives on until its callers have returned.
    void destroy();
    bool takeFromPeer(CommandId command);

private:
    enum class Echo { No, Yes };

    bool takeFromDevice(CommandId command);
    bool manage(const MenuItem& item);
    void finishWith(const std::vector<CommandId>& commands);
    bool dispatch(CommandId command, Echo echo);
    // Clears set_ before the close, so that the second call, which destroy() makes after
    // finishWith(), does not pass the old pointer again.
    void closeSet() { joysetClose(std::exchange(set_, nullptr)); }

    ControlMenuInfo info_;
    const MenuDefinition& definition_;
    JoysetContext* set_ = nullptr;
};

namespace {

constexpr std::size_t MaxWaitingCommands = 32;
// The limit for the toggles of one commit; the commit command itself is added on top of it.
constexpr std::size_t MaxOrders = 20;

struct RemotePlay {
    bool isOn = false;
    Team team = Home;
    ControlMenu* menu = nullptr;
    /// What the peer chose before his menu was opened here.
    std::vector<CommandId> waiting;
    MenuHandler echo = nullptr;
    void* echoValue = nullptr;
};

RemotePlay theRemote;
std::map<ControlMenu*, std::shared_ptr<ControlMenu>> theMenus;

bool deliverFromPeer(CommandId command)
{
    // The shared pointer keeps the menu alive through the call, in which MenuEnded takes it out of
    // theMenus.
    if (theRemote.menu)
        return theRemote.menu->shared_from_this()->takeFromPeer(command);
    // With 32 commands waiting, the next one is refused and lost.
    if (theRemote.waiting.size() == MaxWaitingCommands)
        return false;
    theRemote.waiting.push_back(command);
    return true;
}

} // namespace

void ControlMenu::open()
{
    if (theRemote.isOn) {
        const bool isPeers = info_.team == theRemote.team;
        // info_ is the menu's own copy, so the caller's record keeps the device that it named.
        info_.device = isPeers ? RemoteDevice : prefstore::readInteger("Multiplayer", "Ctrl", KeyboardRight);
        info_.plain = false;
        if (isPeers)
            theRemote.menu = this;
    }
    // Only reports commands that this menu lacks; the list is still handed on unchanged.
    if (!std::ranges::all_of(info_.disabled, [&](CommandId command) { return definition_.find(command); }))
        std::fputs("ControlMenuCreate: could not disable some items\n", stderr);

    const bool hasWindow = info_.showWindow && info_.mode != MenuMode::Continuous;
    set_ = definition_.openOn(mapPathOfDevice(info_.device));
    joysetActivate(set_, {.device = info_.device,
                          .windowTitle = std::string(definition_.title),
                          .headerText = info_.headerText,
                          .bandColor = info_.bandColor,
                          .parent = info_.parent,
                          .position = hasWindow ? std::optional(info_.position) : std::nullopt,
                          .plain = info_.plain,
                          .callback = [this](CommandId command) { return shared_from_this()->takeFromDevice(command); },
                          .visitor = info_.team == Visitor,
                          .excluded = info_.disabled,
                          .overrides = info_.overrides,
                          .pollPeriodMs = info_.pollPeriodMs});

    if (theRemote.menu == this) {
        // The list is emptied first because deliverFromPeer may add to it again. With 5, MenuEnded
        // and 7 waiting, this menu takes the first two; its end clears theRemote.menu, so 7 goes
        // to the peer's next menu.
        for (const CommandId command : std::exchange(theRemote.waiting, {}))
            deliverFromPeer(command);
    }
}

void ControlMenu::destroy()
{
    closeSet();
    if (theRemote.menu == this)
        theRemote.menu = nullptr;
    theMenus.erase(this);
}

bool ControlMenu::takeFromPeer(CommandId command)
{
    if (!info_.handler)
        return true;
    if (command != MenuEnded)
        return dispatch(command, Echo::No);
    // Goes before the handler call, so that a command delivered from then on waits for the next
    // menu instead of reaching this one.
    destroy();
    dispatch(MenuEnded, Echo::No);
    return false;
}

bool ControlMenu::takeFromDevice(CommandId command)
{
    if (!info_.handler)
        return true;
    // Here command 0 is news as well and is passed on as NothingPressed; the other modes drop it.
    if (info_.mode == MenuMode::Continuous)
        return dispatch(command == 0 ? NothingPressed : command, Echo::Yes);
    if (command == 0)
        return true;
    if (info_.mode == MenuMode::OneShot) {
        finishWith({command});
        return false;
    }
    const MenuItem* item = definition_.find(command);
    // A command that is unknown to the menu or disabled lets the press through and changes no
    // toggle.
    return !item || std::ranges::count(info_.disabled, command) != 0 || manage(*item);
}

bool ControlMenu::manage(const MenuItem& item)
{
    switch (item.kind) {
    case ItemKind::Immediate: return dispatch(item.command, Echo::No);
    case ItemKind::Commit: {
        // Must be read before finishWith() closes the set. With two toggles on, the handler gets
        // those two, then the commit, then MenuEnded.
        std::vector<CommandId> commands = JoysetGetSelectedItems(set_, MaxOrders);
        commands.push_back(item.command);
        finishWith(commands);
        return false;
    }
    case ItemKind::Reset: JoysetReset(set_); break;
    case ItemKind::Toggle:
        // Switching an item on first clears the items that it excludes; switching it off leaves
        // them alone.
        if (!JoysetGetItem(set_, item.command))
            JoysetResetItems(set_, item.excludes);
        JoysetToggleItem(set_, item.command);
        break;
    }
    return true;
}

// Closes the set before the first handler call, but leaves the menu in theMenus until MenuEnded
// has been delivered, so the handle stays valid for the handler.
void ControlMenu::finishWith(const std::vector<CommandId>& commands)
{
    closeSet();
    for (const CommandId command : commands)
        dispatch(command, Echo::Yes);
    dispatch(MenuEnded, Echo::Yes);
    destroy();
}

// Needs a handler; both take functions return early without one. The echo's answer is ignored, and
// the peer's own menu is never echoed.
bool ControlMenu::dispatch(CommandId command, Echo echo)
{
    if (echo == Echo::Yes && theRemote.echo && theRemote.menu != this)
        theRemote.echo(this, info_.team, command, theRemote.echoValue);
    return info_.handler(this, info_.team, command, info_.handlerValue);
}

ControlMenu* ControlMenuCreate(const ControlMenuInfo& info)
{
    const MenuDefinition* definition = findMenu(info.menu);
    if (info.size != ControlMenuInfo::Size || !definition)
        return nullptr;
    const auto menu = std::make_shared<ControlMenu>(info, *definition);
    // Registered before open(), because waiting commands can end the menu in there, and destroy()
    // must find the entry to remove.
    theMenus.emplace(menu.get(), menu);
    menu->open();
    // What was waiting for the peer's menu may have ended it already.
    return theMenus.contains(menu.get()) ? menu.get() : nullptr;
}

void ControlMenuDestroy(ControlMenu* menu)
{
    // Looks the pointer up before using it, so a handle whose menu has ended is ignored.
    if (theMenus.contains(menu))
        menu->shared_from_this()->destroy();
}

void ControlPump()
{
    joysetPump();
}

int ControlEnumValidJoy(const std::function<bool(int)>& visit)
{
    return JoysetEnumValidJoy(visit);
}

bool ControlIsValidJoy(int joystick)
{
    return JoysetIsValidJoy(joystick);
}

void ControlMenuRemote(Team team, RemoteLink* link)
{
    // Null clears just this flag; the team keeps its last value, which ControlWhichTeamIsRemote()
    // goes on returning.
    theRemote.isOn = link != nullptr;
    if (link) {
        theRemote.team = team;
        *link = {deliverFromPeer, nullptr};
    }
}

void ControlMenuEcho(MenuHandler echo, void* value)
{
    theRemote.echo = echo;
    theRemote.echoValue = value;
}

Team ControlWhichTeamIsRemote()
{
    return theRemote.team;
}

bool isRemotePlay()
{
    return theRemote.isOn;
}

} // namespace pilot
