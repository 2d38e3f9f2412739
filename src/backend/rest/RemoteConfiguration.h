// The "app_version" call, by which the server steers the app.
//
// The members of app_version.json in the data folder replace the defaults, and take effect at once. Files in
// the folder's media/ are served under /media/, so that a promo can be put there; a link may be such a path.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class RemoteConfiguration {
public:
    explicit RemoteConfiguration(Core& core);

private:
    Json current() const;
    HttpResponse media(const QString& name) const;

    Core& core_;
};

} // namespace marvolt::backend
