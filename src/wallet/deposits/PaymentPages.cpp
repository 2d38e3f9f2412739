#include "wallet/deposits/PaymentPages.h"

#include "lobby/TitleScreen.h"
#include "platform/Network.h"

namespace marvolt {

void PaymentPages::Action_OpenPaytm() {
    // The numeric id, with nothing between and no encoding.
    openPage(app_.apiUrl("testtxn/" + defaults_.USERID.get()));
}

void PaymentPages::Action_Open_WebView(const QString& url) {
    const QUrl page(url);
    // Only a page of the web, and only over a safe connection, may take a payment.
    if (!isWebAddress(page) || !isSafeToContact(page)) return notify("That page is not available.");
    openPage(page);
}

QStringList PaymentPages::credentialsFor(const QUrl& page) {
    const QUrl own = app_.apiUrl("testtxn/" + defaults_.USERID.get());
    if (page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) != own) return {};
    if (std::exchange(answered_, openings()) == openings()) return {};
    return {defaults_.USERID.get(), defaults_.AUTH_KEY.get()};
}

void PaymentPages::openPage(const QUrl& page) {
    // The ways to pay make way for the page, so that its end leaves the lobby.
    lobby_.balances.WalletAddUI.hide();
    setAddress(page);
    setOpenings(openings() + 1);
    webView.show();
}

void PaymentPages::pageMessage(const QString& path) {
    if (path == "cancel" || path == "sucess" || path == "failed") endPage();
}

void PaymentPages::OnMessageReceived(const QString&) {
    Q_EMIT cacheCleaned();
    webView.hide();
}

void PaymentPages::endPage() {
    Q_EMIT cacheCleaned();
    webView.hide();
    lobby_.RefreshData();
}

} // namespace marvolt
