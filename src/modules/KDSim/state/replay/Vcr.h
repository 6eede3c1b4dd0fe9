#pragma once

/// Records each live play frame by frame, and plays the recording back as a phase of its own: either way, at any of
/// three speeds, with its sounds, and with the camera free to move. Live play records through it; flow/replay/
/// defines it, since playing back drives live play's ball, fielders and runners.

#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/GameLoop.h"

#include <memory>
#include <string>
#include <string_view>

namespace ballpark {

class Recording;
struct Tape;

class Vcr : public GameLoop {
public:
    Vcr();
    ~Vcr() override;

    bool allocate();
    void startRecording();
    /// Once a tick. When the store is full, the frames so far are kept and the rest of the play is not.
    void recordFrame();
    void finishRecording();
    bool hasRecording() const;

    /// True while the Replay panel is open.
    bool replayRequested() const { return isReplayRequested_; }
    void setReplayRequested(bool on) { isReplayRequested_ = on; }
    /// Plays the recording until the panel is closed, and then puts the game back as it was.
    void playReplay();
    /// Plays the first tape of the reel.
    void playHighlights();

    /// Each of the four that run stops the replay if it is already running so.
    void toStart();
    void fastReverse() { toggleSpeed(-FastSpeed); }
    void reverse() { toggleSpeed(-1); }
    void play() { toggleSpeed(1); }
    void fastForward() { toggleSpeed(FastSpeed); }
    void toEnd();
    /// While paused, each press moves one step.
    void setPause(bool on) { isPaused_ = on; }
    void setSlow(bool on) { isSlow_ = on; }
    int targetFrame() const { return targetFrame_; }

    const std::string& title() const { return title_; }
    /// Which pitch the recording is of, inning and count, or the title of the tape that it came from.
    const std::string& playShown() const { return playShown_; }
    /// A tape that is refused leaves the recording as it was.
    bool readFrom(const Tape& tape);
    void writeTo(Tape& tape) const;
    /// Starts the replay over, with the new tape unless that is refused.
    bool loadTape(std::string_view path);
    bool saveTape(std::string_view path) const { return saveTape(path, title_); }
    bool saveTape(std::string_view path, std::string_view title) const;

    void switchOn() override;
    void update() override {}
    void paint() override;
    void step() override;

private:
    static constexpr int FastSpeed = 3;

    void toggleSpeed(int speed) { speed_ = speed_ == speed ? 0 : speed; }
    void advance();
    bool seekFrame();
    void restoreSnapshot();

    std::unique_ptr<Recording> recording_;
    std::string title_;
    std::string playShown_;
    int targetFrame_ = 0;
    int speed_ = 0; ///< Frames a step.
    bool isFrameDue_ = false;
    bool isPaused_ = false;
    bool isSlow_ = false;
    bool isReplayRequested_ = false;
};

} // namespace ballpark
