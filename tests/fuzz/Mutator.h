// Spoils messages: drops keys, swaps types, puts in extreme numbers, and cuts off or blows up texts.
#pragma once

#include "engine/Random.h"
#include "wire/Form.h"
#include "wire/Json.h"

namespace marvolt::fuzz {

class Mutator {
public:
    explicit Mutator(quint32 seed) : random_(seed) {}

    /// A reply body, or a frame of either socket protocol: JSON, perhaps after some digits.
    QByteArray spoil(const QByteArray& message);
    Form spoil(const Form& form);
    /// A text such as nobody should type.
    QString oddText();

private:
    /// Changes the one value that lies `steps` places on in a walk through the tree.
    Json spoilAt(const Json& json, int& steps);
    Json replacementFor(const Json& value);

    Random random_;
};

} // namespace marvolt::fuzz
