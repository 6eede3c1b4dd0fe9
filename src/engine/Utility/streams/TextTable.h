#pragma once

/// The shells' files of texts in numbered groups. Groups and their entries count from 0.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Stream;

/// Both give nothing for a stream that is not ready, an entry that the table lacks, or a damaged table.
class TextTable {
public:
    /// Backslashes stay as they are.
    static std::optional<std::string> readString(Stream& stream, int group, int entry);

    /// The first texts of a group, with their line breaks expanded.
    static std::optional<std::vector<std::string>> readGroup(Stream& stream, int group, int count);
};

/// A table stores a line break as a backslash.
std::string ExpandLineBreaks(std::string text);

} // namespace engine
