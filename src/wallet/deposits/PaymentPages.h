// The payment pages: the server's deposit page, or another page that the lobby names, shown full screen in a
// web view. A page ends itself by sending "cancel", "sucess" or "failed" through the view's message channel;
// the balances are then read again.
#pragma once

#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class PaymentPages : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(PaymentPages)
    MARVOLT_WIDGET(marvolt::Panel, webView)
    MARVOLT_PROPERTY(QUrl, address, setAddress, {})
    /// Each opening makes a view of its own.
    MARVOLT_PROPERTY(int, openings, setOpenings, 0)

public:
    using LobbyConcern::LobbyConcern;

    /// The server's deposit page for this player.
    Q_INVOKABLE void Action_OpenPaytm();
    Q_INVOKABLE void Action_Open_WebView(const QString& url);
    /// A message from the page, with its path.
    Q_INVOKABLE void pageMessage(const QString& path);
    /// What the view answers when a page asks who is paying: the numeric id and the session token, for the
    /// server's own deposit page alone, so that its address carries no secret. Empty for any other page, and
    /// when the page asks again in the same opening: the server has refused them, and would be asked forever.
    Q_INVOKABLE QStringList credentialsFor(const QUrl& page);
    /// The view's own toolbar closes the page without a word to the app.
    Q_INVOKABLE void closePage() { webView.hide(); }
    /// Hides the page on any message, without a refresh. No view is connected to it.
    void OnMessageReceived(const QString& message);

    /// The view is to forget what it has cached.
    Q_SIGNAL void cacheCleaned();

private:
    void openPage(const QUrl& page);
    void endPage();

    /// The opening in which the credentials were last given.
    int answered_ = 0;
};

} // namespace marvolt
