#pragma once

/// "glue.dat": what the launcher and the modules tell each other, since no module stays in memory after it returns.

#include "league/Records/Terms.h"

namespace league {

/// Every setter rewrites the file. One that cannot be written is passed over, and the record keeps the new value.
class GlueRecord {
public:
    static constexpr std::size_t Size = 24;

    /// Tells the player when the file cannot be opened.
    bool load();
    /// The same without a word, for the launcher, which is the first to make the file.
    bool loadQuietly();

    /// The module that the launcher is about to run, or ran last.
    int lastModule() const { return lastModule_; }
    void setLastModule(int id);

    void setShellStarted(bool started);

    /// How many more league days are to run by themselves.
    int autoAdvanceCount() const { return autoAdvanceCount_; }
    void setAutoAdvanceCount(int days);

    /// Whether the launcher was started with "-q".
    bool startSwitch() const { return startSwitch_; }
    void setStartSwitch(bool given);

    /// What a shell does first. When it fails, the shell reports the wrong start and ends.
    bool startShell(int autoAdvanceOption);

    void transfer(engine::Transfer& io);

private:
    void save() const;

    Spare<14> head_{};
    std::uint16_t lastModule_ = 0;
    Spare<2> afterModule_{};
    bool shellStarted_ = false;
    std::int8_t autoAdvanceCount_ = 0;
    Spare<1> afterCount_{};
    bool startSwitch_ = false;
    Spare<2> tail_{};
};

extern GlueRecord theGlue;

} // namespace league
