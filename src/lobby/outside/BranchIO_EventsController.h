// Opens a session with the deep-link service, and passes on to it the events that are raised here.
#pragma once

#include "engine/Owner.h"
#include "platform/services/DeepLinks.h"

namespace marvolt {

class App;

struct BranchIoData {
    QString userName;
    int addedAmount = 0;
    QString affiliation = {};
    QString transactionMessage = {};
};

class BranchIO_EventsController : private Owner {
public:
    explicit BranchIO_EventsController(App& app);

    /// Logs each parameter of a link.
    void CallbackWithParams(const Json::Object& parameters, const QString& error);

    Event<BranchIoData> SetUserID, LoginCompleted, SignUpCompleted, AddMoneyCompleted;

private:
    Routine openSession();
    Routine OnSetUserID(QString userName);
    void OnLoginComplate(const BranchIoData& data);
    void OnSignUpComplate(const BranchIoData& data);
    void OnAddMoneyComplate(const BranchIoData& data);

    App& app_;
    DeepLinks& sdk_;
};

} // namespace marvolt
