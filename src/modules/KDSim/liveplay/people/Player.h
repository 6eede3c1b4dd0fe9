#pragma once

/// A person who is on a roster: his name, his number, and the few ratings that live play goes by.

#include "engine/Graphics/RemapTable.h"
#include "modules/KDSim/liveplay/people/Person.h"

#include <string>
#include <string_view>

namespace ballpark {

enum class InjuryKind;
struct RosterPlayer;

class Player : public Person {
public:
    explicit Player(Position position);

    virtual void dive() = 0;

    int id() const { return id_; }
    Side team() const { return team_; }
    Position position() const { return position_; }
    std::string_view positionCode() const;
    const std::string& lastName() const { return lastName_; }
    int fieldingSkill() const { return fieldingSkill_; }

    /// How much of his own speed, beyond what anybody has, he is putting in. It makes him nimbler too.
    void setSpeedPercent(int percent);
    int speedPercent() const { return speedPercent_; }
    void checkInjury(InjuryKind kind) const;

    /// His name and number, for a replay.
    bool save(MemBuf& stream) const;
    bool load(MemBuf& stream, Side team);

    /// The debugging switch that puts what each player is thinking over his head.
    static void setShowLogic(bool on) { showLogic_ = on; }
    static bool showLogic() { return showLogic_; }

protected:
    /// Becomes that player and can be seen, unless the id is 0.
    bool takePart(int id, Side team);
    /// Puts the debugging text over his head, and gives the place for his label.
    static Vec2 drawLogicLabel(Vec2 top, std::string_view logic, std::string_view detail, int step);
    /// With DisplayOptions' label bits.
    void drawLabel(unsigned labels, Vec2 top) const;

    bool throwsLeft_ = false;
    int armSkill_ = 0;
    Vec2 target_; ///< Where he is making for, or throwing to.
    TickTimer actionTimer_;

private:
    void loadFromRoster();
    void wearNumberOf(const RosterPlayer& player);

    static inline bool showLogic_ = false;

    Position position_;
    Side team_ = Visitors;
    int id_ = 0;
    int uniformNumber_ = 0;
    std::string firstName_;
    std::string lastName_;
    int speedSkill_ = 0;
    int fieldingSkill_ = 0;
    int speedPercent_ = 100;
    RemapTable numberTable_;
    RemapTable mirroredNumberTable_;
};

} // namespace ballpark
