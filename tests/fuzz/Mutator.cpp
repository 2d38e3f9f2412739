/*
 * Makes broken variants of messages and forms from a seeded random source. For JSON it counts the
 * values, picks a place in the tree and rebuilds the tree with that place replaced; for a form it
 * replaces the content of one field or drops it. Both draw on replacementFor, where a missing
 * value stands for removal.
 */
#include "fuzz/Mutator.h"

namespace marvolt::fuzz {
namespace {

int countValues(const Json& json) {
    // The value itself counts, so [1,[2,3]] gives 5.
    int count = 1;
    for (std::size_t i = 0; !json.at(i).isMissing(); ++i) count += countValues(json.at(i));
    return count;
}

} // namespace

QByteArray Mutator::spoil(const QByteArray& message) {
    // Leading digits are put back unspoiled, so 42["move",3] keeps its 42 and only the array
    // changes. A body of digits alone leaves no JSON and is cut short below.
    const QByteArray prefix(message.data(), std::ranges::find_if_not(message, isdigit) - message.begin());
    const Json json = Json::parse(message.sliced(prefix.size()));
    if (json.isMissing() || random_.chance(0.08))
        return message.first(random_.range(0, static_cast<int>(message.size())));

    int steps = random_.range(0, countValues(json));
    return prefix + spoilAt(json, steps).compact();
}

Json Mutator::spoilAt(const Json& json, int& steps) {
    // All levels of the recursion share steps, which numbers the values parent first: in
    // {"a":1,"b":[2]} the object is 0, the 1 is 1, the array 2 and the 2 is 3. Past the chosen
    // place it goes negative, so no second value changes.
    if (steps-- == 0) return replacementFor(json);
    if (json.isArray()) {
        Json::Array items = readList(json, [&](const Json& item) { return spoilAt(item, steps); });
        std::erase_if(items, [](const Json& item) { return item.isMissing(); });
        return Json::array(std::move(items));
    }
    if (!json.isObject()) return json;

    Json::Object members;
    for (const auto& [key, value] : json.members()) {
        if (Json spoiled = spoilAt(value, steps); !spoiled.isMissing())
            members.emplace_back(key, std::move(spoiled));
    }
    return Json::object(std::move(members));
}

/// A missing value drops the key or the item.
Json Mutator::replacementFor(const Json& value) {
    constexpr std::array<double, 12> extremes{-1,      0,       7,          57,     101,   0.5,
                                              INT_MAX, INT_MIN, 4294967296, 9.3e18, 1e308, -1e308};
    switch (random_.range(0, 10)) {
    case 0: return {};
    case 1: return random_.pick(std::array<Json, 5>{nullptr, true, false, Json::array(), Json::object()});
    // Swaps text and value: "5" becomes 5, and 5 becomes "5".
    case 2: return value.isString() ? Json::parse(value.string().toUtf8()) : Json(QString(value.compact()));
    case 3: return Json::array(Json::Array(random_.pick(std::array{1, 5, 300}), value));
    case 4:
    case 5: return oddText();
    case 6: return random_.range(-2, 8);
    default:
        // Keeps the type, so a string gets the extreme number as text and gets past a check for
        // strings.
        return value.isString() ? Json(Json(random_.pick(extremes)).asText()) : Json(random_.pick(extremes));
    }
}

Form Mutator::spoil(const Form& form) {
    const int victim = random_.range(0, static_cast<int>(form.fields().size()));
    Form spoiled;
    for (int index = 0; Form::Field field : form.fields()) {
        if (index++ == victim) {
            const Json replacement = replacementFor(QString(field.content.left(100)));
            if (replacement.isMissing()) continue;
            // A string goes in without JSON quotes, as a form would carry it.
            field.content = replacement.isString() ? replacement.string().toUtf8() : replacement.compact();
        }
        spoiled.addFile(field.name, field.content, field.fileName, field.contentType);
    }
    return spoiled;
}

QString Mutator::oddText() {
    if (random_.chance(0.15)) return QString(100'000, random_.chance(0.5) ? 'x' : '9');
    return random_.pick(std::array{"", " ", "-5", "NaN", "1e999", "99999999999999999999", "true", "%1%2%n",
                                   "<img src=x>", "'; DROP TABLE users; --", "../../etc/passwd",
                                   "file:///etc/passwd", "a\nb\"c\\", "नमस्ते 🎲"});
}

} // namespace marvolt::fuzz
