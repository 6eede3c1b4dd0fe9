/*
 * Builds a batting practice game around two men, the chosen batter and the chosen pitcher. compose
 * gives up unless both are chosen, sets the type, place and controller of a new record, and then
 * fills a block for each side. manWithTwo has to follow FillTeamBlock, since it replaces the
 * team's roster, lineups and staff with the two men.
 */
#include "modules/quickplay/game/PracticeMod.h"

#include "league/TRV_Sys/League/ComposeGame.h"
#include "modules/quickplay/game/Composition.h"
#include "modules/quickplay/models/ChosenPlayerMod.h"
#include "modules/quickplay/models/ControlsMod.h"
#include "modules/quickplay/models/DiffMod.h"

namespace clubhouse {

using namespace league;

namespace {

constexpr ButtonSpec PracticeButtons[] = {
    {{ButtonFace::Batter, Command::ChangeBatter, "Change Batter", "Select Any Major League Batter"}, {52, 320}, true},
    {{ButtonFace::Pitcher, Command::ChangePitcher, "Change Pitcher", "Select Any Major League Pitcher"}, {52, 370}},
    {button::Stadium, {52, 270}},
    {button::Return, {52, 420}},
    {button::start("Start Practice"), {195, 420}},
};

// Holds the team by reference, so it must not outlive the team in the pool.
struct Man {
    const Team& team;
    PlayerId id;

    // Looked up on the man's own team, which need not be the team of the side whose block he is
    // put into.
    std::uint8_t uniformNumber() const { return static_cast<std::uint8_t>(team.roster().uniformNumber(id)); }
};

/// The game wants a whole team, so the batter takes every place in the order and the field, and the pitcher is the
/// whole staff.
void manWithTwo(TeamBlock& block, const Man& batter, const Man& pitcher)
{
    block.roster = {batter.id, pitcher.id};
    block.uniformNumbers = {batter.uniformNumber(), pitcher.uniformNumber()};

    block.battingOrder.fill(batter.id);
    block.fielders.fill(batter.id);
    // Two orders and two alignments, each pair alike, so the batter appears whichever one is used.
    block.lineups = {block.battingOrder, block.battingOrder, block.fielders, block.fielders};

    const PitchingStaff::Pair pair = {pitcher.id, pitcher.id};
    block.starter = pitcher.id;
    // The rotation is left empty here, and the next line puts the pitcher into each of its turns.
    block.staff = {{}, pair, pair, pair, pair};
    block.staff.rotation.fill(pitcher.id);
}

} // namespace

PracticeMod::PracticeMod(ModLibr& mods) : ModeMod(mods, picture::Practice, PracticeButtons) {}

bool PracticeMod::hasBothPlayers() const
{
    return mods().get<BatterMod>().player() && mods().get<PitcherMod>().player();
}

bool PracticeMod::compose()
{
    if (!hasBothPlayers())
        return false;
    GameRecord game = newGame(GameType::BattingPractice, SeasonPhase::Exhibition);
    game.data().battingPractice = true;
    game.data().onePitchMode = true;
    setChosenPlace(game.data(), mods());
    game.block(VisitingSide).controller = mods().get<PracticeControlsMod>().gameCode();

    const PlayerPoolMod& pool = mods().get<PlayerPoolMod>();
    // Dereferences the chosen player without asking, which the check at the top of compose allows.
    const auto manOf = [&](const ChosenPlayerMod& choice) {
        return Man{*pool.teamAt(choice.player()->team), choice.player()->id};
    };
    const Man batter = manOf(mods().get<BatterMod>());
    const Man pitcher = manOf(mods().get<PitcherMod>());
    const BattingAids aids = mods().get<PracticeDiffMod>().aids().batting;
    // Both sides get the same two men. They differ in the team behind them: the batter's for the
    // visitors, the pitcher's for the home side.
    for (const int side : {VisitingSide, HomeSide}) {
        FillTeamBlock(game, side, side == HomeSide ? pitcher.team : batter.team, pool.associationName());
        manWithTwo(game.block(side), batter, pitcher);
        game.block(side).options = MajorLeagueOptions;
        // Just the batting aids are carried over, and the other difficulty fields keep their
        // defaults.
        game.data().difficulty.sides[side] = {.batSize = aids.batSize, .pitchSpeed = aids.pitchSpeed};
    }
    return game.appendTo(GameFile::In);
}

} // namespace clubhouse
