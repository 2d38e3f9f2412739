// The calls that set a password: by a code to the mobile number, or by the password before it.
#pragma once

#include "backend/core/Core.h"
#include "backend/rest/OneTimeCodes.h"

namespace marvolt::backend {

class PasswordCalls {
public:
    PasswordCalls(Core& core, OneTimeCodes& codes);

private:
    Json sendCode(const QString& mobile);
    Json reset(const Form& form);
    Json change(const Account& player, const Form& form);
    Json store(Account account, const QString& password);

    Core& core_;
    OneTimeCodes& codes_;
};

} // namespace marvolt::backend
