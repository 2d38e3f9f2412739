// The wallet: deposits, withdrawals, the histories, the leaderboard and help. They are the lobby's concerns
// that need more than the lobby has, so they live a floor above it and share its controller, its requests and
// its balances. Like the lobby, it owns one small class for each concern.
#pragma once

#include "engine/Model.h"
#include "engine/Owner.h"
#include "lobby/TitleScreen.h"
#include "wallet/deposits/CashFree_PayU_UI.h"
#include "wallet/deposits/PayUPluginIntegration.h"
#include "wallet/deposits/PaymentPages.h"
#include "wallet/help/FaqScreen.h"
#include "wallet/help/Howtovideo.h"
#include "wallet/history/GameRecordUI.h"
#include "wallet/history/MoneyHistories.h"
#include "wallet/leaderboard/BonusDistribution.h"
#include "wallet/leaderboard/LeaderboardScreen.h"
#include "wallet/withdrawals/UpdateProfile.h"
#include "wallet/withdrawals/Withdrawals.h"

namespace marvolt {

class App;

class Wallet : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(Wallet)

public:
    explicit Wallet(TitleScreen& lobby);

    TitleScreen& lobby;
    App& app;

    PayUPluginIntegration payU{lobby};
    CashFree_PayU_UI addMoney{lobby, payU};
    PaymentPages pages{lobby};
    Withdrawals withdrawals{lobby, namePrompt};
    UpdateProfile namePrompt{lobby, withdrawals.WithdrwalUI};

    GameRecordUI gameRecordUI{lobby};
    MoneyHistories histories{lobby};
    LeaderboardScreen leaderboard{lobby};
    BonusDistribution bonus{lobby};
    FaqScreen faq{lobby};
    Howtovideo tutorial{lobby};

    MARVOLT_EXPOSE(marvolt::TitleScreen, lobby)
    MARVOLT_EXPOSE(marvolt::PayUPluginIntegration, payU)
    MARVOLT_EXPOSE(marvolt::CashFree_PayU_UI, addMoney)
    MARVOLT_EXPOSE(marvolt::PaymentPages, pages)
    MARVOLT_EXPOSE(marvolt::Withdrawals, withdrawals)
    MARVOLT_EXPOSE(marvolt::UpdateProfile, namePrompt)
    MARVOLT_EXPOSE(marvolt::GameRecordUI, gameRecordUI)
    MARVOLT_EXPOSE(marvolt::MoneyHistories, histories)
    MARVOLT_EXPOSE(marvolt::LeaderboardScreen, leaderboard)
    MARVOLT_EXPOSE(marvolt::BonusDistribution, bonus)
    MARVOLT_EXPOSE(marvolt::FaqScreen, faq)
    MARVOLT_EXPOSE(marvolt::Howtovideo, tutorial)
};

} // namespace marvolt
