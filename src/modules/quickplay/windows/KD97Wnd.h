#pragma once

/// The main window, in the middle of the desktop. It changes the screens, and does all that leads out of them: the
/// music, the help and the web pages, and the ways of leaving.

#include "modules/quickplay/models/PathsMod.h"
#include "modules/quickplay/windows/ScreenWnd.h"
#include "platform/System.h"
#include "platform/windows/ModuleRecord.h"

#include <map>

namespace clubhouse {

enum class ScreenId { Main = 1, Practice, Exhibition, Arcade, Controller };

class KD97Wnd : public BaseWnd {
public:
    KD97Wnd(const Services& services, platform::Window desktop) : BaseWnd(services, desktop) {}
    ~KD97Wnd() override { close(); }

    /// After a game of quick play, the player is back at its setup screen, to play another like it.
    void create(std::optional<GameKind> kindJustPlayed);
    void close();

    /// What is to run next.
    platform::ModuleId result() const { return result_; }

private:
    bool windowProc(const platform::Message& message) override;
    bool watchDesktop(const platform::Message& message) const;
    void command(Command command);

    std::unique_ptr<ScreenWnd> getKid(ScreenId id) const;
    void showScreen(ScreenId id);
    void showSetupScreen();

    void askToLeave();
    void playBall();
    void endWith(platform::ModuleId next);
    void playMusic(bool isWanted) const;
    void openWithRetries(platform::PageOpening (*open)(std::string_view), const std::string& fileName) const;
    PathsMod& paths() const { return mods().get<PathsMod>(); }

    /// A screen keeps its object when its window has gone.
    std::map<ScreenId, std::unique_ptr<ScreenWnd>> kids_;
    ScreenWnd* current_ = nullptr;
    platform::FilterId desktopFilter_ = platform::FilterId::None;
    bool isAsking_ = false;
    platform::ModuleId result_ = platform::ModuleId::End;
};

} // namespace clubhouse
