/*
 * Writes a replay tape to a file, reads it back, and finds the tapes of the folder in use. A
 * TapeId holds no folder: path() asks theTapeLibrary for it, so the same id names another file
 * once the folder is switched. scan() turns file names back into ids, and loadFirst() and
 * deleteAll() work from its list.
 */
#include "modules/KDSim/state/replay/Tapes.h"

#include "engine/Utility/coding/Checksum.h"
#include "engine/Utility/files/File.h"
#include "modules/KDSim/state/GameSet.h"
#include "platform/Text.h"

#include <fmt/format.h>
#include <set>

namespace ballpark {

CTapeLibrary theTapeLibrary;

namespace {

constexpr int TapeVersion = 43;
constexpr std::size_t TitleSize = 80;
constexpr std::size_t NumberDigits = 3;

} // namespace

std::optional<Tape> Tape::read(std::string_view path)
{
    const platform::Bytes file = File::load(path).value_or(platform::Bytes{});
    platform::ByteReader in(file);
    const int version = in.u16();
    Tape tape{.title = in.text(TitleSize).substr(0, TitleSize - 1), .frameCount = in.i16()};
    const std::uint32_t length = in.u32();
    const std::uint32_t checksum = in.u32();
    const platform::ByteView recording = in.bytes(length);
    // A file that could not be loaded was taken as empty, so it fails in.ok() just as a cut one
    // does.
    if (!in.ok() || version != TapeVersion || length > MaxRecording || Checksum(recording) != checksum)
        return std::nullopt;
    tape.recording.assign(recording.begin(), recording.end());
    return tape;
}

bool Tape::write(std::string_view path) const
{
    platform::ByteWriter out;
    out.u16(TapeVersion);
    out.text(title, TitleSize);
    out.i16(frameCount);
    out.u32(std::ssize(recording));
    out.u32(Checksum(recording));
    out.bytes(recording);
    // The frame count is tested first, so a recording without frames never reaches the disk.
    return frameCount > 0 && File::save(path, out.data());
}

std::string TapeId::path() const
{
    // Code 0x4007 gives highlight007.tap, and code 7 gives user007.tap.
    return fmt::format("{}\\{}{:03}.tap", theTapeLibrary.folder(), code & HighlightBit ? "highlight" : "user",
                       code & ~HighlightBit);
}

void CTapeLibrary::init()
{
    platform::files::makeFolder("tapes");
    platform::files::makeFolder("hilights");
    chooseFolder();
}

void CTapeLibrary::chooseFolder()
{
    theGameSet.isExhibition() && !theGameSet.isHighlights() ? useTapesFolder() : useHighlightsFolder();
}

std::vector<TapeId> CTapeLibrary::scan() const
{
    std::set<TapeId> tapes;
    const auto collect = [&](std::string_view prefix, int kind) {
        for (const platform::FileEntry& file : platform::files::list(fmt::format("{}\\{}*.tap", folder_, prefix))) {
            // The last three characters before the extension: user012.tap gives 012, and so 12. A
            // number of at most 999 cannot reach HighlightBit, which is why the set sorts by kind
            // first.
            const std::string digits = file.name.substr(file.name.rfind('.') - NumberDigits, NumberDigits);
            tapes.insert({static_cast<std::uint16_t>(std::max(platform::leadingInteger(digits), 0) | kind)});
        }
    };
    collect("user", 0);
    collect("highlight", TapeId::HighlightBit);
    return {tapes.begin(), tapes.end()};
}

std::optional<Tape> CTapeLibrary::loadFirst() const
{
    const std::vector<TapeId> tapes = scan();
    // Only the lowest code is tried: if that tape is refused, the next is not read instead.
    return tapes.empty() ? std::nullopt : Tape::read(tapes.front().path());
}

void CTapeLibrary::deleteAll() const
{
    for (const TapeId tape : scan())
        platform::files::remove(tape.path());
}

} // namespace ballpark
