// Takes a driven app through the real sign-in and payment screens. Each step gives "ok", or what went wrong.
#pragma once

#include "support/Programs.h"

namespace marvolt::testing {

/// The code in the newest line of an outbox that went to this number or address; empty when there is none.
QString codeSentTo(const QStringList& outbox, const QString& recipient);

/// From the title screen to the lobby, with the game server's session registered. Without an e-mail address
/// there is no e-mail step; with one, its code panel is left open over the lobby.
QString signUp(DrivenApp& app, const BackendProgram& backend, const QString& name, const QString& mobile,
               const QString& email = {});
QString logIn(DrivenApp& app, const BackendProgram& backend, const QString& mobile);

/// From the lobby through the add-money sheet to the stand-in checkout, where `choice` is tapped.
QString deposit(DrivenApp& app, const QString& gateway, const QString& amount, const QString& choice);

} // namespace marvolt::testing
