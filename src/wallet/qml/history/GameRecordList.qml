import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// A list of finished games: the room, the fee, the result and the date.
RowList {
    id: list

    required property RowsModel rows

    model: rows
    emptyText: "No games here yet. Finished games show up in this list."
    emptyGlyph: "sports_esports"
    delegate: RecordRow {
        required property var row
        required property int index

        width: list.rowWidth
        title: "Room " + row.txtgamecode
        titleName: "txtgamecode:" + index
        subtitle: "Entry " + Theme.rupees(row.txtmatchamount) + "  ·  " + row.txtdatetime
        figure: Theme.rupees(row.txtwinlossamount)
        figureTone: row.winlossTone
    }
}
