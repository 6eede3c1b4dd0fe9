/*
 * Plays games in which a person manages a team, and checks that orders given through menus and
 * dialogs reach the roster, the field and the event stream. A test waits for the manager's menu,
 * holds a direction and presses a button to open a dialog, works in it and closes it with OK or
 * Cancel. OK takes effect while the game runs on, so the globals are read a little later. One test
 * works on LineupCard directly and compares it with a copy of the roster put through the same
 * substitutions.
 */
#include "league/Events/Events.h"
#include "modules/KDSim/flow/lineup/LineupCard.h"
#include "modules/KDSim/flow/lineup/LineupLayout.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Files.h"
#include "support/Home.h"

using namespace ballpark;
using league::ControlCode;
using league::Controller;
using league::SubstitutionKind;
using platform::Dialog;
using platform::Key;
using support::Script;

namespace {

class Managing : public support::Stadium {
protected:
    void manage(Side side, std::uint8_t controller)
    {
        giveTo(side, controller, ControlCode::Computer);
        // Managing is set after giveTo, so that what giveTo puts into the block cannot replace it.
        game.block(side).control.managing = ControlCode::Advanced;
    }

    static void order(Script& player, Key direction, Key button)
    {
        // An order is a direction held down while the button is pressed, so the direction has to
        // be let go last. The left keyboard opens the lineup with W and 2, the right one with Up
        // and the slash.
        player.keyDown(direction);
        player.press(button);
        player.keyUp(direction);
    }

    /// The man of that role who comes first on the roster.
    static const RosterEntry& first(Side side, GameRole role, int skip = 0)
    {
        for (int index = 0; index < TeamRoster::Size; ++index) {
            // skip goes down only for men of the right role, because && stops before it for the
            // others. With skip 1 the result is therefore the second such man.
            if (const RosterEntry& entry = theRosters[side].entry(index); entry.status.role == role && skip-- == 0)
                return entry;
        }
        // With too few men of that role the empty entry comes back, which callers tell by
        // isPresent.
        return RosterEntry::empty();
    }

    static void pick(Script& player, int listId, const RosterEntry& entry)
    {
        // The lists show a man as his last name, a comma and the first letter of his first name,
        // and the text must match that.
        player.choose(listId, entry.lastName() + ", " + entry.player.firstName.front());
    }
};

bool streamHas(SubstitutionKind kind, int player)
{
    return std::ranges::any_of(league::readEvents(support::readFile("game.evt")).records, [&](const auto& event) {
        // Events of other kinds give a null pointer here and are passed over.
        const auto* substitution = std::get_if<league::SubstitutionEvent>(&event);
        return substitution && substitution->kind == kind && substitution->player == player;
    });
}

} // namespace

TEST_F(Managing, APinchHitterAndARelieverComeInFromTheLineupCard)
{
    manage(Visitors, Controller::KeyboardLeft);
    manage(HomeTeam, Controller::KeyboardRight);
    // Kept outside the script, since the event stream is searched for them after the game has
    // ended.
    int hitter = 0;
    int reliever = 0;
    play([&](Script& player) {
        waitForMenu(player);
        player.waitForWindow("Offense Manage");
        order(player, Key::W, Key::Digit2);
        const Dialog card = player.waitForWindow(" Lineup - ");
        const int batter = lineup::Places[0].batter;
        // The second man on the bench. The first is put in below only to be replaced.
        hitter = first(Visitors, GameRole::Bench, 1).id();
        pick(player, lineup::PlayersListId, first(Visitors, GameRole::Bench));
        player.click(batter);
        pick(player, lineup::PlayersListId, first(Visitors, GameRole::Bench, 1));
        // The same place is clicked again with another man picked, so the first choice is rubbed
        // out before it has become a substitution.
        player.click(batter);
        EXPECT_EQ(card.list(lineup::Places[0].position).selectedText(), "PH");
        // Picked for the picture alone. No place is clicked afterwards, so the lineup stays as it
        // is.
        pick(player, lineup::PlayersListId, theRosters[Visitors].battingOrderEntry(3));
        review(player, card, "lineup");
        player.click(lineup::ViewId);
        player.click("Season");
        review(player, card, "lineup-roster");
        player.click("Career");
        review(player, card, "lineup-career");
        player.click("OK");

        player.runFor(500);
        waitForMenu(player);
        order(player, Key::Up, Key::Slash);
        player.waitForWindow(" Lineup - ");
        // His id is taken before the change, because after it he no longer has the bullpen role
        // and first would find someone else.
        reliever = first(HomeTeam, GameRole::Bullpen).id();
        pick(player, lineup::PitchersListId, first(HomeTeam, GameRole::Bullpen));
        player.click(lineup::Pitchers[LineupCard::OnTheMound].pitcher);
        player.click("OK");

        waitForMenu(player);
        // Gives the substitutions time to reach the field before they are checked.
        player.runFor(200);
        EXPECT_EQ(theSituation.ids.runners[BatterSlot], hitter);
        EXPECT_EQ(theDefence.pitcher().playerId(), reliever);
        // One man has left the game, the batter who was replaced, so there must be no second one.
        EXPECT_EQ(first(Visitors, GameRole::Removed, 1).isPresent(), false) << "the man rubbed out stays on the bench";
        exitStadium(player);
    });
    // Looked up after play has returned, when the game is over.
    EXPECT_TRUE(streamHas(SubstitutionKind::PinchHitter, hitter));
    EXPECT_TRUE(streamHas(SubstitutionKind::ReliefPitcher, reliever));
}

TEST_F(Managing, TheCardShowsWhatTheRosterThenDoesAndIgnoresWhatIsIllegal)
{
    manage(HomeTeam, Controller::KeyboardRight);
    play([&](Script& player) {
        waitForMenu(player);
        const TeamRoster& real = theRosters[HomeTeam];
        const int pitcher = real.pitcher().id();
        const int reliever = first(HomeTeam, GameRole::Bullpen).id();
        const auto placeOf = [](const LineupCard& card, Position position) {
            // The index of the man who plays that position. If nobody does, it is the number of
            // places, so the position has to be filled.
            return static_cast<int>(std::ranges::find(card.places(), position, &LineupCard::Place::field) -
                                    card.places().begin());
        };
        // Several of the changes move or replace the designated hitter and make no sense without
        // one.
        ASSERT_TRUE(real.atPosition(PosDH).isPresent());

        // A swap in the infield, moves of the designated hitter and the right fielder, the pitcher
        // batting for himself or playing first base, and a plain substitute for the catcher. Each
        // should come out as a single substitution.
        const std::function<void(LineupCard&)> changes[] = {
            [&](LineupCard& card) { card.changePosition(placeOf(card, PosSS), Pos2B); },
            [&](LineupCard& card) { card.changePosition(placeOf(card, PosDH), PosP); },
            [&](LineupCard& card) { card.changePosition(placeOf(card, PosDH), PosLF); },
            [&](LineupCard& card) { card.changePosition(placeOf(card, PosRF), PosP); },
            [&](LineupCard& card) { card.putInPlace(placeOf(card, PosDH), pitcher); },
            [&](LineupCard& card) { card.putInPlace(placeOf(card, Pos1B), pitcher); },
            [&](LineupCard& card) { card.putInPlace(placeOf(card, PosC), first(HomeTeam, GameRole::Bench).id()); },
        };
        for (const auto& change : changes) {
            // A copy, so that the changes touch neither the game being played nor one another.
            TeamRoster roster = real;
            LineupCard card(real, nullptr);
            change(card);
            // The pointer difference is the index of the change, which tells the failing one
            // apart.
            ASSERT_EQ(card.changes().size(), 1u) << &change - changes;
            // The card's one change is given to the roster as a pair of ids. The roster then works
            // out positions and order by its own rules, and the card must have foreseen the same.
            roster.makeSubstitution(card.changes()[0].in, card.changes()[0].out);
            for (int slot = 0; slot < TeamRoster::LineupSize; ++slot) {
                EXPECT_EQ(card.places()[slot].id, roster.battingOrderEntry(slot).id()) << &change - changes;
                EXPECT_EQ(card.places()[slot].field, roster.battingOrderEntry(slot).status.position)
                    << &change - changes;
            }
            // Checked apart from the nine places, since with a designated hitter the pitcher has
            // none of them.
            EXPECT_EQ(card.pitcher(LineupCard::OnTheMound), roster.pitcher().id()) << &change - changes;
        }

        LineupCard card(real, nullptr);
        // Three illegal wishes: the man on the mound cannot warm up, the catcher cannot take a
        // second place, and 9999 is nobody's id. They must leave no change behind.
        card.putInSlot(LineupCard::FirstBullpen, pitcher);
        card.putInPlace(placeOf(card, PosDH), real.atPosition(PosC).id());
        card.putInPlace(0, 9999);
        EXPECT_TRUE(card.changes().empty());
        card.putInSlot(LineupCard::FirstBullpen, reliever);
        // A man can stand in one slot at a time, so moving him to the second empties the first,
        // which then holds 0.
        card.putInSlot(LineupCard::SecondBullpen, reliever);
        EXPECT_EQ(card.pitcher(LineupCard::FirstBullpen), 0);
        // With the reliever on the mound the old pitcher is out of the game. Putting him into the
        // order must add nothing to the three changes made so far.
        card.putInSlot(LineupCard::OnTheMound, reliever);
        card.putInPlace(0, pitcher);
        EXPECT_EQ(card.changes().size(), 3u) << "a man who has left cannot come back";
        exitStadium(player);
    });
}

TEST_F(Managing, AManWarmedUpFromTheCardSitsDownWhenHisSlotIsCleared)
{
    manage(HomeTeam, Controller::KeyboardRight);
    play([&](Script& player) {
        const int firstSlot = lineup::Pitchers[LineupCard::FirstBullpen].pitcher;
        // Returns the dialog afresh, because each opening of the card makes a new window and the
        // old one is of no use.
        const auto openCard = [&] {
            waitForMenu(player);
            order(player, Key::Up, Key::Slash);
            return Dialog(player.waitForWindow(" Lineup - "));
        };

        Dialog card = openCard();
        const RosterEntry& reliever = first(HomeTeam, GameRole::Bullpen);
        // With nobody in the slot there is nothing to clear, so the button starts out disabled.
        EXPECT_FALSE(card.isEnabled(lineup::ClearFirstId));
        pick(player, lineup::PitchersListId, reliever);
        player.click(firstSlot);
        EXPECT_TRUE(card.isEnabled(lineup::ClearFirstId));
        player.click("OK");
        player.runFor(200);
        // The dialog counts its slots from the first bullpen place, which is number 0 in the
        // roster's bullpen.
        EXPECT_EQ(theRosters[HomeTeam].bullpen(0).id(), reliever.id());

        card = openCard();
        player.click("Clear B1");
        EXPECT_FALSE(card.isEnabled(lineup::ClearFirstId));
        player.click("OK");
        player.runFor(200);
        // Clearing the slot on the card must also reach the roster once OK is pressed.
        EXPECT_NE(theRosters[HomeTeam].bullpen(0).id(), reliever.id());
        exitStadium(player);
    });
}

TEST_F(Managing, AMoundVisitShowsTheLatestPitchesAndLeadsToTheBullpen)
{
    manage(HomeTeam, Controller::KeyboardRight);
    play([&](Script& player) {
        const PlayerStatus* pitcher = nullptr;
        // The comma makes each round wait for a menu before it looks. The pitcher is fetched anew
        // every time, since he may be replaced on the way. The loop ends when he has thrown 13
        // pitches and the menu is that of the defence.
        while (waitForMenu(player), (pitcher = &theRosters[HomeTeam].pitcher().status)->pitchCount < 13 ||
                                        !Script::findWindow("Defense Manage"))
            player.press(Key::Enter);
        order(player, Key::PageDown, Key::Enter);
        const Dialog visit = player.waitForWindow("Visit Mound");
        review(player, visit, "visit-mound");
        // The list shows the latest ten pitches, so after 13 it starts at 3. A count above ten is
        // needed to see that it has moved.
        EXPECT_EQ(visit.slider(1193).position(), pitcher->pitchCount - 10);
        EXPECT_NE(visit.text(1198), "");

        player.click("Bullpen");
        player.waitForWindow(" Lineup - ");
        // The lineup card opened from the visit must lead back to the game even when nothing is
        // changed on it.
        player.click("Cancel");
        waitForMenu(player);
        exitStadium(player);
    });
}

TEST_F(Managing, ACustomAlignmentIsThereInTheNextGame)
{
    manage(HomeTeam, Controller::KeyboardRight);
    // Used in both games, so that the second looks at the same slot that the first one filled.
    const auto openCustomSlot = [](Script& player) {
        waitForMenu(player);
        order(player, Key::End, Key::Enter);
        player.waitForWindow("Defensive Positioning");
        player.choose(1155, "Custom 2");
    };
    simgames::writeGame(game);
    // The first game is run here step by step, since play is kept for the second one.
    platform::headless::run([&] { simgames::runBallpark(desktop); },
                            [&](Script& player) {
                                openCustomSlot(player);
                                player.choose(1148, "Short Stop");
                                // Four steps toward the plate, enough to tell the place from the
                                // default by more than 60.
                                for (int step = 0; step < 4; ++step)
                                    player.click("Shallower");
                                player.choose(1148, "Infield");
                                review(player, Script::findWindow("Defensive Positioning"), "defensive-positioning");
                                player.click("OK");
                                exitStadium(player);
                            });

    // Without its save the second game starts anew, so the alignment has to come from where it was
    // stored for later games.
    platform::files::remove("game.sav");
    play([&](Script& player) {
        openCustomSlot(player);
        // Choosing the slot moves the fielders at once, before OK is pressed, so the place can be
        // read while the dialog is open.
        const int shortstop = theSituation.fielderPositions[SlotSS].xy().length();
        EXPECT_LT(shortstop, theDefpos.defaultTable(Defpos::Normal)[SlotSS].distance - 60);
        player.click("Cancel");
        // Cancel takes back the preview, so the shortstop stands deeper again than in the custom
        // alignment.
        EXPECT_GT(theSituation.fielderPositions[SlotSS].xy().length(), shortstop);
        exitStadium(player);
    });
}
