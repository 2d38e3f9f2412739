// A social network with one user a data folder, who consents on a stand-in sheet.
//
// The user's id is the start of the access token's SHA-256 digest. That is how the local backend confirms an
// id, where a real one would ask the network.
#pragma once

#include "platform/SystemSheet.h"
#include "platform/services/SocialNetwork.h"
#include "platform/standins/Journal.h"

namespace marvolt {

class StandInSocialLogin final : public SocialLogin {
public:
    StandInSocialLogin(const QDir& dataDir, SystemSheet& sheet) : journal(dataDir, "social"), sheet_(sheet) {}

    bool isInitialised() const override { return initialised_; }
    void initialise(const std::function<void()>& onDone) override;
    bool isLoggedIn() const override;
    Task<SocialResult> logIn(QStringList permissions) override;
    void logOut() override;
    Task<SocialResult> get(QString query) override;
    Task<SocialResult> post(QString path, Form form) override;
    Task<SocialResult> share(FeedPost post) override;

    const Journal journal;

private:
    Task<bool> consents(QString title, QString question);

    SystemSheet& sheet_;
    bool initialised_ = false;
};

} // namespace marvolt
