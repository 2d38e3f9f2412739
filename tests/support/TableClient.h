// A bare connection to the game server with an account behind it, which keeps every table event it hears.
#pragma once

#include "support/Phone.h"

namespace marvolt::testing {

struct TableClient : Phone {
    TableClient(World& world, const QString& name) : TableClient(world, world.addPlayer(name)) {}
    /// Another connection of that player.
    TableClient(World& world, const World::Player& player) : Phone(world), player(player) {
        for (const char* event : {"startGame", "make_diceroll", "make_move", "life_deduct", "playerLeft",
                                  "end_game", "tokenList"})
            heard.keep(
                app().socket.on(event, [this, event](const Json& data) { events[event].push_back(data); }));
        app().socket.connect();
    }

    Json ask(const QString& event, Json payload = Json::object()) {
        return await(app().socket.request(event, payload.set("token", player.token))).value_or(Json());
    }

    Json sit(int players, int fee, const QString& event = "joinPublicTabel") {
        return ask(event,
                   Json::object({{"no_of_players", players}, {"room_fee", fee}, {"no_of_tokens", "2"}}));
    }

    /// From now on its answers to the server's pings are lost, so that it never shows having read anything.
    void answerNoPings() {
        network.filter = [](MemoryNetwork::Direction direction, const QString& message) {
            const auto packet = SocketIoPacket::decode(message);
            return direction != MemoryNetwork::Direction::ToServer || !packet ||
                   packet->type != SocketIoPacket::Type::Pong;
        };
    }

    backend::Balance balance() { return world.core().ledger.balanceOf(player.account.id); }

    World::Player player;
    std::map<QString, std::vector<Json>> events;
    Owner heard{app().clock};
};

} // namespace marvolt::testing
