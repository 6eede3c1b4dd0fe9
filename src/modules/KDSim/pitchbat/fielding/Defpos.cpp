/*
 * Turns setups, depths, shifts and single moves into the spots where the fielders stand. Edits are
 * made to live_, which holds a distance and a heading for each man; an outfielder's distance is a
 * percentage of the way from InnerRadius to the wall. sendAll turns live_ into field coordinates
 * and sends them, and storeSpot writes what comes back into theSituation and has theDefence place
 * the men. While one of the club's slots is selected, setEntry copies each edit into it. switchOn
 * has to come before restoreBackup, since it takes the backup.
 */
#include "modules/KDSim/pitchbat/fielding/Defpos.h"

#include "modules/KDSim/Bases.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"

#include <utility>

namespace ballpark {

Defpos theDefpos;

namespace {

/// An outfielder at depth 0 stands this far from home plate.
constexpr int InnerRadius = 4660;
constexpr int FoulLineHeading = angleFromDegrees(45);

constexpr AlignmentEntry Rubber{1815, 0};
constexpr AlignmentEntry Crouch{-150, 0};

// clang-format off
constexpr std::array<Alignment, Defpos::SetupCount> BuiltInSetups{{
//    1B             2B             3B            SS            P       C       RF           CF           LF
    {{{3975, -6384}, {4174, -2656}, {3880, 6256}, {4202, 2912}, Rubber, Crouch, {66, -4592}, {72, -48},   {66, 4208}}},
    {{{3546, -7264}, {4174, -2656}, {3456, 7296}, {4202, 2912}, Rubber, Crouch, {44, -4390}, {70, 958},   {64, 5466}}},
    {{{2746, -6176}, {3141, -3024}, {2746, 6176}, {3133, 3078}, Rubber, Crouch, {64, -5628}, {73, -1044}, {47, 4272}}},
    {{{3049, -5920}, {4053, -2176}, {2988, 6064}, {3922, 2400}, Rubber, Crouch, {66, -4592}, {72, -48},   {66, 4208}}},
}};
constexpr Alignment FirstAlignment{
     {{3000, -6371}, {4000, -1820}, {3000, 6371}, {4000, 1820}, Rubber, Crouch, {69, -4551}, {69, 0},     {69, 4551}}};
// clang-format on

constexpr struct {
    // Distances are percentages for the three outfielders and field units for the others. Headings
    // are positive towards third base.
    int nearest;
    int furthest;
    int rightmostDegrees;
    int leftmostDegrees;
} Limits[FielderCount] = {
    {2100, 4600, -45, 0},  // 1B
    {2100, 4600, -30, 15}, // 2B
    {2100, 4600, 0, 45},   // 3B
    {2100, 4600, -15, 30}, // SS
    {1800, 2000, 0, 0},    // P
    {-200, 200, 0, 0},     // C
    {0, 100, -45, 45},     // RF
    {0, 100, -45, 45},     // CF
    {0, 100, -45, 45},     // LF
};

/// In the order of their tuning keys.
constexpr FielderSlot Infielders[] = {Slot1B, Slot2B, SlotSS, Slot3B};
constexpr FielderSlot Outfielders[] = {SlotLF, SlotCF, SlotRF};

/// The nearer a man is to a foul line, the less he moves with a shift.
int shiftedHeading(int heading, int shift)
{
    // A step is a quarter of the angle left to the foul line, at most 6 degrees. A man at 33
    // degrees moves 3 degrees a step and one on the line not at all. Shift 4 is two steps from
    // NoShift, so it turns a man at heading 0 by -12 degrees, towards first base.
    const int stride = ClampInt((FoulLineHeading - AbsInt(heading)) >> 2, 0, angleFromDegrees(6));
    return heading + stride * (Defpos::NoShift - shift);
}

std::string alignmentPath()
{
    return AlignmentFile::pathFor(theGameSet.teamFileName(theScoreboard.fieldingTeam()));
}

} // namespace

Defpos::Defpos() : defaults_(BuiltInSetups), live_(FirstAlignment)
{
    custom_.fill(FirstAlignment);
}

void Defpos::init()
{
    // Keeps the chosen setup, while depth and shift fall back to their member defaults.
    for (GroupSetting& setting : settings_)
        setting = {.setup = setting.setup};
    // The cached distances were measured in the stadium of the last game.
    wallDistances_.clear();
    // The switch may have been turned off since the last game.
    defaults_ = BuiltInSetups;
    usesTuning_ = Game::configInt("Debug", "UseINIDefpos", 0) != 0;
    if (usesTuning_)
        takeDefaultsFromTuning();
}

void Defpos::takeDefaultsFromTuning()
{
    // The keys are read strictly in sequence, so the order of these loops is the layout of the
    // tuning table. Braced initialisers are evaluated left to right, which puts each distance
    // before its heading. The infield takes 4 * 4 * 2 = 32 keys and the outfield the next 3 * 3 *
    // 2 = 18; the outfield of DoublePlay stays built in.
    int keysRead = 0;
    const auto next = [&] { return PlayBalance::value(Tune::normalPos1BDist, keysRead++); };
    for (Alignment& setup : defaults_) {
        for (const FielderSlot fielder : Infielders)
            setup[fielder] = {wrap16(feet(next())), angleFromDegrees(next())};
    }
    for (const Setup setup : {Normal, GuardLeft, GuardRight}) {
        for (const FielderSlot fielder : Outfielders)
            defaults_[setup][fielder] = {wrap16(next()), angleFromDegrees(next())};
    }
}

int Defpos::outfieldDepthPercent(int depth) const
{
    constexpr int BuiltIn[] = {40, 60, 69, 80, 95};
    return usesTuning_ ? PlayBalance::value(Tune::outfieldPosPctVeryShallow, depth) : BuiltIn[depth];
}

int Defpos::wallDistance(BinAngle heading) const
{
    // A new heading starts at InnerRadius and walks out a foot at a time until the next foot would
    // leave the park. distance refers into the map, so the result is cached as it grows, and a
    // known heading skips the loop.
    const auto [known, isNew] = wallDistances_.try_emplace(heading, InnerRadius);
    int& distance = known->second;
    while (isNew && theStadiumModel.insideWalls(Vec2::polar(distance + feet(1), heading)))
        distance += feet(1);
    return distance;
}

bool Defpos::clampEntry(AlignmentEntry& entry, FielderSlot fielder)
{
    const auto& limits = Limits[fielder];
    const AlignmentEntry asked = entry;
    entry = {
        ClampShort(entry.distance, limits.nearest, limits.furthest),
        ClampShort(entry.heading, angleFromDegrees(limits.rightmostDegrees), angleFromDegrees(limits.leftmostDegrees))};
    return entry == asked;
}

Vec2 Defpos::spotOf(FielderSlot fielder) const
{
    const auto [distance, heading] = live_[fielder];
    if (!isOutfielder(fielder))
        return Vec2::polar(distance, heading);
    // With 1000 units between InnerRadius and the wall, 50 percent puts the man at 4660 + 500 =
    // 5160.
    return Vec2::polar(InnerRadius + PercentOf(wallDistance(heading) - InnerRadius, distance), heading);
}

AlignmentEntry Defpos::entryAt(FielderSlot fielder, Vec2 spot) const
{
    // The catcher's heading is fixed, and behind the plate is a negative distance along it.
    if (fielder == SlotC)
        return {spot.y, 0};
    if (!isOutfielder(fielder))
        return {wrap16(spot.length()), spot.heading()};
    // At least 1, so that a wall no further out than InnerRadius does not cause a division by
    // zero.
    const int room = MaxInt(wallDistance(spot.heading()) - InnerRadius, 1);
    return {ClampShort(MinInt((spot.length() - InnerRadius) * 100 / room, 100), 0, 100), spot.heading()};
}

void Defpos::switchOn()
{
    selectGroup(Infield);
    currentSlot_ = 0;
    Switchable::switchOn();
    for (const FielderSlot fielder : AllFielders) {
        // live_ is rebuilt from the spots in theSituation because storeSpot changes those without
        // touching live_.
        backup_[fielder] = theSituation.fielderPositions[fielder];
        live_[fielder] = entryAt(fielder, backup_[fielder]);
    }
    loadTeamSlots();
}

void Defpos::switchOff()
{
    Switchable::switchOff();
    // From here on the manager's moves are not to be copied into one of the club's own alignments.
    currentSlot_ = 0;
    sendAll();
}

void Defpos::restoreBackup()
{
    // Closing the dialog sends the live alignment once more, so that has to go back too.
    for (const FielderSlot fielder : AllFielders) {
        live_[fielder] = entryAt(fielder, backup_[fielder]);
        Game::sendDefensivePositions(fielder, backup_[fielder].x, backup_[fielder].y);
    }
}

void Defpos::loadTeamSlots()
{
    custom_ =
        AlignmentFile::load(alignmentPath(), theGameSet.teamNumber(theScoreboard.fieldingTeam()), defaults_[Normal]);
    for (Alignment& alignment : custom_) {
        // The numbers in a file need not respect the limits, so they are clamped before selectSlot
        // can make them live.
        for (const FielderSlot fielder : AllFielders)
            clampEntry(alignment[fielder], fielder);
    }
}

void Defpos::saveTeamSlots() const
{
    AlignmentFile::save(alignmentPath(), theGameSet.teamNumber(theScoreboard.fieldingTeam()), custom_);
}

void Defpos::selectGroup(Group group)
{
    group_ = group;
    selectedFielder_ = NoFielder;
}

void Defpos::selectFielder(FielderSlot fielder)
{
    group_ = OneFielder;
    selectedFielder_ = fielder;
}

void Defpos::selectSlot(int slot)
{
    currentSlot_ = slot;
    // Slot 0 is the live alignment itself and needs no copy; slots 1 to 3 are custom_[0] to
    // custom_[2].
    if (slot > 0)
        live_ = custom_[slot - 1];
    sendAll();
}

void Defpos::applySetup(int setup, int depth, int shift)
{
    // settings_ has entries for Infield and Outfield only, and OneFielder would index past its
    // end.
    if (group_ == OneFielder)
        return;
    settings_[group_] = {setup, depth, shift};
    rebuildGroup();
}

void Defpos::move(int deeper, int right)
{
    constexpr int DeepestByButton = 3;
    if (group_ != OneFielder) {
        GroupSetting& setting = settings_[group_];
        // A sideways move comes with deeper 0 and takes the MaxInt branch, which leaves the depth
        // as it was.
        setting.depth = deeper > 0 ? MinInt(setting.depth + 1, DeepestByButton) : MaxInt(setting.depth + deeper, 0);
        setting.shift = ClampInt(setting.shift + right, 0, 2 * NoShift);
        rebuildGroup();
    } else if (selectedFielder_ != NoFielder) {
        const AlignmentEntry now = live_[selectedFielder_];
        // One percent of the way to the wall for an outfielder, one foot for anybody else.
        const int stride = isOutfielder(selectedFielder_) ? 1 : feet(1);
        setEntry(selectedFielder_, now.distance + deeper * stride, now.heading - right * angleFromDegrees(1));
        sendAll();
    }
}

// Starts from the default setup, not from live_, so repeated presses do not pile up, and single
// moves made within the group are overwritten. Outfielders take only their heading from the setup;
// their distance comes from the depth, 69 percent at NormalDepth with the built-in table.
void Defpos::rebuildGroup()
{
    const auto [setup, depth, shift] = settings_[group_];
    const Alignment& usual = defaults_[setup];
    if (group_ == Infield) {
        const int deeper = (depth - NormalDepth) * feet(tuned(Tune::infieldPosFeetPerDepth));
        for (const FielderSlot fielder : Infielders)
            setEntry(fielder, usual[fielder].distance + deeper, shiftedHeading(usual[fielder].heading, shift));
    } else {
        for (const FielderSlot fielder : Outfielders)
            setEntry(fielder, outfieldDepthPercent(depth), shiftedHeading(usual[fielder].heading, shift));
    }
    sendAll();
}

// Clamps before copying, so the club's slot receives the same entry that is live.
void Defpos::setEntry(FielderSlot fielder, int distance, int heading)
{
    live_[fielder] = {wrap16(distance), wrap16(heading)};
    clampEntry(live_[fielder], fielder);
    if (currentSlot_ > 0)
        custom_[currentSlot_ - 1][fielder] = live_[fielder];
}

void Defpos::sendAll()
{
    // The spots come straight back, one by one; the fielders are placed once, when they all have.
    isSendingAll_ = true;
    for (const FielderSlot fielder : AllFielders) {
        const Vec2 spot = spotOf(fielder);
        Game::sendDefensivePositions(fielder, spot.x, spot.y);
    }
    isSendingAll_ = false;
    // Clears the flag as it reads it. A spot that arrives outside the loop above is placed by
    // storeSpot itself.
    if (std::exchange(isPlacingDue_, false))
        theDefence.applySpots();
}

void Defpos::storeSpot(FielderSlot fielder, int x, int y)
{
    theSituation.fielderPositions[fielder].xy() = {x, y};
    if (isSendingAll_)
        isPlacingDue_ = true;
    else
        theDefence.applySpots();
}

} // namespace ballpark
