/*
 * Shows a modal dialog in which the player changes the commands and axes of one control map.
 * Selecting a map opens one command set for each menu of the catalogue, and the controls then work
 * on the set of the selected menu. Dialog messages enter through handleMessage and are shared out
 * by obey; changes mark the map as dirty, and save() writes the axes and all sets to the map's
 * file. Before another map is opened or the dialog is cancelled, the player is asked about unsaved
 * changes.
 */
#include "libraries/controlmaps/MapEditor.h"

#include "libraries/controlmaps/Catalogue.h"
#include "libraries/controlmaps/Maps.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/MessageBox.h"

namespace pilot {

using namespace joyset;
using namespace platform;
using namespace platform::layout;

namespace {

// The two axis groups are runs of seven ids, 1012 to 1018 and 1019 to 1025. An id less the first
// of its run is the Axis value, so the boxes must be created in the order of that enum.
enum ControlId {
    SaveId = OkId,
    JoystickListId = 1002,
    CommandListId = 1005,
    LearnId = 1006,
    MenuListId = 1007,
    MapListId = 1008,
    SaveAsId = 1009,
    NewNameId = 1011,
    FirstMapAxisId = 1012,
    FirstJoystickAxisId = 1019,
    ResetCommandId = 1026,
};

constexpr std::string_view Title = "Configure Maps";

// Numbers the boxes upwards from firstId, then takes the last one out of the grid and sets it
// below. The names must not be empty, since the last box is taken without a check.
Layout axisBoxes(int firstId, std::initializer_list<std::string_view> names, bool enabled)
{
    std::vector<Layout> boxes;
    for (const std::string_view name : names) {
        Layout box = checkBox(firstId++, name);
        boxes.push_back(enabled ? std::move(box) : std::move(box).disabled());
    }
    Layout hat = std::move(boxes.back());
    boxes.pop_back();
    return column({grid(3, std::move(boxes)).even(), std::move(hat)});
}

DialogSpec editorDialog()
{
    const Layout commands = column({
        grid(2, {label("&Map:"), dropList(MapListId).grow(), label("Me&nu:"), dropList(MenuListId)}),
        label("&Command:"),
        listBox(CommandListId).ownerDrawn(joysetCommandMeasureItem()).lines(9).width(260),
        button(ResetCommandId, "&Reset Command").align(Align::Start),
    });
    const Layout axes = column({
        group("&Axes Enabled", {axisBoxes(FirstMapAxisId, {"&X", "&Y", "Z", "&R", "&U", "&V", "POV &Hat"}, true)}),
        group("&Joystick", {dropList(JoystickListId), button(LearnId, "&Learn Command"), label("Joystick Axes"),
                            axisBoxes(FirstJoystickAxisId, {"X", "Y", "Z", "R", "U", "V", "POV Hat"}, false)}),
    });
    return {std::string(Title), column({row({commands, axes}).gap(16),
                                        buttonRow({defaultButton(SaveId, "&Save").disabled(),
                                                   button(SaveAsId, "Save &As..."), button(CancelId, "Cancel")})})};
}

/// Creates the map that the description names. None, with a word to the player, when that cannot be done.
std::optional<std::string> createMap(Window owner, const std::string& description)
{
    const auto name = mapFileNameFromDescription(description);
    if (!name) {
        beep();
        return std::nullopt;
    }
    const std::string path = files::programFolder() + *name;
    // Different descriptions can lead to one file name: "Home Team 1" and "Home Team 2" both give
    // HomeTeam.JOY. The check keeps the second from changing the first one's file.
    if (files::exists(path)) {
        messageBox(owner, "This filename is in use.\n\nTry changing the first 8 characters of your description.",
                   "Save Map As", BoxIcon::Information);
        return std::nullopt;
    }
    // This creates the file with nothing but its description; the axes and commands follow when
    // the editor saves.
    if (!writeMapDescription(path, description)) {
        messageBox(owner, path, "Could not create file.", BoxIcon::Warning);
        return std::nullopt;
    }
    return path;
}

// Returns a path only after createMap() has made the file, and none when the player cancels. The
// OK button is enabled while the text yields a file name, that is, while it has at least one
// letter or digit.
std::optional<std::string> askForNewMap(Window owner)
{
    const DialogSpec spec{"Save Map As...",
                          column({label("&New Map Name:"), edit(NewNameId).limit(128).width(280),
                                  buttonRow({defaultButton(OkId, "OK").disabled(), button(CancelId, "Cancel")})})};
    std::optional<std::string> path;
    Dialog::run(spec, owner, [&](const Message& message) {
        const Dialog dialog(message.window);
        return message.match([&](const msg::Command& command) {
            if (command.id == NewNameId)
                dialog.setEnabled(OkId, mapFileNameFromDescription(dialog.text(NewNameId)).has_value());
            if (command.id == OkId)
                path = createMap(dialog, dialog.text(NewNameId));
            // The dialog stays until the name is a good one.
            return command.id == OkId && !path;
        });
    });
    return path;
}

// Keeps the state of the open map: path_, axes_ and sets_ belong together and change together in
// openSelectedMap(). sets_ runs parallel to allMenus(), and both currentSet() and save() rely on
// equal indices.
class MapEditor {
public:
    MapEditor(std::string_view description, int joystick) : firstDescription_(description), firstJoystick_(joystick) {}
    // Closes the sets that are still open, whichever way the dialog ended.
    ~MapEditor() { closeSets(); }

    bool handleMessage(const Message& message)
    {
        return message.match([&](const msg::InitDialog&) { start(Dialog(message.window)); },
                             [&](const msg::DrawItem& item) { joysetCommandDrawItem(currentSet(), item); },
                             [&](const msg::Command& command) { obey(command); });
    }

private:
    // The joysticks and menus are filled in before the map is opened, because openSelectedMap()
    // ends in listCommands(), which reads both lists.
    void start(Dialog dialog)
    {
        dialog_ = dialog;
        const List joysticks = dialog.list(JoystickListId);
        listJoysticks(joysticks);
        // When the wanted joystick is not listed, a negative index becomes 0 and the first entry
        // is selected. The map below is chosen in the same way.
        joysticks.select(std::max(joysticks.findData(firstJoystick_), 0));
        showJoystickAxes();

        for (const MenuDefinition& menu : allMenus())
            dialog.list(MenuListId).add(menu.title);
        dialog.list(MenuListId).select(0);

        const List maps = dialog.list(MapListId);
        listMaps(maps);
        maps.select(std::max(maps.findPrefix(firstDescription_), 0));
        openSelectedMap();
    }

    // List notices count only when the selection changed, except that a double click on a command
    // starts learning. An axis box is recognised by its range: id 1014 is 1014 - 1012, the axis
    // with value 2.
    void obey(const msg::Command& command)
    {
        const bool isNewSelection = command.notice == Notice::SelectionChanged;
        if (command.id == MapListId && isNewSelection)
            openSelectedMap();
        else if (command.id == MenuListId && isNewSelection)
            listCommands();
        else if (command.id == JoystickListId && isNewSelection)
            showJoystickAxes();
        else if (command.id == LearnId || (command.id == CommandListId && command.notice == Notice::DoubleClicked))
            learn();
        else if (command.id == ResetCommandId)
            resetCommand();
        else if (command.id >= FirstMapAxisId && command.id < FirstMapAxisId + AxisCount)
            toggleAxis(static_cast<Axis>(command.id - FirstMapAxisId));
        else if (command.id == SaveId)
            finish(isDirty_);
        else if (command.id == SaveAsId)
            saveAs();
        else if (command.id == CancelId)
            finish(wantsChangesSaved());
    }

    // Null while no map is open. With nothing selected, a negative selection turns into a huge
    // unsigned index and fails the same test.
    JoysetContext* currentSet() const
    {
        const auto index = static_cast<std::size_t>(dialog_.list(MenuListId).selection());
        return index < sets_.size() ? sets_[index] : nullptr;
    }
    // The command id was stored as the item's data in listCommands(); learn() and resetCommand()
    // treat 0 as no command.
    CommandId selectedCommand() const { return static_cast<CommandId>(dialog_.list(CommandListId).selectedData()); }
    bool hasJoystick() const { return dialog_.list(JoystickListId).count() > 0; }
    int selectedJoystick() const { return static_cast<int>(dialog_.list(JoystickListId).selectedData()); }
    // Without a joystick the mask is 0, so all of its boxes are shown unchecked.
    unsigned joystickAxes() const { return hasJoystick() ? JoysetJoyAxisMask(selectedJoystick()) : 0; }

    void showAxes(int firstId, unsigned axes) const
    {
        for (const Axis axis : AllAxes)
            dialog_.setChecked(firstId + axis, (axes & maskOf(axis)) != 0);
    }
    void showJoystickAxes() const { showAxes(FirstJoystickAxisId, joystickAxes()); }

    // The order matters: the list already shows the new map, but path_, axes_ and sets_ still
    // describe the old one, so saving has to come before they are closed and replaced.
    void openSelectedMap()
    {
        if (wantsChangesSaved())
            save();
        closeSets();
        // Also drops the changes that the player chose not to save.
        setDirty(false);
        if (const auto path = findMapByDescription(dialog_.list(MapListId).selectedText())) {
            path_ = *path;
            axes_ = mapAxes(path_);
            for (const MenuDefinition& menu : allMenus())
                sets_.push_back(menu.openOn(path_));
        }
        showAxes(FirstMapAxisId, axes_);
        // When no map was found, sets_ is empty and these controls are disabled.
        for (const int id : {MenuListId, CommandListId, SaveAsId})
            dialog_.setEnabled(id, !sets_.empty());
        listCommands();
    }

    // Rebuilds the list from the selected menu's set. Learning needs both a joystick and a
    // command, so the button is enabled only when there are both.
    void listCommands() const
    {
        const List list = dialog_.list(CommandListId);
        list.clear();
        joysetEnumCommands(currentSet(), [&](CommandId command) {
            list.add(MenuItemString(command), command);
            return true;
        });
        list.select(0);
        dialog_.setEnabled(LearnId, hasJoystick() && list.count() > 0);
    }

    void learn()
    {
        // Checked here again because a double click in the list gets here without the Learn
        // button.
        if (selectedCommand() == 0 || !hasJoystick())
            beep();
        else
            noteChange(joysetConfigure(currentSet(), dialog_, selectedCommand(), selectedJoystick(), axes_));
    }

    void resetCommand()
    {
        if (selectedCommand() == 0)
            beep();
        else
            noteChange(joysetConfigureReset(currentSet(), selectedCommand()));
    }

    // Reads the box after it has changed. The message only informs; the axis is switched whatever
    // it says. Setting or clearing the single bit leaves the other axes as they were.
    void toggleAxis(Axis axis)
    {
        const bool isOn = dialog_.isChecked(FirstMapAxisId + int{axis});
        const bool joystickHasIt = (joystickAxes() & maskOf(axis)) != 0;
        messageBox(dialog_,
                   !isOn ? "If any commands in any menu of this map used this axis, they will no longer function."
                   : joystickHasIt ? "Make sure that this axis is centered before use."
                                   : "The currently selected joystick does not use this axis.",
                   "Warning", BoxIcon::Information);
        axes_ = isOn ? axes_ | maskOf(axis) : axes_ & ~maskOf(axis);
        setDirty(true);
    }

    // The command list is drawn by its owner from the set, so it has to be redrawn after a change.
    // A call without a change leaves an earlier dirty mark standing.
    void noteChange(bool changed)
    {
        if (!changed)
            return;
        dialog_.list(CommandListId).invalidate();
        setDirty(true);
    }

    // Changes go through here so that the Save button always agrees with isDirty_.
    void setDirty(bool dirty)
    {
        isDirty_ = dirty;
        dialog_.setEnabled(SaveId, dirty);
    }

    // Asks only when there is something to lose; a clean map gives false without a message.
    bool wantsChangesSaved() const
    {
        return isDirty_ &&
               messageBox(dialog_, "Save changes?", Title, BoxIcon::Question, BoxButtons::YesNo) == Answer::Yes;
    }

    void save() const
    {
        bool written = writeMapAxes(path_, axes_);
        // Each set goes into its own menu's section. A failure does not stop the loop, so the
        // other sections are still written and the player sees one message at the end.
        for (std::size_t i = 0; i < sets_.size(); ++i)
            written &= joysetWrite(sets_[i], path_, allMenus()[i].section);
        if (!written)
            messageBox(dialog_, "There was a problem writing the control map file.", "Save Map", BoxIcon::Information);
    }

    void saveAs()
    {
        if (const auto path = askForNewMap(dialog_)) {
            // Turning path_ to the new file makes finish() write everything there, so the map that
            // was opened keeps its old contents. If the player cancels, the editor stays open with
            // its changes.
            path_ = *path;
            finish(true);
        }
    }

    // The dialog's result tells editMaps() which way it ended: SaveId after a save, also when
    // Cancel was answered with Yes, and CancelId otherwise.
    void finish(bool saves) const
    {
        if (saves)
            save();
        dialog_.end(saves ? SaveId : CancelId);
    }

    void closeSets()
    {
        for (JoysetContext* set : sets_)
            joysetClose(set);
        sets_.clear();
    }

    std::string firstDescription_;
    int firstJoystick_;
    Dialog dialog_;
    std::string path_;
    // Stands until the first map is opened and brings its own mask.
    unsigned axes_ = StickAxes;
    /// One for each menu, while a map is open.
    std::vector<JoysetContext*> sets_;
    bool isDirty_ = false;
};

} // namespace

bool editMaps(Window owner, std::string_view description, int joystick)
{
    MapEditor editor(description, joystick);
    return Dialog::run(editorDialog(), owner, [&](const Message& message) { return editor.handleMessage(message); }) ==
           SaveId;
}

void listJoysticks(List list)
{
    list.clear();
    // The list is filled while the argument is worked out, and is then enabled only if a joystick
    // was found. Id 0 is shown as "1".
    list.setEnabled(JoysetEnumValidJoy([&](int id) {
                        list.add(std::to_string(id + 1), id);
                        return true;
                    }) > 0);
}

void listMaps(List list)
{
    list.clear();
    for (const std::string& path : enumMaps()) {
        // Maps with an empty description are left out; a file without the entry is listed as
        // "<unknown>".
        if (const std::string description = mapDescription(path); !description.empty())
            list.add(description);
    }
}

} // namespace pilot
