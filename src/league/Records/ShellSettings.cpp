/*
 * Keeps one settings record in memory, backed by a file that is read at the first need and written
 * back whole. Inner calls go through loaded(), which just makes sure of the record, while get()
 * also checks the joysticks and may save. A caller that edits the record through get() must call
 * save() itself.
 */
#include "league/Records/ShellSettings.h"

#include "league/Records/Codec.h"
#include "league/Records/Paths.h"
#include "platform/Files.h"

#include <utility>

namespace league {
namespace {

constexpr std::size_t NameSize = 14;
constexpr std::uint16_t KeyboardSelection = 1;
constexpr std::uint16_t ComputerSelection = 0;

/// The league shell's own choices: two more data sets, each with a team.
Spare<51> leagueShellDefaults()
{
    platform::ByteWriter choices;
    choices.u8(0);
    choices.u16(1);
    for (const int team : {18, 26}) {
        choices.text(DefaultAssociation, NameSize);
        choices.u16(team);
    }
    Spare<51> bytes{};
    // Here 1 + 2 + 2 x (14 + 2) = 35 bytes are filled and the other 16 stay zero. The copy has no
    // bounds check, so the choices must not outgrow 51.
    std::ranges::copy(choices.data(), bytes.begin());
    return bytes;
}

} // namespace

ShellSettings theShellSettings;

SettingsRecord SettingsRecord::defaults()
{
    constexpr Spare<14> Options = {1, 0, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1};
    return {.version = 1003,
            .association = std::string(DefaultAssociation),
            .teamNumber = 1,
            .leagueShell = leagueShellDefaults(),
            .sides = {{{SidePreferences::JoystickKind, Options}, {ComputerSelection, Options}}},
            .afterSides = {0, 6, 0, 0, 72, 0, 1, 0, 0, 0, 1},
            .music = false,
            .tail = {6}};
}

void SettingsRecord::transfer(engine::Transfer& io)
{
    io(version).text(association, NameSize)(teamNumber, leagueShell);
    for (SidePreferences& side : sides)
        io(side.controller, side.options);
    io(afterSides, music, tail);
}

SettingsRecord& ShellSettings::loaded()
{
    // The flag is set before the read, so a missing file is looked for once and not at every call.
    if (!std::exchange(loaded_, true))
        record_ = decode<SettingsRecord>(platform::files::read(FileName).value_or(Bytes{})).value_or(SettingsRecord{});
    return record_;
}

SettingsRecord& ShellSettings::get()
{
    validateControllers();
    return record_;
}

bool ShellSettings::save()
{
    return platform::files::write(FileName, encode(loaded()));
}

void ShellSettings::validateControllers()
{
    // A controller of 0x12 is kind 2, number 1. With no check handed over, no joystick is found
    // lacking.
    const auto lacksJoystick = [&](const SidePreferences& side) {
        return side.deviceKind() == SidePreferences::JoystickKind && isJoystickEnabled_ &&
               !isJoystickEnabled_(side.deviceNumber());
    };
    // get() here would call back into this method without end.
    if (std::ranges::none_of(loaded().sides, lacksJoystick))
        return;
    // One lacking joystick resets both sides.
    record_.sides[0].controller = KeyboardSelection;
    record_.sides[1].controller = ComputerSelection;
    save();
}

void ShellSettings::setMusic(bool on)
{
    loaded().music = on;
    save();
}

std::string_view ShellSettings::toggleMusic()
{
    setMusic(!loaded().music);
    return record_.music ? "Music is on" : "Music is off";
}

} // namespace league
