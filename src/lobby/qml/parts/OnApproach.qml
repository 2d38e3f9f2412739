import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// Builds a sliding page the first time that it comes onto the screen.
OnDemand {
    needed: Math.abs(model.x) < 500 && Math.abs(model.y) < 500
}
