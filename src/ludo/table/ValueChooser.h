// The bubble over a token in which the player picks one of several dice.
#pragma once

#include "ludo/board/Player_Ludo.h"

namespace marvolt {

/// Its positions are in the board's layout units.
class ValueChooser : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(ValueChooser)
    /// Stands over the token.
    MARVOLT_WIDGET(marvolt::Panel, ValueSelectionPanel)
    /// The row of buttons, placed from the panel.
    MARVOLT_WIDGET(marvolt::Node, valueSelectionContainer)
    MARVOLT_WIDGETS(marvolt::Button, dbuttons, 3)
    MARVOLT_PROPERTY(double, containerWidth, setContainerWidth, 0)

public:
    explicit ValueChooser(QObject* parent) : QObject(parent) {}

    /// Shows a button for each die, and locks those that the token cannot walk.
    void open(const Player_Ludo& token, const std::vector<int>& dice);
    Q_INVOKABLE void close();
    /// Keeps the buttons inside the screen.
    void AdjustValueContainerPopup();

    /// A value was tapped.
    Event<int> chosen;
    /// How far above the token the panel stands, and the container above the panel.
    double panelRaise = 0.3 * layout::worldUnit;
    double containerRaise = 30;

    static constexpr double maxScreenX = layout::screenWidth / 2;
    static constexpr double minScreenX = -maxScreenX;

private:
    double leftHandle() const;
    double rightHandle() const;
};

} // namespace marvolt
