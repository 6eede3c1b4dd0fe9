#pragma once

#include "engine/Utility/streams/VolumeAwareReader.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

/// Finds the records of a tagged file by their path: "REQ:GAD:" is a "GAD:" record directly inside a "REQ:" record.
/// The body is then read with the stream's own operations.
class ChunkReader : public VolumeAwareReader {
public:
    /// Occurrences from 1 up count from the start of the file; these two go by the record that was found last.
    static constexpr int Next = 0; ///< If that record has the same path and nothing of it was read, it is found again.
    static constexpr int Again = -1;

    static constexpr std::int32_t NotFound = -1;

    bool open(std::string_view path) override;

    /// Moves to the record's body and returns its position. After NotFound the record found before is still current.
    std::int32_t findRecord(std::string_view tagPath, int occurrence);

    /// The length of the current record's body.
    std::int32_t recordLength() const { return search_.length; }

    /// Reads up to and including a zero byte. A text that is longer than allowed makes the status Damaged.
    std::optional<std::string> readString(std::size_t maxLength = 255);

    /// For jumping to a record whose place is known: the next search takes the record there for a child of the
    /// outermost record that was current.
    bool seek(std::int32_t position) override;

private:
    static constexpr std::size_t MaxDepth = 5;

    struct Container {
        std::int32_t end = 0;
        bool nested = false;
    };

    struct Search {
        std::array<Container, MaxDepth + 1> containers{}; ///< The file itself, then the records on the path.
        std::string path;
        std::size_t depth = 0;
        int occurrence = 0;
        std::int32_t position = 0;
        std::int32_t length = 0;
    };

    void rewind();
    std::int32_t returnToBody();
    bool passMatches(std::string_view tagPath, int matches);
    bool enterNextRecord();

    Search search_;
};

} // namespace engine
