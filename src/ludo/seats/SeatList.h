// Four things that stand at fixed places around the board, and are looked up by seat number.
#pragma once

#include "engine/Model.h"
#include "ludo_rules/Path.h"

#include <array>

namespace marvolt {

inline constexpr std::array allSeats{0, 1, 2, 3};

template <class T>
class SeatList {
public:
    /// Makes each as `T(place, parent, arguments...)`.
    template <class... Arguments>
    explicit SeatList(QObject* parent, Arguments&&... arguments) {
        for (const int place : allSeats) places_.emplace_back(place, parent, arguments...);
    }

    /// Puts this seat at place 0, whatever was there before.
    void turnTo(int localSeat) { localSeat_ = localSeat; }

    T& operator[](int seat) { return places_.at(placeOf(seat)); }
    const T& operator[](int seat) const { return places_.at(placeOf(seat)); }
    T& atPlace(int place) { return places_.at(place); }
    int placeOf(int seat) const { return (seat - localSeat_ + rules::seatCount) % rules::seatCount; }

    // These go by place.
    auto begin() { return places_.begin(); }
    auto end() { return places_.end(); }
    QList<QObject*> models() { return modelsOf(places_); }

private:
    std::deque<T> places_;
    int localSeat_ = 0;
};

} // namespace marvolt
