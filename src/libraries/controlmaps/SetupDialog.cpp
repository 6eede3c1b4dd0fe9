/*
 * Lets the player choose the device that steers each side and the command map that each joystick
 * uses. The two entry points at the end turn the kind of play into a Sides value, which decides
 * both the layout that setupDialog builds and the lists that SetupDialog fills. Choices are stored
 * as soon as they are made, so closing the dialog has nothing left to save. After a change of
 * device the side lists are rebuilt from the store, which keeps one device from being offered to
 * both sides.
 */
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/controlmaps/MapEditor.h"
#include "libraries/controlmaps/Maps.h"
#include "libraries/controlmaps/Pilot.h"
#include "platform/System.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/MessageBox.h"

namespace pilot {

using namespace joyset;
using namespace platform;
using namespace platform::layout;

namespace {

enum ControlId {
    MapListId = 1000,
    JoystickListId = 1002,
    ConfigureMapsId = 1004,
    CalibrateId = 1010,
    HomeListId = 1027,
    VisitorListId = 1028,
};

/// Whose devices the dialog offers, above the joysticks' maps.
enum class Sides { None, Both, LocalPlayer };

/// Where the store keeps a player's device.
struct DeviceSetting {
    std::string_view section;
    std::string_view key;
    int fallback;

    int read() const { return prefstore::readInteger(section, key, fallback); }
    void write(int device) const { prefstore::writeInteger(section, key, device); }
};

// The two sides fall back on different halves of the keyboard, so their defaults do not clash.
constexpr DeviceSetting HomeDevice{"Control", "Home", KeyboardLeft};
constexpr DeviceSetting VisitorDevice{"Control", "Visitor", KeyboardRight};
constexpr DeviceSetting LocalDevice{"Multiplayer", "Ctrl", KeyboardRight};

// Lays out the controls for one kind of play. HomeListId does double duty: it is the home side's
// list for Both and the local player's for LocalPlayer. For None neither side list exists, so code
// that reaches for one must look at the Sides value first, as fillSides does.
DialogSpec setupDialog(Sides sides)
{
    std::vector<Layout> items;
    if (sides == Sides::Both) {
        items.push_back(grid(2, {label("&Home Control:"), dropList(HomeListId).grow(), label("&Visitor Control:"),
                                 dropList(VisitorListId)}));
    } else if (sides == Sides::LocalPlayer) {
        items.push_back(grid(2, {label("L&ocal Player Control:"), dropList(HomeListId).grow()}));
    }
    items.push_back(group(
        "Joystick Mapping",
        {grid(2, {label("&Joystick:"), dropList(JoystickListId).grow(), label("C&ommand Map:"), dropList(MapListId)}),
         row({button(CalibrateId, "Calibrate &Joysticks..."), button(ConfigureMapsId, "Configure &Maps...")}).even()}));
    items.push_back(buttonRow({defaultButton(OkId, "&Close")}));
    return {sides == Sides::None ? "Control Setup" : "Zizodevu Control Setup", column(std::move(items))};
}

// Refills a list with each device except the one in `taken`, then selects by the stored device
// number. A position would not do for that, since leaving a device out moves the later ones up.
void listDevices(List list, int selected, int taken)
{
    list.clear();
    const auto offer = [&](std::string_view name, int device) {
        if (device != taken)
            list.add(name, device);
        // The joystick enumeration below receives this answer. It is true for a device left out as
        // well, so a taken joystick looks no different to the enumeration.
        return true;
    };
    offer("Keyboard Left", KeyboardLeft);
    offer("Keyboard Right", KeyboardRight);
    // Names count from one while the stored value is the id itself, so id 0 is shown as "Joystick
    // 1".
    JoysetEnumValidJoy([&](int id) { return offer("Joystick " + std::to_string(id + 1), id); });
    list.select(list.findData(selected));
}

class SetupDialog {
public:
    explicit SetupDialog(Sides sides) : sides_(sides) {}

    // InitDialog has to come before the other messages, because it sets the dialog_ through which
    // they reach the controls.
    bool handleMessage(const Message& message)
    {
        return message.match(
            [&](const msg::InitDialog&) {
                dialog_ = Dialog(message.window);
                fill();
            },
            // The player may have been away plugging a joystick in.
            [&](const msg::AppActivate& change) {
                if (change.active)
                    fill();
            },
            [&](const msg::Command& command) { return obey(command); });
    }

private:
    // A changed selection is known by its notice and a button by its id, so the notice is tested
    // first. The map editor runs inside the condition: it opens only for its own button, and the
    // lists are refilled only if it returns true.
    bool obey(const msg::Command& command) const
    {
        if (command.notice == Notice::SelectionChanged)
            takeChoice(command.id);
        else if (command.id == ConfigureMapsId && editMaps(dialog_, maps().selectedText(), selectedJoystick()))
            fill();
        else if (command.id == CalibrateId)
            messageBox(dialog_, "Your system calibrates its joysticks by itself.", dialog_.text(),
                       BoxIcon::Information);
        return false;
    }

    // Stores a new selection at once. An id that is neither the joystick list nor the map list is
    // taken for a side list, and HomeListId then writes HomeDevice for Both but LocalDevice
    // otherwise.
    void takeChoice(int listId) const
    {
        const int device = static_cast<int>(dialog_.list(listId).selectedData());
        if (listId == JoystickListId) {
            selectMapOfJoystick();
        } else if (listId == MapListId) {
            // The list holds descriptions, so the path has to be looked up again. If no map has
            // that description, the joystick keeps the map it had.
            if (const auto path = findMapByDescription(maps().selectedText()))
                storeMapOfJoystick(selectedJoystick(), *path);
        } else {
            (listId == VisitorListId ? VisitorDevice : sides_ == Sides::Both ? HomeDevice : LocalDevice).write(device);
            // Both lists change when one side does. If the home side moves from Keyboard Left to
            // Joystick 1, the visitors' list must lose Joystick 1 and gain Keyboard Left.
            fillSides();
        }
    }

    List maps() const { return dialog_.list(MapListId); }
    int selectedJoystick() const { return static_cast<int>(dialog_.list(JoystickListId).selectedData()); }

    // Rebuilds everything from the joysticks present now, and selects the first of them whichever
    // was selected before. Without a joystick the map list is left empty and disabled.
    void fill() const
    {
        const List joysticks = dialog_.list(JoystickListId);
        listJoysticks(joysticks);
        joysticks.select(0);
        maps().clear();
        maps().setEnabled(joysticks.count() > 0);
        if (joysticks.count() > 0) {
            listMaps(maps());
            // Must follow listMaps, since it searches the entries that listMaps has just added.
            selectMapOfJoystick();
        }
        fillSides();
    }

    void fillSides() const
    {
        if (sides_ == Sides::LocalPlayer) {
            // There is no opposing list to keep clear of here, so RemoteDevice stands in the place
            // of the other side's device.
            listDevices(dialog_.list(HomeListId), LocalDevice.read(), RemoteDevice);
        } else if (sides_ == Sides::Both) {
            // Each list leaves out what the store holds for the other side, so a choice must be
            // written before this runs.
            listDevices(dialog_.list(HomeListId), HomeDevice.read(), VisitorDevice.read());
            listDevices(dialog_.list(VisitorListId), VisitorDevice.read(), HomeDevice.read());
        }
    }

    // Goes from the joystick to its map's path, from there to the description, and then to the
    // list entry with that text. A beep tells the player that no entry matched.
    void selectMapOfJoystick() const
    {
        maps().select(maps().find(mapDescription(mapPathOfDevice(selectedJoystick()))));
        if (maps().selection() == List::NoItem)
            beep();
    }

    Sides sides_;
    Dialog dialog_;
};

void runSetup(Window owner, Sides sides)
{
    // Shared by all calls, so that only one setup dialog is open at a time. The handle outlives
    // the dialog, which is why exists() is asked.
    static Window openDialog;
    if (openDialog.exists())
        return;
    SetupDialog setup(sides);
    Dialog::run(setupDialog(sides), owner, [&](const Message& message) {
        // The window is first known from its messages, so the handle is noted on each of them.
        openDialog = message.window;
        return setup.handleMessage(message);
    });
}

} // namespace

// Outside remote play this shows just the joysticks' maps, with no list of devices for a side.
void ControlMenuConfigure(Window owner)
{
    runSetup(owner, isRemotePlay() ? Sides::LocalPlayer : Sides::None);
}

void ControlConfigure(Window owner, bool multiplayer)
{
    runSetup(owner, multiplayer ? Sides::LocalPlayer : Sides::Both);
}

} // namespace pilot
