#pragma once

namespace engine {

/// The root of the game's long-lived parts: something that is switched on while it takes part. It starts off.
class Switchable {
public:
    virtual ~Switchable() = default;

    virtual void switchOn() { active_ = true; }
    virtual void switchOff() { active_ = false; }
    bool isOn() const { return active_; }

protected:
    Switchable() = default;
    Switchable(const Switchable&) = default;
    Switchable& operator=(const Switchable&) = default;

    bool active_ = false;
};

} // namespace engine
