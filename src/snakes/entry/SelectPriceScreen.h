// The entry-fee screen, which asks the server for leave to play and then opens the matchmaking.
#pragma once

#include "snakes/pairing/MatchMackingScreen.h"

namespace marvolt::snakes {

class SelectPriceScreen : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(SelectPriceScreen)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Text, MainBalanceText)
    MARVOLT_WIDGET(marvolt::Text, infoText)
    MARVOLT_WIDGET(marvolt::Dropdown, priceDropDownList)

public:
    SelectPriceScreen(App& app, MatchMackingScreen& matchmaking);

    void Show();
    void Hide() { canvas.hide(); }

    Q_INVOKABLE void joinGameButtonClick();
    Q_INVOKABLE void OnCloseButtonClick();

    /// The fee chosen last.
    int BatAmount = 0;

private:
    double balance() const { return app_.defaults.WALLET.get() + app_.defaults.WINAMOUNT.get(); }
    Routine RequestGame();

    MatchMackingScreen& matchmaking_;
};

} // namespace marvolt::snakes
