// The calls that open a session and confirm it: sign-up, login by a code, and login with Facebook.
#pragma once

#include "backend/rest/OneTimeCodes.h"
#include "backend/rest/Portraits.h"

namespace marvolt::backend {

class SignInCalls {
public:
    SignInCalls(Core& core, OneTimeCodes& codes, Portraits& portraits);

private:
    Json signUp(const Form& form);
    std::optional<QString> complaintAbout(const Account& applicant);
    Json login(const Form& form);
    Json facebookLogin(const Form& form);
    Json resendCode(const QString& token);
    Json verifyCode(const QString& token, const QString& code);
    Json autoLogin(const QString& token);
    /// Gives the reply that says so, with `data`, or the refusal of a number that has had its codes for now.
    Json sendCode(const Account& account, const QString& token, Json data = Json::object());

    Core& core_;
    Accounts& accounts_ = core_.accounts;
    OneTimeCodes& codes_;
    Portraits& portraits_;
};

} // namespace marvolt::backend
