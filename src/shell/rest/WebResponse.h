// The replies of the game-record API. They are read by field name; a missing member leaves 0 or "", and one
// of the wrong type makes the whole reply unreadable.
#pragma once

#include "wire/Json.h"

namespace marvolt {

struct WebResponse {
    int status = 0;
    QString message;

    bool IsSuccess() const { return status == 1; }
    bool IsUnauthorized() const { return status == 401; }
    QString GetMessage() const { return message; }

    static WebResponse read(const Json& json);
};

struct CreateGameRecordData {
    int bettingAmount = 0;
    int noOfPlayers = 0;
    QString room;
};

struct CreateGameRecordResponse : WebResponse {
    CreateGameRecordData data;

    /// The pot.
    int GetTotalGameAmount() const { return data.bettingAmount * data.noOfPlayers; }
    QString GetroomCode() const { return data.room; }

    static CreateGameRecordResponse read(const Json& json);
};

struct WinLostData {
    QString username;
    QString profilepic;
    int losing_amount = 0;
    int winning_amount = 0;
};

struct WinLostItem {
    std::optional<WinLostData> winner;
    std::optional<WinLostData> loser;
};

struct WinLostResponse : WebResponse {
    std::vector<WinLostItem> data;

    /// The first winner that has a name; likewise the loser.
    std::optional<WinLostData> GetWinnerData() const;
    std::optional<WinLostData> GetLoserData() const;

    static WinLostResponse read(const Json& json);
};

struct LoginData {
    QString token;
};

struct LoginResponse : WebResponse {
    LoginData data;

    QString GetToken() const { return data.token; }

    static LoginResponse read(const Json& json);
};

struct VerifyOtpData {
    QString _id, name, username, email, profilepic, token, mobileno, referral_code;
};

struct VerifyOtpResponse : WebResponse {
    VerifyOtpData data;

    QString GetUserId() const { return data._id; }
    QString GetName() const { return data.name; }
    QString GetUsername() const { return data.username; }
    QString GetEmail() const { return data.email; }

    static VerifyOtpResponse read(const Json& json);
};

} // namespace marvolt
