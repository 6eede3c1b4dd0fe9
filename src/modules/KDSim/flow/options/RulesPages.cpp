/// Who plays each side, and under which rules.

#include "libraries/controlmaps/Pilot.h"
#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/RealismSettings.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// Indexed by Side, so the titles must keep the order of that enum: the visitors are 0 and the home
// side is 1.
constexpr std::string_view SideTitles[] = {"&Visitors", "&Home"};
/// On both pages, each of the home side's controls has the id of the visitors' plus this.
constexpr int IdsPerSide = 7;

// Load fills the lists and boxes, react keeps them consistent with one another while the player
// works them, and apply stores them in theRealism. Which controls are greyed depends on the device
// lists and the Manage Only boxes, so enableControls runs after load and again after each change.
class PlayModesPage : public OptionsPage {
public:
    std::string_view title() const override { return "Play Modes"; }

    Layout layout() const override
    {
        return column(
            {group("&Controls", {row({sideGroup(Visitors).grow(), sideGroup(HomeTeam).grow()}).even()}),
             row({checkBox(OnePitchId, "One &Pitch Mode"), spring(), button(ConfigureId, "Configure Controls")})});
    }

private:
    // The visitors' seven controls run from DeviceId, 1023, to 1029, the last of the four role
    // lists, and the home side's follow at 1030 to 1036. OnePitchId stands before the run because
    // it belongs to neither side. Another control per side would need a larger IdsPerSide, and
    // would then run into the ids of the ground rules, which begin at 1037.
    enum ControlId { OnePitchId = 1022, DeviceId, ManagingId, ManageOnlyId, PitchingId, ConfigureId = 3098 };

    struct PlayingRole {
        Role role;
        std::string_view name;
    };
    // The order here is only that of the rows on the page, as a list's id comes from the role's
    // own value. Managing is left out because its list has no Computer row and so needs an offset
    // of its own.
    static constexpr PlayingRole PlayingRoles[] = {{Role::Pitching, "Pitching"},
                                                   {Role::Batting, "Batting"},
                                                   {Role::Fielding, "Fielding"},
                                                   {Role::Running, "Running"}};

    static int idOf(ControlId id, Side side) { return id + IdsPerSide * side; }
    // The role whose value is 1 gets PitchingId itself, and the others follow by value.
    static int idOf(Role role, Side side) { return idOf(PitchingId, side) + static_cast<int>(role) - 1; }

    static Layout sideGroup(Side side)
    {
        // The grid has two columns, so the cells go in pairs of label and control. The empty cell
        // stands where a label would, and keeps the check box in the second column.
        std::vector<Layout> cells{label("Control"),
                                  dropList(idOf(DeviceId, side)).width(120).grow(),
                                  label("Managing"),
                                  dropList(idOf(ManagingId, side)).choices({"Basic", "Standard", "Advanced"}),
                                  {},
                                  checkBox(idOf(ManageOnlyId, side), "&Manage Only")};
        for (const auto& [role, name] : PlayingRoles) {
            cells.push_back(label(name));
            cells.push_back(dropList(idOf(role, side)).choices({"Computer", "Basic", "Standard", "Advanced"}));
        }
        return group(SideTitles[side], {grid(2, std::move(cells))});
    }

    void load() override
    {
        page_.setChecked(OnePitchId, theRealism.hasOption(OnePitchMode));
        for (const Side side : BothSides) {
            listDevices(side);
            // The list starts at Basic, which is level 1, so its rows are one below the levels:
            // level 3 is row 2. Level 0 has no row and is shown as row 0, and apply then stores it
            // as level 1.
            select(idOf(ManagingId, side),
                   MaxInt(static_cast<int>(theRealism.rawControlLevel(side, Role::Managing)) - 1, 0));
            page_.setChecked(idOf(ManageOnlyId, side), theRealism.teamOption(side, ManageOnly));
            for (const auto& [role, name] : PlayingRoles)
                select(idOf(role, side), static_cast<int>(theRealism.rawControlLevel(side, role)));
        }
        enableControls();
    }

    // Each row carries its device as data, so that load and apply go by the device and not by its
    // row, which for a joystick depends on what is plugged in.
    void listDevices(Side side) const
    {
        const List list = page_.list(idOf(DeviceId, side));
        // A remote side gets a single row. It is row 0, which enableControls takes for a side
        // without a player at this machine, so the levels are greyed.
        if (theGame.isRemoteTeam(side)) {
            list.select(list.add("Remote", 0));
            return;
        }
        list.add("Computer", NoDevice);
        list.add("Keyboard R", KeyboardRight);
        list.add("Keyboard L", KeyboardLeft);
        pilot::ControlEnumValidJoy([&](int joystick) {
            // Numbered from one for the reader only: joystick 0 is shown as Joystick 1, and its
            // data stays 0.
            list.add("Joystick " + std::to_string(joystick + 1), joystick);
            return true;
        });
        list.select(theRealism.humanControl(side) == NoHuman ? 0 : list.findData(theRealism.inputDevice(side)));
    }

    // In remote play the levels and One Pitch Mode are locked for both sides, but the side that is
    // not remote may still choose its device. A side's levels also need a device other than row 0,
    // and its four playing roles need Manage Only to be clear.
    void enableControls() const
    {
        const bool isFree = mayChangePlay() && !theGame.isRemotePlay();
        page_.setEnabled(OnePitchId, isFree);
        for (const Side side : BothSides) {
            const bool isManaged = isFree && selection(idOf(DeviceId, side)) != 0;
            page_.setEnabled(idOf(DeviceId, side), mayChangePlay() && !theGame.isRemoteTeam(side));
            page_.setEnabled(idOf(ManagingId, side), isManaged);
            page_.setEnabled(idOf(ManageOnlyId, side), isManaged);
            for (const auto& [role, name] : PlayingRoles)
                page_.setEnabled(idOf(role, side), isManaged && !page_.isChecked(idOf(ManageOnlyId, side)));
        }
    }

    bool react(const msg::Command& command) override
    {
        // The configuration leaves nothing on this page to apply, so the answer is false.
        if (command.id == ConfigureId) {
            pilot::ControlMenuConfigure(page_);
            return false;
        }
        for (const Side side : BothSides) {
            // When a side takes the row that the other side has, the other side falls back to row
            // 0, the computer. If both are on row 0 already, this changes nothing.
            const int otherDevice = idOf(DeviceId, opponentOf(side));
            // One Pitch Mode goes with Manage Only on both sides. Checking it checks 1025 and 1032
            // as well; clearing 1032 afterwards clears One Pitch Mode, but leaves 1025 checked.
            if (command.id == OnePitchId && page_.isChecked(OnePitchId))
                page_.setChecked(idOf(ManageOnlyId, side));
            if (command.id == idOf(ManageOnlyId, side) && !page_.isChecked(command.id))
                page_.setChecked(OnePitchId, false);
            // One device never plays both sides.
            if (command.id == idOf(DeviceId, side) && selection(command.id) == selection(otherDevice))
                select(otherDevice, 0);
        }
        // This comes after the loop, since a change on one side may have moved the other side's
        // device to the computer.
        enableControls();
        return true;
    }

    void apply() override
    {
        for (const Side side : BothSides) {
            // A joystick that has been unplugged is not listed, and keeps its side.
            if (const List devices = page_.list(idOf(DeviceId, side)); devices.selection() != List::NoItem)
                theRealism.giveSideTo(side, static_cast<int>(devices.selectedData()));
            // The levels shown are kept, greyed or not, for whoever takes the side over next.
            theRealism.setControlLevel(side, Role::Managing,
                                       static_cast<ControlLevel>(selection(idOf(ManagingId, side)) + 1));
            // Here the row is the level itself, with Computer as 0, so nothing is added as it is
            // for Managing.
            for (const auto& [role, name] : PlayingRoles)
                theRealism.setControlLevel(side, role, static_cast<ControlLevel>(selection(idOf(role, side))));
            theRealism.setTeamOption(side, ManageOnly, page_.isChecked(idOf(ManageOnlyId, side)));
        }
        theRealism.setOption(OnePitchMode, page_.isChecked(OnePitchId));
    }
};

// The Rules table drives the layout, the loading and the storing alike, so a rule is added or
// moved there and nowhere else on this page.
class GroundRulesPage : public OptionsPage {
public:
    std::string_view title() const override { return "Ground Rules"; }

    Layout layout() const override
    {
        std::vector<Layout> sides;
        for (const Side side : BothSides) {
            std::vector<Layout> boxes;
            for (const Rule& rule : Rules)
                boxes.push_back(checkBox(rule.idFor(side), rule.text));
            sides.push_back(group(SideTitles[side], std::move(boxes)).grow());
        }
        return column({group("&Team Options", {row(std::move(sides)).even()})});
    }

private:
    struct Rule {
        int id;
        std::string_view text;
        TeamOption option;

        // Fatigue, for example, is 1038 for the visitors and 1045 for the home side.
        int idFor(Side side) const { return id + IdsPerSide * side; }
    };

    // The seven ids fill 1037 to 1043 without a gap, and the home side's begin at 1044. An eighth
    // rule at 1044 would share its id with the home side's Injuries unless IdsPerSide grew too.
    static constexpr Rule Rules[] = {
        {1037, "Injuries", Injuries},
        {1038, "Fatigue", Fatigue},
        {1039, "DH Rule", DhRule},
        {1040, "Use Ratings", UseRatings},
        {1041, "Fielding Errors", FieldingErrors},
        {1042, "Base Stealing", BaseStealing},
        {1043, "Pitch To Center", PitchToCenter},
    };

    void load() override
    {
        for (const Side side : BothSides) {
            for (const Rule& rule : Rules) {
                page_.setChecked(rule.idFor(side), theRealism.teamOption(side, rule.option));
                // Enabling is settled once, in load, because no box on this page bears on another.
                page_.setEnabled(rule.idFor(side), mayChangePlay() && areConditionsFree());
            }
        }
    }

    // Greyed boxes are stored too; they still hold what load put in them.
    void apply() override
    {
        for (const Side side : BothSides) {
            for (const Rule& rule : Rules)
                theRealism.setTeamOption(side, rule.option, page_.isChecked(rule.idFor(side)));
        }
    }
};

} // namespace

// The page classes are local to this file, so a caller can use them only through the OptionsPage
// interface.
OptionsPagePtr makePlayModesPage()
{
    return std::make_unique<PlayModesPage>();
}

OptionsPagePtr makeGroundRulesPage()
{
    return std::make_unique<GroundRulesPage>();
}

} // namespace ballpark
