// Six-digit codes that work once, for a short while, and for a few tries. They live in memory only.
#pragma once

#include "engine/Clock.h"

#include <map>

namespace marvolt::backend {

class OneTimeCodes {
public:
    static constexpr Seconds lifetime = 600;
    static constexpr int tries = 5;

    struct Verdict {
        /// For the player; empty when the code is right.
        QString complaint;
        /// What was noted when the code was issued.
        QString note = {};
    };

    explicit OneTimeCodes(Clock& clock) : clock_(clock) {}

    /// `purpose` says who may do what with the code. An earlier code for the same purpose ends.
    QString issue(const QString& purpose, const QString& note = {});
    Verdict redeem(const QString& purpose, const QString& code);

private:
    struct Issued {
        QString code;
        QString note;
        Seconds expires = 0;
        int triesLeft = tries;
    };

    void forgetExpired();

    Clock& clock_;
    std::map<QString, Issued> issued_;
};

} // namespace marvolt::backend
