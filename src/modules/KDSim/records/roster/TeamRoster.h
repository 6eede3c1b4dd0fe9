#pragma once

/// One side's forty players, its lineup and its bullpen, and the computer manager's judgement of when to change them.
/// The manager only proposes: a move is made when it comes back, by way of Game::sendSubstitution, to
/// makeSubstitution or setBullpen.
///
/// A lookup that finds nobody gives RosterEntry::empty(). An index is a player's place among the forty.

#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/roster/RosterEntry.h"

#include <optional>
#include <vector>

namespace engine {
class MemBuf;
}

namespace league {
enum class SubstitutionKind : std::uint16_t;
}

namespace ballpark {

enum class Tune;
struct Injury;

/// What a manager holds for and against his pitcher, in the order of the keys from pitchScoringOut on.
enum class PitchScore {
    Out,
    Strikeout,
    OwnRun,
    InningAfterFourth,
    Walk,
    Hit,
    ConsecutiveBaserunner,
    Run,
    EarnedRun,
    HomeRun,
    WildPitch,
};

enum class PinchHitMode { ForHit, ForRuns, ForPitcher };

struct Replacement {
    const RosterEntry* in;
    const RosterEntry* out;
};

/// The first mover takes the place of the man who goes out, and each further mover that of the mover before him. Those
/// that are not needed are the empty entry.
struct DefensiveMove {
    const RosterEntry* out;
    std::array<const RosterEntry*, 3> movers;
};

class TeamRoster {
public:
    static constexpr int Size = 40;
    static constexpr int LineupSize = 9;
    static constexpr int BullpenSlots = 2;
    /// The index of nobody, and the batting slot of a man who does not bat.
    static constexpr int None = -1;

    /// From the running game's record and the league's files.
    void setUp(Side side);
    void setUp(const RosterSource& source);
    /// After the game's options have changed.
    void reloadPlayers();
    void reloadPlayers(const RosterSource& source);
    bool save(MemBuf& buffer) const;
    bool load(MemBuf& buffer);
    void transfer(Transfer& io);

    Side side() const { return side_; }
    const RosterEntry& entry(int index) const;
    const RosterEntry& entryById(int playerId) const { return entry(indexOf(playerId)); }
    int indexOf(int playerId) const;
    const RosterEntry& pitcher() const { return atPosition(PosP); }
    /// A place in the field, or PosDH.
    const RosterEntry& atPosition(Position position) const;
    /// The man who bats that many places after the current batter.
    const RosterEntry& batter(int placesOn = 0) const;
    const RosterEntry& battingOrderEntry(int slot) const;
    const RosterEntry& bullpen(int slot) const;
    const RosterEntry& entryInSlot(RunnerSlot slot) const;

    Warmth warmthOf(int playerId) const { return entryById(playerId).status.warmth; }
    /// The severity of his injury.
    int conditionOf(int playerId) const { return entryById(playerId).status.injurySeverity; }
    bool isPinchPlayer(int playerId) const { return entryById(playerId).status.isPinchPlayer(); }
    bool isPlaying(int playerId) const { return entryById(playerId).status.isPlaying(); }
    bool canEnter(int playerId) const;
    bool canBeInjured(int playerId) const;
    bool pitcherIsUp() const;
    bool isStarterPitching() const { return starter_ == positions_[PosP]; }
    /// The percentage of his stuff that fatigue and a short warm-up have left him.
    int effectiveness(int playerId) const;

    /// None before the first batter.
    int battingCursor() const { return cursor_; }
    int lineupTurns() const { return lineupTurns_; }
    void nextBatter();
    void previousBatter();
    void resetBatter() { cursor_ = 0; }
    void addPitchingStat(int playerId, int PitchingLine::*counter);
    void addBattingStat(int playerId, int BattingLine::*counter);

    // Substitutions.

    /// A player from the bench or the bullpen replaces one in the game, or two in the game change places. A request
    /// that makes no sense is reported and changes nothing.
    void makeSubstitution(int idIn, int idOut);
    /// The pitcher bats in the designated hitter's place.
    void removeDH();
    void dhToMound();
    /// As the side takes the field, its pinch players take the positions of those whom they replaced.
    void assignPinchPlayers();

    // The pitcher and the bullpen.

    void afterPitch();
    void recordPitchResult(PitchResult result);
    /// What the batters learn of the pitcher from each pitch, by its kind (see PlayerStatus::addPitchSeen).
    void recordPitchSeen(int kind, std::optional<int> zone, bool gotAway);
    PitchResult lastPitchResult() const;
    bool pitcherLosingControl() const;
    void writePitchReport() const;
    void injure(int playerId, const Injury& injury);

    void pitchScore(PitchScore kind);
    void baserunnerAllowed();
    void batterRetired();
    /// An id of 0 or -1 empties the slot.
    void setBullpen(int playerId, int slot);
    void advanceWarmups();
    void rainDelay(int minutes);
    void updateCondition(int index);
    /// The man in the slot, once, when he has become warm.
    const RosterEntry& takeReadyNotice(int slot);

    // The manager.

    bool starterIsToast() const;
    bool pitcherIsToast() const;
    /// The reliever to get up, if it is time.
    const RosterEntry& checkRelief(bool wasPinchHitFor) const;
    const RosterEntry& chooseReliever() const;
    const RosterEntry& freshestReliever() const;
    /// The reliever to bring in now.
    const RosterEntry& readyReliever() const;

    const RosterEntry& checkPinchHit(PinchHitMode mode, int placesOn = 0) const;
    const RosterEntry& checkPinchRun(RunnerSlot slot) const;
    std::optional<DefensiveMove> checkDefensiveSub(Position position, bool benchOnly) const;
    std::optional<Replacement> checkDoubleSwitch(bool byOffense, const RosterEntry& reliever) const;
    /// For a man in the field, or PosDH, who has just been hurt. It is asked only once of each injury.
    std::optional<Replacement> findInjuryReplacement(Position position);
    bool hasInjuredStarter() const;
    bool needsForcedSub() const;
    bool pitcherDueSoon() const;
    bool hasPlatoonEdge(const RosterEntry& batter) const;

private:
    struct Change;
    enum class ReliefSituation;
    using Chain = std::array<int, 3>;

    /// Who is still to be had.
    struct Reserves {
        int benchCount = 0;
        int bullpenCount = 0;
        std::array<int, FieldPositionCount> byPrimaryPosition{};
        std::array<int, FieldPositionCount> qualifiedAt{};
        /// Of the relievers.
        int bullpenPitchesLeft = 0;
    };

    template <std::size_t Count>
    static constexpr std::array<int, Count> nobody()
    {
        std::array<int, Count> indexes{};
        indexes.fill(None);
        return indexes;
    }

    int idAt(int index) const { return index == None ? 0 : ids_[index]; }
    /// NoPosition unless he is in the field.
    Position fieldPositionOf(int index) const;
    /// The same, or PosDH.
    Position placeOf(int index) const;
    int battingSlotOf(int index) const;
    bool isInBullpenSlot(int index) const;
    bool isWarmingSomeone() const { return bullpen_ != nobody<BullpenSlots>(); }
    int effectivenessOf(int index) const;
    /// Null only on a roster that was never filled.
    PlayerStatus* pitcherStatus();
    void countReserve(const RosterEntry& entry, int change);

    void takeLineup(const RosterSource& source);
    void applyOptions();
    void prepareEntry(int index, const RosterSource& source);
    StaffRole staffRoleOf(int index, bool isExhibition) const;

    bool isValidSubstitution(int in, int out) const;
    bool isValidExchange(int in, int out) const;
    Change describeChange(int in, int out) const;
    void tellEarnedRuns(const Change& change) const;
    void replaceInRunnerSlots(int in, int out) const;
    void leaveBullpenSlot(int index);
    void exchangePlayers(const Change& change);
    void swapPositions(int first, int firstSlot, int second, int secondSlot);
    void refreshFielderIds() const;
    void bringIn(const Change& change);
    void takeOut(int index, bool isBeforeGame);
    void logTakingPosition(int index, int battingSlot, Position position, int runnersOn) const;
    void logSubstitution(int index, league::SubstitutionKind kind, int battingSlot, Position position,
                         int runnersOn) const;
    std::string reportLines(const Change& change) const;
    void reportSubstitution(const Change& change) const;

    std::string sitDown(int index);
    void accountWarmup(int index, int now);
    void makeWarm(int index);
    bool isToast() const { return isStarterPitching() ? starterIsToast() : pitcherIsToast(); }
    bool needsCloser() const;
    int stuffOf(const RosterEntry& entry) const;
    ReliefSituation reliefSituation() const;
    Hand upcomingHandedness(bool wholeLineup) const;
    const RosterEntry& bestOfStaffRole(StaffRole role, ReliefSituation situation) const;
    int relieverScore(const RosterEntry& entry, Hand upcoming) const;
    const RosterEntry& readiestOf(bool (*isCandidate)(const PlayerStatus&)) const;

    /// The first of those on the bench with the highest rating, if that is above 0.
    template <class Rating>
    const RosterEntry& bestOnBench(Rating rating) const
    {
        const RosterEntry* best = &RosterEntry::empty();
        int bestRating = 0;
        for (const RosterEntry& entry : entries_) {
            if (entry.isPresent() && entry.status.role == GameRole::Bench && rating(entry) > bestRating) {
                best = &entry;
                bestRating = rating(entry);
            }
        }
        return *best;
    }
    const RosterEntry& bestPinchHitter(PinchHitMode mode) const;
    int chanceToHitForPitcher(const RosterEntry& batter) const;
    int chanceToPinchHit(PinchHitMode mode, int slot, const RosterEntry& candidate) const;
    std::optional<Chain> bestChain(Position position, bool benchOnly) const;
    std::vector<int> moversTo(Position position, const Chain& taken, int out, GameRole lastRole, bool anyone) const;
    int alignmentDefense(Position position, const Chain& chain) const;
    int averageDefenseOf(int out, const Chain& chain) const;
    int averageDefenseAfter(Position position, const Chain& chain) const;
    int lastManAdjust(Position position, Tune noPrimary, Tune noQualified) const;
    int chanceOfDefensiveSub(Position position, const Chain& chain) const;
    int chanceOfDoubleSwitch(Position position, int currentRating, int newRating, bool isPinchPlayer) const;
    const RosterEntry& replacementAt(Position position) const;

    Side side_ = Visitors;
    std::array<int, Size> ids_{};
    std::array<int, Size> uniformNumbers_{};
    std::array<RosterEntry, Size> entries_;
    std::array<int, LineupSize> battingOrder_ = nobody<LineupSize>();
    std::array<int, PosDH + 1> positions_ = nobody<PosDH + 1>();
    int starter_ = None;
    std::array<int, 5> rotation_ = nobody<5>();
    std::array<int, 2> longRelievers_ = nobody<2>();
    std::array<int, 2> middleRelievers_ = nobody<2>();
    std::array<int, 2> setupRelievers_ = nobody<2>();
    std::array<int, 2> closers_ = nobody<2>();
    std::array<int, BullpenSlots> bullpen_ = nobody<BullpenSlots>();
    bool noPitchSinceRainDelay_ = false;
    int cursor_ = None;
    int lineupTurns_ = 0;
    Reserves reserves_;
    std::string playerFileName_;
    std::string statisticsFileName_;
};

} // namespace ballpark
