// An offline table whose dice and positions a test decides.
#pragma once

#include "Testing.h"
#include "ludo/offline/GameManager.h"
#include "support/Phone.h"

namespace marvolt::testing {

class OfflineFixture : public ::testing::Test {
protected:
    using Numbers = std::vector<int>;

    /// Opens the table, and waits for the first turn.
    void sit(int players = 2, GAMEMODE mode = GAMEMODE::LOCAL, int colour = 0) {
        phone.app().handOver = {
            .NoOfPlayer = players, .GameMode = mode, .LocalColor = colour, .RoomCode = {}};
        table = &phone.open<GameManager>(SceneNumber::offlineTable);
        table->TestingDice = true;
        world.advance(3.2);
    }

    Player_Ludo& token(int seat, int number) { return table->Game[seat].Player[number]; }

    void put(int seat, const Numbers& indexes) {
        for (int number = 0; number < std::ssize(indexes); ++number)
            table->mover.place(token(seat, number), indexes[number]);
    }

    /// Taps the dice of the seat in turn, and waits until the face shows.
    void roll(int face) {
        table->ExpactedDice = face;
        table->Game[table->CurrentTurn].Dice.click();
        world.advance(0.75);
    }

    /// The faces of the chips that are shown.
    Numbers chips(int seat) {
        Numbers faces;
        for (const Image& chip : table->UIPlayer[seat].imgDiceHistory) {
            if (chip.visible())
                faces.push_back(static_cast<int>(table->UIPlayer[seat].DiceVal.indexOf(chip.sprite())) + 1);
        }
        return faces;
    }

    bool heard(const QString& clip) { return phone.audio.played.contains(clip); }

    World world;
    Phone phone{world};
    GameManager* table = nullptr;
};

} // namespace marvolt::testing
