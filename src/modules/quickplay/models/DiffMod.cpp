/*
 * Turns the difficulty numbers of a played game back into aids and a level. Both entry points
 * first check the numbers against what the dialogs can show, and change nothing if one falls
 * outside. They then compare them with the Easy and Normal presets to find the level.
 */
#include "modules/quickplay/models/DiffMod.h"

namespace clubhouse {

namespace {

/// What the settings dialogs can show. A game that was played with anything else does not set them.
bool isOffered(const league::DifficultyBlock& played, bool isBattingOnly)
{
    // Both ends are included, so a bat size of 100 or 500 still counts.
    const auto within = [](std::int32_t value, std::int32_t least, std::int32_t most) {
        return value >= least && value <= most;
    };
    const bool isBattingOffered = within(played.batSize, 100, 500) && within(played.pitchSpeed, 10, 100);
    // For batting practice the fielding and movement numbers are not looked at, whatever they
    // hold.
    return isBattingOffered &&
           (isBattingOnly || (within(played.fielderSpeed, 100, 300) && within(played.gloveSize, 100, 500) &&
                              within(played.smartMove, 0, 1) && within(played.smartThrow, 0, 1) &&
                              within(played.playerRelativeMove, 0, 1)));
}

BattingAids battingOf(const league::DifficultyBlock& played)
{
    return {.batSize = played.batSize, .pitchSpeed = played.pitchSpeed};
}

} // namespace

void DiffMod::take(const league::DifficultyBlock& played)
{
    if (!isOffered(played, false))
        return;
    aids_ = {.batting = battingOf(played),
             .fielding = {.fielderSpeed = played.fielderSpeed,
                          .gloveSize = played.gloveSize,
                          .smartMove = played.smartMove != 0,
                          .smartThrow = played.smartThrow != 0},
             .movement = played.playerRelativeMove != 0 ? MovementRelation::Player : MovementRelation::Camera};
    // Both presets move relative to the player, so a game with every Easy number but camera
    // movement is Custom.
    const bool isPlayerRelative = aids_.movement == MovementRelation::Player;
    if (isPlayerRelative && aids_.batting == EasyBatting && aids_.fielding == EasyFielding)
        difficulty_ = Difficulty::Easy;
    else if (isPlayerRelative && aids_.batting == NormalBatting && aids_.fielding == NormalFielding)
        difficulty_ = Difficulty::Normal;
    else
        difficulty_ = Difficulty::Custom;
}

void DiffMod::takeBatting(const league::DifficultyBlock& played)
{
    if (!isOffered(played, true))
        return;
    const BattingAids batting = battingOf(played);
    // A match goes through setDifficulty(), which replaces the fielding aids and the movement too:
    // 100 and 80 give the whole Normal preset. With 100 and 50 the level is Custom, and only the
    // batting aids change.
    if (batting == EasyBatting || batting == NormalBatting) {
        setDifficulty(batting == EasyBatting ? Difficulty::Easy : Difficulty::Normal);
        return;
    }
    aids_.batting = batting;
    difficulty_ = Difficulty::Custom;
}

} // namespace clubhouse
