// How the history lists show amounts, states, kinds and dates: one table each, shared by every list.
//
// A tone names the colour, which the views take from the theme. A value that these tables do not know is
// shown as the server sent it, in the plain tone, so no row ever shows what an earlier entry said.
#pragma once

#include "engine/Widgets.h"
#include "wire/Json.h"

namespace marvolt {

namespace tone {
inline constexpr auto plain = "plain";
inline constexpr auto gain = "gain";
inline constexpr auto loss = "loss";
inline constexpr auto pending = "pending";
} // namespace tone

struct Shown {
    QString text;
    QString tone = tone::plain;
};

/// A text with a tone: a state or an amount that the controller colours.
class ToneText : public Text {
    Q_OBJECT
    MARVOLT_MODEL(ToneTextModel)
    MARVOLT_PROPERTY(QString, tone, setTone, tone::plain)

public:
    using Text::Text;
    void setShown(const Shown& shown);
};

namespace record_text {

/// A member as text: a number's digits as sent. Throws `JsonError` for what is no number, text or flag.
QString valueOf(const Json& member);

/// A game's result: +25 a gain, +0 plain, -10 a loss.
Shown gameResult(const QString& amount);
/// A transaction in its row: +0 and up a gain, below 0 a loss.
Shown creditDebit(const QString& amount);
/// An amount of the transaction's detail: 0 plain, +5 a gain, -5 a loss.
Shown detailAmount(const QString& amount);

Shown transactionState(const QString& code);
Shown withdrawalState(const QString& code);
QString transactionType(const QString& code);

/// Milliseconds since 1970 as the device's local time, "dd/MM/yyyy hh:mm AM".
QString dateTime(const QString& milliseconds);
/// The same, but "--" for 0, which the game lists send when the server has no date.
QString gameDate(const QString& milliseconds);

} // namespace record_text
} // namespace marvolt
