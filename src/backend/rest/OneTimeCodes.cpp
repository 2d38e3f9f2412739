#include "backend/rest/OneTimeCodes.h"

#include <QRandomGenerator>

namespace marvolt::backend {

QString OneTimeCodes::issue(const QString& purpose, const QString& note) {
    forgetExpired();
    const QString code = QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
    issued_[purpose] = {code, note, clock_.now() + lifetime};
    return code;
}

OneTimeCodes::Verdict OneTimeCodes::redeem(const QString& purpose, const QString& code) {
    forgetExpired();
    const auto found = issued_.find(purpose);
    if (found == issued_.end()) return {"This code has expired. Please ask for a new one."};
    if (found->second.code == code.trimmed()) return {{}, issued_.extract(found).mapped().note};
    if (--found->second.triesLeft > 0) return {"That code is not right. Please try again."};
    issued_.erase(found);
    return {"Too many wrong tries. Please ask for a new code."};
}

void OneTimeCodes::forgetExpired() {
    std::erase_if(issued_, [this](const auto& entry) { return entry.second.expires <= clock_.now(); });
}

} // namespace marvolt::backend
