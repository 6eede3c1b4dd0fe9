/*
 * Keeps one small record in step with its file, through which separate modules pass on their
 * state. Each setter saves the whole record, not just its own field, so a module has to load
 * before it sets anything, or its defaults replace what the others left.
 */
#include "league/Records/GlueRecord.h"

#include "league/Records/Codec.h"
#include "platform/Files.h"
#include "platform/dialogs/MessageBox.h"

#include <cerrno>
#include <fmt/format.h>

namespace league {
namespace {

constexpr std::string_view FileName = "glue.dat";

} // namespace

GlueRecord theGlue;

bool GlueRecord::load()
{
    if (loadQuietly())
        return true;
    // The error shown is worked out from whether the file exists: present but unreadable gives
    // EACCES, absent gives ENOENT.
    const int error = platform::files::exists(FileName) ? EACCES : ENOENT;
    platform::messageBox({}, fmt::format("Glue Error: {}", error), "blah");
    return false;
}

bool GlueRecord::loadQuietly()
{
    std::optional<Bytes> bytes = platform::files::read(FileName);
    if (!bytes)
        return false;
    // Brings the file to exactly the record's size, cutting a longer one and filling a shorter one
    // with zeros.
    bytes->resize(Size);
    *this = decode<GlueRecord>(*bytes).value();
    return true;
}

void GlueRecord::setLastModule(int id)
{
    lastModule_ = static_cast<std::uint16_t>(id);
    save();
}

void GlueRecord::setShellStarted(bool started)
{
    shellStarted_ = started;
    save();
}

void GlueRecord::setAutoAdvanceCount(int days)
{
    // Held in one signed byte, so the range is -128 to 127.
    autoAdvanceCount_ = static_cast<std::int8_t>(days);
    save();
}

void GlueRecord::setStartSwitch(bool given)
{
    startSwitch_ = given;
    save();
}

bool GlueRecord::startShell(int autoAdvanceOption)
{
    if (!load())
        return false;
    setShellStarted(true);
    setAutoAdvanceCount(autoAdvanceOption);
    return true;
}

void GlueRecord::transfer(engine::Transfer& io)
{
    io(head_, lastModule_, afterModule_, shellStarted_, autoAdvanceCount_, afterCount_, startSwitch_, tail_);
}

void GlueRecord::save() const
{
    platform::files::write(FileName, encode(*this));
}

} // namespace league
