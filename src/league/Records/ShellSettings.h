#pragma once

/// "kd.cfg", the shells' lasting preferences, and the remote-play values that come from the command line.

#include "engine/Utility/memory/BoundedString.h"
#include "league/Records/Terms.h"

namespace league {

struct SidePreferences {
    static constexpr std::uint16_t NoController = 0xFFFF;
    static constexpr int JoystickKind = 2;

    std::uint16_t controller = 0;
    Spare<14> options{};

    int deviceKind() const { return controller == NoController ? 0xFF : controller & 0xF; }
    int deviceNumber() const { return controller >> 4 & 0xF; }
};

struct SettingsRecord {
    static constexpr std::size_t Size = 124;

    std::uint16_t version = 0;
    std::string association; ///< The one that the front office opens.
    std::uint8_t teamNumber = 0;
    Spare<51> leagueShell{};
    std::array<SidePreferences, 2> sides{};
    Spare<11> afterSides{};
    bool music = false;
    Spare<12> tail{};

    /// What a new file holds.
    static SettingsRecord defaults();
    void transfer(engine::Transfer& io);
};

class ShellSettings {
public:
    /// The input device table lives in a higher layer, which hands this over. Until then every joystick counts.
    using JoystickCheck = bool (*)(int number);
    void setJoystickCheck(JoystickCheck isEnabled) { isJoystickEnabled_ = isEnabled; }

    /// Loads the record on first use. It is all zero if the file is missing or short.
    SettingsRecord& get();
    bool save();
    /// Goes back to the keyboard when a side's joystick is not there.
    void validateControllers();

    void setMusic(bool on);
    /// Returns what to tell the player. Starting or stopping the music is the caller's part.
    std::string_view toggleMusic();

    int remoteMode() const { return remoteMode_; }
    void setRemoteMode(int mode) { remoteMode_ = mode; }
    const std::string& remoteAddress() const { return remoteAddress_.text(); }
    void setRemoteAddress(std::string_view address) { remoteAddress_.assign(address); }
    const std::string& remoteText() const { return remoteText_.text(); }
    void setRemoteText(std::string_view text) { remoteText_.assign(text); }
    int remoteTeam() const { return remoteTeam_; }
    void setRemoteTeam(int number) { remoteTeam_ = static_cast<std::int8_t>(number); }

    static constexpr std::string_view FileName = "kd.cfg";

private:
    SettingsRecord& loaded();

    SettingsRecord record_;
    bool loaded_ = false;
    JoystickCheck isJoystickEnabled_ = nullptr;
    int remoteMode_ = 0;
    engine::BoundedString<9> remoteAddress_;
    engine::BoundedString<80> remoteText_;
    std::int8_t remoteTeam_ = 0;
};

extern ShellSettings theShellSettings;

} // namespace league
