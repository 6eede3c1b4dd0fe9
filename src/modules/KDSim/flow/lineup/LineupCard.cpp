/*
 * Works out how a lineup will look once a list of changes is made, using its own copy of ids and
 * positions. The public methods turn a request into an out and in pair, which is stored and
 * applied at once to the copy. Where a stored change itself is altered, the copy is loaded from
 * the roster again and the list replayed. Changes build on earlier ones, so their order matters.
 */
#include "modules/KDSim/flow/lineup/LineupCard.h"

#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>

namespace ballpark {

namespace {

constexpr std::size_t MaxChanges = 69;

int idOf(const RosterEntry& entry)
{
    return entry.isPresent() ? entry.id() : 0;
}

void play(LineupCard::Place& place, Position position)
{
    // Both are set, so a man listed as a pinch hitter or runner loses that listing when he is
    // given a position.
    place.listed = place.field = position;
}

void swapPositions(LineupCard::Place& a, LineupCard::Place& b)
{
    const Position first = a.field;
    play(a, b.field);
    play(b, first);
}

} // namespace

// Keeps pointers to the roster and to atBat, so both must outlive the card. Changes passed in are
// replayed without the checks that the public methods make.
LineupCard::LineupCard(const TeamRoster& roster, const OnFieldIds* atBat, std::vector<Change> changes)
    : roster_(&roster), atBat_(atBat), changes_(std::move(changes))
{
    rebuild();
}

const LineupCard::Place* LineupCard::placeOf(int id) const
{
    const auto place = std::ranges::find(places_, id, &Place::id);
    return place == places_.end() ? nullptr : &*place;
}

LineupCard::Place* LineupCard::placeAt(Position position)
{
    const auto place = std::ranges::find(places_, position, &Place::field);
    return place == places_.end() ? nullptr : &*place;
}

void LineupCard::putInPlace(int place, int id)
{
    // Of those in the game, only the pitcher can bat for the designated hitter.
    if (places_[place].field != PosDH || !isInGame(id) || id == pitchers_[OnTheMound])
        replace(places_[place].id, id);
}

// The man for the mound goes through replace like a batter. A bullpen slot has nobody to take out
// of the game, so the change carries a marker for the slot in place of his id.
void LineupCard::putInSlot(PitcherSlot slot, int id)
{
    if (slot == OnTheMound)
        replace(pitchers_[slot], id);
    else if (id != pitchers_[slot] && (id == 0 || (isEligible(id) && !isInGame(id))))
        add({slot == FirstBullpen ? ToBullpenSlot0 : ToBullpenSlot1, id});
}

void LineupCard::changePosition(int place, Position position)
{
    const Place* other = placeAt(position);
    // While a designated hitter bats, the pitcher has no place in the order, so he is looked up
    // separately. If nobody plays the position, nothing changes.
    const int out = other ? other->id : position == PosP ? pitchers_[OnTheMound] : 0;
    if (out != 0 && out != places_[place].id)
        add({out, places_[place].id});
}

void LineupCard::replace(int out, int in)
{
    if (out == 0 || out == in || !isEligible(in))
        return;
    // A new change is needed when the man going out is really playing, or when the one coming in
    // is already in the lineup and the two trade positions.
    if (roster_->isPlaying(out) || isInGame(in)) {
        add({out, in});
        return;
    }
    // The man who was only pencilled in is rubbed out, and stays on the bench.
    for (Change& change : changes_) {
        // If 12 was to come in for 5 and is now replaced by 14, the change of 5 for 12 becomes 5
        // for 14.
        change.out = change.out == out ? in : change.out;
        change.in = change.in == out ? in : change.in;
    }
    rebuild();
}

void LineupCard::add(Change change)
{
    // Once the list is full, a further change is dropped and the lineup stays as it was.
    if (changes_.size() < MaxChanges) {
        changes_.push_back(change);
        applyPending(change);
    }
}

void LineupCard::rebuild()
{
    loadTeam();
    for (const Change change : changes_)
        applyPending(change);
}

void LineupCard::loadTeam()
{
    gone_.clear();
    pitchers_ = {idOf(roster_->pitcher()), idOf(roster_->bullpen(0)), idOf(roster_->bullpen(1))};
    for (int slot = 0; slot < TeamRoster::LineupSize; ++slot) {
        const RosterEntry& batter = roster_->battingOrderEntry(slot);
        Place& place = places_[slot] = {idOf(batter), batter.status.position, batter.status.position};
        // A man listed beyond PosDH, such as a pinch hitter, has no fielding position in his
        // status, so the one he will take is searched for in the roster.
        for (int position = PosP; position <= PosDH && place.listed > PosDH; ++position) {
            if (roster_->atPosition(static_cast<Position>(position)).id() == place.id)
                place.field = static_cast<Position>(position);
        }
        for (int runner = 0; atBat_ && runner < RunnerSlotCount; ++runner) {
            if (atBat_->runners[runner] == place.id)
                place.status = static_cast<BaseStatus>(runner);
        }
        if (!atBat_ && roster_->batter(1).id() == place.id)
            place.status = BaseStatus::DueUp;
    }
}

void LineupCard::applyPending(Change change)
{
    // Done before a slot is filled, so that a man moved from one bullpen slot to the other is not
    // in both. The search starts after the mound, whose pitcher must stay.
    std::replace(pitchers_.begin() + FirstBullpen, pitchers_.end(), change.in, 0);
    if (change.out == ToBullpenSlot0 || change.out == ToBullpenSlot1)
        pitchers_[change.out == ToBullpenSlot0 ? FirstBullpen : SecondBullpen] = change.in;
    else if (isInGame(change.in))
        rearrange(change);
    else
        bringIn(change);
}

void LineupCard::bringIn(Change change)
{
    // The new man takes over position and base status with the place. There is no such place when
    // a pitcher who does not bat goes out, so the mound is checked on its own below.
    if (Place* place = placeOf(change.out)) {
        const bool isOnBase = place->status >= BaseStatus::OnFirst && place->status <= BaseStatus::OnThird;
        place->id = change.in;
        if (atBat_)
            place->listed = isOnBase ? PosPR : PosPH;
    }
    if (pitchers_[OnTheMound] == change.out)
        pitchers_[OnTheMound] = change.in;
    gone_.insert(change.out);
}

/// Two men in the game change positions. When that draws in the designated hitter or the pitcher whom he bats for, one
/// of those two leaves the game, and the pitcher bats from then on.
void LineupCard::rearrange(Change change)
{
    Place* const hitter = placeAt(PosDH);
    Place* in = placeOf(change.in);
    Place* out = placeOf(change.out);

    // Take hitter 20, pitcher 30 and shortstop 7. If 20 comes in for 7, 30 leaves, 20 is put down
    // as pitcher, and the swap below makes 20 shortstop and 7 pitcher. If 30 comes in for 7, 20
    // leaves and 30 takes his place in the order, then swaps with 7 in the same way.
    if (hitter && (!in || !out || in == hitter || out == hitter)) {
        if (in) {
            gone_.insert(pitchers_[OnTheMound]);
        } else {
            gone_.insert(hitter->id);
            hitter->id = change.in;
        }
        play(*hitter, PosP);
        in = in ? in : hitter;
        out = out ? out : hitter;
    }
    if (in && out)
        swapPositions(*in, *out);
    // While a designated hitter remains, no place has PosP, and the pitcher stays as he was.
    if (const Place* mound = placeAt(PosP))
        pitchers_[OnTheMound] = mound->id;
}

} // namespace ballpark
