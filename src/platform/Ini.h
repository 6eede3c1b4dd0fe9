#pragma once

/// INI files: "[section]" lines, each followed by "key=value" lines. Names ignore case and the blanks around them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The contents of one INI file. Lines that it does not understand, and comments, are kept as they are.
class Ini {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    Ini() = default;
    explicit Ini(std::string_view contents);

    /// The named file, which is parsed again only when it has changed; empty if it is missing. The reference holds
    /// until the same file is next asked for.
    static const Ini& of(std::string_view fileName);
    bool save(std::string_view fileName) const;

    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    std::string text(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` also stands for a value that is no number.
    int integer(std::string_view section, std::string_view key, int fallback) const;
    std::vector<std::string> sections() const;
    std::vector<Entry> entries(std::string_view section) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

private:
    struct Section {
        std::string name;
        std::vector<Entry> lines; ///< A line with no key holds its whole text as its value.
    };

    Section& sectionToWrite(std::string_view name);

    std::vector<Section> sections_;
};

} // namespace platform
