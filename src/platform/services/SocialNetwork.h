// The social network's SDK: its login and graph, and its app events.
#pragma once

#include "engine/Event.h"
#include "engine/Task.h"
#include "wire/Form.h"
#include "wire/Json.h"

#include <QImage>

namespace marvolt {

struct SocialResult {
    /// Empty when all went well.
    QString error;
    bool cancelled = false;
    Json data = {};
    QImage picture = {};

    bool ok() const { return error.isEmpty() && !cancelled; }
};

class SocialLogin {
public:
    struct FeedPost {
        QString link, name, caption, description, picture;
    };

    virtual ~SocialLogin() = default;

    virtual bool isInitialised() const = 0;
    virtual void initialise(const std::function<void()>& onDone) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual Task<SocialResult> logIn(QStringList permissions) = 0;
    virtual void logOut() = 0;
    virtual Task<SocialResult> get(QString query) = 0;
    virtual Task<SocialResult> post(QString path, Form form) = 0;
    virtual Task<SocialResult> share(FeedPost post) = 0;

    /// False when the SDK's own interface covers the game, true when it has gone again.
    Event<bool> gameShown;
};

class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual void activateApp() = 0;
    virtual void logEvent(const QString& name, double valueToSum, const Json& parameters) = 0;
    virtual void logPurchase(double amount, const QString& currency, const Json& parameters) = 0;
};

} // namespace marvolt
