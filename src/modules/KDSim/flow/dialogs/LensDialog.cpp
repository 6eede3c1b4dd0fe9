/// The LENS dialog, in which the player steers the camera, chooses what it follows, and keeps ten presets. The basic
/// one only chooses among the presets; the advanced one also stores them.

#include "modules/KDSim/flow/dialogs/ButtonStrip.h"
#include "modules/KDSim/flow/dialogs/DialogPosition.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "platform/dialogs/Dialog.h"
#include "platform/drawing/Art.h"

#include <algorithm>
#include <memory>

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// The pictures, the preset buttons and the name fields are found by arithmetic on their ids, so
// each run must stay unbroken: 1132 to 1135, 3071 to 3080 and 3081 to 3090.
enum ControlId {
    ModeListId = 1130,
    TargetListId = 1131,
    LocationPictureId = 1132,
    HeightPictureId,
    ZoomPictureId,
    RotationPictureId,
    ResetModeId = 1160,
    ResetLensId,
    ResetPresetId,
    AdvancedId = 3070,
    FirstPresetId = 3071,
    FirstPresetNameId = 3081,
    BasicId = 3091,
};

/// The columns of the buttons' drawing. The four pictures follow the arrows.
enum Arrow { Up, Down, Left, Right, ArrowCount };

constexpr int PresetCount = LensSettings::PresetCount;
constexpr int MaxPresetName = 60;
constexpr int MoveStep = 4;

// One arrow of a pad. `move` also serves as the key that gathers the arrows of one pad, and
// `enabledFor` is indexed by the row of the mode list: "1010011" allows Free Floating, Track
// Target, Static TV and Target Area.
struct MoveButton {
    int id;
    Arrow arrow;
    void (Lens::*move)(Vec2);
    /// For each kind of camera, whether it can move so.
    std::string_view enabledFor;
};

// clang-format off
constexpr MoveButton MoveButtons[] = {
    {1118, Up,    &Lens::userMove,  "1011111"}, {1119, Left,  &Lens::userMove,  "1010011"},
    {1120, Right, &Lens::userMove,  "1010011"}, {1121, Down,  &Lens::userMove,  "1011111"},
    {1122, Up,    &Lens::userRaise, "1011111"}, {1123, Down,  &Lens::userRaise, "1011111"},
    {1124, Up,    &Lens::userZoom,  "1111111"}, {1125, Down,  &Lens::userZoom,  "1111111"},
    {1126, Up,    &Lens::userTurn,  "1000000"}, {1127, Left,  &Lens::userTurn,  "1010011"},
    {1128, Right, &Lens::userTurn,  "1010011"}, {1129, Down,  &Lens::userTurn,  "1000000"},
};
// clang-format on

const std::vector<std::string> Modes = {"Free Floating", "At Target", "Track Target", "Follow Target",
                                        "Trail Target",  "Static TV", "Target Area"};
// The row number is cast straight to a CameraTarget, so the order here has to follow that enum.
constexpr std::string_view Objects[] = {"Ball",        "Target",     "Selected",     "Pitcher",
                                        "Catcher",     "First Base", "Second Base",  "Third Base",
                                        "Short Stop",  "Left Field", "Center Field", "Right Field",
                                        "Lead Runner", "2nd Runner", "3rd Runner",   "Last Runner"};
// Row 0 stands for ActiveArea, and the rows after it are the area number plus one.
constexpr std::string_view Areas[] = {"Active",          "Left Infield",    "Center Infield", "Right Infield",
                                      "Left Midfield",   "Center Midfield", "Right Midfield", "Left Outfield",
                                      "Center Outfield", "Right Outfield"};

/// The arrows of one move, round its picture.
Layout pad(std::string_view title, void (Lens::*move)(Vec2), int pictureId)
{
    // Indexed by Arrow, so the names keep the order of that enum.
    constexpr std::string_view Names[] = {"Up", "Down", "Left", "Right"};
    std::array<Layout, ArrowCount> arrows;
    for (const MoveButton& button : MoveButtons) {
        if (button.move == move)
            arrows[button.arrow] = ButtonStrip::button(button.id, Names[button.arrow]);
    }
    // An arrow that the move lacks stays an empty cell, which keeps the cross in shape: Height and
    // Zoom have no Left or Right. The picture in the middle is a disabled button, so it is drawn
    // like the arrows but cannot be pressed.
    Layout cross = grid(3, {{},
                            arrows[Up],
                            {},
                            arrows[Left],
                            ButtonStrip::button(pictureId, title).disabled(),
                            arrows[Right],
                            {},
                            arrows[Down],
                            {}});
    return group(title, {std::move(cross).gap(1).align(Align::Center)});
}

// Fills the grid line by line with two slots a line, so the presets read downwards in two columns:
// the first line holds slots 0 and 5, labelled 1 and 6. Slot 9 gets the label 0, which keeps the
// shortcut to one digit.
Layout presets(bool advanced)
{
    std::vector<Layout> cells;
    for (int line = 0; line < PresetCount / 2; ++line) {
        for (const int slot : {line, line + PresetCount / 2}) {
            Layout name = edit(FirstPresetNameId + slot).limit(MaxPresetName).width(130).grow();
            cells.push_back(radio(FirstPresetId + slot, "&" + std::to_string((slot + 1) % 10)));
            cells.push_back(advanced ? std::move(name) : std::move(name).readOnly().noTabStop());
        }
    }
    return group("Presets", {grid(4, std::move(cells)).gap(4)});
}

DialogSpec lensDialog(bool advanced)
{
    std::vector<Layout> resets{button(ResetModeId, "Reset M&ode"), button(ResetLensId, "Reset &LENS")};
    if (advanced)
        resets.push_back(button(ResetPresetId, "Reset &Preset"));
    return {advanced ? "LENS - Advanced" : "LENS - Basic",
            column({row({label("&Mode:"), dropList(ModeListId).choices(Modes).grow(), label("&Target:"),
                         dropList(TargetListId).width(125).grow()}),
                    row({pad("Location", &Lens::userMove, LocationPictureId).grow(),
                         pad("Height", &Lens::userRaise, HeightPictureId), pad("Zoom", &Lens::userZoom, ZoomPictureId),
                         pad("Rotation", &Lens::userTurn, RotationPictureId).grow()}),
                    presets(advanced), row(std::move(resets)),
                    row({advanced ? button(BasicId, "&Basic <<") : button(AdvancedId, "&Advanced >>"), spring(),
                         defaultButton(OkId, "OK"), button(CancelId, "Cancel")})})};
}

// Carries out the dialog's messages on theLens, which holds the settings themselves. The object
// keeps little more than the arrow being held, and the controls are refilled from theLens after a
// change.
class LensDialog {
public:
    // The window is taken from the message first, because the handlers below reach their controls
    // through `dialog_`.
    bool LensDlgProc(const Message& message)
    {
        dialog_ = Dialog(message.window);
        keepDialogPosition(message, "LENS", LowerRightCorner);
        return message.match(
            [&](const msg::InitDialog&) {
                dialog_.setIcon(loadArt("windows\\camera"));
                fill();
                // The lens goes on only after the controls are filled. Until then changeSettings
                // stores no preset name, as it asks isOn() first.
                theLens.switchOn();
            },
            [&](const msg::DrawItem& item) { drawButton(item); }, [&](const msg::Command& command) { obey(command); });
    }

private:
    // Reads the list and not theLens, so during a change of mode it already gives the new one.
    // With no row selected it counts as row 0.
    CameraKind mode() const { return static_cast<CameraKind>(std::max(dialog_.list(ModeListId).selection(), 0)); }

    void fill() const
    {
        dialog_.list(ModeListId).select(static_cast<int>(theLens.kind()));
        for (int slot = 0; slot < PresetCount; ++slot) {
            dialog_.setText(FirstPresetNameId + slot, theLens.presetName(slot));
            // The advanced dialog opens only the current preset's name for typing. The basic one
            // leaves the names enabled, since its fields are read-only anyway.
            dialog_.setEnabled(FirstPresetNameId + slot, slot == theLens.currentPreset() || !theLens.isAdvanced());
        }
        dialog_.setChecked(FirstPresetId + theLens.currentPreset());
        // Has to come after the mode is selected above, because followMode reads it back from the
        // list.
        followMode();
    }

    // Fits the arrows and the target list to the selected mode. The list is rebuilt from nothing,
    // since its rows are areas in one mode and objects in the others. A free floating camera has
    // no target, so its list stays empty and disabled.
    void followMode() const
    {
        for (const MoveButton& button : MoveButtons)
            dialog_.setEnabled(button.id, button.enabledFor[static_cast<int>(mode())] == '1');

        const List targets = dialog_.list(TargetListId);
        targets.clear();
        targets.setEnabled(mode() != CameraKind::FreeFloating);
        if (mode() == CameraKind::FreeFloating)
            return;
        const bool isArea = mode() == CameraKind::TargetArea;
        // The two tables differ in length, and the explicit span gives both branches one type.
        for (const std::string_view name : isArea ? std::span<const std::string_view>(Areas) : Objects)
            targets.add(name);
        // Moves the area past the "Active" row: area 0 is row 1, "Left Infield". aim() takes the
        // one off again.
        const int area = theLens.targetArea() == ActiveArea ? 0 : theLens.targetArea() + 1;
        targets.select(isArea ? area : static_cast<int>(theLens.targetObject()));
    }

    // Passes the selected mode and target to theLens. After a change of mode followMode must have
    // run, or the target row would still belong to the old list.
    void aim() const
    {
        const int target = std::max(dialog_.list(TargetListId).selection(), 0);
        theLens.setKind(mode());
        if (mode() == CameraKind::TargetArea)
            theLens.setTargetArea(target == 0 ? ActiveArea : target - 1);
        else if (mode() != CameraKind::FreeFloating)
            theLens.setTargetObject(static_cast<CameraTarget>(target));
    }

    /// The camera moves for as long as an arrow is drawn pressed.
    void drawButton(msg::DrawItem item)
    {
        // An id that is not among the arrows is taken for one of the four pictures.
        const auto button = std::ranges::find(MoveButtons, item.id, &MoveButton::id);
        if (button == std::end(MoveButtons)) {
            // The pictures are disabled buttons; clearing the flag keeps them from being drawn as
            // such.
            item.disabled = false;
            // The pictures' columns come after the four arrows: the Height picture, 1133, takes
            // column 4 + 1133 - 1132 = 5.
            faces_.draw(item, ArrowCount + item.id - LocationPictureId);
            return;
        }
        // Indexed by Arrow: Up and Left are negative, Down and Right positive.
        constexpr Vec2 Steps[] = {{0, -MoveStep}, {0, MoveStep}, {-MoveStep, 0}, {MoveStep, 0}};
        if (item.selected) {
            // Remembered so that the release can be told from an ordinary redraw of some other
            // arrow. Only the held one, drawn unpressed, ends the user's control, and it does so
            // once.
            heldButton_ = item.id;
            (theLens.*button->move)(Steps[button->arrow]);
        } else if (item.id == heldButton_) {
            heldButton_ = NoId;
            theLens.stopUserControl();
        }
        faces_.draw(item, button->arrow);
    }

    void obey(const msg::Command& command) const
    {
        if (command.notice == Notice::SelectionChanged) {
            // The target list is refilled before aim() reads its row. A change in the target list
            // itself goes straight to aim().
            if (command.id == ModeListId)
                followMode();
            aim();
        } else if (command.id == OkId || command.id == CancelId) {
            close(command.id == OkId);
        } else if (command.id == AdvancedId || command.id == BasicId) {
            theLens.setAdvanced(command.id == AdvancedId);
        } else if (changeSettings(command)) {
            // A reset or another preset can alter the mode, target and names together, so the
            // whole dialog is shown afresh.
            fill();
        }
    }

    // Tells whether the command was one that acts on the settings, so that obey refills the dialog
    // only then. Both differences are computed for any id and the range checks pick the right one:
    // 3081 gives preset 10, which is out of range, and name 0, which is stored.
    bool changeSettings(const msg::Command& command) const
    {
        const int preset = command.id - FirstPresetId;
        const int named = command.id - FirstPresetNameId;
        if (command.id == ResetModeId)
            theLens.reloadCamera();
        else if (command.id == ResetLensId)
            theLens.loadConfig();
        else if (command.id == ResetPresetId)
            theLens.reloadPreset();
        else if (preset >= 0 && preset < PresetCount)
            theLens.selectPreset(preset);
        else if (named >= 0 && named < PresetCount && command.notice == Notice::FocusLost && theLens.isAdvanced() &&
                 theLens.isOn())
            theLens.storePreset(named, dialog_.text(command.id));
        else
            return false;
        return true;
    }

    void close(bool keepsChanges) const
    {
        // A name that is still being typed is stored as it loses the focus.
        dialog_.control(OkId).focus();
        // Comes after the focus has moved, so that a name just typed is among the settings saved.
        if (keepsChanges)
            theLens.saveConfig();
        // Switched off before the settings are restored and the window destroyed: a field that
        // loses the focus from here on no longer stores its name.
        theLens.switchOff();
        if (!keepsChanges)
            theLens.restoreSettings();
        dialog_.destroy();
    }

    Dialog dialog_;
    ButtonStrip faces_{"lens"};
    // The arrow last drawn pressed and not yet released, or NoId.
    int heldButton_ = NoId;
};

} // namespace

// Asking about one field is enough, because fill() enables only the current preset's name in the
// advanced dialog. The basic dialog's names are read-only, so there the answer is false.
bool isNamingPreset(Window lensDialog)
{
    return theLens.isAdvanced() && lensDialog.child(FirstPresetNameId + theLens.currentPreset()).hasFocus();
}

Window openLensDialog(Window owner)
{
    // The handler shares ownership of the LensDialog, so the held arrow and the drawings last as
    // long as the handler does, and copies of it work on the same object.
    return Dialog::open(
        lensDialog(theLens.isAdvanced()), owner,
        [lens = std::make_shared<LensDialog>()](const Message& message) { return lens->LensDlgProc(message); });
}

} // namespace ballpark
