/*
 * Keeps the log as a list of entries with two marks in it: how many have been shown and how many
 * belong to the last save. Texts enter through add, reach the display in showNew, and can be
 * dropped again until then. Each entry carries a running byte total, which limits the log and lets
 * loadFile check a file.
 */
#include "modules/KDSim/state/GameUpdates.h"

#include "libraries/Prefstore/Prefstore.h"
#include "platform/Files.h"

namespace ballpark {

GameUpdates theGameUpdates;

namespace {

/// The entries must stay below this, as the file counts them.
constexpr std::size_t AreaSize = 0x40000;
/// An entry's category, its length and its terminator.
constexpr std::size_t EntryOverhead = 9;

} // namespace

GameUpdates::~GameUpdates()
{
    recordHighWaterMark();
}

bool GameUpdates::add(UpdateCategory kind, std::string_view text)
{
    // The ordinary categories are logged even when switched off, and merely not displayed;
    // exportText can still write them.
    const bool isWanted = kind < UpdateCategory::DebugError || category(kind);
    return isWanted && isOn() && append(kind, text);
}

bool GameUpdates::append(UpdateCategory kind, std::string_view text)
{
    // A text of 10 characters adds 19 bytes. The total must stay below 262144.
    const std::size_t end = bytesOfFirst(entries_.size()) + text.size() + EntryOverhead;
    if (text.empty() || end >= AreaSize)
        return false;
    entries_.push_back({kind, std::string(text), end});
    return true;
}

void GameUpdates::showNew()
{
    // Entries of a category that is off are passed over but count as shown, so switching it on
    // later does not bring them up.
    for (; shownCount_ < entries_.size(); ++shownCount_) {
        const Entry& entry = entries_[shownCount_];
        if (display_.add && category(entry.category)) {
            display_.add(entry.text);
            display_.add(" ");
        }
    }
}

void GameUpdates::dropUnshown()
{
    cutBackTo(shownCount_);
}

void GameUpdates::cutBackTo(std::size_t count)
{
    // Both marks are lowered with the list, since neither may point past its end.
    entries_.resize(std::min(count, entries_.size()));
    shownCount_ = std::min(shownCount_, count);
    savedCount_ = std::min(savedCount_, count);
}

void GameUpdates::reset()
{
    // Must come before the cut, which sets the shown count to 0.
    recordHighWaterMark();
    cutBackTo(0);
    if (display_.clear)
        display_.clear();
}

/// Only for somebody who has put the key there to find out.
void GameUpdates::recordHighWaterMark() const
{
    const int mark = prefstore::readInteger("Debug", "MaxUpdateSize", -1);
    const auto shownBytes = static_cast<int>(bytesOfFirst(shownCount_));
    if (mark != -1 && mark < shownBytes) {
        prefstore::writeInteger("Debug", "MaxUpdateSize", shownBytes);
        prefstore::commit();
    }
}

bool GameUpdates::saveFile(std::string_view path) const
{
    platform::ByteWriter out;
    for (const bool on : switches_)
        out.u8(on);
    // loadFile reads the three counts and then their three byte totals in this same order.
    const std::size_t counts[] = {entries_.size(), shownCount_, savedCount_};
    for (const std::size_t count : counts)
        out.u32(static_cast<std::int64_t>(count));
    for (const std::size_t count : counts)
        out.u32(static_cast<std::int64_t>(bytesOfFirst(count)));
    for (const Entry& entry : entries_) {
        out.i32(static_cast<int>(entry.category));
        out.u32(std::ssize(entry.text));
        out.terminatedText(entry.text);
    }
    return platform::files::write(path, out.data());
}

bool GameUpdates::loadFile(std::string_view path)
{
    reset();
    const platform::Bytes file = platform::files::read(path).value_or(platform::Bytes{});
    platform::ByteReader in(file);

    std::array<bool, CategoryCount> switches{};
    for (bool& on : switches)
        on = in.u8() != 0;
    const std::uint32_t count = in.u32();
    const std::uint32_t shownCount = in.u32();
    const std::uint32_t savedCount = in.u32();
    const std::uint32_t usedBytes = in.u32();
    in.skip(2 * sizeof usedBytes);

    // append works out the byte totals afresh, and refuses empty texts and those that would
    // overfill the log.
    while (in.ok() && entries_.size() < count) {
        const std::uint32_t kind = in.u32();
        const std::string_view text = platform::textOf(in.bytes(in.u32()));
        if (in.u8() != 0 || kind >= CategoryCount || !append(static_cast<UpdateCategory>(kind), text))
            in.fail();
    }
    // bytesOfFirst may be asked only after in.ok(), which means that all the counted entries are
    // there.
    if (!in.ok() || shownCount > count || savedCount > count || usedBytes != bytesOfFirst(count)) {
        cutBackTo(0);
        return false;
    }

    switches_ = switches;
    // What was logged after the last save goes. reset left the shown count at 0, so showNew fills
    // the display from the start, by the switches just loaded.
    cutBackTo(savedCount);
    markSaved();
    showNew();
    return true;
}

bool GameUpdates::exportText(std::string_view path, bool all) const
{
    std::string text;
    for (const Entry& entry : std::span(entries_).first(shownCount_)) {
        if (all || category(entry.category))
            text += entry.text + "\r\n";
    }
    return platform::files::write(path, platform::bytesOf(text));
}

} // namespace ballpark
