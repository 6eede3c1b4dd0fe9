#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A table of texts, loaded whole from a ".str" file.
class StrPool {
public:
    static constexpr std::uint16_t Version = 1;
    static constexpr std::size_t MaxFileSize = 32767;

    StrPool() = default;
    explicit StrPool(std::string_view fileName) { load(fileName); }

    /// A missing or damaged file is reported, and leaves the pool empty.
    bool load(std::string_view fileName);

    int count() const { return static_cast<int>(strings_.size()); }

    /// Null when there is no such text.
    const char* string(int index) const;

private:
    std::vector<std::string> strings_;
};

} // namespace engine
