/*
 * Tests the account routes of the backend through the requests that an app would post: sign-up,
 * sign-in by code, password reset, address verification and profile edits. A test usually asks for
 * a code, reads it from the world's outbox and enters it with the token from the same reply, then
 * looks at the status, where 1 means success. Time passes only through world.advance, so lifetimes
 * and windows can be tested to the second. Some tests look past the replies, into the database or
 * the files on disk.
 */
#include "Testing.h"
#include "backend/core/Secrets.h"
#include "engine/Files.h"
#include "support/World.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

namespace marvolt::testing {
namespace {

struct AccountCalls : ::testing::Test {
    // A refused request yields an empty token and does not fail here, so a test notices it at the
    // next check of the token.
    QString login(const QString& mobile) {
        return world.post("login", {{"mobile_no", mobile}})["data"]["token"].textOr();
    }

    bool verifies(const QString& token, const QString& code) {
        return world.post("otp_verify", {{"token", token}, {"otp", code}})["status"] == 1;
    }

    // Takes the last word of the newest message, whoever it went to, so it must be read before
    // another code is sent. The outbox must not be empty. After a refused request it still gives
    // the code before.
    QString code() { return world.outbox.constLast().section(' ', -1); }

    // On disk, because one test reads the database files and several restart the backend and
    // expect the data to be there. It stands before asha, whose account is made in it.
    World world{1, World::Storage::Disk};
    const backend::Account asha = world.addPlayer("Asha").account;
};

TEST_F(AccountCalls, ACodeWorksOnceForOneSessionAShortWhileAndFewTries) {
    const backend::Settings& settings = world.core().settings;
    /// What a player is given to enter a code.
    constexpr Seconds codeLifetime = 10 * 60;
    QString token = login(asha.mobile);
    world.advance(codeLifetime - 1);
    EXPECT_TRUE(verifies(token, code()));
    token = login(asha.mobile);
    world.advance(codeLifetime + 1);
    EXPECT_FALSE(verifies(token, code()));

    token = login(asha.mobile);
    // Empty guesses use up the tries, after which even the right code is refused.
    for (int guess = 0; guess < settings.triesPerCode; ++guess) EXPECT_FALSE(verifies(token, ""));
    EXPECT_FALSE(verifies(token, code()));

    const QString own = login(asha.mobile);
    // The newest code was sent for own, so it fails under the older token. It then works there
    // once, and the second try with it fails.
    EXPECT_FALSE(verifies(token, code()));
    EXPECT_TRUE(verifies(own, code()));
    EXPECT_FALSE(verifies(own, code()));

    world.restartBackend();
    // The token outlives the restart, so the verified session is stored and not just held in
    // memory.
    EXPECT_EQ(world.post("auto_login", {{"token", own}})["data"]["name"], "Asha");
}

TEST_F(AccountCalls, AnUnverifiedTokenLearnsNothingAndChangesNothing) {
    const QString token = login(asha.mobile);
    const Json record = world.post("auto_login", {{"token", token}})["data"];
    EXPECT_EQ(record["otp_verified"], false);
    for (const char* key : {"name", "email", "_id", "web_token"}) EXPECT_EQ(record[key], "") << key;
    // Status 3 is also the answer to a token whose sign-in has run out, so these calls treat an
    // unverified token like none at all.
    for (const char* path :
         {"profile_update", "avatar", "password_update", "resend_verify_email", "email-verification"})
        EXPECT_EQ(world.post(path, {{"token", token}})["status"], 3) << path;
}

TEST_F(AccountCalls, RefusesABadSignUp) {
    const std::vector<std::pair<QString, QString>> faults{
        {"mobile_no", asha.mobile}, {"mobile_no", "12a"},         {"name", " "},
        {"mobile_no", "987654321"}, {"mobile_no", "98765432101"}, {"mobile_no", "+919876543210"},
        {"email", "nobody"},        {"referral_code", "NONE"},    {"facebook_id", "1"}};
    for (const auto& fault : faults) {
        // The fault comes first, before a sound name and number. For a faulty name or number the
        // form thus holds the key twice, and the refusal shows that the first one is read. The
        // numbers fail for being taken, for a letter, for having 9 or 11 digits, and for a country
        // prefix.
        const Form form{fault, {"name", "Bina"}, {"mobile_no", "9876543210"}};
        EXPECT_EQ(world.post("signup", form)["status"], 0) << fault.first.toStdString();
    }
    // No refused sign-up may send a code. The check also relies on addPlayer leaving no message
    // behind.
    EXPECT_TRUE(world.outbox.isEmpty());
}

TEST_F(AccountCalls, AStrangersUnfinishedSignUpLeavesNoWayIntoTheAccount) {
    // The id is made from the digest of the access token, so the two belong together; the bad
    // sign-ups above include an id without a token.
    Form stranger{{"facebook_id", backend::digestOf("secret").left(24)}, {"access_token", "secret"}};
    ASSERT_EQ(world.post("signup", stranger.add("name", "Eve").add("mobile_no", "9876543210"))["status"], 1);
    const QString owner = login("9876543210");
    ASSERT_TRUE(verifies(owner, code()));
    // The stranger never entered a code, while the owner did. The Facebook identity given at the
    // sign-up must then not open the account, so the answer is 2 and not 1.
    EXPECT_EQ(world.post("fb_login", stranger)["status"], 2);
}

TEST_F(AccountCalls, GuessingAtANumbersCodesIsHeldToTheWindowAndItsOwnerGetsInAfterIt) {
    const backend::Settings& settings = world.core().settings;
    int codes = 0;
    int guesses = 0;
    QString refusal;
    // The codes that the guesser holds, each with a try left.
    std::vector<std::pair<QString, QString>> held;
    // A guesser asks for code after code and tries each but once, until the backend stops it.
    for (int round = 0; round < 100 && refusal.isEmpty(); ++round) {
        const Json reply = world.post("login", {{"mobile_no", asha.mobile}});
        if (reply["status"] != 1) refusal = reply["message"].string();
        const QString token = reply["data"]["token"].textOr();
        if (!token.isEmpty()) {
            ++codes;
            held.emplace_back(token, code());
        }
        // Stops one short of the limit for a code, so that each code held has a try left. When the
        // right codes are refused below, it is therefore the number that is locked and not the
        // code that is used up.
        for (int guess = 0; guess < settings.triesPerCode - 1 && !token.isEmpty(); ++guess) {
            const Json verdict = world.post("otp_verify", {{"token", token}, {"otp", "000000"}});
            ASSERT_NE(verdict["status"], 1);
            // A guess answered by the lock was not judged, so it is not counted. The outer loop
            // goes on until a request for a code is refused as well.
            if (verdict["message"].string().contains("Please try again in")) break;
            ++guesses;
        }
    }
    ASSERT_FALSE(held.empty());
    for (const auto& [token, right] : held)
        EXPECT_FALSE(verifies(token, right)) << "a locked number took its code";
    EXPECT_LE(codes, settings.codesPerWindow);
    EXPECT_LE(guesses, settings.wrongTriesPerWindow);
    EXPECT_THAT(refusal.toStdString(), ::testing::MatchesRegex(".*Please try again in [0-9]+ minutes?\\."));
    // The other route that sends codes must be closed too, or it would lead around the limit.
    EXPECT_EQ(world.post("get-otp", {{"mobile_no", asha.mobile}})["status"], 0);

    // Exactly one window later the owner gets a code again and can use it, so the lock does not
    // outlast the window.
    world.advance(settings.codeWindow);
    const QString token = login(asha.mobile);
    EXPECT_TRUE(verifies(token, code()));
}

TEST_F(AccountCalls, AnAddressWrittenInOtherLettersIsTheSameAddressToTheCodeLimits) {
    const backend::Settings& settings = world.core().settings;
    const World::Player mina = world.addPlayer("Mina");
    const auto ask = [&](const QString& address) {
        return world.post("resend_verify_email", {{"token", mina.token}, {"email", address}});
    };
    int sent = 0;
    for (const QString address : {"mina@mail.example", "Mina@mail.example", "MINA@mail.example",
                                  "mina@Mail.example", "mina@MAIL.EXAMPLE", "MiNa@MaIl.ExAmPlE"}) {
        if (ask(address)["status"] == 1) ++sent;
    }
    // Six spellings are tried. Counted apart, all six would be sent, so the check tells something
    // only while codesPerWindow is below six.
    EXPECT_EQ(sent, settings.codesPerWindow);

    // Wrong tries at one spelling count for all of them.
    world.advance(settings.codeWindow);
    for (int guess = 0; guess < settings.wrongTriesPerWindow; ++guess) {
        // Asks for a fresh code whenever the tries of the last one are used up, so that the wrong
        // tries add up for the address and do not stop at one code. With 5 tries per code the
        // requests fall on guesses 0, 5 and 10, and the spelling changes each time.
        if (guess % settings.triesPerCode == 0)
            ask(guess % 2 == 0 ? "mina@mail.example" : "Mina@Mail.example");
        world.post("email-verification", {{"token", mina.token}, {"otp", "000000"}});
    }
    // A third spelling, not used since the window began anew, is refused as well.
    EXPECT_EQ(ask("MINA@MAIL.EXAMPLE")["status"], 0);
}

TEST_F(AccountCalls, AnUnfinishedSignInEndsAndIsPruned) {
    const QString token = login(asha.mobile);
    const auto sessions = [&] {
        return world.core().database.row("SELECT count(*) AS n FROM sessions")->number("n");
    };
    // Counted with the unfinished session already open. The later login adds one and must remove
    // the expired one, so the number stays the same.
    const qint64 open = sessions();
    world.advance(world.core().settings.unfinishedSignInLifetime + 1);
    EXPECT_EQ(world.post("auto_login", {{"token", token}})["status"], 3);
    EXPECT_FALSE(verifies(token, code()));
    // Pruning shows only after a new sign-in, so this call is needed before the count.
    login(asha.mobile);
    EXPECT_EQ(sessions(), open);
}

TEST_F(AccountCalls, TheOutboxKeepsOnlyItsNewestLines) {
    const QTemporaryDir folder;
    backend::Outbox outbox(QDir(folder.path()), 3);
    for (int message = 1; message <= 20; ++message) outbox.sendText("9000000001", QString::number(message));
    const QList<QByteArray> lines =
        readFile(folder.filePath("outbox.txt")).value_or("").trimmed().split('\n');
    // With a limit of 3 the file may hold up to 6 lines, so it need not be cut at every message;
    // the newest 3 must be there at any time.
    EXPECT_LE(lines.size(), 6);
    EXPECT_GE(lines.size(), 3);
    EXPECT_EQ(lines.last(), "SMS to 9000000001: 20");
}

TEST_F(AccountCalls, TheDatabaseHoldsNoPasswordAndNoTokenThatCouldBeUsed) {
    ASSERT_EQ(world.post("get-otp", {{"mobile_no", asha.mobile}})["status"], 1);
    ASSERT_EQ(world.post("otp-pass-reset",
                         {{"mobile_no", asha.mobile}, {"otp", code()}, {"password", "secret1"}})["status"],
              1);
    // A second player takes the same password, so that equal hashes would give away a shared or
    // absent salt.
    const backend::Account bina = world.addPlayer("Bina").account;
    ASSERT_EQ(world.post("get-otp", {{"mobile_no", bina.mobile}})["status"], 1);
    ASSERT_EQ(world.post("otp-pass-reset",
                         {{"mobile_no", bina.mobile}, {"otp", code()}, {"password", "secret1"}})["status"],
              1);
    const QString token = login(asha.mobile);
    ASSERT_TRUE(verifies(token, code()));

    // The hashes are PBKDF2 of the password, each with a salt of its own and the rounds that the backend
    // uses.
    QStringList hashes;
    for (const backend::UserId id : {asha.id, bina.id}) {
        const QString hash = world.core().accounts.byId(id)->passwordHash;
        // A stored hash reads rounds:salt:key. The salt goes into the derivation as the text that
        // is stored, not decoded first, and the key is 32 bytes, or 64 hex digits.
        const QStringList parts = hash.split(':');
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0].toInt(), world.core().passwordRounds);
        const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, "secret1",
                                                                  parts[1].toUtf8(), parts[0].toInt(), 32);
        EXPECT_EQ(parts[2], key.toHex());
        hashes << hash;
    }
    EXPECT_NE(hashes[0], hashes[1]);
    // The test's world may run with fewer rounds, so this looks at the default of a fresh Setup
    // instead.
    EXPECT_GE(backend::Core::Setup{.timeline = world.timeline}.passwordRounds, 50'000);

    const QString digest = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The digest must be found, or the search for the plain token below would pass just because no
    // session was stored.
    EXPECT_TRUE(world.core().database.row("SELECT 1 FROM sessions WHERE token_digest = ?", {digest}));
    world.restartBackend();
    QByteArray stored;
    // SQLite keeps recent writes in the -wal file until they are moved into the main one, so both
    // are searched. A file that is absent counts as empty, and the check for emptiness below keeps
    // the search from passing on nothing.
    for (const char* file : {"marvolt.sqlite", "marvolt.sqlite-wal"})
        stored += readFile(world.folder.filePath(file)).value_or("");
    ASSERT_FALSE(stored.isEmpty());
    for (const QByteArray& secret : {QByteArray("secret1"), token.toUtf8()})
        EXPECT_FALSE(stored.contains(secret));
}

TEST_F(AccountCalls, TheNameCheckSetsOnlyTheFullNameAndSaysWhatANameMustBe) {
    // Opens a session directly, without a code, since only the profile route matters here.
    const QString token = world.core().accounts.openSession(asha.id, true);
    const auto nameCheck = [&](const QString& name) {
        // Both uses of this route send the same three fields, and only their order differs:
        // session-data comes first in the name check and last in the profile's own edit below.
        // Sorting the fields would make the two alike.
        return world.post("profile_update", {{"session-data", "x"}, {"token", token}, {"name", name}});
    };
    // The digit makes this no full name, while the edit below accepts "Ace7" as the name shown to
    // others.
    const Json refused = nameCheck("4sha");
    EXPECT_EQ(refused["status"], 0);
    EXPECT_THAT(refused["message"].string().toStdString(), ::testing::HasSubstr("2 to 40 letters"));

    const Json accepted = nameCheck("Asha Verma");
    EXPECT_EQ(accepted["status"], 1);
    EXPECT_EQ(accepted["data"]["isNameValid"], true);
    EXPECT_EQ(accepted["data"]["name"], "Asha Verma");
    // The check changed the full name and left the username, and the edit below must do the
    // reverse.
    EXPECT_EQ(accepted["data"]["username"], "Asha");

    // The profile's own edit names the player to others, and leaves the full name.
    const Json renamed =
        world.post("profile_update", {{"token", token}, {"name", "Ace7"}, {"session-data", "x"}});
    EXPECT_EQ(renamed["data"]["username"], "Ace7");
    EXPECT_EQ(renamed["data"]["name"], "Asha Verma");
}

} // namespace
} // namespace marvolt::testing
