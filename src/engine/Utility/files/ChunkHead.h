#pragma once

/// The head of a tagged chunk, which the game's files and the shells' records share: four characters, then the length
/// of the body in 32 bits, whose top bit says that the body is made of further chunks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ChunkHead {
    static constexpr std::size_t TagSize = 4;
    static constexpr int Size = 8;
    using Bytes = std::array<std::uint8_t, Size>;

    std::string tag;
    std::int32_t length = 0;
    bool nested = false;

    static ChunkHead decode(std::span<const std::uint8_t, Size> bytes);
    Bytes encode() const;
};

/// The body of the first chunk with that tag among the chunks that `bytes` consists of; none if it is missing or cut.
std::optional<std::span<const std::uint8_t>> FindChunk(std::span<const std::uint8_t> bytes, std::string_view tag);

/// A writer's chunks whose length is not known yet: one chunk, and one inside it.
class OpenChunks {
public:
    /// What stands in a head until its chunk is ended: the tag and "####". None for a bad tag or a third level.
    std::optional<ChunkHead::Bytes> placeholder(std::string_view tag) const;

    void push(std::string_view tag, std::int32_t bodyStart);
    void pop() { chunks_.pop_back(); }
    void clear() { chunks_.clear(); }
    bool empty() const { return chunks_.empty(); }

    /// Where the innermost chunk's head lies, and what it must say if the body ends at that position.
    std::int32_t headPosition() const { return chunks_.back().bodyStart - ChunkHead::Size; }
    ChunkHead headEndingAt(std::int32_t end) const;

private:
    struct Chunk {
        std::string tag;
        std::int32_t bodyStart = 0;
        bool nested = false;
    };

    std::vector<Chunk> chunks_;
};

} // namespace engine
