#pragma once

/// What each screen shows: its picture and its buttons.

#include "modules/quickplay/Commands.h"
#include "modules/quickplay/models/ModBase.h"
#include "modules/quickplay/pictures/ResLibr.h"

namespace clubhouse {

class SettingsMod;

/// A button, wherever it lies.
struct ButtonKind {
    ButtonFace face;
    Command command;
    std::string_view title;
    std::string_view hint;
};

struct ButtonSpec {
    ButtonKind kind;
    platform::Point position;
    /// It starts out with the focus, and Enter presses it when no other has that.
    bool isFirst = false;
};

namespace button {

constexpr ButtonKind Return = {ButtonFace::Return, Command::Return, "Return", "Back to Main Selection Screen"};
constexpr ButtonKind Stadium = {ButtonFace::Stadium, Command::ChangeStadium, "Change Stadium",
                                "Pick the Park and Weather Conditions"};

constexpr ButtonKind start(std::string_view title)
{
    return {ButtonFace::Start, Command::PickControllers, title, "Pick Controller and Go!"};
}

} // namespace button

class ModeMod : public ModBase {
public:
    ~ModeMod() override { mods_.pictures().release(picture_); }

    const Dib& getPicture() const { return mods_.pictures().picture(picture_); }
    std::span<const ButtonSpec> buttons() const { return buttons_; }

protected:
    ModeMod(ModLibr& mods, std::string_view picture, std::span<const ButtonSpec> buttons)
        : mods_(mods), picture_(picture), buttons_(buttons)
    {
    }

    ModLibr& mods() const { return mods_; }

private:
    ModLibr& mods_;
    std::string_view picture_;
    std::span<const ButtonSpec> buttons_;
};

class MainMenuMod : public ModeMod {
public:
    static constexpr ModId Id = ModId::MainMenu;

    explicit MainMenuMod(ModLibr& mods);
    ~MainMenuMod() override;

    /// Whether the hints open by themselves when the player does nothing.
    bool autoPreview() const { return autoPreview_; }

private:
    SettingsMod& settings_;
    bool autoPreview_;
};

/// What lies behind the choice of controllers.
class ControllerMod : public ModeMod {
public:
    static constexpr ModId Id = ModId::Controller;

    explicit ControllerMod(ModLibr& mods);
};

} // namespace clubhouse
