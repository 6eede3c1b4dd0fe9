#pragma once

/// The models behind the screens and dialogs, and the library that owns them. Each is made when it is first asked for.

#include <array>
#include <memory>
#include <vector>

namespace clubhouse {

class ModBase;
class ResLibr;

/// Models go in this order, so that the settings are still there to take what the others leave.
enum class ModId {
    Display = 1,
    MainMenu,
    Practice,
    Arcade,
    Exhibition,
    Controller,
    Stadium,
    Weather,
    Controls,
    PracticeControls,
    TeamPair,
    Batter,
    Pitcher,
    PlayerPool,
    Paths,
    Preview,
    HomeDiff,
    VisitorDiff,
    PracticeDiff,
    Settings,
};

/// Watches one model, and forgets it when it goes. Either of the two may go first.
class ModListener {
public:
    explicit ModListener(ModBase& model);
    ModListener(const ModListener&) = delete;
    ModListener& operator=(const ModListener&) = delete;
    ~ModListener();

    /// Null once it is gone.
    ModBase* model() const { return model_; }
    void onNotify() { model_ = nullptr; }

private:
    ModBase* model_;
};

/// A window's hold on its model.
template <class Mod>
class Watched : ModListener {
public:
    explicit Watched(Mod& model) : ModListener(model) {}

    explicit operator bool() const { return model() != nullptr; }
    Mod* operator->() const { return static_cast<Mod*>(model()); }
};

class ModBase {
public:
    ModBase() = default;
    ModBase(const ModBase&) = delete;
    ModBase& operator=(const ModBase&) = delete;
    virtual ~ModBase() { notify(); }

    void addListener(ModListener& listener) { listeners_.push_back(&listener); }
    void removeListener(ModListener& listener) { std::erase(listeners_, &listener); }

private:
    void notify() const;

    std::vector<ModListener*> listeners_;
};

class ModLibr {
public:
    explicit ModLibr(ResLibr& pictures) : pictures_(pictures) {}
    ModLibr(const ModLibr&) = delete;
    ModLibr& operator=(const ModLibr&) = delete;
    ~ModLibr();

    /// A model names its `Id` and is made from the library, which it may ask for others.
    template <class Mod>
    Mod& get()
    {
        std::unique_ptr<ModBase>& slot = slots_[static_cast<std::size_t>(Mod::Id)];
        if (!slot)
            slot = std::make_unique<Mod>(*this);
        return static_cast<Mod&>(*slot);
    }

    ResLibr& pictures() const { return pictures_; }

private:
    ResLibr& pictures_;
    std::array<std::unique_ptr<ModBase>, static_cast<std::size_t>(ModId::Settings) + 1> slots_;
};

} // namespace clubhouse
