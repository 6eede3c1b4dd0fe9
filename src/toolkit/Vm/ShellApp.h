#pragma once

/// The small engine under every shell screen. It starts the back buffer, the fonts and the module's own services, and
/// runs the input cycles that the shell's window asks for.

#include "platform/windows/Mouse.h"
#include "toolkit/Vm/input/HandlerTables.h"
#include "toolkit/Vm/input/InputState.h"

#include <vector>

namespace toolkit {

/// What a module runs as its shell starts and ends, each in order. A null entry is passed over.
struct ModuleFunctions {
    std::vector<void (*)()> start;
    std::vector<void (*)()> stop;
};

class ShellApp {
public:
    static constexpr int NoVideoMode = -1;
    static constexpr int ShellVideoMode = 257; ///< 640 by 480, in 256 colours.

    bool start(const ModuleFunctions& functions);
    /// Also after a start that failed. With `release`, the back buffer and the fonts go too.
    void shutdown(bool release);

    /// False when it is that mode already.
    bool setVideoMode(int mode);

    /// An input cycle runs only while the gate says so.
    void setInputGate(bool (*gate)()) { gate_ = gate; }
    /// Both adders give the handler's slot, or NoSlot when all are taken.
    int addInputHandler(InputHandler handler) { return inputHandlers_.add(std::move(handler)); }
    bool removeInputHandler(int slot) { return inputHandlers_.remove(slot); }
    int addTickHandler(TickHandler handler) { return tickHandlers_.add(std::move(handler)); }
    bool removeTickHandler(int slot) { return tickHandlers_.remove(slot); }

    /// True when one of them asks for an input cycle.
    bool runTickHandlers() { return tickHandlers_.run(); }
    std::uint32_t tickCount() const { return tickHandlers_.count(); }

    void dispatchInput();
    static void present();

    InputState& input() { return input_; }
    void setConfirmKeys(std::vector<ScanCode> keys) { input_.confirmKeys = std::move(keys); }
    /// Takes the place of any other journal.
    void startRecording();
    /// Unless there is a journal already.
    void startPlayback(std::string_view path);

private:
    int videoMode_ = NoVideoMode;
    std::vector<void (*)()> stopFunctions_;
    bool (*gate_)() = nullptr;
    EventHandlerTable inputHandlers_;
    TickHandlerTable tickHandlers_;
    InputState input_;
};

extern ShellApp theShellApp;

/// The tick handler of whoever needs an input cycle four times a second.
bool AlwaysCycle(std::uint32_t tick);

void StartShellTimer();
void StopShellTimer();

void SetCursors(platform::Cursor normal, platform::Cursor busy, platform::Cursor gadget);
void SetNormalCursor();
void SetBusyCursor();
void SetGadgetCursor();

/// "Sat Apr 04 12:00:00 1998", and a line feed.
std::string CurrentTimeText();

} // namespace toolkit
