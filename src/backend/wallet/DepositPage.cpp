#include "backend/wallet/DepositPage.h"

#include "backend/wallet/Amounts.h"

#include <QString>

namespace marvolt::backend {
namespace {

// The look of the app: its ground, sheet, fields and buttons.
constexpr auto style = R"(
  * { box-sizing: border-box; }
  button { font-family: Quicksand, sans-serif; }
  input { font-family: inherit; }
  body { margin: 0; min-height: 100vh; font-family: "Noto Sans", sans-serif; color: #fff;
         background: linear-gradient(#140C45, #2A1678 55%, #4C1D98); }
  main { max-width: 480px; margin: 0 auto; padding: 24px 16px; }
  .badge { display: inline-block; padding: 6px 14px; border-radius: 16px; background: #0C0630;
           color: #FFC533; font-size: 14px; }
  h1 { font-family: Quicksand, sans-serif; font-size: 32px; margin: 16px 0 4px; }
  p { color: #BDB2F0; font-size: 16px; margin: 0 0 16px; }
  .sheet { border: 1.5px solid #5A48B8; border-radius: 32px; padding: 24px;
           background: linear-gradient(#3A2794, #21145F); }
  label { display: block; font-size: 14px; color: #BDB2F0; margin-bottom: 6px; }
  input { width: 100%; height: 60px; border-radius: 16px; border: 1.5px solid #5A48B8; background: #170E47;
          color: #fff; font-size: 20px; padding: 0 20px; outline: none; }
  input:focus { border-color: #FFC533; }
  .chips { display: flex; gap: 8px; margin: 12px 0 4px; }
  .chips button { flex: 1; height: 48px; border-radius: 16px; border: 1.5px solid #5A48B8; background: #3B2A94;
                  color: #FFC533; font-size: 18px; font-weight: bold; }
  .message { min-height: 24px; margin: 12px 0; color: #FF7585; font-size: 16px; }
  .message.good { color: #66E392; }
  .pay { width: 100%; height: 64px; border: 0; border-radius: 20px; font-size: 24px; font-weight: bold;
         color: #4A2300; background: linear-gradient(#FFE27A, #FFAE1A); box-shadow: 0 4px 0 #B86A00; }
  .row { display: flex; gap: 12px; margin-top: 16px; }
  .row button { flex: 1; height: 60px; border: 0; border-radius: 20px; font-size: 20px; font-weight: bold;
                color: #fff; background: linear-gradient(#8E72FF, #6240E0); box-shadow: 0 4px 0 #38209A; }
  button:active { transform: translateY(3px); box-shadow: none; }
  button:disabled { opacity: 0.55; }
)";

// All buttons are disabled while a request runs, and come back only when the page stays, as after
// a bad amount or a lost connection. A declined payment is known by the exact words "The payment
// did not go through.", so that text must stay the same here and in DepositCalls::payOnPage. A
// cancel leaves the page whatever the JSON answer says. The 900 milliseconds keep the message on
// screen before the page goes.
constexpr auto script = R"(
  const form = document.getElementById("deposit");
  const message = document.getElementById("message");
  const buttons = [...document.querySelectorAll("button")];
  const finish = (path) => { window.location.href = "marvolt://" + path; };
  for (const chip of document.querySelectorAll(".chips button"))
    chip.addEventListener("click", () => { form.amount.value = chip.dataset.amount; });

  async function send(result) {
    buttons.forEach((button) => button.disabled = true);
    message.className = "message";
    message.textContent = "";
    try {
      const body = new URLSearchParams({ ticket: form.ticket.value, amount: form.amount.value, result });
      const answer = await (await fetch(window.location.pathname, { method: "POST", body })).json();
      message.textContent = answer.message;
      if (result === "cancel") return finish("cancel");
      if (answer.status === 1) { message.className = "message good"; return setTimeout(() => finish("sucess"), 900); }
      if (answer.message === "The payment did not go through.") return setTimeout(() => finish("failed"), 900);
    } catch (error) {
      message.textContent = "The server cannot be reached. Please try again.";
    }
    buttons.forEach((button) => button.disabled = false);
  }
  form.addEventListener("submit", (event) => { event.preventDefault(); send("pay"); });
  document.getElementById("decline").addEventListener("click", () => send("decline"));
  document.getElementById("cancel").addEventListener("click", () => send("cancel"));
)";

// Double quotes are turned into entities too, so the result fits inside an attribute, such as the
// ticket's value, as well as in text.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// body and extraScript go in as they are, so text from outside must be escaped before. One arg
// call fills all four places in a single pass: a "%1" within the body, from a player's name say,
// is left alone, where chained calls would replace it.
QByteArray page(const QString& body, const QString& extraScript = {}, const QString& title = "Add money") {
    return QString(R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>%4</title><style>%1</style></head>
<body><main>%2</main>%3</body></html>
)")
        .arg(style, body, extraScript.isEmpty() ? QString() : "<script>" + extraScript + "</script>", title)
        .toUtf8();
}

} // namespace

QByteArray depositPage(const QString& playerName, const QString& ticket, Money highest) {
    QString chips;
    // type="button" keeps these from submitting the form. The script copies data-amount, the bare
    // number, into the field, since readAmount takes no currency sign.
    for (const Money amount : {100, 500, 1000})
        chips +=
            QString(R"(<button type="button" data-amount="%1">%2</button>)").arg(amount).arg(rupees(amount));
    // The script looks up the ids deposit, message, decline and cancel and the names ticket and
    // amount, so they must change together with it. Pay is the only submit button, so Enter in the
    // field pays too.
    const QString body = QString(R"(
<span class="badge">Play money: nothing real is paid</span>
<h1>Add money</h1>
<p>To the wallet of %1. At most %2 at a time.</p>
<form id="deposit" class="sheet">
  <input type="hidden" name="ticket" value="%3">
  <label for="amount">Amount in rupees</label>
  <input id="amount" name="amount" inputmode="numeric" autocomplete="off" placeholder="100" autofocus>
  <div class="chips">%4</div>
  <div id="message" class="message" role="status"></div>
  <button id="pay" class="pay" type="submit">Pay</button>
  <div class="row">
    <button id="decline" type="button">Decline</button>
    <button id="cancel" type="button">Cancel</button>
  </div>
</form>)")
                             .arg(escaped(playerName), rupees(highest), escaped(ticket), chips);
    return page(body, script);
}

QByteArray depositPageMissing() {
    return page(R"(<h1>Add money</h1><p>There is no such player.</p>)");
}

QByteArray depositPageRefused() {
    // The empty second argument leaves the script out, as there is no form for it to work on.
    return page(R"(<h1>Add money</h1><p>Please open this page from the app, signed in as the player.</p>)",
                {}, "Not signed in");
}

} // namespace marvolt::backend
