// The records of earlier reply formats, and components that have nothing left to do.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace marvolt {

struct WebServiceBack {
    int status = 0;
    QString message, message_code;
};

struct LoginObject : WebServiceBack {
    QString token;
};

struct SignUpObject : WebServiceBack {
    QString token;
};

/// A user's profile.
struct Data {
    QString _id, name, email;
    int numeric_id = 0;
    QString gender;
    bool is_active = false;
    int chips = 0, diamond = 0, silver = 0;
    QString key;
    int emojis = 0, dealers = 0, decks = 0, tips = 0;
    QString country, language, profile_pic;
    int profile_icon = 0, groupicon = 0, groupid = 0, grouplevel = 0;
    QString groupname;
    std::vector<int> best_hand;
    QString best_hand_type;
};

struct UserDetails : WebServiceBack {
    Data data;
};

struct UserWalletObject {
    QString method, status, message, wallet;
};

/// One friend.
struct FriendList {
    QString Name, Friendid, photourl;
    QImage ProfilePic;
};

struct WbsScTest {};
struct SerlizeClasses {};
struct GSignUp {};

} // namespace marvolt
