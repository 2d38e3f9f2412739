// The latency meter: the mean time of the last few fetches of one page.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class App;

class NetworkController : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(NetworkController)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Text, networkLatansyText)

public:
    static constexpr std::size_t maxPing = 5;

    explicit NetworkController(App& app);

    /// Starts measuring, unless it does already.
    void wake();
    void Show() { canvas.show(); }
    void Hide() { canvas.hide(); }

    /// The latest samples, oldest first.
    std::deque<Seconds> responseTime;

private:
    Routine measure();
    void addSample(Seconds sample);

    App& app_;
    RoutineHandle measuring_;
};

} // namespace marvolt
