/*
 * Lets the player pick a stake and asks the server for a game at that price. The balance is
 * checked first, then the request runs under a loading overlay. On success the stake goes into the
 * match record and matchmaking takes over.
 */
#include "snakes/entry/SelectPriceScreen.h"

#include "shell/rest/WebRepository.h"
#include "wire/Rupees.h"

namespace marvolt::snakes {

SelectPriceScreen::SelectPriceScreen(App& app, MatchMackingScreen& matchmaking)
    : SnakesBehaviour(app), matchmaking_(matchmaking) {
    priceDropDownList.fill({"20", "50", "100", "200", "300", "500", "1000", "2000", "3000"});
    // Twelve digits keep large balances out of exponent form: with the default six, 1234567 would
    // read 1.23457e+06.
    MainBalanceText.setText("Your Balance : " + rupees(QString::number(balance(), 'g', 12)));
    Show();
}

void SelectPriceScreen::Show() {
    infoText.clear();
    canvas.show();
}

void SelectPriceScreen::joinGameButtonClick() {
    app_.sound.PlayTapSound();
    BatAmount = priceDropDownList.selected().toInt();
    // A balance equal to the stake is enough.
    if (balance() < BatAmount)
        return app_.toast.showToastOnUiThread("Not enough amount in both wallet to create the game.");
    start(RequestGame());
}

Routine SelectPriceScreen::RequestGame() {
    app_.hud.ShowHud("Loading...");
    const auto reply = co_await WebRepository::orNothing(
        WebRepository::RequestGame(app_, app_.defaults.AUTH_KEY.get(), QString::number(BatAmount)));
    if (!reply) co_return; // The overlay's watchdog takes it from here.

    if (reply->IsSuccess()) {
        record_.gameType = SnL::GameType::SnD;
        // Recorded before matchmaking is shown.
        record_.batAmount = BatAmount;
        Hide();
        matchmaking_.Show();
    } else {
        // The screen stays open with the server's message, so another price can be tried.
        infoText.setText(reply->message);
    }
    app_.hud.HudHide();
}

void SelectPriceScreen::OnCloseButtonClick() {
    app_.sound.PlayTapSound();
    app_.hud.ShowHud("Loading...");
    Hide();
    app_.scenes.load(SceneNumber::boot);
}

} // namespace marvolt::snakes
