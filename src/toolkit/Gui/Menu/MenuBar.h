#pragma once

/// The row of menus at the top of a screen: one of the numbered bars of "menu.dat". Menus and choices count from 0.

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Gui/Menu/MenuItem.h"

namespace toolkit {

class MenuBar {
public:
    bool loadFile(std::string_view name);
    void unload();

    /// Bars count from 1. Loading one forgets all callbacks, ticks and disabled choices; unless `force` is set, the bar
    /// that is loaded already stays as it is.
    bool selectBar(int number, bool force);

    /// The current bar gets the input. It is drawn now; null leaves the last one on the screen.
    static void setCurrent(MenuBar* bar);
    static MenuBar* current();
    /// 0 when no bar is current.
    static int currentNumber();

    /// Null when there is no such menu.
    Menu* menu(int index);
    bool setChoiceCallback(int menuIndex, int choiceIndex, MenuChoice::Callback callback);
    /// Either index may be EveryItem. Both redraw the bar, and are false for an index past the end.
    bool enableChoice(int menuIndex, int choiceIndex, bool on);
    bool checkChoice(int menuIndex, int choiceIndex, bool on);

    bool hasOpenMenu() const { return open_ != nullptr; }
    void closeAll();
    void draw();
    /// True when it has consumed the cycle.
    bool handleInput(InputEvent event);

private:
    bool load();
    bool change(int menuIndex, int choiceIndex, bool (Menu::*setter)(int, bool), bool on);
    void open(Menu& opened);

    void handleKeys(InputEvent& event);
    void pressShortcut(const InputEvent& event);
    void pressHotLetter(std::uint8_t character);
    void stepChoice(int step);
    void stepMenu(int step);
    void pressAt(Point at);
    /// The choice that the release of the button invokes, if any.
    MenuChoice* releaseAt(Point at);

    engine::ChunkReader reader_;
    std::vector<std::int32_t> offsets_;
    int number_ = 0;
    Rect bounds_;
    std::vector<Menu> menus_;

    Menu* open_ = nullptr;
    MenuChoice* highlighted_ = nullptr;
    bool chosenByKey_ = false; ///< The highlighted choice is invoked as soon as the button is up.
    bool wasDown_ = false;
};

} // namespace toolkit
