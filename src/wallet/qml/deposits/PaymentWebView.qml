import QtQuick
import QtWebEngine
import Marvolt.Wallet

// The web view of a payment page. A page speaks to the app by going to "marvolt://PATH"; the view takes that
// as a message and stays where it is. Keys go to the page alone.
WebEngineView {
    id: view

    property PaymentPages pages

    // A private profile of its own, which dies with the view: credentials that one opening gave a page are
    // never offered to the next, which may be another player's.
    profile: WebEngineProfile { offTheRecord: true }
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.javascriptCanOpenWindows: false

    onNavigationRequested: function (request) {
        if (request.url.toString().startsWith("marvolt:")) {
            request.reject();
            const address = request.url.toString().replace(/^marvolt:\/*/, "");
            view.pages.pageMessage(address.replace(/\/+$/, ""));
        }
    }

    // The deposit page asks who pays; the app answers for its own server's page alone.
    onAuthenticationDialogRequested: function (request) {
        request.accepted = true;
        const credentials = request.type === AuthenticationDialogRequest.AuthenticationTypeHTTP
            ? view.pages.credentialsFor(request.url) : [];
        if (credentials.length === 2)
            request.dialogAccept(credentials[0], credentials[1]);
        else
            request.dialogReject();
    }

    Connections {
        target: view.pages

        function onCacheCleaned() { view.profile.clearHttpCache(); }
    }
}
