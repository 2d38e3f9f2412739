/*
 * Issues codes by purpose and checks them, while counting sent codes and wrong tries by subject.
 * Both `refusalFor` and `redeem` first drop what has expired, then measure the subject's times
 * against the limits. A new code replaces the one for its purpose but leaves the subject's wrong
 * tries standing.
 */
#include "backend/rest/OneTimeCodes.h"

#include <QRandomGenerator>

#include <cmath>

namespace marvolt::backend {
namespace {

QString tryAgainIn(Seconds wait, const char* what) {
    const int minutes = std::max(1, static_cast<int>(std::ceil(wait / 60)));
    return QString("%1. Please try again in %2 minute%3.")
        .arg(what)
        .arg(minutes)
        .arg(minutes == 1 ? "" : "s");
}

} // namespace

std::optional<QString> OneTimeCodes::refusalFor(const QString& subject) {
    forgetOld();
    const auto found = subjects_.find(subject);
    if (found == subjects_.end()) return std::nullopt;
    if (const Seconds wait = openAgain(found->second.codes, settings_.codesPerWindow); wait > 0)
        return tryAgainIn(wait, "We have sent too many codes");
    return tooManyWrongTries(found->second);
}

std::optional<QString> OneTimeCodes::tooManyWrongTries(const Subject& subject) const {
    const Seconds wait = openAgain(subject.wrongTries, settings_.wrongTriesPerWindow);
    return wait > 0 ? std::optional(tryAgainIn(wait, "There have been too many wrong tries")) : std::nullopt;
}

OneTimeCodes::Issued OneTimeCodes::issue(const QString& purpose, const QString& subject,
                                         const QString& note) {
    if (auto refusal = refusalFor(subject)) return {{}, std::move(*refusal)};
    // The upper bound is exclusive, so codes run from 100000 to 999999 and have no leading zero.
    const QString code = QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
    issued_[purpose] = {code, subject, note, clock_.now() + settings_.codeLifetime, settings_.triesPerCode};
    subjects_[subject].codes.push_back(clock_.now());
    return {code};
}

OneTimeCodes::Verdict OneTimeCodes::redeem(const QString& purpose, const QString& code) {
    forgetOld();
    const auto found = issued_.find(purpose);
    if (found == issued_.end()) return {"This code has expired. Please ask for a new one."};
    Subject& subject = subjects_[found->second.subject];
    // Even the right code waits, or a guesser would learn when a guess was right.
    if (auto refusal = tooManyWrongTries(subject)) return {std::move(*refusal)};
    // Extracting the entry ends the code as it is accepted, so it cannot be used again.
    if (found->second.code == code.trimmed()) return {{}, issued_.extract(found).mapped().note};

    subject.wrongTries.push_back(clock_.now());
    // With three tries per code, the first two wrong ones leave it standing and the third removes
    // it.
    if (--found->second.triesLeft > 0) return {"That code is not right. Please try again."};
    issued_.erase(found);
    return {"Too many wrong tries. Please ask for a new code."};
}

Seconds OneTimeCodes::openAgain(const std::deque<Seconds>& times, int limit) const {
    if (static_cast<int>(times.size()) < limit) return 0;
    // The limit-th latest time has to leave the window first. With a limit of 3, a window of 600
    // and times 100, 200 and 300, the wait at 400 is 100 + 600 - 400 = 300.
    return times[times.size() - static_cast<std::size_t>(limit)] + settings_.codeWindow - clock_.now();
}

void OneTimeCodes::forgetOld() {
    const Seconds now = clock_.now();
    std::erase_if(issued_, [now](const auto& entry) { return entry.second.expires <= now; });
    const Seconds windowStart = now - settings_.codeWindow;
    for (auto entry = subjects_.begin(); entry != subjects_.end();) {
        Subject& subject = entry->second;
        // Times are appended as they occur, so the oldest are in front and dropping can stop at
        // the first recent one.
        for (std::deque<Seconds>* times : {&subject.codes, &subject.wrongTries}) {
            while (!times->empty() && times->front() <= windowStart) times->pop_front();
        }
        entry =
            subject.codes.empty() && subject.wrongTries.empty() ? subjects_.erase(entry) : std::next(entry);
    }
}

} // namespace marvolt::backend
