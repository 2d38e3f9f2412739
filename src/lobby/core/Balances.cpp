/*
 * Writes the stored wallet amounts into the lobby's texts and shows or hides the payment buttons.
 * The texts change only when a setter is called, so a changed wallet needs its setter and the
 * combined one.
 */
#include "lobby/core/Balances.h"

namespace marvolt {
namespace {

// Seven significant digits, without trailing zeros: 1234.50 gives "1234.5", and 12345678 gives
// "1.234568E+07".
QString textOf(double amount) {
    return QString::number(static_cast<float>(amount), 'G', 7);
}

void applySwitch(Node& button, std::optional<bool> shown) {
    if (shown) button.setVisible(*shown);
}

} // namespace

// Subscribes at once, so both events must exist already; Balances declares them ahead of
// storeBuild for that.
PlaystoreBuild::PlaystoreBuild(Event<bool>& addMoneyAvailable, Event<bool>& withdrawalAvailable)
    : addMoney_(addMoneyAvailable.subscribe([this](bool available) { IsAddMoney(available); })),
      withdrawal_(withdrawalAvailable.subscribe([this](bool available) { IsWithdrawal(available); })) {}

float Balances::total() const {
    return static_cast<float>(defaults_.WALLET.get()) + static_cast<float>(defaults_.WINAMOUNT.get());
}

void Balances::SetUserWinBalance() {
    txtWinBalance.setText(textOf(defaults_.WINAMOUNT.get()));
}

void Balances::SetUserMainBalance() {
    txtMainBalance.setText(textOf(defaults_.WALLET.get()));
}

void Balances::setUserComboBalance() {
    txtTotalBalance.setText(textOf(total()));
}

void Balances::applySwitches(const AppConfiguration& configuration) {
    applySwitch(UPI_withDrawalButton, configuration.upiAvailable);
    applySwitch(Bank_withDrawalButton, configuration.bankAvailable);
    applySwitch(walletButton, configuration.walletButton);
    applySwitch(BankingButton, configuration.bankButton);
    applySwitch(UPIButton, configuration.upiButton);
}

// With versionCode 12, a store build named "11" keeps both buttons and one named "12" loses them.
// Other builds keep them at any version.
void Balances::PaymenntGetwaydata(float versionCode, bool isplaystoreBuild) {
    // A version name that is no number reads as 0, older than any store build.
    const bool available = !isplaystoreBuild || versionCode > app_.settings.appVersionName.toFloat();
    isAddmoneyButtonAvailable.raise(available);
    isWithdrawalButtonAvailable.raise(available);
}

} // namespace marvolt
