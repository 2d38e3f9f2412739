// Draws from `start` up to, but not including, `end` that avoid certain values.
//
// Each raises `std::invalid_argument` when the range holds too few allowed values.
#pragma once

#include "engine/Random.h"

#include <vector>

namespace marvolt::GetRandomsExtension {

int GetRandomExpact(Random& random, int start, int end, int expact);
int GetRandomExpact(Random& random, int start, int end, const std::vector<int>& expact);

/// Different values, in the order drawn.
std::vector<int> GetRandomList(Random& random, int start, int end, int totalno);
std::vector<int> GetRandomExpactedList(Random& random, int start, int end, int totalno,
                                       const std::vector<int>& expact);

} // namespace marvolt::GetRandomsExtension
