/*
 * Parses INI text into sections of lines, answers lookups in them, and writes them back as text.
 * Parsed files sit in a cache shared by the whole process, keyed by name, and each request
 * compares the file's present description with the cached one before it trusts the contents.
 * Saving writes the file and then refreshes that cache entry, so the next request needs no
 * parsing. Both parsing and editing reach sections through one lookup that adds a missing one,
 * which keeps section names unique.
 */
#include "platform/Ini.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <map>

namespace platform {
namespace {

struct CachedFile {
    // Empty for a missing file, which is also how a new cache entry starts, so a missing file is
    // neither read nor parsed.
    std::optional<FileEntry> version;
    Ini contents;
};

CachedFile& cachedFile(std::string_view fileName)
{
    static std::map<std::string, CachedFile> cache;
    // A relative name is keyed with its current folder in front, so the same name used from two
    // folders gets two entries. Map entries stay put as others are added, so references to them
    // hold.
    return cache[lowerCase((files::isAbsolute(fileName) ? "" : files::currentFolder()) + std::string(fileName))];
}

/// A name or value that held a line break would read back as several lines.
std::string_view firstLine(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

Ini::Ini(std::string_view contents)
{
    // Lines before the first header go to the section with the empty name. The pointer cannot go
    // stale, as each call that may move the sections also sets it anew.
    Section* section = &sectionToWrite("");
    while (!contents.empty()) {
        const std::string_view rawLine = contents.substr(0, contents.find('\n'));
        // The last line may lack its line break, so the step past the break is capped at what is
        // left.
        contents.remove_prefix(std::min(rawLine.size() + 1, contents.size()));
        const std::string_view line = trimmed(rawLine);
        const std::size_t equals = line.find('=');
        // Without a closing bracket the count is huge and the name runs to the end of the line. A
        // repeated header continues the earlier section. "a=b=c" splits at the first sign, into
        // "a" and "b=c", while "=x" is kept whole without a key.
        if (line.starts_with('['))
            section = &sectionToWrite(line.substr(1, line.find(']') - 1));
        else if (!line.starts_with(';') && equals != std::string_view::npos && equals > 0)
            section->lines.push_back(
                {std::string(trimmed(line.substr(0, equals))), std::string(trimmed(line.substr(equals + 1)))});
        else if (!line.empty())
            section->lines.push_back({"", std::string(line)});
    }
}

const Ini& Ini::of(std::string_view fileName)
{
    CachedFile& cached = cachedFile(fileName);
    // The description is taken before the reading, so a change in between shows as a difference at
    // the next call.
    if (auto version = files::describe(fileName); version != cached.version)
        cached = {std::move(version), Ini(textOf(files::read(fileName).value_or(Bytes())))};
    return cached.contents;
}

bool Ini::save(std::string_view fileName) const
{
    std::string contents;
    for (const Section& section : sections_) {
        // An empty line goes before each header but one that opens the file: "a=1" and then
        // section B give "a=1", an empty line, "[B]".
        if (!section.name.empty())
            contents.append(contents.empty() ? "[" : "\n[").append(section.name).append("]\n");
        for (const auto& [key, value] : section.lines) {
            if (!key.empty())
                contents.append(key).append("=");
            contents.append(value).append("\n");
        }
    }
    if (!files::write(fileName, bytesOf(contents)))
        return false;
    // Two saves can fall within one tick of the file system's clock, so the file's time would not tell.
    cachedFile(fileName) = {files::describe(fileName), *this};
    return true;
}

std::optional<std::string_view> Ini::find(std::string_view section, std::string_view key) const
{
    section = trimmed(section);
    key = trimmed(key);
    for (const Section& candidate : sections_) {
        if (!equalIgnoringCase(candidate.name, section))
            continue;
        for (const Entry& line : candidate.lines) {
            // Comments are stored with an empty key, so an empty key must match nothing. The
            // result points into this object and holds only until the entry is changed or removed.
            if (!key.empty() && equalIgnoringCase(line.key, key))
                return line.value;
        }
    }
    return std::nullopt;
}

std::string Ini::text(std::string_view section, std::string_view key, std::string_view fallback) const
{
    // A key that is present with an empty value gives the empty text, not the fallback.
    return std::string(find(section, key).value_or(fallback));
}

int Ini::integer(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = find(section, key);
    return value ? leadingInteger(*value, fallback) : fallback;
}

std::vector<std::string> Ini::sections() const
{
    std::vector<std::string> names;
    for (const Section& section : sections_) {
        if (!section.name.empty())
            names.push_back(section.name);
    }
    return names;
}

std::vector<Ini::Entry> Ini::entries(std::string_view section) const
{
    std::vector<Entry> entries;
    for (const Section& candidate : sections_) {
        if (equalIgnoringCase(candidate.name, trimmed(section)))
            std::ranges::copy_if(candidate.lines, std::back_inserter(entries),
                                 [](const Entry& line) { return !line.key.empty(); });
    }
    return entries;
}

void Ini::set(std::string_view section, std::string_view key, std::string_view value)
{
    // If a key occurs twice, the first line is changed, the same one that a lookup finds. A new
    // key goes to the section's end.
    key = trimmed(firstLine(key));
    std::vector<Entry>& lines = sectionToWrite(firstLine(section)).lines;
    auto line = std::ranges::find_if(lines, [&](const Entry& entry) { return equalIgnoringCase(entry.key, key); });
    if (line == lines.end())
        line = lines.insert(line, {std::string(key), ""});
    line->value = trimmed(firstLine(value));
}

void Ini::removeKey(std::string_view section, std::string_view key)
{
    // The lookup comes first because fetching the section to write would create a missing one.
    // Every duplicate goes, or a later one would show up in its place.
    if (find(section, key))
        std::erase_if(sectionToWrite(section).lines,
                      [&](const Entry& line) { return equalIgnoringCase(line.key, trimmed(key)); });
}

void Ini::removeSection(std::string_view section)
{
    // The section's comments go with it.
    std::erase_if(sections_,
                  [&](const Section& candidate) { return equalIgnoringCase(candidate.name, trimmed(section)); });
}

Ini::Section& Ini::sectionToWrite(std::string_view name)
{
    name = trimmed(name);
    const auto found =
        std::ranges::find_if(sections_, [&](const Section& section) { return equalIgnoringCase(section.name, name); });
    // Adding a section may move the others, so a reference from an earlier call must not be used
    // after it.
    return found != sections_.end() ? *found : sections_.emplace_back(Section{std::string(name), {}});
}

} // namespace platform
