#pragma once

/// The titles of a menu bar and the choices that drop down from them.

#include "toolkit/Gui/Menu/MenuCodes.h"
#include "toolkit/Vm/drawing/DrawApi.h"
#include "toolkit/Vm/input/InputEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class ChunkReader;
}

namespace toolkit {

/// As the index of a menu or a choice.
constexpr int EveryItem = -1;

int MenuRowHeight();

class MenuItem {
public:
    const std::string& text() const { return text_; }
    Rect bounds() const { return bounds_; }
    bool isEnabled() const { return enabled_; }
    bool isTicked() const { return ticked_; }

    /// Only an item whose kind allows it takes another text.
    void setText(std::string_view text);
    void setEnabled(bool on) { enabled_ = on; }
    void setTicked(bool on) { ticked_ = on; }

    /// A disabled or ticked item answers to no key.
    bool matchShortcut(const InputEvent& event) const;
    bool matchHotLetter(std::uint8_t character) const;

protected:
    void loadKeys(engine::ChunkReader& in);
    void drawText(int margin, bool highlighted, Colour underBar) const;

    std::string text_;
    std::size_t capacity_ = 0; ///< 0 when the text is fixed.
    Rect bounds_;

private:
    void underlineHotLetter(Point textAt, SchemeEntry colours) const;

    bool enabled_ = true;
    bool ticked_ = false;
    std::uint16_t modifiers_ = 0;
    ScanCode shortcut_ = ScanCode::None;
    std::size_t hotLetter_ = NoHotLetter;
};

class MenuChoice : public MenuItem {
public:
    using Callback = std::function<void(MenuChoice&)>;

    bool load(engine::ChunkReader& in);
    /// Takes the room that its text needs.
    void layout(Point at);
    void setWidth(int width) { bounds_.width = width; }
    void draw(bool highlighted) const;

    bool isDivider() const { return kind_ == ChoiceKind::Divider; }
    bool canBeChosen() const { return isEnabled() && !isDivider(); }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// The callback may load another bar, which is the end of this choice.
    void invoke();

private:
    void drawTick() const;

    ChoiceKind kind_ = ChoiceKind::Plain;
    Callback callback_;
};

class Menu : public MenuItem {
public:
    bool load(engine::ChunkReader& in);
    void layout(Point at);
    void draw(const MenuChoice* highlighted) const;

    /// Opening keeps the screen under the choices, and closing brings it back.
    void select();
    void deselect() { behind_.reset(); }
    bool isOpen() const { return behind_ != nullptr; }

    /// In the title or among the choices.
    bool contains(Point at) const { return bounds_.contains(at) || dropDown_.contains(at); }
    MenuChoice* choiceAt(Point at);
    std::vector<MenuChoice>& choices() { return choices_; }

    /// With EveryItem these also act on the title. False when there is no such choice.
    bool enableChoice(int index, bool on) { return change(index, &MenuItem::setEnabled, on); }
    bool checkChoice(int index, bool on) { return change(index, &MenuItem::setTicked, on); }
    /// With EveryItem it is the title's text.
    void setChoiceText(int index, std::string_view text);
    bool setChoiceCallback(int index, MenuChoice::Callback callback);

private:
    bool change(int index, void (MenuItem::*setter)(bool), bool on);
    MenuChoice* choice(int index);

    std::vector<MenuChoice> choices_;
    Rect dropDown_;
    std::unique_ptr<SavedArea> behind_;
};

} // namespace toolkit
