/*
 * Puts one question at a time on the sheet and passes the choice to whoever asked. `choose` only
 * answers; the subscription that `ask` returns hides the sheet.
 */
#include "platform/SystemSheet.h"

#include <QPointer>

namespace marvolt {

Pending<QString> SystemSheet::ask(Question question) {
    return Pending<QString>([this, question = std::move(question)](Clock&, auto done) {
        dismiss();
        answer_ = std::move(done);
        setTitle(question.title);
        setBadge(question.badge);
        setBody(question.body);
        setChoices(question.choices);
        setVisible(true);

        // If question 1 is dropped after question 2 has opened, the numbers differ and the newer
        // question stays.
        return Subscription([self = QPointer(this), number = ++questionsAsked_] {
            if (!self || self->questionsAsked_ != number) return;
            self->answer_ = {};
            self->setVisible(false);
        });
    });
}

void SystemSheet::choose(const QString& choice) {
    if (answer_ && choices().contains(choice)) std::exchange(answer_, {})(choice);
}

void SystemSheet::dismiss() {
    if (answer_) choose(choices().constLast());
}

} // namespace marvolt
