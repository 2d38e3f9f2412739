// The calls by which a player edits the profile, picks an avatar and confirms the e-mail address.
#pragma once

#include "backend/core/Core.h"
#include "backend/rest/OneTimeCodes.h"

namespace marvolt::backend {

class ProfileCalls {
public:
    ProfileCalls(Core& core, OneTimeCodes& codes);

private:
    Json update(Account player, const Form& form);
    Json avatars() const;
    Json sendMailCode(const Account& player, const QString& address);
    Json verifyMailCode(Account player, const QString& code);

    Core& core_;
    OneTimeCodes& codes_;
};

} // namespace marvolt::backend
