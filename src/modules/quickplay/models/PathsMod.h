#pragma once

/// Where the game's files are, whether the music plays, and which kind of game is being set up.

#include "league/Records/ShellSettings.h"
#include "modules/quickplay/models/ModBase.h"

#include <optional>
#include <string>

namespace clubhouse {

enum class GameKind { Arcade, Exhibition, Practice };

class PathsMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Paths;

    explicit PathsMod(ModLibr& mods);
    ~PathsMod() override;

    static constexpr std::string_view settingsFileName() { return "clubhouse.cfg"; }
    const std::string& programFolder() const { return programFolder_; }
    std::string webPage() const;
    std::string hintsProgram() const;
    std::string helpFile() const;
    std::string musicFolder() const;

    bool isMusicOn() const { return isMusicOn_; }
    void toggleMusic() { isMusicOn_ = !isMusicOn_; }

    /// That of the last setup screen shown.
    GameKind gameKind() const { return gameKind_; }
    void setGameKind(GameKind kind) { gameKind_ = kind; }
    /// True when the game is in "game.in".
    [[nodiscard]] bool composeCurrentGame();

private:
    void readMusicSwitch();

    ModLibr& mods_;
    std::string programFolder_;
    std::optional<std::string> sourceFolder_;
    league::ShellSettings shellSettings_;
    bool isMusicOn_ = true;
    GameKind gameKind_ = GameKind::Arcade;
};

} // namespace clubhouse
