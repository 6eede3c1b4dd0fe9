/*
 * Keeps the switches in two tables, one for each dialog of check boxes, where a row ties a box and
 * a stored key to the functions that read and set the switch in its owner. The same few helpers
 * walk either table to load, save, show or apply it. A dialog fills its boxes from the owners when
 * it opens, and on OK it sets the owners and then stores what they report. A third dialog passes
 * on a single number.
 */
#include "modules/KDSim/flow/dialogs/DebugOptions.h"

#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/MonoScreen.h"
#include "engine/Utility/input/InputLog.h"
#include "engine/Utility/memory/Memory.h"
#include "engine/Utility/random/Random.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/people/Player.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/HitRecord.h"
#include "modules/KDSim/state/PlayBalance.h"
#include "platform/dialogs/Dialog.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// An id has to be unique only within its own dialog: 1012 and 1016 are also used by rows of the
// debug table, which is shown in another dialog than these two controls.
enum ControlId {
    SeedId = 1003,
    PitchSelectionsId = 1012,
    AnimSeqId = 1016,
    UseSeedId = 1353,
    SeverityId = 3005,
    WriteTuningId = 3066
};

// One row of a table. It holds plain function pointers, so a table can be a compile-time constant
// and the owner is looked up only when a function is called.
struct Switch {
    int id;
    std::string_view text;
    /// Empty for one that is not stored.
    std::string_view key;
    // Read when a dialog opens and when the switches are saved, so the owner's own state is what
    // counts and no copy is kept here.
    bool (*isOn)();
    void (*set)(bool on);
    // Used by load when the store has no value for the key.
    bool isOnByDefault = false;
};

using Switches = std::span<const Switch>;

/// A switch that an object has a pair of functions for.
template <auto& Owner, auto IsOn, auto Set>
constexpr Switch of(int id, std::string_view text, std::string_view key)
{
    // The owner and its members are template arguments, so the lambdas capture nothing and can
    // turn into the plain function pointers that a Switch holds. The cast lets a getter return
    // something other than bool.
    return {id, text, key, [] { return static_cast<bool>((Owner.*IsOn)()); }, [](bool on) { (Owner.*Set)(on); }};
}

// For an owner that has switchOn and switchOff in place of one setter that takes a bool.
template <auto& Owner>
constexpr Switch ofSwitchable(int id, std::string_view text, std::string_view key)
{
    return {id, text, key, [] { return Owner.isOn(); }, [](bool on) { on ? Owner.switchOn() : Owner.switchOff(); }};
}

// For a category of game updates. The category is a template argument for the same reason as
// above: a lambda that captured it could not become a function pointer.
template <UpdateCategory Category>
constexpr Switch ofUpdates(int id, std::string_view text, std::string_view key)
{
    return {id, text, key, [] { return theGameUpdates.category(Category); },
            [](bool on) {
                theGameUpdates.setCategory(Category, on);
                // The debug events have a second part, the echo in theEventLog, which must go on
                // and off together with the category.
                if (Category == UpdateCategory::DebugEvent)
                    theEventLog.setDebugEcho(on);
            }};
}

// The order of the rows is the order of the boxes, and also the order in which the setters are
// called. The brush and the border are the two that start switched on when nothing is stored.
constexpr Switch DebugSwitches[] = {
    ofSwitchable<theMonoScreen>(1001, "Mono Screen", "MonoActive"),
    of<theGame, &Game::archiveSaves, &Game::setArchiveSaves>(1013, "Save All Plays", "SaveAllPlays"),
    of<theGame, &Game::arcadeOnly, &Game::setArcadeOnly>(1008, "Arcade Only", "ArcadeOnly"),
    of<theArcade, &Arcade::editPlaySetup, &Arcade::setEditPlaySetup>(1000, "Edit PlaySetup", "EditPlaySetup"),
    ofUpdates<UpdateCategory::DebugError>(1004, "Show Debug - Error", "ShowDebugError"),
    ofUpdates<UpdateCategory::DebugEvent>(1010, "Show Debug - Event", "ShowDebugEvent"),
    ofUpdates<UpdateCategory::DebugSubs>(1016, "Show Debug - Subs", "ShowDebugSubs"),
    ofUpdates<UpdateCategory::DebugLogic>(1017, "Show Debug - Logic", "ShowDebugLogic"),
    ofUpdates<UpdateCategory::DebugHit>(1018, "Show Debug - Hit", "ShowDebugHit"),
    of<theArcade, &Arcade::renderSim, &Arcade::setRenderSim>(1007, "Render Sim", "RenderSim"),
    {1002, "Orthogonal View", "OrthoCam", [] { return theLens.camera().isOrtho(); },
     [](bool on) { theLens.camera().setOrtho(on); }},
    {1009, "Show Anim Brush", "ShowAnimBrush", Anim::showBrush, Anim::setShowBrush, true},
    {1011, "Show Anim Border", "ShowAnimBorder", Anim::showBorder, Anim::setShowBorder, true},
    {1005, "Show Anim Name", "ShowAnimName", Anim::showName, Anim::setShowName},
    {1006, "Show Anim Points", "ShowAnimPoints", Anim::showPoints, Anim::setShowPoints},
    {1014, "Show Anim Pos", "ShowAnimPos", Anim::showAnimPos, Anim::setShowPos},
    {1012, "Show Player Logic", "ShowPlayerLogic", Player::showLogic, Player::setShowLogic},
    of<theBpi, &Bpi::showsPitchPath, &Bpi::setShowPitchPath>(1015, "Draw Pitch Path", "DrawPitchPath"),
};

// The two input logs have no key, so load and save pass them by, and they can be changed only
// through the dialog.
constexpr Switch LogSwitches[] = {
    of<theEventLog, &EventLog::logFile, &EventLog::setLogFile>(1004, "Events", "EventLog"),
    ofSwitchable<theHitRecord>(1005, "Hits", "HitLog"),
    of<theInjuryTable, &InjuryTable::logFile, &InjuryTable::setLogFile>(1007, "Injuries", "InjuryLog"),
    {1008, "Input Record (Binary)", "", InputLog::recording, InputLog::setRecording},
    {1009, "Input Play (Binary)", "", InputLog::playback, InputLog::setPlayback},
    {1010, "Memory Allocations", "MemoryLog", MemoryLogOn, SetMemoryLog},
    {1011, "Pitch Results (Binary)", "PitchResultLog", PitchResultLogOn, SetPitchResultLog},
    {PitchSelectionsId, "Pitch Selections", "PitchSelLog", [] { return theDefence.pitcher().selectionLog(); },
     [](bool on) { theDefence.pitcher().setSelectionLog(on); }},
    of<theBpi, &Bpi::playSetupLog, &Bpi::setPlaySetupLog>(1013, "Play Setup (Binary)", "PlaySetupLog"),
    of<theRandom, &Random::logOn, &Random::setLog>(1014, "Random Seed", "RandomLog"),
    {1015, "Substitutions", "SubsLog", SubsLogOn, SetSubsLog},
};

// Calls the setter for every row with a key, also when the store has nothing, so a missing key
// puts the switch to its default and does not leave it as it was.
void load(Switches switches)
{
    for (const Switch& each : switches) {
        if (!each.key.empty())
            each.set(prefstore::readInteger("Debug", each.key, each.isOnByDefault) != 0);
    }
}

// Asks the owners and not the dialog, so what is stored is what the setters really brought about.
// The store is committed once, after all the rows.
void save(Switches switches)
{
    for (const Switch& each : switches) {
        if (!each.key.empty())
            prefstore::writeInteger("Debug", each.key, each.isOn());
    }
    prefstore::commit();
}

/// In two columns, each read downward.
Layout boxesOf(Switches switches, std::vector<Layout> more = {})
{
    std::vector<Layout> boxes;
    for (const Switch& each : switches)
        boxes.push_back(checkBox(each.id, each.text));
    boxes.insert(boxes.end(), more.begin(), more.end());
    // Taken after the insertion, which may move the vector's contents and make earlier iterators
    // invalid. Adding 1 gives the odd box to the left column: 11 boxes split into 6 and 5, and 12
    // into 6 and 6.
    const auto middle = boxes.begin() + (std::ssize(boxes) + 1) / 2;
    return row({column({boxes.begin(), middle}), column({middle, boxes.end()})}).gap(24);
}

void saveDebugSwitches()
{
    save(DebugSwitches);
}

void saveLogSwitches()
{
    save(LogSwitches);
}

void show(Dialog dialog, Switches switches)
{
    for (const Switch& each : switches)
        dialog.setChecked(each.id, each.isOn());
}

// Every setter is called, whether its box was changed or not, so a setter must put up with being
// told the state it already has.
void apply(Dialog dialog, Switches switches)
{
    for (const Switch& each : switches)
        each.set(dialog.isChecked(each.id));
}

bool isCommand(const Message& message, int id)
{
    // The pointer is null for a message that is no command, so the id is looked at only after that
    // test.
    const auto* command = message.as<msg::Command>();
    return command && command->id == id;
}

// The boxes reach the owners only on OK. Leaving the dialog in another way changes no switch, as
// nothing is applied while the user clicks.
bool DebugOptionsDlgProc(const Message& message)
{
    const Dialog dialog(message.window);
    if (message.is<msg::InitDialog>()) {
        show(dialog, DebugSwitches);
    } else if (isCommand(message, WriteTuningId)) {
        // Written at once when the button is pressed, whatever the dialog is answered with later.
        PlayBalance::dump();
    } else if (isCommand(message, OkId)) {
        apply(dialog, DebugSwitches);
        // The seed's field is filled in from the start, so the box decides whether it counts.
        // Without the tick theRandom goes on undisturbed. Text that does not begin with a number
        // gives the seed 0.
        if (dialog.isChecked(UseSeedId))
            theRandom.seed(static_cast<std::uint32_t>(std::strtoul(dialog.text(SeedId).c_str(), nullptr, 10)));
        saveDebugSwitches();
    }
    return false;
}

bool LogFilesDlgProc(const Message& message)
{
    const Dialog dialog(message.window);
    if (message.is<msg::InitDialog>()) {
        show(dialog, LogSwitches);
        // There is no pitcher until the game has started.
        dialog.setEnabled(PitchSelectionsId, theGame.isStarted());
    } else if (isCommand(message, OkId)) {
        apply(dialog, LogSwitches);
        saveLogSwitches();
    }
    return false;
}

bool ForcedInjuryDlgProc(const Message& message)
{
    constexpr int WorstSeverity = 100;
    // An entry that is no number counts as 0, and a larger one is cut down, so 250 becomes 100.
    if (isCommand(message, OkId))
        theInjuryTable.force(ClampInt(Dialog(message.window).number(SeverityId).value_or(0), 0, WorstSeverity));
    return false;
}

// All three dialogs go through here, so that none of them opens while a control menu is still up.
void run(const DialogSpec& spec, Window owner, bool (*procedure)(const Message&))
{
    closeControlMenus();
    Dialog::run(spec, owner, procedure);
}

} // namespace

void loadDebugSwitches()
{
    load(DebugSwitches);
}

void loadLogSwitches()
{
    load(LogSwitches);
}

void runDebugOptions(Window owner)
{
    // The field shows theRandom's state at the moment of opening. Ten characters are enough for
    // the largest 32-bit value, 4294967295.
    const DialogSpec spec{"Debug options",
                          column({boxesOf(DebugSwitches),
                                  row({checkBox(UseSeedId, "Random Seed"),
                                       edit(SeedId, std::to_string(theRandom.state())).limit(10).grow()}),
                                  row({label("PB values"), button(WriteTuningId, "Write to file")}), okCancel()})};
    run(spec, owner, DebugOptionsDlgProc);
}

void runLogFiles(Window owner)
{
    const DialogSpec spec{"Log Files", column({boxesOf(LogSwitches, {checkBox(AnimSeqId, "AnimSeq")}), okCancel()})};
    run(spec, owner, LogFilesDlgProc);
}

void runForcedInjury(Window owner)
{
    // The limit of five characters only keeps the entry short. The range itself is enforced when
    // OK is handled.
    const DialogSpec spec{"Forced Injury",
                          column({row({label("Injury Severity"), edit(SeverityId, "0").limit(5).grow()}), okCancel()})};
    run(spec, owner, ForcedInjuryDlgProc);
}

} // namespace ballpark
