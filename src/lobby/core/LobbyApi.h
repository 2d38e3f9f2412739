// The form posts of the lobby and the wallet. They have no time-out, and none is repeated: a flow that must
// not wait for ever shows the loading overlay, whose watchdog gives up for it. Each one that fails is logged.
#pragma once

#include "engine/Task.h"
#include "wire/Http.h"
#include "wire/Json.h"

namespace marvolt {

class App;

struct Reply {
    static Reply of(const HttpResponse& response);

    /// No status came: the request failed, or the body is no reply at all, as a proxy's error page is not.
    bool empty() const { return !status; }
    bool succeeded() const { return status == 1; }
    const Json& data() const { return json["data"]; }

    std::optional<int> status;
    QString message;
    Json json;
    bool hadBody = false;
};

class LobbyApi {
public:
    explicit LobbyApi(App& app) : app_(app) {}

    /// "token", then the fields, then "session-data" in developer mode.
    Task<Reply> post(const QString& path, const Form& fields = {});
    /// The same without the token.
    Task<Reply> postAsGuest(const QString& path, Form fields);
    /// The form exactly as it is.
    Task<Reply> send(const QString& path, const Form& form);
    Task<Reply> get(const QString& path);

    QString token() const;
    /// Adds "session-data" in developer mode.
    Form withSessionData(Form form) const;

private:
    Task<Reply> exchange(HttpRequest request);

    App& app_;
};

} // namespace marvolt
