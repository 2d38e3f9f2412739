import QtQuick
import QtWebEngine
import Marvolt.Wallet

// The web view of a payment page. A page speaks to the app by going to "marvolt://PATH"; the view takes that
// as a message and stays where it is. Keys go to the page alone.
WebEngineView {
    id: view

    property PaymentPages pages

    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.javascriptCanOpenWindows: false

    onNavigationRequested: function (request) {
        if (request.url.toString().startsWith("marvolt:")) {
            request.reject();
            const address = request.url.toString().replace(/^marvolt:\/*/, "");
            view.pages.pageMessage(address.replace(/\/+$/, ""));
        }
    }

    Connections {
        target: view.pages

        function onCacheCleaned() { view.profile.clearHttpCache(); }
    }
}
