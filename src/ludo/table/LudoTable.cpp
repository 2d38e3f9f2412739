/*
 * Sets up what a table needs before any rule is applied: taps go to the virtual actions that a
 * derived table supplies, and colours, seats and panels are laid out. `SetColors` works by place,
 * while `SetMySeat` turns the lists so that the local seat comes to place 0; from then on a seat's
 * number and its place can differ. The dice helpers read `DiceArray`, which holds the dice of the
 * turn under way.
 */
#include "ludo/table/LudoTable.h"

#include "ludo_rules/Choices.h"
#include "shell/App.h"

namespace marvolt {
namespace {

constexpr QRgb litRim = 0xFFD84D;
constexpr QRgb restingRim = 0x5A48B8;

} // namespace

LudoTable::LudoTable(App& app, const QString& view, int tokensPerSeat)
    : Scene(app.clock, view),
      app(app),
      Game(this, app.clock, track, tokensPerSeat),
      turnTimer(app.clock, litRim, restingRim),
      results(this, app.defaults, app.prefs) {
    for (GameElements& seat : Game) {
        // The seat's number is read at the tap, not here, so a later `SetMySeat` needs no new
        // wiring. `DiceThrow` counts from 1: seat 2 arrives there as 3.
        seat.Dice.onClick = [this, &seat] { DiceThrow(seat.number() + 1); };
        for (Player_Ludo& token : seat.Player)
            token.onClick = [this, &token] { Action_MovePlayer(token.MyOwnID); };
    }
    for (const int place : allSeats) {
        for (Player_Ludo& token : Game.atPlace(place).Player) playerImages.at(place).image.push_back(&token);
    }
    for (PlayerUI& panel : UIPlayer) {
        turnTimer.images.push_back(&panel.profileboard);
        panel.profileboard.setColor(turnTimer.C2);
    }
    SkipButton.hide();
    SkipButton.onClick = [this] { Action_Skip(); };
    listen(chooser.chosen, [this](int value) { Action_DButton_Move(value); });
    // The ticking is a loop, which would otherwise follow the player into the lobby.
    listen(app.scenes.leaving, [&app] { app.sound.TimerSoundoff(); });
    SetColors(0);
}

void LudoTable::SetColors(int localColour) {
    MYCOLORID = localColour;
    for (const int place : allSeats) {
        // If the local colour has index 1, place 3 asks for index 4, so `PlayerColor::of` has to
        // accept a sum beyond the last colour.
        const PlayerColor theme = PlayerColor::of(PlayerColor::of(localColour).index + place);
        playerImages.at(place).show(theme.PlayerCoucki);
        Game.atPlace(place).Dice.setSprite(theme.DiceDefault);
        UIPlayer.atPlace(place).dress(theme);
    }
    // Colour 2 turns the board by 180 degrees. A colour outside 0 to 3 leaves the rotation as it
    // was.
    if (localColour >= 0 && localColour < rules::seatCount) GameBoard.setRotation(90 * localColour);
}

void LudoTable::SetMySeat(int localSeat) {
    LOCALPLAYERID = localSeat;
    // Both lists are turned before the loop, which looks its elements up by seat.
    Game.turnTo(localSeat);
    UIPlayer.turnTo(localSeat);
    for (const int seat : allSeats) {
        Game[seat].setNumber(seat);
        Game[seat].setThrownHere(seat == localSeat);
        for (Player_Ludo& token : Game[seat].Player) token.setPlayerID(seat);
        UIPlayer[seat].Timertext.setText(QString::number(seat));
    }
}

void LudoTable::SetPlayer() {
    if (referee.fourSeats()) return;
    for (const int seat : {1, 3}) Game[seat].setTokensVisible(false);
}

void LudoTable::Action_Open_Exit() {
    app.sound.PlayTapSound();
    ExitUI.show();
}

void LudoTable::Action_Close_Exit() {
    app.sound.PlayTapSound();
    ExitUI.hide();
}

void LudoTable::Action_Exit_Yes() {
    app.hud.ShowHud("Loading...");
    // The qualified name bypasses virtual dispatch, so an override of `Action_Back` does not run
    // here.
    LudoTable::Action_Back();
}

void LudoTable::Action_Back() {
    app.sound.PlayTapSound();
    app.scenes.load(SceneNumber::lobby);
}

int LudoTable::GiveDiceVal() {
    // The upper bound is exclusive, so a roll is 1 to 6.
    return TestingDice ? ExpactedDice : app.random.range(1, 7);
}

int LudoTable::GetSixOrOne() const {
    return rules::sixOrOne(DiceArray).value_or(-1);
}

std::vector<int> LudoTable::movableTokens(int seat) const {
    return rules::movableTokens(Game[seat].indexes(), DiceArray);
}

// The action is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle by the next frame.
Routine LudoTable::WaitForOnFrame(std::function<void()> action) {
    co_await nextFrame();
    action();
}

Routine LudoTable::MovePlayerOnPath(Node&, std::vector<Node*>, Seconds totalsec) {
    co_await seconds(totalsec);
}

} // namespace marvolt
