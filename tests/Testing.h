// GoogleTest, taught to print the project's values. Tests include this in its place.
#pragma once

#include "wire/Json.h"

#include <QStringList>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

namespace marvolt {

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.compact().toStdString();
}

} // namespace marvolt
