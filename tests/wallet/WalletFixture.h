// A signed-in phone in the lobby, with the wallet and the play-money checkout at hand.
#pragma once

#include "lobby/LobbyFixture.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace marvolt::testing {

struct WalletFixture : LobbyFixture {
    void SetUp() override { openSignedIn(); }

    Wallet& wallet() { return dynamic_cast<HomeScene&>(*app().scenes.current()).wallet; }
    backend::Balance balance() { return world.core().ledger.balanceOf(player.account.id); }

    /// The plugin calls back from a thread of its own, onto the main loop: the world runs until that has
    /// arrived and what it started has ended.
    void settleWithCallbacks(Seconds duration = 3) {
        for (Seconds passed = 0; passed < duration; passed += 0.25) {
            QCoreApplication::processEvents();
            world.advance(0.25);
            QThreadPool::globalInstance()->waitForDone();
        }
        QCoreApplication::processEvents();
        world.advance(1);
    }

    /// Enters the amount for the gateway and confirms it.
    void addMoney(const QString& gateway, const QString& amount) {
        wallet().addMoney.Show_AddMoney(gateway);
        wallet().addMoney.addAmount.setText(amount);
        wallet().addMoney.OnAddMoneyButtonClick();
        settle();
    }

    /// Answers the checkout sheet.
    void checkOut(const QString& choice) {
        phone.platform().sheet.choose(choice);
        settleWithCallbacks();
    }
};

} // namespace marvolt::testing
