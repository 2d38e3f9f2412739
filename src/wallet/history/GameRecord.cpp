/*
 * Turns the entries of a game list reply into display rows, first as plain texts and then with the
 * result and date formatted.
 */
#include "wallet/history/GameRecord.h"

#include "wallet/history/RecordText.h"

namespace marvolt {
GameRecordData GameRecordData::read(const Json& entry) {
    using record_text::valueOf;
    // The values are matched by position, so their order must follow the members of
    // GameRecordData.
    return {valueOf(entry["room"]), valueOf(entry["fees"]), valueOf(entry["pl"]),
            valueOf(entry["created_at"])};
}

GameRecord GameRecord::AddGameRecordData(const GameRecordData& gameData) {
    // Text and tone come from one result, so they always agree.
    const Shown result = record_text::gameResult(gameData._winlossamount);
    return {gameData._gamecode, gameData._matchamount, result.text, result.tone,
            record_text::gameDate(gameData._datetime)};
}

std::vector<GameRecord> gameRecordsOf(const Json& data) {
    return readList(
        data, [](const Json& entry) { return GameRecord::AddGameRecordData(GameRecordData::read(entry)); });
}

} // namespace marvolt
