#pragma once

/// The one error that a play can have. It is charged the moment a catch or a throw goes wrong, and goes into the books
/// only if somebody gains a base by it.

#include "modules/KDSim/records/RecordsObjects.h"

#include <optional>

namespace ballpark {

class ErrorCharge {
public:
    void reset() { *this = {}; }

    /// The runner is the one who gains by it, if that is known. False when the error is not charged.
    bool charge(FielderSlot fielder, std::optional<RunnerSlot> runner, bool isDroppedFly = false);
    /// An out was made after all.
    void clearPending();
    /// A muff that nobody was known to gain by let the batter on, who would have been out: it was his chance.
    void chargeToBatter();
    void noteAdvanceBeyondCredit() { hasAdvance_ = true; }
    void recordError() const;

    /// For a throw that may turn out wild.
    void notePossible(FielderSlot fielder, std::optional<RunnerSlot> runner);
    void chargePossible();
    void clearPossible() { possible_.reset(); }

    bool isPending() const { return fielder_ != NoFielder; }
    /// It goes into the books.
    bool isCharged() const { return isPending() && hasAdvance_; }
    bool hasAdvance() const { return hasAdvance_; }
    bool isDroppedFly() const { return isDroppedFly_; }
    /// Somebody who would have been out is safe by it.
    bool hasSavedRunner() const { return isPending() && hasRunner_; }
    bool isPossible() const { return possible_.has_value(); }

private:
    struct Throw {
        FielderSlot fielder;
        std::optional<RunnerSlot> runner;
    };

    FielderSlot fielder_ = NoFielder;
    bool hasAdvance_ = false;
    bool isDroppedFly_ = false;
    bool hasRunner_ = false; ///< Somebody is known to have been saved by it.
    std::optional<Throw> possible_;
};

} // namespace ballpark
