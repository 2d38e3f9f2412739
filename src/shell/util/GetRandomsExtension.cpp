/*
 * Draws distinct random integers while avoiding a given set. The other functions end in
 * GetRandomExpactedList, which redraws until it has enough new values.
 */
#include "shell/util/GetRandomsExtension.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace marvolt::GetRandomsExtension {

int GetRandomExpact(Random& random, int start, int end, int expact) {
    return GetRandomExpact(random, start, end, std::vector{expact});
}

int GetRandomExpact(Random& random, int start, int end, const std::vector<int>& expact) {
    // One value is asked for, so the call either throws or returns a list with a front.
    return GetRandomExpactedList(random, start, end, 1, expact).front();
}

std::vector<int> GetRandomList(Random& random, int start, int end, int totalno) {
    return GetRandomExpactedList(random, start, end, totalno, {});
}

std::vector<int> GetRandomExpactedList(Random& random, int start, int end, int totalno,
                                       const std::vector<int>& expact) {
    std::set<int> barred(expact.begin(), expact.end());
    const auto barredInRange =
        std::ranges::count_if(barred, [=](int value) { return value >= start && value < end; });
    // Without this check the loop below would never end. From 0 to 6 with 2 and 9 barred, only 2
    // lies in range, which leaves five values; the 64-bit sum avoids overflow.
    if (totalno > 0 && qint64{end} - start - barredInRange < totalno)
        throw std::invalid_argument("too few values to draw from");

    std::vector<int> drawn;
    while (std::ssize(drawn) < totalno) {
        // A drawn value joins the barred ones, which rules out repeats.
        if (const int value = random.range(start, end); barred.insert(value).second) drawn.push_back(value);
    }
    return drawn;
}

} // namespace marvolt::GetRandomsExtension
