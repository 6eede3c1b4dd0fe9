/// A developer's editor for the situation from which the next live play starts.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/Bases.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/pitchbat/batting/BatContact.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/Situation.h"
#include "platform/dialogs/Dialog.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// X, Y and Z of the location and of the direction are reached as the first id plus 0, 1 and 2. The
// spin's three ids do not follow one another (1277, 1285, 1279), so they are named singly.
enum ControlId {
    ExitCodeId = 1269,
    LocationId = 1270,
    DirectionId = 1273,
    SpeedId = 1276,
    SpinXId = 1277,
    AwayScoreId = 1278,
    SpinZId = 1279,
    BatHandId = 1280,
    PickoffFromId,
    PickoffToId,
    HomeScoreId,
    OutsId,
    SpinYId,
    StrikeoutBatterId = 1347,
    LoadId,
    SaveId,
    PositionDefenseId,
    RandomId = 1356,
};

/// A man's fields are his player id at `id`, and then x and y. A runner's Stealing box comes two after those.
template <class Slot>
struct PersonRow {
    std::string_view name;
    Slot slot;
    int id;
};

// The ids are four apart, of which three are used: the pitcher has 1286 for his player id, 1287
// for x and 1288 for y.
constexpr PersonRow<FielderSlot> Fielders[] = {{"P", SlotP, 1286},   {"C", SlotC, 1290},   {"1B", Slot1B, 1294},
                                               {"2B", Slot2B, 1298}, {"3B", Slot3B, 1302}, {"SS", SlotSS, 1306},
                                               {"LF", SlotLF, 1310}, {"CF", SlotCF, 1314}, {"RF", SlotRF, 1318}};
// Five apart, to leave room for the Stealing box: the runner from first has 1332 to 1334 for his
// numbers and 1336 for the box.
constexpr PersonRow<RunnerSlot> Runners[] = {{"OD", OnDeckSlot, 1322},
                                             {"AB", BatterSlot, 1327},
                                             {"1B", FromFirstSlot, 1332},
                                             {"2B", FromSecondSlot, 1337},
                                             {"3B", FromThirdSlot, 1342}};
constexpr int StealingOffset = 4;

// Ties an edit field to the 16-bit value it edits. The value is held by reference, so take()
// writes straight into the situation, and a NumberField must not outlive the object it was made
// from.
struct NumberField {
    enum Unit { Plain, Degrees, Mph };

    int id;
    std::int16_t& value;
    Unit unit = Plain;

    // Turns the stored value into the typed unit and drops the fraction. A full turn is 65536, so
    // 8192 shows as 8192 * 45 >> 13 = 45 degrees, and 4096 shows as 22. A speed of 440 shows as
    // 440 * 10 / 44 = 100 mph.
    int shown() const { return unit == Degrees ? value * 45 >> 13 : unit == Mph ? value * 10 / 44 : value; }
    void take(int typed) const
    {
        // Wrapped before the conversion, so that it works on a 16-bit number, and again after it,
        // because the result may have outgrown the field.
        typed = wrap16(typed);
        value = wrap16(unit == Degrees ? angleFromDegrees(typed) : unit == Mph ? launchSpeedOf(typed) : typed);
    }
};

// The one list of which control shows which number. Filling and applying both walk it, so a field
// added here is shown and read back without further code. The entries refer into `play`.
std::vector<NumberField> numberFields(Situation& play)
{
    using enum NumberField::Unit;
    BallLaunch& ball = play.ball;
    std::vector<NumberField> fields{{LocationId, ball.position.x},
                                    {LocationId + 1, ball.position.y},
                                    {LocationId + 2, ball.position.z},
                                    {DirectionId, ball.direction.pitch, Degrees},
                                    {DirectionId + 1, ball.direction.roll, Degrees},
                                    {DirectionId + 2, ball.direction.heading, Degrees},
                                    {SpeedId, ball.speed, Mph},
                                    {SpinXId, ball.spin.x},
                                    {SpinYId, ball.spin.y},
                                    {SpinZId, ball.spin.z},
                                    {StrikeoutBatterId, play.strikeoutBatter}};
    // A person's third coordinate has no field, so the editor leaves it as it was.
    const auto addPerson = [&](int id, std::int16_t& player, Vec3& position) {
        fields.push_back({id, player});
        fields.push_back({id + 1, position.x});
        fields.push_back({id + 2, position.y});
    };
    for (const auto& [name, slot, id] : Fielders)
        addPerson(id, play.ids.fielders[slot], play.fielderPositions[slot]);
    for (const auto& [name, slot, id] : Runners)
        addPerson(id, play.ids.runners[slot], play.runnerPositions[slot]);
    return fields;
}

Layout number(int id)
{
    // Six characters are enough for any 16-bit number with its sign, such as -32768.
    return edit(id).limit(6).width(56);
}

// Lays the controls out under the ids that the tables and numberFields use. The rows of the four
// drop lists are stored as numbers, by casts or as a flag, so their order carries meaning: "Right"
// before "Left" makes row 1 a left-handed batter.
DialogSpec setupDialog()
{
    std::vector<Layout> defence{{}, label("Id"), label("X"), label("Y")};
    for (const auto& [name, slot, id] : Fielders)
        defence.insert(defence.end(), {label(name), number(id), number(id + 1), number(id + 2)});
    std::vector<Layout> offence{{}, label("Id"), label("X"), label("Y"), {}};
    for (const auto& [name, slot, id] : Runners) {
        // The man on deck and the batter get an empty cell in place of the box, which keeps the
        // grid at five cells a row. The test relies on the slots of the men on base coming after
        // those two.
        offence.insert(offence.end(), {label(name), number(id), number(id + 1), number(id + 2),
                                       slot >= FromFirstSlot ? checkBox(id + StealingOffset, "Stealing") : Layout()});
    }
    offence.insert(offence.end(), {label("OB"), number(StrikeoutBatterId)});

    Layout play = group(
        "Play", {grid(2, {label("Exit code"),
                          dropList(ExitCodeId)
                              .choices({"No Exit", "Ball Hit", "Ball Bunt", "Strike Out", "Walk", "Int. Walk",
                                        "Pickoff Att.", "Passed Ball", "Wild Pitch", "Runner Stealing", "Double Steal",
                                        "Batter Hit", "Batter Nailed"}),
                          label("Bat Hand"), dropList(BatHandId).choices({"Right", "Left"}), label("Pickoff"),
                          row({dropList(PickoffFromId).choices({"1B", "2B", "3B", "SS", "P", "C", "RF", "CF", "LF"}),
                               label("to"), dropList(PickoffToId).choices({"1st", "2nd", "3rd", "Home"})})}),
                 row({label("Outs"), number(OutsId), label("Away Score"), number(AwayScoreId), label("Home Score"),
                      number(HomeScoreId)})});
    Layout ball = group("Ball", {grid(4, {{},
                                          label("X"),
                                          label("Y"),
                                          label("Z"),
                                          label("Location"),
                                          number(LocationId),
                                          number(LocationId + 1),
                                          number(LocationId + 2),
                                          label("Direction"),
                                          number(DirectionId),
                                          number(DirectionId + 1),
                                          number(DirectionId + 2),
                                          label("Spin"),
                                          number(SpinXId),
                                          number(SpinYId),
                                          number(SpinZId),
                                          label("Speed"),
                                          number(SpeedId),
                                          label("MPH")})
                                     .gap(4)});
    return {"PlaySetup", column({row({std::move(ball), std::move(play).grow()}),
                                 row({group("Defense", {grid(4, std::move(defence)).gap(4)}),
                                      group("Offense", {grid(5, std::move(offence)).gap(4)}).grow()}),
                                 row({button(RandomId, "Random"), button(PositionDefenseId, "Position Defense..."),
                                      button(LoadId, "Load..."), button(SaveId, "Save..."), spring(),
                                      defaultButton(OkId, "OK"), button(CancelId, "Cancel")})})};
}

// Draws a random situation and writes it directly to theSituation and theScoreboard. It touches no
// control, so a dialog that is already open must be filled again afterwards. As nothing waits for
// OK, Cancel does not take a roll back.
void rollPlaySetup()
{
    // What a random play is drawn from: a ball off the bat, anywhere fair or near it, and a score of a few runs.
    struct Range {
        int least;
        int most;
    };
    constexpr Range HeadingDegrees{-55, 55};
    constexpr Range TiltDegrees{-15, 45};
    constexpr Range SpeedMph{80, 120};
    constexpr Range Spin{-2500, 2500};
    constexpr int ContactHeightFeet = 4;
    constexpr int ScoreChoices = 5; // none to four runs a side
    const auto draw = [](Range range) { return theRandom.range(range.least, range.most); };

    Situation& play = theSituation;
    const int heading = draw(HeadingDegrees);
    const int tilt = draw(TiltDegrees);
    // With an exit code set, runPlaySetup finds a situation in place the next time and does not
    // roll over it.
    play.exitCode = BpiExitCode::Swing;
    play.ball.position = {0, 0, ContactHeightFeet * UnitsPerFoot};
    // The ball starts above the origin at contact height. Only the tilt and the heading are drawn;
    // the angle between them stays 0.
    play.ball.direction = {angleFromDegrees(tilt), 0, angleFromDegrees(heading)};
    play.ball.speed = launchSpeedOf(draw(SpeedMph));
    for (std::int16_t* spin : {&play.ball.spin.x, &play.ball.spin.y, &play.ball.spin.z})
        *spin = wrap16(draw(Spin));

    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. With both draws inside the call, the same random sequence could give the two
    // sides each other's runs.
    const int visitorsRuns = theRandom.below(ScoreChoices);
    theScoreboard.setScore(theRandom.below(ScoreChoices), visitorsRuns);
    theScoreboard.setOuts(theRandom.below(OutsPerHalf));

    // The men come from the side now in the field. Their positions are not rolled and stay as they
    // were.
    for (const FielderSlot slot : AllFielders)
        play.ids.fielders[slot] = wrap16(fieldingRoster().atPosition(positionOf(slot)).id());
    // Comes before the batter is entered below, so that clearing cannot take him out again.
    play.clearBatterIds();
    for (const Base base : {FirstBase, SecondBase, ThirdBase})
        play.runnerPositions[runnerSlotOn(base)] = {BasePoint(base), 0};
    // The batter is entered twice, as the man at bat and as the strikeout batter, which the dialog
    // edits in separate fields.
    play.ids.runners[BatterSlot] = play.strikeoutBatter = wrap16(battingRoster().batter().id());
}

// Shows the current situation and score in the controls, replacing whatever was typed. It runs
// when the dialog opens and after a random roll.
void fillPlaySetup(Dialog dialog)
{
    Situation& play = theSituation;
    dialog.list(ExitCodeId).select(static_cast<int>(play.exitCode));
    dialog.list(BatHandId).select(play.batsLeft);
    dialog.list(PickoffFromId).select(play.pickoffThrower);
    dialog.list(PickoffToId).select(play.pickoffBase);
    for (const auto& [name, slot, id] : Runners)
        dialog.setChecked(id + StealingOffset, play.runsWithPitch[slot]);
    for (const NumberField& field : numberFields(play))
        dialog.setNumber(field.id, field.shown());
    dialog.setNumber(OutsId, theScoreboard.outs());
    dialog.setNumber(AwayScoreId, theScoreboard.runs(Visitors));
    dialog.setNumber(HomeScoreId, theScoreboard.runs(HomeTeam));
}

// The reverse of fillPlaySetup, run on OK. A number field that yields no number leaves its value
// alone, while a list without a selection counts as its first row.
void applyPlaySetup(Dialog dialog)
{
    Situation& play = theSituation;
    const auto choice = [&](int id) { return std::max(dialog.list(id).selection(), 0); };
    play.exitCode = static_cast<BpiExitCode>(choice(ExitCodeId));
    play.batsLeft = choice(BatHandId) != 0;
    play.pickoffThrower = static_cast<FielderSlot>(choice(PickoffFromId));
    play.pickoffBase = static_cast<Base>(choice(PickoffToId));
    for (const auto& [name, slot, id] : Runners)
        play.runsWithPitch[slot] = dialog.isChecked(id + StealingOffset);
    for (const NumberField& field : numberFields(play)) {
        // An absent number is skipped and not taken as 0, so a field left blank keeps what the
        // situation had.
        if (const auto typed = dialog.number(field.id))
            field.take(*typed);
    }

    // Held between 0 and OutsPerHalf - 1, so the play always starts with the half still open.
    if (const auto outs = dialog.number(OutsId))
        theScoreboard.setOuts(ClampInt(*outs, 0, OutsPerHalf - 1));
    // setScore takes both sides at once, so the score changes only if both fields hold a number.
    if (const auto home = dialog.number(HomeScoreId), away = dialog.number(AwayScoreId); home && away)
        theScoreboard.setScore(*home, *away);
}

// The positions are copied back into the fields once the modal dialog ends. Otherwise OK would
// write the old numbers still standing there over the new positions. Only the fielders' x and y
// are refreshed, so other edits not yet applied survive.
void positionDefence(Dialog dialog)
{
    runDefensivePositioning(dialog);
    for (const auto& [name, slot, id] : Fielders) {
        dialog.setNumber(id + 1, theSituation.fielderPositions[slot].x);
        dialog.setNumber(id + 2, theSituation.fielderPositions[slot].y);
    }
}

void obey(Dialog dialog, int command)
{
    if (command == OkId) {
        applyPlaySetup(dialog);
    } else if (command == RandomId) {
        rollPlaySetup();
        // The roll changed only the situation and the score, so the controls have to catch up, or
        // OK would write the old values back.
        fillPlaySetup(dialog);
    } else if (command == PositionDefenseId) {
        positionDefence(dialog);
    }
}

bool PlaySetupDlgProc(const Message& message)
{
    const Dialog dialog(message.window);
    return message.match([&](const msg::InitDialog&) { fillPlaySetup(dialog); },
                         [&](const msg::Command& command) {
                             obey(dialog, command.id);
                             // The answer is false for commands that obey has acted on too.
                             // Neither function closes the dialog, so OK and Cancel are left to
                             // whoever called this procedure.
                             return false;
                         });
}

} // namespace

void runPlaySetup(Window owner)
{
    closeControlMenus();
    // Without an exit code there is no play to edit yet, so the editor opens on a rolled one. An
    // existing situation is shown as it stands.
    if (theSituation.exitCode == BpiExitCode::None)
        rollPlaySetup();
    Dialog::run(setupDialog(), owner, [](const Message& message) { return PlaySetupDlgProc(message); });
}

} // namespace ballpark
