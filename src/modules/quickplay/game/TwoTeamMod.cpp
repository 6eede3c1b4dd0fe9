/*
 * Puts together a game between two whole teams and keeps its preview up to date. compose checks
 * the pair, has the derived module's beginGame make a record with its options, park and weather,
 * and lets fillTeam complete each side before the record is appended. The arcade module takes the
 * park from the home team, while the exhibition follows the player's own choices. The preview
 * takes a separate path, in which park and colours are set before it is composed.
 */
#include "modules/quickplay/game/TwoTeamMod.h"

#include "engine/Utility/streams/Path.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "league/TRV_Sys/League/TeamColours.h"
#include "modules/quickplay/game/Composition.h"
#include "modules/quickplay/game/GameLineup.h"
#include "modules/quickplay/models/ControlsMod.h"
#include "modules/quickplay/models/DiffMod.h"
#include "modules/quickplay/models/PlayerPoolMod.h"
#include "modules/quickplay/models/PreviewMod.h"
#include "modules/quickplay/models/StadiumMod.h"
#include "modules/quickplay/models/TeamPairMod.h"
#include "modules/quickplay/models/WeatherMod.h"

namespace clubhouse {

using namespace league;

namespace {

constexpr ButtonKind VisitorsButton = {ButtonFace::Visitors, Command::ChangeVisitors, "Change Visiting Team",
                                       "Select the Team to Bat First"};
constexpr ButtonKind HomeButton = {ButtonFace::Home, Command::ChangeHome, "Change Home Team",
                                   "Select the Team to Pitch First"};
constexpr ButtonKind StartButton = button::start("Start Game");

/// All but Start lie on the strip of keys, which setup.svg draws 150 wide.
constexpr ButtonSpec ArcadeButtons[] = {
    {VisitorsButton, {8, 320}},
    {HomeButton, {8, 370}},
    {button::Return, {8, 420}},
    {StartButton, {160, 420}, true},
};

constexpr ButtonSpec ExhibitionButtons[] = {
    {VisitorsButton, {318, 270}}, {HomeButton, {318, 320}},        {button::Stadium, {318, 370}},
    {button::Return, {318, 420}}, {StartButton, {460, 420}, true},
};

/// Whatever the league has on record for the team, the player is to pitch and swing himself.
void handToPlayer(TeamControl& control)
{
    control.manageOnly = false;
    control.pitching = ControlCode::Basic;
    control.batting = ControlCode::Standard;
}

DifficultyBlock difficultyOf(const Aids& aids)
{
    // Designated initialisers must follow the order in which the fields are declared, so a new one
    // has to go in at its proper place. Any movement relation other than Player yields false.
    return {.batSize = aids.batting.batSize,
            .playerRelativeMove = aids.movement == MovementRelation::Player,
            .fielderSpeed = aids.fielding.fielderSpeed,
            .gloveSize = aids.fielding.gloveSize,
            .pitchSpeed = aids.batting.pitchSpeed,
            .smartMove = aids.fielding.smartMove,
            .smartThrow = aids.fielding.smartThrow};
}

} // namespace

// Two sides without a team do not count as a clash, even if their indices match.
bool TwoTeamMod::pitsATeamAgainstItself() const
{
    const TeamPairMod& teams = mods().get<TeamPairMod>();
    return teams.team(HomeSide) && teams.index(VisitingSide) == teams.index(HomeSide);
}

bool TwoTeamMod::compose()
{
    const TeamPairMod& teams = mods().get<TeamPairMod>();
    // Everything after this line dereferences both teams, in beginGame as well as in fillTeam, so
    // the check has to come first.
    if (!teams.team(VisitingSide) || !teams.team(HomeSide) || pitsATeamAgainstItself())
        return false;
    // Has to precede fillTeam, which takes the designated hitter rule from the block's options.
    GameRecord game = beginGame();
    for (const int side : {VisitingSide, HomeSide})
        fillTeam(game, side);
    return game.appendTo(GameFile::In);
}

void TwoTeamMod::fillTeam(GameRecord& game, int side)
{
    const TeamPairMod& teams = mods().get<TeamPairMod>();
    const Team& team = *teams.team(side);
    // Needed for the hand of their starter, against which this side's batting order is chosen.
    const Team& opponents = *teams.team(side == HomeSide ? VisitingSide : HomeSide);
    FillTeamBlock(game, side, team, mods().get<PlayerPoolMod>().associationName());

    TeamBlock& block = game.block(side);
    // Both sides play by the rule that the game's options give them, whatever their own leagues play by.
    buildGameLineup(block, team, starterHand(opponents), block.options.designatedHitter);
    block.controller = mods().get<ControlsMod>().gameCode(side);
    // A side run by the computer keeps the control settings that its block already has.
    if (block.controller.code != Controller::Computer)
        handToPlayer(block.control);
}

// The visitors wear their road colours and the home team its home colours. A side without a team
// is passed over, and nothing new is set for it.
void TwoTeamMod::applyTeamColours()
{
    const TeamPairMod& teams = mods().get<TeamPairMod>();
    PreviewMod& preview = mods().get<PreviewMod>();
    if (const Team* visitors = teams.team(VisitingSide))
        preview.setVisitingColours(TeamColours::ramp(visitors->record().colours, ColourBlock::Road));
    if (const Team* home = teams.team(HomeSide))
        preview.setHomeColours(TeamColours::ramp(home->record().colours, ColourBlock::Home));
}

void TwoTeamMod::updatePreview()
{
    // The colours must be in place before compose draws on them.
    applyTeamColours();
    mods().get<PreviewMod>().compose();
}

ArcadeMod::ArcadeMod(ModLibr& mods) : TwoTeamMod(mods, picture::Arcade, ArcadeButtons) {}

// The park is selected first, because the inherited version ends by composing the preview.
void ArcadeMod::updatePreview()
{
    stadiumFromHomeTeam();
    TwoTeamMod::updatePreview();
}

void ArcadeMod::stadiumFromHomeTeam()
{
    StadiumMod& stadiums = mods().get<StadiumMod>();
    // The team's record holds a file name, of which the stadium model is given just the name part.
    // beginGame puts the file name into the game as it stands.
    if (const Team* home = mods().get<TeamPairMod>().team(HomeSide))
        stadiums.selectByName(engine::SplitPath(home->record().stadium.fileName).name);
    // Runs even when there is no home team, so a surface chosen earlier does not linger.
    stadiums.takeDefaultSurface();
}

GameRecord ArcadeMod::beginGame()
{
    GameRecord game = newGame(GameType::Normal, SeasonPhase::Arcade);
    // Both blocks get the same options, so neither side plays by a rule of its own.
    for (TeamBlock& block : game.data().teams) {
        block.options = MajorLeagueOptions;
        block.options.pitchToCenter = true;
    }

    // The home team is dereferenced unchecked, relying on compose to have made sure of it.
    const TeamRecord& home = mods().get<TeamPairMod>().team(HomeSide)->record();
    game.data().stadium = home.stadium.fileName;
    game.data().turf = home.stadium.turf;
    // Asks about the home team's own park by its file name, and so does not depend on the stadium
    // currently selected for the preview.
    const bool roofed = mods().get<StadiumMod>().isRoofed(home.stadium.fileName);
    // Empty presets leave all of the weather to the climate of the home city. The record's city
    // number is passed as it is, whereas setChosenPlace adds one to the number from its settings.
    setWeather(game.data(), WeatherGen(mods().get<WeatherMod>().climate(), home.city).generate({}, roofed));
    return game;
}

ExhibitionMod::ExhibitionMod(ModLibr& mods) : TwoTeamMod(mods, picture::Exhibition, ExhibitionButtons) {}

GameRecord ExhibitionMod::beginGame()
{
    GameRecord game = newGame(GameType::Normal, SeasonPhase::Exhibition);
    for (TeamBlock& block : game.data().teams)
        block.options = MajorLeagueOptions;
    // Brings in the player's stadium, surface and weather wishes, which the arcade game ignores.
    setChosenPlace(game.data(), mods());
    // Each side has its own difficulty model, so the two may play with different aids.
    game.data().difficulty.sides[VisitingSide] = difficultyOf(mods().get<VisitorDiffMod>().aids());
    game.data().difficulty.sides[HomeSide] = difficultyOf(mods().get<HomeDiffMod>().aids());
    return game;
}

} // namespace clubhouse
