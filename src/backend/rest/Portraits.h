// The pictures of players: the avatars on offer under /avatars/, and uploaded ones under /pictures/.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class Portraits {
public:
    explicit Portraits(Core& core);

    static QStringList avatarPaths();
    /// Keeps the picture and gives its path; empty when it is no PNG of a sensible size.
    QString keep(const QByteArray& png);

private:
    HttpResponse avatar(const QString& name) const;
    HttpResponse uploaded(const QString& name) const;

    Core& core_;
};

} // namespace marvolt::backend
