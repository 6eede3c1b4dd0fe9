/*
 * Picks lines for single voices and plays them through theGameSound from places in the stands. The
 * queue holds one shout and counts it down by frames, while the hecklers draw lots each frame.
 * Both take their seed from the state of the game's generator, in reset and init, and stay silent
 * until start is called.
 */
#include "modules/KDSim/stadium/sound/CrowdVoices.h"

namespace ballpark {
namespace {

constexpr int ShoutsPerKind = 24;
/// By FanShout. A line that is listed twice is heard twice as often.
constexpr std::uint8_t FanLines[][ShoutsPerKind] = {
    {37, 40, 43, 46, 38, 41, 44, 47, 39, 42, 45, 48, 49, 52, 43, 29, 50, 53, 29, 30, 51, 42, 30, 36},
    {67, 70, 67, 70, 68, 71, 68, 71, 69, 72, 69, 72, 67, 70, 67, 33, 68, 71, 31, 34, 69, 72, 32, 35},
    {54, 57, 60, 63, 55, 58, 61, 64, 56, 59, 62, 65, 66, 57, 24, 24, 54, 58, 25, 25, 56, 23, 23, 23},
    {86, 89, 92, 95, 87, 90, 93, 96, 88, 91, 94, 97, 98, 101, 92, 23, 99, 102, 93, 24, 100, 91, 94, 25},
    {79, 82, 80, 83, 80, 83, 81, 79, 81, 79, 82, 80, 79, 82, 80, 83, 80, 83, 81, 80, 81, 79, 82, 81},
    {103, 106, 109, 112, 104, 107, 110, 113, 105, 108, 111, 114,
     115, 106, 109, 33,  116, 107, 110, 33,  117, 108, 111, 33},
    {73, 76, 73, 76, 74, 77, 74, 77, 75, 78, 75, 78, 73, 76, 73, 78, 74, 77, 34, 34, 75, 78, 35, 35},
};

// These sounds, like the fans' lines above, lie in the HeckleChannel runs of channelOf in
// GameSound.cpp. A line from outside those runs would follow another channel's volume and mute.
constexpr int HecklesPerKind = 12;
/// By Hecklers::Kind.
constexpr std::uint8_t Heckles[Hecklers::Count][HecklesPerKind] = {
    {158, 159, 160, 199, 200, 201, 202, 203, 204, 205, 200, 199},
    {161, 162, 214, 215, 216, 217, 218, 219, 220, 214, 215, 216},
    {163, 164, 178, 179, 180, 181, 182, 183, 184, 185, 178, 179},
    {165, 221, 222, 223, 224, 221, 222, 223, 224, 221, 222, 223},
    {166, 167, 168, 206, 207, 208, 209, 210, 211, 212, 213, 206},
    {169, 186, 187, 188, 189, 190, 191, 192, 186, 187, 188, 189},
    {170, 171, 172, 173, 174, 175, 176, 177, 171, 170, 171, 172},
    {193, 194, 195, 193, 194, 195, 193, 194, 195, 193, 194, 195},
};

constexpr int FoulLineDegrees = 45;

BinAngle directionInFoulGround(Random& random)
{
    // Direction 0 is the middle of fair ground. The draw is 0..269, so the result is 45..314
    // degrees and stays out of the 90 degrees between the foul lines.
    return angleFromDegrees(FoulLineDegrees + random.below(360 - 2 * FoulLineDegrees));
}

LongVec2 seatBeyondWall(BinAngle direction, bool (*isInsideWalls)(LongVec2))
{
    constexpr int Nearest = 4140;
    constexpr int Stride = 2070;
    constexpr int Farthest = INT16_MAX;
    int distance = Nearest;
    // Tries 4140, 6210, 8280 and so on until a point is outside the walls. The limit ends the
    // search at 33120 at the latest, even if the test is true everywhere.
    while (distance < Farthest && isInsideWalls(LongVec2::polar(distance, direction)))
        distance += Stride;
    return LongVec2::polar(distance, direction);
}

} // namespace

CrowdCueQueue theCrowdCueQueue;
Hecklers theHecklers;

void CrowdCueQueue::reset()
{
    clear();
    random_.seed(theRandom.state());
    isStarted_ = false;
}

void CrowdCueQueue::queue(FanShout kind)
{
    constexpr int DelayFrames = 90;
    constexpr int NearestSeat = 1000;
    constexpr int SeatingDepth = 3000;
    // A shout that comes now is dropped, not kept for later, and draws nothing from the generator.
    if (waiting_ || !isStarted_)
        return;
    const SoundId sound = FanLines[static_cast<int>(kind)][random_.below(ShoutsPerKind)];
    const int distance = NearestSeat + random_.below(SeatingDepth);
    waiting_ = Shout{sound, DelayFrames, LongVec2::polar(distance, directionInFoulGround(random_))};
}

void CrowdCueQueue::tick()
{
    constexpr int SeatHeight = 300;
    // The test for an empty queue must come first, as the countdown exists only with a shout.
    // Queued with 90, the shout is heard at the 90th tick.
    if (!waiting_ || --waiting_->countdown > 0)
        return;
    theGameSound.play(waiting_->sound, waiting_->seat.x, waiting_->seat.y, SeatHeight);
    clear();
}

void Hecklers::init()
{
    random_.seed(theRandom.state());
    isStarted_ = false;
    for (int index = 0; index < Count; ++index) {
        const BinAngle direction = directionInFoulGround(random_);
        // One heckler of each kind, so Count must match the enum. This also brings back the kinds
        // that drift has changed.
        hecklers_[index] = {static_cast<Kind>(index), direction, random_.bit() == 0 ? -1 : 1};
    }
}

void Hecklers::drift(int inning)
{
    constexpr int Bedtime = 6;
    constexpr int StrideDegrees = 5;
    for (Heckler& heckler : hecklers_) {
        // The change lasts until the next init. From then on these two draw from the Grumbler's
        // row.
        if (inning >= Bedtime && (heckler.kind == Kind::Kid || heckler.kind == Kind::Grandma))
            heckler.kind = Kind::Grumbler;
        // Moves 0 to 4 degrees a pitch. The wrap carries a heckler past the half turn behind home
        // plate instead of letting the angle overflow.
        heckler.direction = wrap16(heckler.direction + heckler.drift * angleFromDegrees(random_.below(StrideDegrees)));
        if (AbsInt(heckler.direction) < angleFromDegrees(FoulLineDegrees))
            heckler.drift = -heckler.drift;
    }
}

void Hecklers::shout(bool (*isInsideWalls)(LongVec2))
{
    constexpr int FramesPerShout = 6969;
    constexpr int OddballOdds = 1000;
    constexpr int OddballsNumber = 69;
    constexpr int SeatHeight = 600;
    if (!isStarted_)
        return;
    for (const Heckler& heckler : hecklers_) {
        // Each heckler draws for himself in each frame. The seven besides the Oddball together
        // shout about once in 996 frames.
        if (random_.below(FramesPerShout) != 0)
            continue;
        // A second draw on top of the first, which makes it one frame in 6,969,000 on average. Any
        // number from 0 to 999 would give the same odds.
        if (heckler.kind == Kind::Oddball && random_.below(OddballOdds) != OddballsNumber)
            continue;
        // Looked for only when somebody shouts, so the walls are not searched for every heckler in
        // every frame.
        const LongVec2 seat = seatBeyondWall(heckler.direction, isInsideWalls);
        const SoundId sound = Heckles[static_cast<int>(heckler.kind)][random_.below(HecklesPerKind)];
        theGameSound.play(sound, seat.x, seat.y, SeatHeight);
    }
}

} // namespace ballpark
