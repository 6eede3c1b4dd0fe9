#pragma once

/// One page of the Game Options sheet. It fills its controls from the live settings when it is first shown, and stores
/// them on OK or Apply; a page that was never shown changes nothing.

#include "modules/KDSim/Baseball.h"
#include "platform/dialogs/PropertySheet.h"

#include <memory>

namespace ballpark {

class OptionsPage {
public:
    virtual ~OptionsPage() = default;

    virtual std::string_view title() const = 0;
    virtual platform::Layout layout() const = 0;
    bool handleMessage(const platform::Message& message);

protected:
    virtual void load() = 0;
    virtual void apply() = 0;
    virtual void cancel() {}
    /// The player has worked a control. True when that leaves something to apply.
    virtual bool react(const platform::msg::Command&) { return true; }
    virtual void scrolled(const platform::msg::Scroll&) {}

    int selection(int listId) const { return std::max(page_.list(listId).selection(), 0); }
    void select(int listId, int index) const { page_.list(listId).select(index); }
    int position(int sliderId) const { return page_.slider(sliderId).position(); }
    void setPosition(int sliderId, int position) const { page_.slider(sliderId).setPosition(position); }

    /// What bears on the play itself may be changed only between the pitches of a game that is watched.
    static bool mayChangePlay();
    /// A league game, or one against a remote opponent, is played in the conditions that were agreed.
    static bool areConditionsFree();

    platform::Dialog page_;
};

/// A scroll bar that chooses a number, and moves by ten for a page.
platform::Layout numberBar(int id, int least, int most);

using OptionsPagePtr = std::unique_ptr<OptionsPage>;

OptionsPagePtr makePlayModesPage();
OptionsPagePtr makeDifficultyPage(Side side);
OptionsPagePtr makeGroundRulesPage();
OptionsPagePtr makeWeatherPage();
OptionsPagePtr makeDisplayWindowsPage();
OptionsPagePtr makeStadiumGraphicsPage();
OptionsPagePtr makePlayerGraphicsPage();
OptionsPagePtr makeBallGraphicsPage();
OptionsPagePtr makeSoundsPage();

} // namespace ballpark
