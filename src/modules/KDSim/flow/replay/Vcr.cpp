/*
 * Records the live play, and takes over the game to show it or a tape. A Recording keeps the
 * bytes, and GameScene joins it to the scoreboard, the teams, the ball and the other live objects,
 * so showing a frame overwrites the state of the running game. That is why playReplay backs up
 * before it runs and restores afterwards. While it is on, step calls advance, which turns speed_
 * into moves of targetFrame_, and seekFrame brings each target onto the field for paint to draw.
 */
#include "modules/KDSim/state/replay/Vcr.h"

#include "engine/Graphics/BitmapFont.h"
#include "engine/Graphics/VmGraph.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/time/FrameTimer.h"
#include "modules/KDSim/flow/replay/Recording.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/SkyBackdrop.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Precipitation.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Tapes.h"

#include <fmt/format.h>

namespace ballpark {

namespace {

constexpr int SlowFactor = 4;
constexpr int ClockColour = 251;
constexpr int OutlineColour = 31;

/// Yellow ringed in black, so that it reads over the brightest stands and the darkest sky alike.
void drawOutlined(const BitmapFont& font, const std::string& text, int x, int y)
{
    for (const int dy : {-1, 0, 1})
        for (const int dx : {-1, 0, 1})
            font.drawTextInColour(text, x + dx, y + dy, OutlineColour);
    font.drawTextInColour(text, x, y, ClockColour);
}

/// The running game, as a replay sees it.
class GameScene : public ReplayScene {
public:
    // The snapshot has no markers between its parts, so loadSnapshot must read them in this same
    // order.
    bool saveSnapshot(MemBuf& to) override
    {
        return theScoreboard.saveTape(to) && theGameSet.saveBlock(to) && theStadiumList.saveCurrent(to) &&
               theFieldTeam.savePlayers(to) && theRunnerTeam.savePlayers(to) && theRealism.writeFieldType(to);
    }
    bool loadSnapshot(MemBuf& from) override
    {
        return theScoreboard.loadTape(from) && theGameSet.loadBlock(from) && theStadiumList.loadCurrent(from) &&
               theFieldTeam.loadPlayers(from) && theRunnerTeam.loadPlayers(from) && theRealism.readFieldType(from);
    }

    bool saveCamera(MemBuf& to) override { return theLens.saveState(to); }
    bool loadCamera(MemBuf& from) override { return theLens.loadState(from); }
    bool savePath(MemBuf& to) override { return theBall.flight().savePath(to); }
    bool loadPath(MemBuf& from) override { return theBall.flight().loadPath(from); }

    // The order must match loadImage, and the ball must stay first because loadBall reads only the
    // front of the image. The closing zero is not read back, but it counts towards the 408 bytes
    // that Recording insists on.
    bool saveImage(MemBuf& to) override
    {
        return theBall.saveFrame(to) && theFieldTeam.saveFrame(to) && theRunnerTeam.saveFrames(to) &&
               theUmpireCalls.saveFrames(to) && thePrecipitation.writeSnapshot(to) &&
               theGameSound.saveFrameSounds(to) && to.put(std::uint16_t{0});
    }
    bool loadImage(MemBuf& from) override
    {
        return theBall.loadFrame(from) && theFieldTeam.loadFrame(from) && theRunnerTeam.loadFrames(from) &&
               theUmpireCalls.loadFrames(from) && thePrecipitation.readSnapshot(from) &&
               theGameSound.loadFrameSounds(from);
    }

    void resetBall() override { theBall.reset(); }
    bool loadBall(MemBuf& image) override { return theBall.loadFrame(image); }
};

// It has no state of its own, so the recording in use and one being tried can share it.
GameScene theScene;

/// A tape may come from another park, and always brings its own teams' colours.
void dressPark(int loadedStadium)
{
    // The caller passes the park whose model is loaded now, noted before the selection could
    // change. The model is loaded again only if another park is selected.
    if (theStadiumList.currentIndex() != loadedStadium)
        theStadiumModel.load();
    theSkyBackdrop.load();
}

} // namespace

Vcr theVcr;

Vcr::Vcr() : recording_(std::make_unique<Recording>(theScene)) {}

Vcr::~Vcr() = default;

bool Vcr::allocate()
{
    return recording_->allocate();
}

void Vcr::startRecording()
{
    recording_->start();
    // Sounds from before the play would otherwise go into its first frame.
    theGameSound.clearFrameSounds();
    // The play has only begun, and the count is still the one that the pitch was thrown on.
    const std::string count = fmt::format("{}-{}", theScoreboard.balls(), theScoreboard.strikes());
    // At one ball and two strikes the text ends in "a pickoff throw at 1-2" or "the 1-2 pitch".
    playShown_ = theSituation.exitCode == BpiExitCode::Pickoff
                     ? fmt::format("{}, a pickoff throw at {}", theScoreboard.inningText(), count)
                     : fmt::format("{}, the {} pitch", theScoreboard.inningText(), count);
}

void Vcr::recordFrame()
{
    recording_->recordFrame();
    // Cleared once the frame has been stored, so that the next one holds only the sounds made
    // since.
    theGameSound.clearFrameSounds();
}

void Vcr::finishRecording()
{
    recording_->finish();
}

bool Vcr::hasRecording() const
{
    return recording_->frameCount() > 0;
}

// Showing a replay loads another moment's scoreboard, game set, park and field type over the
// present ones. What is backed up here is put back after run returns.
void Vcr::playReplay()
{
    const int ownStadium = theStadiumList.currentIndex();
    theLens.backupSettings();
    theScoreboard.backup();
    theGameSet.backupBlock();
    thePrecipitation.backup();
    theRealism.backupFieldType();

    run();

    // Noted before the game's own park is selected again, as dressPark has to know which model the
    // replay left loaded.
    const int replayedStadium = theStadiumList.currentIndex();
    theRealism.restoreFieldType();
    thePrecipitation.restore();
    theGameSet.restoreBlock();
    theScoreboard.restoreBackup();
    theLens.restoreSettings();
    theStadiumList.select(ownStadium);
    dressPark(replayedStadium);
    theGameSound.resetSwitches();
    // The replay brought the crowd of its own park, of its size and under its roof, if it had one.
    if (theGameSet.isNormalOrArcade())
        theGameSound.soundsOn();
}

// Nothing is backed up here, unlike in playReplay, so what the tapes load stays in place
// afterwards.
void Vcr::playHighlights()
{
    theTapeLibrary.useHighlightsFolder();
    const std::optional<Tape> first = theTapeLibrary.loadFirst();
    if (first && readFrom(*first) && !theGame.isOver())
        run();
}

void Vcr::toStart()
{
    // The speed is at least as long as the way back, and advance stops at frame 0: from frame 120
    // of 300, a speed of -300 would lead to -180 and is held to 0.
    speed_ = -recording_->frameCount();
}

void Vcr::toEnd()
{
    speed_ = recording_->frameCount();
}

// The tape is tried in a recording of its own, so a bad one leaves recording_ and the titles as
// they were. The scene is shared, though, and the trial does load the tape's frames into the game.
bool Vcr::readFrom(const Tape& tape)
{
    const int stadium = theStadiumList.currentIndex();
    auto candidate = std::make_unique<Recording>(theScene);
    const bool isGood = candidate->allocate() && candidate->readFrom(tape);
    // Trying the tape has selected its park, which is not loaded until the tape is played.
    theStadiumList.select(stadium);
    if (isGood) {
        recording_ = std::move(candidate);
        title_ = playShown_ = tape.title;
    }
    return isGood;
}

void Vcr::writeTo(Tape& tape) const
{
    recording_->writeTo(tape);
}

bool Vcr::loadTape(std::string_view path)
{
    const std::optional<Tape> tape = Tape::read(path);
    if (!tape)
        return false;
    const bool isLoaded = readFrom(*tape);
    // Switched off and on again whether or not the tape was good, since trying it has disturbed
    // the field. After a bad tape, the earlier recording starts over.
    switchOff();
    switchOn();
    return isLoaded;
}

bool Vcr::saveTape(std::string_view path, std::string_view title) const
{
    Tape tape{.title = std::string(title)};
    writeTo(tape);
    return tape.write(path);
}

void Vcr::switchOn()
{
    if (!hasRecording())
        return;
    restoreSnapshot();
    theGameSound.soundsOn();
    theBall.reset();
    GameLoop::switchOn();
    theGame.showWindows(false);

    targetFrame_ = 0;
    speed_ = 0;
    isPaused_ = isSlow_ = false;
    theGame.statusMessage(StatusMessage::Normal);
    // Marks the first frame for painting without waiting for step; with the speed at 0, advance
    // then shows frame 0.
    isFrameDue_ = true;
    advance();
}

void Vcr::restoreSnapshot()
{
    // Noted before rewind, which selects the park of the snapshot.
    const int stadium = theStadiumList.currentIndex();
    if (!recording_->rewind())
        AssertionFailed("The replay's snapshot cannot be read.");
    dressPark(stadium);
}

void Vcr::step()
{
    isFrameDue_ = FrameTimer::pace(isSlow_ ? SlowFactor * MsPerTick : MsPerTick);
    if (theGame.isOver())
        switchOff();
    if (isOn())
        advance();
}

void Vcr::advance()
{
    // Up to the fast speed every frame is visited, so that the ball leaves its whole trail.
    const bool isJump = AbsInt(speed_) > FastSpeed;
    // A speed of 3, if that is within FastSpeed, makes three moves of one frame, while a jump of
    // 300 makes a single move. A speed of 0 still makes one move of 0, so that the current frame
    // is shown again and the lens can be updated.
    const int stride = isJump ? speed_ : ClampInt(speed_, -1, 1);
    bool hasChanged = false;
    for (int moves = isJump ? 1 : MaxInt(AbsInt(speed_), 1); moves > 0 && isOn(); --moves) {
        targetFrame_ = ClampInt(targetFrame_ + stride, 0, recording_->frameCount() - 1);
        hasChanged |= seekFrame();
    }
    // While paused, a speed lasts for one call only, which makes it a single step.
    if (isPaused_)
        speed_ = 0;
    // Sounds are replayed once for the frame arrived at, and not again while the same frame
    // stands.
    if (hasChanged)
        theGameSound.replayFrameSounds();
    theStadiumModel.animateCrowd();
}

bool Vcr::seekFrame()
{
    // Asked before show, which changes shownFrame.
    const bool isNew = targetFrame_ != recording_->shownFrame();
    if (!recording_->show(targetFrame_)) {
        switchOff();
        return AssertionFailed("The replay cannot be read.");
    }
    // With the lens on, its camera replaces the recorded one in this frame, so the new view is
    // seen when the frame is shown again and is saved with a tape.
    if (theLens.isOn()) {
        theLens.update();
        recording_->keepCamera();
    }
    return isNew;
}

void Vcr::paint()
{
    if (!isFrameDue_ || !isOn())
        return;
    theArcade.drawFrame();

    // The time is cut to whole tenths: 57 of them read as 5.7.
    const int tenths = targetFrame_ / TicksPerFrame;
    const BitmapFont& font = theGame.font();
    drawOutlined(font, fmt::format("Time: {}.{}", tenths / 10, tenths % 10), 5, 5);
    // Frames count from 0 inside and from 1 on the screen, so the last one reads as the full
    // count.
    drawOutlined(font, fmt::format("Frame: {}/{}", targetFrame_ + 1, recording_->frameCount()), 5, 5 + font.height());
    VmGraph::flipPages();
}

} // namespace ballpark
