/*
 * Steps a league forward by sending keys to the menu bar. Installing registers an input handler
 * and a tick handler, whose slots are kept in one shared driver until removal. On each input event
 * the handler looks up the association's phase, turns it into a task and types at most one key. A
 * letter takes two calls, Alt+A first and the letter on the next. In the late phases each letter
 * also lowers the glue record's count, and at zero the handlers remove themselves.
 */
#include "toolkit/Dugout/Stuff/AutoAdvance.h"

#include "league/Records/GlueRecord.h"
#include "league/frntofce/Mrdata1.h"
#include "toolkit/Gui/Menu/MenuBar.h"
#include "toolkit/Vm/ShellApp.h"

#include <algorithm>

namespace toolkit {
namespace {

constexpr InputEvent AltA{.scanCode = ScanCode::A, .alt = true};
constexpr InputEvent CtrlK{.scanCode = ScanCode::K, .ctrl = true};
constexpr InputEvent LetterF{.scanCode = ScanCode::F, .character = 'f'};
constexpr InputEvent LetterN{.scanCode = ScanCode::N, .character = 'n'};
constexpr InputEvent LetterP{.scanCode = ScanCode::P, .character = 'p'};
constexpr InputEvent Escape{.scanCode = ScanCode::Escape, .character = '\x1b'};

/// What is typed in each phase of the season. Every later phase counts down.
enum class Task { Wait, TypeF, TypeP, TypeCtrlK, CountDown };
// Indexed by phase, 0 to 17; from 18 on nextKeystroke counts down.
constexpr Task Tasks[] = {Task::Wait,      Task::TypeF,     Task::TypeF,     Task::Wait,      Task::TypeP,
                          Task::Wait,      Task::TypeCtrlK, Task::TypeCtrlK, Task::TypeF,     Task::TypeF,
                          Task::Wait,      Task::TypeCtrlK, Task::TypeCtrlK, Task::TypeCtrlK, Task::TypeCtrlK,
                          Task::TypeCtrlK, Task::TypeCtrlK, Task::TypeCtrlK};

/// The bar on whose screen "f" is not to be typed.
constexpr int BarWithoutF = 11;

struct Driver {
    int inputSlot = NoSlot;
    int tickSlot = NoSlot;
    /// By task: whether it has opened the menu, so that its letter comes next.
    std::array<bool, static_cast<std::size_t>(Task::CountDown) + 1> menuOpened{};
};

Driver driver;

InputEvent countDown()
{
    // From 2 the count goes to 1 and "n" is typed; from 1 it goes to 0, the handlers are removed
    // and Escape is typed instead.
    const int left = std::max(league::theGlue.autoAdvanceCount() - 1, 0);
    league::theGlue.setAutoAdvanceCount(left);
    if (left > 0)
        return LetterN;
    AutoAdvanceRemove();
    return Escape;
}

std::optional<InputEvent> nextKeystroke(int phase)
{
    // The cast makes a negative phase huge, so it never indexes the table and counts down as well.
    const Task task = static_cast<std::size_t>(phase) < std::size(Tasks) ? Tasks[phase] : Task::CountDown;
    if (task == Task::Wait || (task == Task::TypeF && MenuBar::currentNumber() == BarWithoutF))
        return std::nullopt;
    if (task == Task::TypeCtrlK)
        return CtrlK;

    bool& menuOpened = driver.menuOpened[static_cast<std::size_t>(task)];
    // Flips on each call: the first sets it and sends Alt+A, the second clears it and goes on to
    // the letter.
    menuOpened = !menuOpened;
    if (menuOpened)
        return AltA;
    if (task == Task::CountDown)
        return countDown();
    return task == Task::TypeF ? LetterF : LetterP;
}

} // namespace

void AutoAdvanceInstall()
{
    if (league::theGlue.autoAdvanceCount() != 0)
        driver = {theShellApp.addInputHandler(AutoAdvanceHandler), theShellApp.addTickHandler(AlwaysCycle)};
}

void AutoAdvanceRemove()
{
    theShellApp.removeInputHandler(driver.inputSlot);
    theShellApp.removeTickHandler(driver.tickSlot);
    // Clears the menu flags too, so a later install begins with Alt+A again.
    driver = {};
}

bool AutoAdvanceHandler(const InputEvent& event)
{
    if (event.scanCode == ScanCode::F8) {
        AutoAdvanceRemove();
        return false;
    }
    // With no menu bar there is nowhere to type, so the association is not even asked for and
    // current() is not reached.
    const league::Association* association = MenuBar::currentNumber() != 0 ? league::OfficeAssociation() : nullptr;
    const std::optional<InputEvent> keystroke = association ? nextKeystroke(association->phase()) : std::nullopt;
    if (keystroke)
        MenuBar::current()->handleInput(*keystroke);
    return keystroke.has_value();
}

} // namespace toolkit
