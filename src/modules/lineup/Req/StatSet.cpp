/*
 * Stores sets of statistic columns in files and keeps the slots that the lists choose from. A set
 * file holds a version, a display name and the ids of each column group, all at fixed sizes. The
 * slots start with built-in sets; readConfiguration() then takes a file name for each and loads it
 * over them, while writeConfiguration() writes the names back in the same order.
 */
#include "modules/lineup/Req/StatSet.h"

#include "platform/Files.h"
#include "toolkit/Vm/Paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace lineup {
namespace {

namespace files = platform::files;

constexpr std::string_view Configuration = "tmrs.cfg";
constexpr std::string_view Extension = ".sts";
constexpr std::uint32_t Version = 1;
// This size and the next are field widths in the files; changing one would shift everything after
// it in files already written.
constexpr std::size_t FileNameSize = StatSetSlots::LongestFileName + 1;
constexpr std::size_t DisplayNameSize = 33;

bool hasExtension(std::string_view name)
{
    // A bare ".sts" has no name before the extension, so it does not count as having one.
    if (name.size() <= Extension.size())
        return false;
    return std::ranges::equal(name.substr(name.size() - Extension.size()), Extension, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

/// A name may have points of its own before the extension.
std::string pathOf(std::string_view name, std::string_view folder = StatSetFolder)
{
    return hasExtension(name) ? toolkit::MakePath(folder, name) : toolkit::MakePath(folder, name, Extension);
}

} // namespace

bool StatSet::read(std::string_view path)
{
    const platform::Bytes file = files::read(path).value_or(platform::Bytes{});
    platform::ByteReader in(file);
    // Reading into a copy leaves the set untouched if the file proves bad, and keeps its file
    // name, which the file does not hold.
    StatSet found = *this;
    const std::uint32_t version = in.u32();
    found.displayName = in.text(DisplayNameSize);
    for (StatColumns& group : found.columns)
        for (StatId& id : group)
            id = in.u32();
    // Bytes left over are refused as well as missing ones.
    if (!in.ok() || !in.atEnd() || version != Version)
        return false;
    *this = found;
    return true;
}

bool StatSet::load(const std::string& name)
{
    if (!files::isPlainName(name) || !read(pathOf(name)))
        return false;
    fileName = name;
    return true;
}

bool StatSet::save(const std::string& name)
{
    platform::ByteWriter out;
    out.u32(Version);
    out.text(displayName, DisplayNameSize);
    for (const StatColumns& group : columns)
        for (const StatId id : group)
            out.u32(id);
    if (!files::isPlainName(name) ||
        !(files::write(pathOf(name), out.data()) || files::write(pathOf(name, ""), out.data())))
        return false;
    // Set only after a successful write, so a failed save keeps the old name.
    fileName = name;
    return true;
}

bool StatSet::saveAsNew()
{
    // Takes the lowest free number: with KD0.sts and KD1.sts present, the set becomes KD2.sts.
    for (int number = 0;; ++number) {
        const std::string name = fmt::format("KD{}{}", number, Extension);
        if (!files::exists(pathOf(name)))
            return save(name);
    }
}

StatSetSlots::StatSetSlots()
{
    const auto basic = [](StatColumns hitting, StatColumns pitching) {
        return StatSet{{hitting, pitching}, "basic_s.sts"};
    };
    // Ids as in StatIds.h: 240, 241 and 242 are wins, losses and saves, 238 innings and 274 the
    // earned run average.
    constexpr StatColumns Staff = {7, 0, 12, 218, 216, 240, 241, 242, 238, 274};
    slots_[0] = basic({3, 0, 10, 4, 6, 13, 14, 15, 16, 17}, {3, 0, 10, 7, 12, 218, 219, 215, 216, 214});
    slots_[0].fileName = "_default.sts";
    slots_[1] = basic({6, 0, 4, 5, 16, 15, 48, 37, 38, 45}, Staff);
    slots_[2] = slots_[3] = basic({6, 0, 13, 14, 15, 48, 31, 37, 38, 45}, Staff);
    slots_[4] = basic({4, 0, 5, 8, 6, 13, 14, 15, 16, 17}, {7, 0, 215, 216, 214, 218, 219, 221, 222, 220});
    slots_[5] = basic({4, 1, 48, 31, 32, 33, 37, 38, 42, 44}, {4, 1, 240, 241, 242, 274, 238, 247, 243, 245});
    slots_[6] = slots_[7] =
        basic({2, 1, 48, 31, 32, 33, 37, 38, 42, 44}, {2, 1, 240, 241, 242, 274, 238, 247, 243, 245});
}

void StatSetSlots::readConfiguration()
{
    const std::optional<platform::Bytes> file = files::read(Configuration);
    // Without a configuration the built-in columns stay, and no set file is read.
    if (!file)
        return;
    platform::ByteReader in(*file);
    for (StatSet& slot : slots_) {
        // An unusable name leaves the slot its built-in one, which is then loaded instead.
        if (const std::string name = in.text(FileNameSize); in.ok() && files::isPlainName(name))
            slot.fileName = name;
        // The result is ignored because a failed load changes nothing, and the slot keeps its
        // built-in columns.
        slot.load(slot.fileName);
    }
}

bool StatSetSlots::writeConfiguration() const
{
    platform::ByteWriter out;
    for (const StatSet& slot : slots_)
        out.text(slot.fileName, FileNameSize);
    return files::write(Configuration, out.data());
}

} // namespace lineup
