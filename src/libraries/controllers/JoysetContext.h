/*
 * Declares the state behind one opened set: the record it was opened with, the bindings read from
 * its map, and what exists only between activate and deactivate. Joyset.cpp owns the instances and
 * is the way in for callers.
 */
#pragma once

/// One command set: its commands, their bindings and, while it is active, its device and its window.

#include "libraries/controllers/ControlMenuWindow.h"
#include "libraries/controllers/Joyset.h"

#include <memory>

namespace joyset {

// Has to be owned by a shared_ptr before a device is captured, since the capture callback calls
// shared_from_this.
class JoysetContext : public std::enable_shared_from_this<JoysetContext> {
public:
    explicit JoysetContext(JoysetOpenInfo info);
    ~JoysetContext() { deactivate(); }

    const std::vector<CommandId>& commands() const { return info_.commands; }
    BindingList& bindings() { return bindings_; }
    ControlMenuRow rowOf(CommandId command) const;
    bool write(std::string_view mapFile, std::string_view section) const;

    void activate(const JoysetActivateInfo& info);
    void deactivate();

    const std::vector<CommandId>& selected() const { return selected_; }
    bool select(CommandId command);
    void unselect(CommandId command);

private:
    void readMap();
    // The result may be empty, and such a command is neither read from a map nor written to one.
    std::string_view keyName(CommandId command) const { return info_.keyNames(info_.keyNameBase + command); }
    void openWindow(const JoysetActivateInfo& info);
    bool capture(const JoysetActivateInfo& info);
    void dispatch(const InputPosition& reported, std::uint32_t buttons);

    JoysetOpenInfo info_;
    BindingList bindings_;
    // The axes that the map's bindings use; dispatch drops movement on the others before it looks
    // for a binding.
    unsigned mapAxes_ = StickAxes;
    std::vector<CommandId> selected_;
    CommandCallback callback_;
    // Set only after a successful capture, so deactivate never releases a device that another set
    // holds.
    std::optional<int> capturedDevice_;
    std::unique_ptr<ControlMenuWindow> window_;
};

} // namespace joyset
