// Six-digit codes that work once, for a short while, and for a few tries. They live in memory only.
//
// Each code is sent to a subject, a mobile number or an e-mail address, and the subject is what a guesser is
// after: so the codes sent to it and the wrong tries at it are counted across all its codes, within a window
// of the settings, and past either limit it gets no code and takes no try until the window lets it.
#pragma once

#include "backend/core/Settings.h"
#include "engine/Clock.h"

#include <deque>
#include <map>

namespace marvolt::backend {

class OneTimeCodes {
public:
    struct Issued {
        /// Empty when the subject has had its codes for now.
        QString code;
        QString complaint = {};
    };

    struct Verdict {
        /// For the player; empty when the code is right.
        QString complaint;
        /// What was noted when the code was issued.
        QString note = {};
    };

    OneTimeCodes(Clock& clock, const Settings& settings) : clock_(clock), settings_(settings) {}

    /// Why the subject can be sent no code now, and when it can; nothing when it can.
    std::optional<QString> refusalFor(const QString& subject);
    /// `purpose` says who may do what with the code. An earlier code for the same purpose ends.
    Issued issue(const QString& purpose, const QString& subject, const QString& note = {});
    Verdict redeem(const QString& purpose, const QString& code);

private:
    struct Code {
        QString code;
        QString subject;
        QString note;
        Seconds expires = 0;
        int triesLeft = 0;
    };

    /// When each of the subject's recent codes was sent and each of its wrong tries was made.
    struct Subject {
        std::deque<Seconds> codes;
        std::deque<Seconds> wrongTries;
    };

    void forgetOld();
    std::optional<QString> tooManyWrongTries(const Subject& subject) const;
    /// How long until fewer than `limit` of the times lie within the window.
    Seconds openAgain(const std::deque<Seconds>& times, int limit) const;

    Clock& clock_;
    const Settings& settings_;
    std::map<QString, Code> issued_;
    std::map<QString, Subject> subjects_;
};

} // namespace marvolt::backend
