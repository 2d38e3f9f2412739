import QtQuick
import Marvolt.Shell

// A sunken box: the ground of fields, counters and amounts.
Rectangle {
    radius: Theme.fieldRadius
    color: Theme.field
    border { color: Theme.border; width: 1.5 }
}
