/*
 * Sorts the chunks of a RIFF file held in memory into one video and one sound stream. The "hdrl"
 * list is walked first, since its stream headers yield the tag prefixes by which `take` then knows
 * the chunks of "movi". Until the end the chunks are views into the file's bytes; frames and sound
 * are copied out of them into the `AviFile`.
 */
#include "platform/video/AviFile.h"

namespace platform {
namespace {

constexpr std::size_t TagSize = 4;
constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

struct Chunk {
    /// For a list, the kind of list.
    std::string_view tag;
    ByteView body;
};

/// A list that is cut short has what is left of it; any other such chunk is dropped.
std::vector<Chunk> chunksOf(ByteView bytes)
{
    std::vector<Chunk> chunks;
    for (ByteReader in(bytes); !in.atEnd();) {
        const std::string_view tag = textOf(in.bytes(TagSize));
        const std::size_t size = in.u32();
        const bool isList = tag == "RIFF" || tag == "LIST";
        // A list goes by its kind instead of "LIST", so that lists and plain chunks can be looked
        // up by tag in the same way.
        const ByteView body = in.bytes(isList ? std::min(size, in.remaining()) : size);
        if (isList && body.size() >= TagSize)
            chunks.push_back({textOf(body.first(TagSize)), body.subspan(TagSize)});
        else if (in.ok())
            chunks.push_back({tag, body});
        // Chunks start at even offsets: a body of 5 bytes is followed by one filler byte, which
        // its size does not count.
        in.skip(size % 2);
    }
    return chunks;
}

// The first match wins. A missing chunk gives an empty view, which in turn holds no chunks, so a
// file without "hdrl" ends as one without video.
ByteView bodyOf(std::string_view tag, ByteView list)
{
    const std::vector<Chunk> chunks = chunksOf(list);
    const auto found = std::ranges::find(chunks, tag, &Chunk::tag);
    return found == chunks.end() ? ByteView() : found->body;
}

class Reader {
public:
    std::optional<AviFile> read(ByteView form)
    {
        // Streams that are not used are counted too, because the tags in "movi" number them all.
        int stream = 0;
        for (const Chunk& chunk : chunksOf(bodyOf("hdrl", form))) {
            if (chunk.tag == "strl")
                readStream(stream++, chunk.body);
        }
        if (videoPrefix_.empty())
            return std::nullopt;

        for (const Chunk& chunk : chunksOf(bodyOf("movi", form))) {
            // Chunks may be grouped in "rec " lists, which are opened here; any other chunk is
            // taken as it is.
            for (const Chunk& piece : chunk.tag == "rec " ? chunksOf(chunk.body) : std::vector{chunk})
                take(piece);
        }
        return std::move(movie_);
    }

private:
    void readStream(int number, ByteView list)
    {
        ByteReader header(bodyOf("strh", list));
        const std::string kind = header.text(TagSize);
        const std::string handler = header.text(TagSize);
        header.skip(12); // Flags, priority, language and initial frames.
        const std::int64_t scale = header.u32();
        const std::int64_t rate = header.u32();

        // The chunks of a stream are tagged with its number.
        const std::string prefix = (number < 10 ? "0" : "") + std::to_string(number);
        ByteReader format(bodyOf("strf", list));
        // The rate divides below, so a stream with a rate of zero is passed over, and a later one
        // may still serve.
        if (kind == "vids" && videoPrefix_.empty() && rate > 0) {
            if (std::optional<DibHeader> picture = DibHeader::read(format)) {
                movie_.handler = handler;
                movie_.picture = std::move(*picture);
                // A scale of 1 and a rate of 15 give 1,000,000 / 15 = 66,666 microseconds. The
                // lower limit also keeps this from being zero, as `Movie` divides by it.
                movie_.microsecondsPerFrame =
                    std::clamp<std::int64_t>(MicrosecondsPerSecond * scale / rate, 1000, 60 * MicrosecondsPerSecond);
                videoPrefix_ = prefix;
            }
        } else if (kind == "auds" && soundPrefix_.empty()) {
            const WaveFormat sound = WaveFormat::read(format);
            if (format.ok()) {
                movie_.soundFormat = sound;
                soundPrefix_ = prefix;
            }
        }
    }

    void take(const Chunk& chunk)
    {
        if (chunk.tag == videoPrefix_ + "dc" || chunk.tag == videoPrefix_ + "db")
            movie_.frames.emplace_back(chunk.body.begin(), chunk.body.end());
        else if (chunk.tag == soundPrefix_ + "wb")
            movie_.sound.insert(movie_.sound.end(), chunk.body.begin(), chunk.body.end());
    }

    AviFile movie_;
    std::string videoPrefix_;
    std::string soundPrefix_;
};

} // namespace

std::optional<AviFile> AviFile::read(ByteView file)
{
    return Reader().read(bodyOf("AVI ", file));
}

} // namespace platform
