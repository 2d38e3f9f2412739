/*
 * Ties the wallet to the lobby's clock and its app.
 */
#include "wallet/Wallet.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

Wallet::Wallet(TitleScreen& lobby) : Behaviour(lobby.clock()), lobby(lobby), app(lobby.app) {}

} // namespace marvolt
