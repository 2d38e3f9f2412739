// The way out of the device: HTTP requests and message links.
#pragma once

#include "engine/Task.h"
#include "wire/Http.h"
#include "wire/Link.h"

namespace marvolt {

class Network {
public:
    virtual ~Network() = default;

    /// Has no time-out. A failure is a response too, with `ok()` false.
    virtual Pending<HttpResponse> send(HttpRequest request) = 0;
    /// The link raises `opened` or `closed` later.
    virtual std::unique_ptr<Link> dial(const QUrl& url) = 0;
};

bool isLoopback(const QUrl& url);
/// An http or https address with a host.
bool isWebAddress(const QUrl& url);
/// Encrypted, or plain to this machine only.
bool isSafeToContact(const QUrl& url);

} // namespace marvolt
