#include "content/formats/MovieFile.h"

#include "content/formats/Chunks.h"
#include "content/formats/PictureFiles.h"

namespace content {
namespace {

constexpr int LongestRun = 255;
/// A shorter run, or a shorter stretch that has not changed, saves nothing.
constexpr int ShortestRun = 4;
constexpr int ShortestSkip = 6;
constexpr int ShortestLiteral = 3;

/// What follows a run of no pixels.
enum Escape { EndOfRow, EndOfPicture, Skip };

void writeLiteral(ByteWriter& out, ByteView pixels)
{
    if (std::ssize(pixels) < ShortestLiteral) {
        for (const std::uint8_t pixel : pixels)
            out.bytes(std::array<std::uint8_t, 2>{1, pixel});
        return;
    }
    out.u8(0);
    out.u8(std::ssize(pixels));
    out.bytes(pixels);
    out.zeros(pixels.size() % 2);
}

/// `before` is empty in the first frame.
void writeRow(ByteWriter& out, ByteView row, ByteView before)
{
    const int width = static_cast<int>(row.size());
    const auto lengthOf = [&](int from, auto holds) {
        int length = 0;
        while (length < LongestRun && from + length < width && holds(from + length))
            ++length;
        return length;
    };

    int literalStart = 0;
    for (int x = 0; x < width;) {
        const int unchanged = lengthOf(x, [&](int at) { return !before.empty() && row[at] == before[at]; });
        const int run = lengthOf(x, [&](int at) { return row[at] == row[x]; });
        if (unchanged < ShortestSkip && run < ShortestRun && x - literalStart < LongestRun) {
            ++x;
            continue;
        }
        writeLiteral(out, row.subspan(literalStart, x - literalStart));
        // The end of the row leaves the rest of it as it was. A skip to there would land outside the picture, which
        // a strict player takes for a broken frame.
        if (unchanged > run && x + unchanged == width)
            return;
        if (unchanged > run)
            out.bytes(std::array<std::uint8_t, 4>{0, Skip, static_cast<std::uint8_t>(unchanged), 0});
        else
            out.bytes(std::array{static_cast<std::uint8_t>(run), row[x]});
        literalStart = x += std::max(unchanged, run);
    }
    writeLiteral(out, row.subspan(literalStart));
}

Bytes packedFrame(const IndexedImage& frame, const IndexedImage* before)
{
    ByteWriter out;
    for (int y = frame.height() - 1; y >= 0; --y) {
        const auto rowOf = [&](const IndexedImage& picture) { return ByteView(&picture.at(0, y), picture.width()); };
        writeRow(out, rowOf(frame), before ? rowOf(*before) : ByteView());
        out.u8(0);
        out.u8(y > 0 ? EndOfRow : EndOfPicture);
    }
    return out.take();
}

Bytes riffChunk(std::string_view tag, ByteView body)
{
    Bytes bytes = chunk(tag, body);
    bytes.resize(bytes.size() + body.size() % 2);
    return bytes;
}

Bytes list(std::string_view kind, std::vector<Bytes> chunks, std::string_view tag = "LIST")
{
    chunks.emplace(chunks.begin(), kind.begin(), kind.end());
    return riffChunk(tag, joined(chunks));
}

Bytes mainHeader(const MovieSource& movie)
{
    constexpr int HasIndex = 0x10;
    constexpr int IsInterleaved = 0x100;
    ByteWriter out;
    out.u32(1'000'000 / movie.framesPerSecond);
    out.zeros(8); // No promise of a data rate, and no padding.
    out.u32(HasIndex | IsInterleaved);
    out.u32(std::ssize(movie.frames));
    out.u32(0); // The sound does not start ahead.
    out.u32(2); // Streams.
    out.u32(0); // No advice on buffers.
    out.u32(movie.frames[0].width());
    out.u32(movie.frames[0].height());
    out.zeros(16);
    return riffChunk("avih", out.data());
}

/// A sample is a frame of the picture or of the sound; `sampleSize` is 0 when they vary.
Bytes stream(std::string_view kindAndHandler, int samplesPerSecond, std::int64_t samples, int sampleSize,
             ByteView format)
{
    ByteWriter out;
    out.tag(kindAndHandler);
    out.padTo(20); // No flags, priority, language or initial frames.
    out.u32(1);
    out.u32(samplesPerSecond);
    out.u32(0); // It starts at once.
    out.u32(samples);
    out.u32(0);  // No advice on buffers.
    out.i32(-1); // The usual quality.
    out.u32(sampleSize);
    out.zeros(8); // It fills the picture.
    return list("strl", {riffChunk("strh", out.data()), riffChunk("strf", format)});
}

Bytes headers(const MovieSource& movie)
{
    ByteWriter picture;
    writeDibHeader(picture, movie.frames[0], movie.colours, DibCoding::RunLengths);
    ByteWriter sound;
    const WaveFormat& format = movie.soundFormat;
    format.write(sound);
    return list("hdrl", {mainHeader(movie),
                         stream("vidsmrle", movie.framesPerSecond, std::ssize(movie.frames), 0, picture.data()),
                         stream("auds", format.samplesPerSecond, std::ssize(movie.sound) / format.frameSize(),
                                format.frameSize(), sound.data())});
}

} // namespace

Bytes aviFile(const MovieSource& movie)
{
    constexpr int KeyFrame = 0x10;
    require(!movie.frames.empty(), "a movie has at least one frame");

    std::vector<Bytes> pieces;
    ByteWriter index;
    std::int64_t offset = std::string_view("movi").size();
    const auto add = [&](std::string_view tag, ByteView body, bool standsAlone) {
        index.tag(tag);
        index.u32(standsAlone ? KeyFrame : 0);
        index.u32(offset);
        index.u32(std::ssize(body));
        offset += std::ssize(pieces.emplace_back(riffChunk(tag, body)));
    };
    const std::size_t sampleSize = movie.soundFormat.frameSize();
    const auto soundStart = [&](std::size_t frame) {
        return movie.sound.size() / sampleSize * frame / movie.frames.size() * sampleSize;
    };
    for (std::size_t i = 0; i < movie.frames.size(); ++i) {
        add("00dc", packedFrame(movie.frames[i], i > 0 ? &movie.frames[i - 1] : nullptr), i == 0);
        add("01wb", ByteView(movie.sound).subspan(soundStart(i), soundStart(i + 1) - soundStart(i)), true);
    }
    return list("AVI ", {headers(movie), list("movi", std::move(pieces)), riffChunk("idx1", index.data())}, "RIFF");
}

} // namespace content
