// The local servers, apart from any transport: a real port and a test's memory both lead here.
#pragma once

#include "backend/core/Core.h"
#include "backend/ludo/GameServer.h"
#include "backend/rest/GameRecords.h"
#include "backend/rest/PasswordCalls.h"
#include "backend/rest/ProfileCalls.h"
#include "backend/rest/RemoteConfiguration.h"
#include "backend/rest/SignInCalls.h"
#include "backend/rooms/RoomRelay.h"
#include "backend/wallet/DepositCalls.h"
#include "backend/wallet/HistoryCalls.h"
#include "backend/wallet/LeaderboardCalls.h"
#include "backend/wallet/TutorialVideo.h"
#include "backend/wallet/WithdrawalCalls.h"

namespace marvolt::backend {

class Backend {
public:
    explicit Backend(const Core::Setup& setup) : core(setup) {}

    HttpResponse answer(const HttpRequest& request) const { return core.router.answer(request); }
    /// Takes over a link that was opened to `path`, or closes it when nothing is served there.
    void accept(const QString& path, std::unique_ptr<Link> link);

    Core core;
    GameServer ludo{core};
    RemoteConfiguration configuration{core};
    OneTimeCodes codes{core.clock, core.settings};
    Portraits portraits{core};
    SignInCalls signIn{core, codes, portraits};
    PasswordCalls passwords{core, codes};
    ProfileCalls profile{core, codes};
    RoomRelay rooms{core.clock};
    MatchWitness witness{rooms};
    GameRecords gameRecords{core, witness};
    Gateway gateway{core};
    DepositCalls deposits{core, gateway};
    WithdrawalCalls withdrawals{core};
    HistoryCalls histories{core, withdrawals, gateway};
    LeaderboardCalls leaderboard{core};
    TutorialVideo tutorial{core};
};

} // namespace marvolt::backend
