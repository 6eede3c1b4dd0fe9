/*
 * Keeps the best plays of a game as tapes on disk, and packs them into one reel file named after
 * the game. beginPlay clears the score, and considerClip later keeps the play, drops it or lets it
 * replace a weaker one. init unpacks an earlier reel into tapes, and adoptTapesOfReel pairs the
 * list of clips with the tapes on disk. That pairing relies on the list running from oldest to
 * newest.
 */
#include "modules/KDSim/state/replay/Highlights.h"

#include "engine/Utility/files/File.h"
#include "engine/Utility/memory/MemBuf.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/state/GameSet.h"

#include <algorithm>

namespace ballpark {

namespace files = platform::files;

Highlights theHighlights;

namespace {

constexpr int LeastScore = 20;
constexpr int OutstandingScore = 65;
constexpr std::size_t UsualClips = 5;
constexpr std::size_t MaxClips = 10;
constexpr std::int32_t LeastFreeBytes = 1 << 20;

/// The name comes from the game's record, so one that would lead out of the folder has no reel.
std::optional<std::string> reelPath()
{
    const std::string& name = theGameSet.gameFileName();
    return files::isPlainName(name) ? std::optional("hilights\\" + name) : std::nullopt;
}

} // namespace

void Highlights::init()
{
    clips_.clear();
    lastNumber_ = 0;
    loadReel();
    isRecording_ = prefstore::readInteger("Debug", "NoHighlights", 0) == 0;
}

void Highlights::beginPlay(std::string description)
{
    description_ = std::move(description);
    playScore_ = 0;
}

// Five clips are the limit, or ten while the new one and all those kept score 65 or more. With 70,
// 70, 70, 70 and 40 kept, an 80 replaces the 40; had the 40 been a 65, the 80 would become a sixth
// clip. An equal score replaces nothing.
Highlights::Verdict Highlights::judge(const std::vector<Clip>& kept, int score)
{
    if (score < LeastScore)
        return {};
    const auto weakest = std::ranges::min_element(kept, {}, &Clip::score);
    // With nothing kept, weakest points past the end, so emptiness is tested before it is read.
    const bool areAllOutstanding = score >= OutstandingScore && (kept.empty() || weakest->score >= OutstandingScore);
    if (kept.size() < (areAllOutstanding ? MaxClips : UsualClips))
        return {.keep = true};
    if (weakest->score < score)
        return {.keep = true, .replaces = weakest - kept.begin()};
    return {};
}

void Highlights::considerClip(const std::function<bool(std::string_view path)>& saveTape)
{
    const Verdict verdict = judge(clips_, playScore_);
    if (!verdict.keep || DosFile::freeDiskSpace() < LeastFreeBytes)
        return;
    // The path is read before the clip that holds it is erased. Erasing here and adding at the end
    // keeps the list in order of age.
    if (verdict.replaces) {
        files::remove(clips_[*verdict.replaces].tape.path());
        clips_.erase(clips_.begin() + static_cast<std::ptrdiff_t>(*verdict.replaces));
    }
    const TapeId tape = TapeId::highlight(++lastNumber_);
    // A clip joins the list only once its tape is written. The number is used up either way.
    if (saveTape(tape.path()))
        clips_.push_back({tape, wrap16(playScore_)});
}

void Highlights::writeReel()
{
    const auto path = reelPath();
    if (theGameSet.isHighlights() || theGameSet.isExhibition() || !path)
        return;
    theTapeLibrary.useHighlightsFolder();
    const std::vector<TapeId> tapes = theTapeLibrary.scan();
    if (tapes.empty())
        return;

    // The reel is a 16-bit count, then for each tape its 16-bit code, its 32-bit size and its
    // bytes. Tapes are numbered afresh from 1, in the order of the scan.
    platform::ByteWriter reel;
    reel.u16(std::ssize(tapes));
    for (int i = 0; i < std::ssize(tapes); ++i) {
        if (const auto tape = files::read(tapes[i].path())) {
            reel.u16(TapeId::highlight(i + 1).code);
            reel.u32(std::ssize(*tape));
            reel.bytes(*tape);
        }
    }
    files::write(*path, reel.data());
}

void Highlights::loadReel()
{
    if (theGameSet.isExhibition() && !theGameSet.isHighlights())
        return;
    theTapeLibrary.useHighlightsFolder();
    // Tapes left from another game would otherwise mix with those of this reel.
    theTapeLibrary.deleteAll();

    const auto path = reelPath();
    // Without a path or a file the buffer is empty, and the loop writes no tape.
    const platform::Bytes file = path ? File::load(*path).value_or(platform::Bytes{}) : platform::Bytes{};
    platform::ByteReader reel(file);
    for (int count = reel.u16(); count > 0 && reel.ok(); --count) {
        const TapeId tape{reel.u16()};
        const platform::ByteView bytes = reel.bytes(reel.u32());
        if (reel.ok())
            files::write(tape.path(), bytes);
    }
    theTapeLibrary.chooseFolder();
}

void Highlights::adoptTapesOfReel()
{
    if (theGameSet.isExhibition())
        return;
    const std::vector<TapeId> tapes = theTapeLibrary.scan();
    // A game that was cut off wrote no reel, and its latest tapes are gone.
    clips_.resize(std::min(clips_.size(), tapes.size()));
    // Matches from the end, since the newest tapes belong to the clips: with seven tapes and five
    // clips, the first clip takes the third tape and the last takes the seventh.
    for (std::size_t i = 0; i < clips_.size(); ++i)
        clips_[i].tape = tapes[tapes.size() - clips_.size() + i];
    // Numbering goes on from the last tape, so that the next clip does not overwrite it.
    lastNumber_ = tapes.empty() ? std::int16_t{0} : wrap16(tapes.back().code & ~TapeId::HighlightBit);
}

void Highlights::transfer(Transfer& io)
{
    // All ten slots are written however few are in use, so the block keeps one size. The count
    // comes after them, and the list is rebuilt once both are read.
    std::array<Clip, MaxClips> slots{};
    std::ranges::copy(clips_, slots.begin());
    auto count = static_cast<std::int16_t>(clips_.size());
    for (Clip& clip : slots)
        io(clip.tape.code, clip.score);
    if (io.within(count, 0, MaxClips)(lastNumber_).loading())
        clips_.assign(slots.begin(), slots.begin() + count);
}

bool Highlights::save(MemBuf& buffer) const
{
    return buffer.put(*this);
}

bool Highlights::load(MemBuf& buffer)
{
    return buffer.get(*this);
}

} // namespace ballpark
