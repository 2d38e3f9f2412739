import QtQuick

// Small, quiet text.
Body {
    size: Theme.captionSize
    color: Theme.muted
}
