#pragma once

/// Chooses the plays of a league game that are worth keeping. Each earns excitement points as it runs, the best are
/// saved as tapes, and when the game stops the tapes are packed into one reel that a highlights game can play.
/// What they take from the running game, flow/replay/HighlightsInGame.cpp defines.

#include "modules/KDSim/state/replay/Tapes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

class Highlights {
public:
    struct Clip {
        TapeId tape;
        std::int16_t score = 0;
    };

    /// What becomes of a play.
    struct Verdict {
        bool keep = false;
        std::optional<std::size_t> replaces;
    };

    void init();

    /// At the start of a live play.
    void describePlay();
    void beginPlay(std::string description);
    void addPoints(int points) { playScore_ = isRecording_ ? playScore_ + points : 0; }
    /// At its end.
    void considerClip();
    void considerClip(const std::function<bool(std::string_view path)>& saveTape);
    /// A game keeps its five best plays, and up to ten while all of them are outstanding.
    static Verdict judge(const std::vector<Clip>& kept, int score);

    void writeReel();
    void loadReel();

    /// For a resumed game. Its reel has numbered the tapes afresh, and the clips that it kept are the last of them.
    void adoptTapesOfReel();

    bool save(MemBuf& buffer) const;
    bool load(MemBuf& buffer);
    void transfer(Transfer& io);

private:
    std::vector<Clip> clips_;
    std::int16_t lastNumber_ = 0;
    int playScore_ = 0;
    std::string description_;
    bool isRecording_ = true;
};

} // namespace ballpark
