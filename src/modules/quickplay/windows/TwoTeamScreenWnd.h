#pragma once

/// The setup screens of the arcade game and the exhibition: the two teams, over a preview of their game.

#include "modules/quickplay/game/TwoTeamMod.h"
#include "modules/quickplay/models/PathsMod.h"
#include "modules/quickplay/windows/ScreenWnd.h"

namespace clubhouse {

class TwoTeamScreenWnd : public ScreenWnd {
public:
    void create() override;
    bool command(Command command) override;

protected:
    /// `textLeft` is where the strip with the teams' names begins.
    TwoTeamScreenWnd(const Services& services, platform::Window mainWindow, TwoTeamMod& mode, GameKind kind,
                     int textLeft);

private:
    bool refuseToStart() const;
    void paint(const platform::Canvas& canvas) override;

    Watched<TwoTeamMod> game_;
    GameKind kind_;
    int textLeft_;
};

class ArcadeScreenWnd : public TwoTeamScreenWnd {
public:
    ArcadeScreenWnd(const Services& services, platform::Window mainWindow)
        : TwoTeamScreenWnd(services, mainWindow, services.mods.get<ArcadeMod>(), GameKind::Arcade, 333)
    {
    }
};

class ExhibitionScreenWnd : public TwoTeamScreenWnd {
public:
    ExhibitionScreenWnd(const Services& services, platform::Window mainWindow)
        : TwoTeamScreenWnd(services, mainWindow, services.mods.get<ExhibitionMod>(), GameKind::Exhibition, 0)
    {
    }
};

} // namespace clubhouse
