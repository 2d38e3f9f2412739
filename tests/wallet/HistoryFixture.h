// A signed-in phone in the lobby, with games and money on the real backend's record.
#pragma once

#include "lobby/LobbyFixture.h"

namespace marvolt::testing {

struct HistoryFixture : LobbyFixture {
    Wallet& wallet() { return dynamic_cast<HomeScene&>(*app().scenes.current()).wallet; }

    /// A paid game between the players, settled with the whole pot to the winner.
    void playGame(backend::Game game, const QString& room, const std::vector<backend::UserId>& players,
                  backend::Money fee, backend::UserId winner) {
        backend::Stakes& stakes = world.core().stakes;
        for (const backend::UserId user : players) stakes.place(game, room, user, fee);
        stakes.settle(game, room, {{winner, fee * static_cast<backend::Money>(players.size())}});
    }

    /// Has the app's next request to the path answered with this body.
    void answer(const QString& path, const QByteArray& body) { phone.network.script(path, body); }

    template <class Row>
    std::vector<Row> rowsOf(const Rows& rows) {
        std::vector<Row> shown;
        shown.reserve(rows.count());
        for (int i = 0; i < rows.count(); ++i) shown.push_back(rows.at<Row>(i));
        return shown;
    }

    bool noticed(const QString& text) { return !phone.toasts.empty() && phone.toasts.back() == text; }
};

} // namespace marvolt::testing
