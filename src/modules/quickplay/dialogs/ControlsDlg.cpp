/*
 * Lets the player choose input devices and difficulties for the three kinds of game. The lists
 * themselves hold the choice while a dialog is open, and apply() copies it to the models.
 * Exhibition builds on the arcade dialog and adds a difficulty to each side, while practice has a
 * single seat. Each override handles its own boxes and passes the rest to its base.
 */
#include "modules/quickplay/dialogs/ControlsDlg.h"

namespace clubhouse {

using namespace platform;
using namespace platform::layout;
using league::HomeSide;
using league::VisitingSide;

namespace {

constexpr Size FrameSize = {260, 176};
constexpr unsigned FrameColour = 16;

constexpr int VisitorDifficultyBox = 1076;
constexpr int HomeDifficultyBox = 1074;
constexpr int PracticeDifficultyBox = 1013;

constexpr std::string_view DifficultyTexts[] = {"Easy", "Normal", "Custom"};

} // namespace

Layout ControlsDlg::seatLayout(Seat seat)
{
    return column({dropList(seat.box).sorted(), layout::picture(seat.frame, FrameSize)});
}

// Fills the box anew, selects the device and shows its picture. The device is stored as each
// item's data, because the box sorts its texts and positions say nothing.
void ControlsDlg::offer(Seat seat, const Devices& choices, Device device) const
{
    const List box = dialog().list(seat.box);
    box.clear();
    for (const Device choice : choices)
        box.add(controllerText(choice), static_cast<ItemData>(choice));
    select(seat.box, device);
    showDevice(seat);
}

void ControlsDlg::showDevice(Seat seat) const
{
    // Reads the device back from the box, so the selection must be made before this call.
    showPicture(seat.frame, pictureOf(deviceAt(seat)), FrameColour);
}

Layout ControlsDlg::difficultyLayout(std::string_view caption, int box)
{
    return row({label(caption), dropList(box).sorted().grow()});
}

void ControlsDlg::offerDifficulties(int box, const DiffMod& side) const
{
    // The index becomes the item's data and is later compared with Difficulty, so the texts must
    // stand in the order of its values. The box sorts them for display, with "Custom" first, which
    // leaves the data untouched.
    for (ItemData choice = 0; choice < std::ssize(DifficultyTexts); ++choice)
        dialog().list(box).add(DifficultyTexts[choice], choice);
    select(box, side.difficulty());
}

// Runs on each new selection in the box, and opens the settings on top of this dialog when that
// selection is Custom.
void ControlsDlg::openIfCustom(int box, DialogId settings) const
{
    if (difficultyIn(box) == Difficulty::Custom)
        DialogCtr(mods()).run(settings, dialog());
}

Layout ArcadeControlsDlg::content() const
{
    return row({group("Visitor", {sideLayout(VisitingSide)}), group("Home", {sideLayout(HomeSide)})}).even();
}

Layout ArcadeControlsDlg::sideLayout(int side) const
{
    return seatLayout(Seats[side]);
}

void ArcadeControlsDlg::init()
{
    const ControlsMod& controls = mods().get<ControlsMod>();
    // The sides are 0 and 1, so 1 - side is the opposite one. Each box is offered what its
    // opponent's device leaves over.
    for (const int side : {VisitingSide, HomeSide})
        offer(Seats[side], controls.choicesBeside(controls.device(1 - side)), controls.device(side));
}

/// What one side takes, the other is no longer offered.
void ArcadeControlsDlg::changed(int id)
{
    for (const int side : {VisitingSide, HomeSide}) {
        if (id != Seats[side].box)
            continue;
        showDevice(Seats[side]);
        const Seat other = Seats[1 - side];
        // The other side keeps its device: deviceAt() reads it as an argument, before offer()
        // clears the box.
        offer(other, mods().get<ControlsMod>().choicesBeside(deviceAt(Seats[side])), deviceAt(other));
    }
}

void ArcadeControlsDlg::apply()
{
    for (const int side : {VisitingSide, HomeSide})
        mods().get<ControlsMod>().setDevice(side, deviceAt(Seats[side]));
    ControlsDlg::apply();
}

void ArcadeControlsDlg::cancel()
{
    mods().get<ControlsMod>().detect();
    ControlsDlg::cancel();
}

// The arcade content() calls this for both sides, so the difficulty appears under each seat
// without a layout of its own.
Layout ExhibitionControlsDlg::sideLayout(int side) const
{
    return column({ArcadeControlsDlg::sideLayout(side),
                   side == HomeSide ? difficultyLayout("Home Difficulty:", HomeDifficultyBox)
                                    : difficultyLayout("Visitor Difficulty:", VisitorDifficultyBox)});
}

void ExhibitionControlsDlg::init()
{
    ArcadeControlsDlg::init();
    offerDifficulties(VisitorDifficultyBox, mods().get<VisitorDiffMod>());
    offerDifficulties(HomeDifficultyBox, mods().get<HomeDiffMod>());
}

void ExhibitionControlsDlg::changed(int id)
{
    if (id == VisitorDifficultyBox)
        openIfCustom(id, DialogId::VisitorDifficulty);
    else if (id == HomeDifficultyBox)
        openIfCustom(id, DialogId::HomeDifficulty);
    else
        ArcadeControlsDlg::changed(id);
}

void ExhibitionControlsDlg::apply()
{
    // The difficulties are stored before the base's apply(), which stores the devices and ends
    // with the step common to all the dialogs.
    mods().get<VisitorDiffMod>().setDifficulty(difficultyIn(VisitorDifficultyBox));
    mods().get<HomeDiffMod>().setDifficulty(difficultyIn(HomeDifficultyBox));
    ArcadeControlsDlg::apply();
}

Layout PracticeControlsDlg::content() const
{
    return column({label("Please select a control device"), seatLayout(Batter),
                   difficultyLayout("Difficulty:", PracticeDifficultyBox)});
}

void PracticeControlsDlg::init()
{
    const PracticeControlsMod& controls = mods().get<PracticeControlsMod>();
    offer(Batter, controls.choices(), controls.device());
    offerDifficulties(PracticeDifficultyBox, mods().get<PracticeDiffMod>());
}

void PracticeControlsDlg::changed(int id)
{
    // With one seat there is no other box to refill, so a new device changes just the picture.
    if (id == PracticeDifficultyBox)
        openIfCustom(id, DialogId::PracticeDifficulty);
    else
        showDevice(Batter);
}

void PracticeControlsDlg::apply()
{
    mods().get<PracticeControlsMod>().setDevice(deviceAt(Batter));
    mods().get<PracticeDiffMod>().setDifficulty(difficultyIn(PracticeDifficultyBox));
    ControlsDlg::apply();
}

} // namespace clubhouse
