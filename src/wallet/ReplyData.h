// Reading the wallet's replies. Some of them are read by position: their data is the third member, after
// "status" and "message".
#pragma once

#include "wire/Json.h"

namespace marvolt {

/// The reply's third member when it is an object; a missing value otherwise.
inline const Json& dataByPosition(const Json& reply) {
    static const Json missing;
    const Json& data = reply.isObject() ? reply.at(2) : missing;
    return data.isObject() ? data : missing;
}

/// A member's plain text: a string without its quotes, a number as its digits, anything else empty.
inline QString textOf(const Json& data, const char* name) {
    return data[name].textOr();
}

} // namespace marvolt
