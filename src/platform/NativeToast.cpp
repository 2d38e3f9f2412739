/*
 * Keeps each notice listed for 2.5 real seconds; all last equally long, so the first entry is the
 * one that expires.
 */
#include "platform/NativeToast.h"

namespace marvolt {

void NativeToast::show(const QString& text) {
    if (text.isEmpty()) return;
    start(keepUp(text));
    shown.raise(text);
}

Routine NativeToast::keepUp(QString text) {
    constexpr Seconds shortDuration = 2.5;
    setNotices(notices() << text);
    co_await realSeconds(shortDuration);
    setNotices(notices().sliced(1));
}

} // namespace marvolt
