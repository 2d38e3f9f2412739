// The real network. Certificates are always verified, and nothing leaves the machine unencrypted.
#pragma once

#include "platform/Network.h"

#include <QNetworkAccessManager>

namespace marvolt {

class DesktopNetwork final : public Network {
public:
    DesktopNetwork();

    Pending<HttpResponse> send(HttpRequest request) override;
    std::unique_ptr<Link> dial(const QUrl& url) override;

    /// Opens the TLS library, which the first socket would otherwise open, for some milliseconds, as it
    /// dials.
    static void prepare();

private:
    Subscription begin(const HttpRequest& request, std::function<void(HttpResponse)> done);

    QNetworkAccessManager manager_;
};

} // namespace marvolt
