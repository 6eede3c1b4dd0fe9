/*
 * Lists the game's command menus as constant tables, and opens command sets on them. Each menu
 * ties a number and a map file section to its items, and each item gives a command its key in the
 * map, its name on screen and, where needed, the orders it switches off. openOn hands a menu's
 * commands to joysetOpen together with stringOf, through which the set later asks for keys and
 * names by number. Menus, commands and replay controls share one range of numbers, so a single
 * lookup serves them all.
 */
#include "libraries/controlmaps/Catalogue.h"

#include <algorithm>

namespace pilot {

namespace {

using enum ItemKind;

// What switching an order on switches off.
constexpr CommandId DoubleSteal[] = {OM_DOUBLE_STEAL};
// The three single steals do not exclude one another, so a manager can order several at once. Each
// of them drops the double steal, and the double steal drops all three.
constexpr CommandId SingleSteals[] = {OM_STEAL_2ND, OM_STEAL_3RD, OM_STEAL_HOME};
// Each of these orders points at the whole group, itself included. Code that applies the list must
// therefore do so before it switches the new order on, or it would clear that one too.
constexpr CommandId BatterOrders[] = {OM_HIT_AND_RUN, OM_SQUEEZE, OM_TAKE, OM_SACRIFICE_BUNT};
constexpr CommandId Swings[] = {OS_POWER, OS_NORMAL, OS_CONTACT, OS_BUNT};
constexpr CommandId FirstBaseOrders[] = {DM_1ST_CHARGE, DM_HOLD_RUNNER};
// A separate group from the first base orders, so a pitch out can be combined with a charge or
// with holding the runner.
constexpr CommandId PitchesOffThePlate[] = {DM_PITCH_OUT, DM_PITCH_AROUND};
constexpr CommandId Pitches[] = {DP_BEST_PITCH, DP_2ND_BEST_PITCH, DP_3RD_BEST_PITCH, DP_4TH_BEST_PITCH};

// The order of the items is the order of the commands in the set, and so of the rows in its
// window. The second text is the key in the player's map files: changing one cuts off the bindings
// saved under it, while the third, the name, is only shown.
constexpr MenuItem OffenseManageItems[] = {
    {OM_STEAL_2ND, "OM_STEAL_2ND", "Steal 2nd", Toggle, DoubleSteal},
    {OM_STEAL_3RD, "OM_STEAL_3RD", "Steal 3rd", Toggle, DoubleSteal},
    {OM_DOUBLE_STEAL, "OM_DOUBLE_STEAL", "Double Steal", Toggle, SingleSteals},
    {OM_STEAL_HOME, "OM_STEAL_HOME", "Steal Home", Toggle, DoubleSteal},
    {OM_HIT_AND_RUN, "OM_HIT_AND_RUN", "Hit and Run", Toggle, BatterOrders},
    {OM_SQUEEZE, "OM_SQUEEZE", "Squeeze", Toggle, BatterOrders},
    {OM_TAKE, "OM_TAKE", "Take", Toggle, BatterOrders},
    {OM_SACRIFICE_BUNT, "OM_SACRIFICE_BUNT", "Sacrifice Bunt", Toggle, BatterOrders},
    {OM_LINEUP_CARD, "OM_LINEUP_CARD", "Lineup Card", Immediate},
    {OM_NORMAL, "OM_NORMAL", "Normal", Reset},
    {OM_SELECT_SWING, "OM_SELECT_SWING", "Select Swing", Commit},
};

// The four swings replace one another, while the way back to the manager menu stands outside their
// group and leaves the chosen swing alone.
constexpr MenuItem SwingItems[] = {
    {OS_NORMAL, "OS_NORMAL", "Normal", Toggle, Swings},
    {OS_CONTACT, "OS_CONTACT", "Contact", Toggle, Swings},
    {OS_POWER, "OS_POWER", "Power", Toggle, Swings},
    {OS_BUNT, "OS_BUNT", "Bunt", Toggle, Swings},
    {OS_MANAGER_MENU, "OS_MANAGER_MENU", "Manager Menu", Immediate},
};

constexpr MenuItem StartSwingItems[] = {
    {OSS_START_SWING, "OSS_START_SWING", "Start Swing"},
};

// Nine places in three rows of three. They exclude nothing, and no kind is given, so the default
// of MenuItem applies.
constexpr MenuItem SwingLocationItems[] = {
    {OSL_UPPER_LEFT, "OSL_UPPER_LEFT", "Upper Left"},    {OSL_UPPER_MID, "OSL_UPPER_MID", "Upper Middle"},
    {OSL_UPPER_RIGHT, "OSL_UPPER_RIGHT", "Upper Right"}, {OSL_MEDIUM_LEFT, "OSL_MEDIUM_LEFT", "Medium Left"},
    {OSL_MEDIUM_MID, "OSL_MEDIUM_MID", "Medium Middle"}, {OSL_MEDIUM_RIGHT, "OSL_MEDIUM_RIGHT", "Medium Right"},
    {OSL_LOWER_LEFT, "OSL_LOWER_LEFT", "Lower Left"},    {OSL_LOWER_MID, "OSL_LOWER_MID", "Lower Middle"},
    {OSL_LOWER_RIGHT, "OSL_LOWER_RIGHT", "Lower Right"},
};

constexpr MenuItem BaseRunnerItems[] = {
    {OB_ADV_TO_2ND, "OB_ADV_TO_2ND", "Advance to 2nd"}, {OB_ADV_TO_3RD, "OB_ADV_TO_3RD", "Advance to 3rd"},
    {OB_ADV_TO_1ST, "OB_ADV_TO_1ST", "Advance to 1st"}, {OB_ADV_TO_HOME, "OB_ADV_TO_HOME", "Advance to Home"},
    {OB_RET_TO_2ND, "OB_RET_TO_2ND", "Return to 2nd"},  {OB_RET_TO_3RD, "OB_RET_TO_3RD", "Return to 3rd"},
    {OB_RET_TO_1ST, "OB_RET_TO_1ST", "Return to 1st"},  {OB_RET_TO_HOME, "OB_RET_TO_HOME", "Return to Home"},
};

// 3rd Charge and Pickoff name neither a kind nor a list, so they switch nothing off and can follow
// any other order in this menu.
constexpr MenuItem DefenseManageItems[] = {
    {DM_1ST_CHARGE, "DM_1ST_CHARGE", "1st Charge", Toggle, FirstBaseOrders},
    {DM_POS_DEFENSE, "DM_POS_DEFENSE", "Pos Defense", Immediate},
    {DM_HOLD_RUNNER, "DM_HOLD_RUNNER", "Hold Runner", Toggle, FirstBaseOrders},
    {DM_3RD_CHARGE, "DM_3RD_CHARGE", "3rd Charge"},
    {DM_VISIT_MOUND, "DM_VISIT_MOUND", "Visit Mound", Immediate},
    {DM_PICKOFF, "DM_PICKOFF", "Pickoff"},
    {DM_PITCH_OUT, "DM_PITCH_OUT", "Pitch Out", Toggle, PitchesOffThePlate},
    {DM_PITCH_AROUND, "DM_PITCH_AROUND", "Pitch Around", Toggle, PitchesOffThePlate},
    {DM_LINEUP_CARD, "DM_LINEUP_CARD", "Lineup Card", Immediate},
    {DM_NORMAL, "DM_NORMAL", "Normal", Reset},
    {DM_SELECT_PITCH, "DM_SELECT_PITCH", "Select Pitch", Commit},
};

// Only one of the four pitches stays chosen, as each excludes the whole group.
constexpr MenuItem PitchItems[] = {
    {DP_BEST_PITCH, "DP_BEST_PITCH", "Best Pitch", Toggle, Pitches},
    {DP_2ND_BEST_PITCH, "DP_2ND_BEST_PITCH", "2nd Best Pitch", Toggle, Pitches},
    {DP_3RD_BEST_PITCH, "DP_3RD_BEST_PITCH", "3rd Best Pitch", Toggle, Pitches},
    {DP_4TH_BEST_PITCH, "DP_4TH_BEST_PITCH", "4th Best Pitch", Toggle, Pitches},
    {DP_MANAGER_MENU, "DP_MANAGER_MENU", "Manager Menu", Immediate},
};

// Apart from the middle and the pitchout, the same eight places appear twice: keys ending in _I
// are named strikes and those ending in _O balls.
constexpr MenuItem PitchZoneItems[] = {
    {DPZ_MIDDLE, "DPZ_MIDDLE", "Middle"},           {DPZ_PITCHOUT, "DPZ_PITCHOUT", "Pitchout"},
    {DPZ_U_C_I, "DPZ_U_C_I", "Strike: Up"},         {DPZ_U_L_I, "DPZ_U_L_I", "Strike: Up Left"},
    {DPZ_U_R_I, "DPZ_U_R_I", "Strike: Up Right"},   {DPZ_M_L_I, "DPZ_M_L_I", "Strike: Mid Left"},
    {DPZ_M_R_I, "DPZ_M_R_I", "Strike: Mid Right"},  {DPZ_L_L_I, "DPZ_L_L_I", "Strike: Low Left"},
    {DPZ_L_C_I, "DPZ_L_C_I", "Strike: Low Center"}, {DPZ_L_R_I, "DPZ_L_R_I", "Strike: Low Right"},
    {DPZ_U_C_O, "DPZ_U_C_O", "Ball: Up Center"},    {DPZ_U_L_O, "DPZ_U_L_O", "Ball: Up Left"},
    {DPZ_U_R_O, "DPZ_U_R_O", "Ball: Up Right"},     {DPZ_M_L_O, "DPZ_M_L_O", "Ball: Mid Left"},
    {DPZ_M_R_O, "DPZ_M_R_O", "Ball: Mid Right"},    {DPZ_L_L_O, "DPZ_L_L_O", "Ball: Low Left"},
    {DPZ_L_C_O, "DPZ_L_C_O", "Ball: Low Center"},   {DPZ_L_R_O, "DPZ_L_R_O", "Ball: Low Right"},
};

// Two commands share the name Medium, so that one speed can have two inputs. Their keys differ,
// which keeps the bindings apart in the map; a name alone does not identify a command.
constexpr MenuItem PitchSpeedItems[] = {
    {DPS_FAST, "DPS_FAST", "Fast"},
    {DPS_MEDIUM, "DPS_MEDIUM", "Medium"},
    {DPS_MEDIUM_ALT, "DPS_MEDIUM_ALT", "Medium"},
    {DPS_SLOW, "DPS_SLOW", "Slow"},
};

// Each base has its own pickoff command here, unlike the single Pickoff of the defense menu.
constexpr MenuItem PitchStartItems[] = {
    {DPST_THROW_PITCH, "DPST_THROW_PITCH", "Throw Pitch"},
    {DPST_PICKOFF_FIRST, "DPST_PICKOFF_FIRST", "Pickoff 1st Base"},
    {DPST_PICKOFF_SECOND, "DPST_PICKOFF_SECOND", "Pickoff 2nd"},
    {DPST_PICKOFF_THIRD, "DPST_PICKOFF_THIRD", "Pickoff 3rd"},
};

constexpr MenuItem FielderItems[] = {
    {DF_UP_LEFT, "DF_UP_LEFT", "Up Left"},
    {DF_UP, "DF_UP", "Up"},
    {DF_UP_RIGHT, "DF_UP_RIGHT", "Up Right"},
    {DF_LEFT, "DF_LEFT", "Left"},
    {DF_RIGHT, "DF_RIGHT", "Right"},
    {DF_DOWN_LEFT, "DF_DOWN_LEFT", "Down Left"},
    {DF_DOWN, "DF_DOWN", "Down"},
    {DF_DOWN_RIGHT, "DF_DOWN_RIGHT", "Down Right"},
    {DF_DIVE_UP_LEFT, "DF_DIVE_UP_LEFT", "Dive Up Left"},
    {DF_DIVE_UP, "DF_DIVE_UP", "Dive Up"},
    {DF_DIVE_UP_RIGHT, "DF_DIVE_UP_RIGHT", "Dive Up Right"},
    {DF_DIVE_LEFT, "DF_DIVE_LEFT", "Dive Left"},
    {DF_DIVE_RIGHT, "DF_DIVE_RIGHT", "Dive Right"},
    {DF_DIVE_DOWN_LEFT, "DF_DIVE_DOWN_LEFT", "Dive Down Left"},
    {DF_DIVE_DOWN, "DF_DIVE_DOWN", "Dive Down"},
    {DF_DIVE_DOWN_RIGHT, "DF_DIVE_DOWN_RIGHT", "Dive Down Right"},
    {DF_JUMP_UP, "DF_JUMP_UP", "Jump Up"},
    {DF_SWITCH_PLAYER, "DF_SWITCH_PLAYER", "Switch Player"},
};

// The first eight commands are those of FielderItems too. Their bindings can differ, since each
// menu has its own section, but textsOf stops at the first match and takes their texts from
// FielderItems. A text changed only here would not be seen through it.
constexpr MenuItem FielderWithBallItems[] = {
    {DF_UP_LEFT, "DF_UP_LEFT", "Up Left"},
    {DF_UP, "DF_UP", "Up"},
    {DF_UP_RIGHT, "DF_UP_RIGHT", "Up Right"},
    {DF_LEFT, "DF_LEFT", "Left"},
    {DF_RIGHT, "DF_RIGHT", "Right"},
    {DF_DOWN_LEFT, "DF_DOWN_LEFT", "Down Left"},
    {DF_DOWN, "DF_DOWN", "Down"},
    {DF_DOWN_RIGHT, "DF_DOWN_RIGHT", "Down Right"},
    {DF_THROW_2ND, "DF_THROW_2ND", "Throw 2nd"},
    {DF_THROW_3RD, "DF_THROW_3RD", "Throw 3rd"},
    {DF_THROW_1ST, "DF_THROW_1ST", "Throw 1st"},
    {DF_THROW_HOME, "DF_THROW_HOME", "Throw Home"},
    {DF_PITCHER_OR_CUTOFF, "DF_PITCHER_OR_CUTOFF", "Pitcher or Cutoff"},
};

constexpr MenuItem LensItems[] = {
    {LENS_MOVE_FORWARD, "LENS_MOVE_FORWARD", "Move Forward"},
    {LENS_MOVE_BACKWARD, "LENS_MOVE_BACKWARD", "Move Backward"},
    {LENS_MOVE_LEFT, "LENS_MOVE_LEFT", "Move Left"},
    {LENS_MOVE_RIGHT, "LENS_MOVE_RIGHT", "Move Right"},
    {LENS_MOVE_UP_LEFT, "LENS_MOVE_UP_LEFT", "Move Up Left"},
    {LENS_MOVE_UP, "LENS_MOVE_UP", "Move Up"},
    {LENS_MOVE_UP_RIGHT, "LENS_MOVE_UP_RIGHT", "Move Up Right"},
    {LENS_MOVE_DOWN_LEFT, "LENS_MOVE_DOWN_LEFT", "Move Down Left"},
    {LENS_MOVE_DOWN, "LENS_MOVE_DOWN", "Move Down"},
    {LENS_MOVE_DOWN_RIGHT, "LENS_MOVE_DOWN_RIGHT", "Move Down Right"},
    {LENS_ZOOM_IN, "LENS_ZOOM_IN", "Zoom In"},
    {LENS_ZOOM_OUT, "LENS_ZOOM_OUT", "Zoom Out"},
    {LENS_ROTATE_LEFT, "LENS_ROTATE_LEFT", "Rotate Left"},
    {LENS_ROTATE_RIGHT, "LENS_ROTATE_RIGHT", "Rotate Right"},
    {LENS_ROTATE_UP_LEFT, "LENS_ROTATE_UP_LEFT", "Rotate Up Left"},
    {LENS_ROTATE_UP, "LENS_ROTATE_UP", "Rotate Up"},
    {LENS_ROTATE_UP_RIGHT, "LENS_ROTATE_UP_RIGHT", "Rotate Up Right"},
    {LENS_ROTATE_DOWN_LEFT, "LENS_ROTATE_DOWN_LEFT", "Rotate Down Left"},
    {LENS_ROTATE_DOWN, "LENS_ROTATE_DOWN", "Rotate Down"},
    {LENS_ROTATE_DOWN_RIGHT, "LENS_ROTATE_DOWN_RIGHT", "Rotate Down Right"},
};

// Searched from the top by textsOf, so the order decides which entry answers for a number that
// occurs twice. The second text is the section of the map file, and has to match the one under
// which the bindings were saved.
constexpr MenuDefinition Menus[] = {
    {OffenseManageMenu, "OffenseManage", "Offense Manage", OffenseManageItems},
    {SwingMenu, "OffenseSwing", "Swing", SwingItems},
    {StartSwingMenu, "OffenseSwingEasy", "Offense Start Swing", StartSwingItems},
    {SwingLocationMenu, "OffenseSwingLocation", "Offense Swing Location", SwingLocationItems},
    {BaseRunnerMenu, "OffenseBaserunner", "Base Runner", BaseRunnerItems},
    {DefenseManageMenu, "DefenseManage", "Defense Manage", DefenseManageItems},
    {PitchMenu, "DefensePitchBasic", "Pitch", PitchItems},
    {PitchZoneMenu, "DefensePitchZoneStandard", "Pitch Zone", PitchZoneItems},
    {PitchSpeedMenu, "DefensePitchSpeedAdvanced", "Pitch Speed", PitchSpeedItems},
    {PitchStartMenu, "DefensePitchStart", "Defense Pitch Start", PitchStartItems},
    {FielderMenu, "DefenseFielder", "Fielder", FielderItems},
    {FielderWithBallMenu, "DefenseFielderBall", "Fielder with Ball", FielderWithBallItems},
    {LensMenu, "LENS-tm", "LENS (tm)", LensItems},
};

/// These have names, but no menu holds them.
constexpr MenuItem ReplayItems[] = {
    {950, "VCR", "VCR"},
    {951, "VCR_BEGINNING", "Beginning"},
    {952, "VCR_FAST_REVERSE", "Fast Reverse"},
    {953, "VCR_REVERSE", "Reverse"},
    {954, "VCR_PLAY", "Play"},
    {955, "VCR_FAST_PLAY", "Fast Play"},
    {956, "VCR_END", "End"},
    {957, "VCR_STOP", "Stop"},
    {958, "VCR_PAUSE", "Pause"},
    {959, "VCR_SLOW", "Slow"},
};

// Both kinds of text are reached through one function, told apart by these bases. Command 954 has
// its name at 1954, "Play", and its key at 2954, "VCR_PLAY".
constexpr int DisplayNameBase = 1000;
// Numbers have to stay below 1000, the distance between the bases: the name of command 1000 would
// be asked for at 2000 and read as the key of number 0.
constexpr int KeyNameBase = 2000;

const MenuItem* findIn(std::span<const MenuItem> items, CommandId command)
{
    const auto item = std::ranges::find(items, command, &MenuItem::command);
    // Points into the constant table itself, so the result stays valid for the whole run.
    return item == items.end() ? nullptr : &*item;
}

/// The key and the name of a menu or a command.
MenuItem textsOf(int number)
{
    for (const MenuDefinition& menu : Menus) {
        // For a menu the section serves as the key and the title as the name; its number goes
        // where a command's would.
        if (menu.id == number)
            return {number, menu.section, menu.title};
        if (const MenuItem* item = menu.find(number))
            return *item;
    }
    const MenuItem* item = findIn(ReplayItems, number);
    // An unknown number gives empty texts rather than an error. Reading and writing a map pass
    // over a command whose key is empty.
    return item ? *item : MenuItem{};
}

std::string_view stringOf(int id)
{
    // The item returned by textsOf is temporary, but its texts are views of literals in the tables
    // and outlast it.
    return id >= KeyNameBase ? textsOf(id - KeyNameBase).key : textsOf(id - DisplayNameBase).name;
}

} // namespace

const MenuItem* MenuDefinition::find(CommandId command) const
{
    // Looks in this menu only, so null may still be a command of another menu.
    return findIn(items, command);
}

joyset::JoysetContext* MenuDefinition::openOn(std::string_view mapFile) const
{
    // The size keeps its default, which joysetOpen checks. Each call opens a new set, to be closed
    // with joysetClose, and later edits to one do not reach another opened on the same menu.
    return joyset::joysetOpen({.commands = menuCommandIds(id),
                               .mapFile = std::string(mapFile),
                               .section = std::string(section),
                               .keyNames = stringOf,
                               .keyNameBase = KeyNameBase,
                               .displayNames = stringOf,
                               .displayNameBase = DisplayNameBase});
}

std::span<const MenuDefinition> allMenus()
{
    return Menus;
}

const MenuDefinition* findMenu(int number)
{
    const auto menu = std::ranges::find(Menus, number, &MenuDefinition::id);
    // The search runs over a plain array, so its iterator already is the pointer to return. A
    // command's number finds nothing here unless a menu has the same one.
    return menu == std::end(Menus) ? nullptr : menu;
}

std::vector<CommandId> menuCommandIds(int number)
{
    // Stays empty for a number that is no menu, and a set opened on it would have no commands.
    std::vector<CommandId> commands;
    if (const MenuDefinition* menu = findMenu(number))
        std::ranges::transform(menu->items, std::back_inserter(commands), &MenuItem::command);
    return commands;
}

std::string_view MenuItemString(int number)
{
    // Takes the number of a menu, a command or a replay control: 950 gives "VCR", and an unknown
    // number an empty text.
    return textsOf(number).name;
}

} // namespace pilot
