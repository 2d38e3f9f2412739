import QtQuick
import Marvolt.Shell

// Small, quiet text.
Body {
    size: Theme.captionSize
    color: Theme.muted
}
