#pragma once

/// "Game Updates": the play-by-play log, as a list that scrolls along unless the player is reading further up.

#include "modules/KDSim/flow/windows/GameWindow.h"
#include "platform/controls/Controls.h"

namespace ballpark {

class MessageWindow : public GameWindow {
public:
    static constexpr std::string_view VisibilityKey = "MessagesVisible";

    MessageWindow();

    /// It starts hidden.
    bool create();
    void show() const;
    void hide() const { window().setVisible(false); }
    /// Moves it to its stored place.
    void reposition() const { restorePlacement(); }

    /// Any number of lines.
    void addText(std::string_view text) const;
    void clear() const { list_.clear(); }

private:
    bool handleMessage(const platform::Message& message) override;
    void fitWholeLines() const;
    /// The last line that is not blank, or `List::NoItem`.
    int lastTextLine() const;
    /// Puts the bar on the last line of text, in view, so that the list follows the game.
    void showEnd() const;

    platform::List list_;
};

} // namespace ballpark
