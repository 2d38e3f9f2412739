// Sits on a phone's network and spoils a share of what passes, in both directions.
#pragma once

#include "fuzz/Mutator.h"
#include "support/MemoryNetwork.h"

namespace marvolt::fuzz {

/// How many messages of each kind were spoiled, such as "reply login" or "to app make_move".
using Tally = std::map<QString, qint64>;

class Saboteur {
public:
    Saboteur(testing::MemoryNetwork& network, quint32 seed, Tally& tally);

    /// The chance that a message is spoiled.
    double rate = 0;

private:
    class SpoilingLink;

    std::optional<HttpResponse> exchange(HttpRequest request);
    /// What arrives in the message's place. Mostly the spoiled ones come as well as the sound one, so that
    /// the game goes on and its later handlers get their turn.
    QStringList pass(const QString& direction, const QString& message);
    QString kindOf(const QString& message);

    const testing::MemoryNetwork::Responder server_;
    Random random_;
    Mutator mutator_;
    Tally& tally_;
    std::map<int, QString> requestByAckId_;
};

} // namespace marvolt::fuzz
