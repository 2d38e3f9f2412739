// What the calls about accounts share: who may make them, what they accept, and the user record.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

/// Status 3, on which the app ends its session.
Json sessionEnded();

/// A call that only a verified session may make.
void playerCall(Core& core, const QString& name, std::function<Json(Account, const Form&)> call);

/// Anybody can get an unverified token for any number, so the record of such a session holds nothing else.
Json userRecord(Core& core, const QString& token);

bool isMobileNumber(const QString& text);
bool isEmailAddress(const QString& text);
/// Fit to be shown to other players.
bool isDisplayName(const QString& text);
/// Fit to pay money out to.
bool isPersonalName(const QString& text);

inline constexpr auto badEmailAddress = "Please enter a valid e-mail address.";
inline constexpr auto badDisplayName = "Please enter a name of 1 to 40 characters.";
inline constexpr auto badPersonalName =
    "Please enter your name as your bank has it: 2 to 40 letters, which may "
    "include spaces, dots, apostrophes and hyphens.";
inline constexpr auto unknownMobileNumber = "No account has this mobile number.";

} // namespace marvolt::backend
