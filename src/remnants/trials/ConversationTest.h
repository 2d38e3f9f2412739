// Tries the record reader on a sample of the game server's answer to a join.
#pragma once

#include "ludo_online/protocol/OnlinePlayClasses.h"

namespace marvolt::remnants {

// Making an instance is the whole trial: the sample is parsed by the member initialiser and the
// result stays in rootObject.
struct ConversationTest {
    // Two of the four seats are taken, at positions 0 and 2, which agrees with no_of_players. An
    // empty seat still has its entry, with a blank id and is_active false.
    static constexpr auto sample = R"({
        "status": 1, "message": "Done", "position": 2,
        "table": {"room": "970", "room_fee": 500, "no_of_players": 2, "users": [
            {"id": "a1", "name": "Asha", "profile_pic": "https://marvolt.example/a1.png", "position": 0,
             "is_active": true, "tokens": [-1, -1, -1, -1]},
            {"id": "", "name": "", "profile_pic": "", "position": 1, "is_active": false, "tokens": [-1, -1, -1, -1]},
            {"id": "b2", "name": "Bala", "profile_pic": "https://marvolt.example/b2.png", "position": 2,
             "is_active": true, "tokens": [-1, -1, -1, -1]},
            {"id": "", "name": "", "profile_pic": "", "position": 3, "is_active": false, "tokens": [-1, -1, -1, -1]}
        ]}})";

    OnlinePlayClasses::RootObject rootObject = OnlinePlayClasses::readRootObject(Json::parse(sample));
};

} // namespace marvolt::remnants
