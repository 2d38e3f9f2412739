// A player who taps at random. It finds what there is to tap as the views do, through the models' properties.
#pragma once

#include "fuzz/Mutator.h"
#include "support/Phone.h"

#include <QPointer>

namespace marvolt::fuzz {

class Monkey {
public:
    Monkey(testing::Phone& phone, quint32 seed) : phone_(phone), random_(seed), mutator_(seed) {}

    /// Does one thing. `restlessness` is the chance that it is any operation at all, and not a move of the
    /// game.
    void act(double restlessness);
    /// False when nothing is waiting for an answer.
    bool answerPrompt();

private:
    void fillForms(const QList<QObject*>& models);
    void callSomething(const QList<QObject*>& models);
    QString textFor(const QString& field);

    testing::Phone& phone_;
    Random random_;
    Mutator mutator_;
    /// The scene that was last looked through, and what was found in it.
    QPointer<Scene> scene_;
    QList<QPointer<QObject>> models_;
};

} // namespace marvolt::fuzz
