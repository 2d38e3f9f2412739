/*
 * Runs the backend on a disk that can be made to fill up, and checks that it confirms nothing it
 * could not save and carries on once there is room. `FillingDisk` puts itself between SQLite and
 * the real files, and its `full` flag is switched in the middle of a test. Each test prepares its
 * players and requests while there is room, fills the disk for the step under test, then frees it
 * and tries again or lets the backend's own retry come due.
 */
#include "Testing.h"
#include "backend/core/TimedWork.h"
#include "backend/rest/GameRecords.h"
#include "support/TableClient.h"
#include "support/World.h"
#include "wire/GatewaySignature.h"

#include <sqlite3.h>

namespace marvolt::backend {
namespace {

/// The disk under every database of this process, which fills up when told to: SQLite's files as they are,
/// but every write refused while `full` is set, as a disk with no room left refuses it.
class FillingDisk {
public:
    // Starts as a copy of the default VFS, so whatever is not replaced below, such as deleting a
    // file, works as before.
    FillingDisk() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "filling";
        // SQLite allocates this many bytes for each open file: our `File`, with the real VFS's own
        // file right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FillingDisk::open;
        // The 1 makes this the default VFS, so databases opened from now on that name no other go
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FillingDisk() { sqlite3_vfs_unregister(&vfs_); }
    FillingDisk(const FillingDisk&) = delete;

    bool full = false;

private:
    struct File {
        sqlite3_file file;
        // Points at the disk's flag instead of copying it, so that files already open feel the
        // change.
        const bool* full;
        // The real file begins just past this struct, in the room that `szOsFile` asked for.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* const disk = static_cast<FillingDisk*>(vfs->pAppData);
        auto* const wrapped = reinterpret_cast<File*>(file);
        wrapped->full = &disk->full;
        // The real VFS must be given itself and not our copy, whose `pAppData` now points to a
        // `FillingDisk`.
        const int result = disk->base_->xOpen(disk->base_, name, wrapped->real(), flags, outFlags);
        // SQLite closes a file whenever its `pMethods` is set, even after a failed open, so this
        // is set just when the real file needs closing.
        file->pMethods = wrapped->real()->pMethods ? &methods : nullptr;
        return result;
    }

    // Version 3 promises SQLite the shared-memory and `xFetch` methods as well. All of them pass
    // the call on to the real file, and only `xWrite` looks at `full`: reads, locks, syncs and
    // truncation go on working on a full disk.
    static constexpr sqlite3_io_methods methods = {
        .iVersion = 3,
        .xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        .xRead = [](sqlite3_file* f, void* data, int size,
                    sqlite3_int64 offset) { return real(f)->pMethods->xRead(real(f), data, size, offset); },
        .xWrite =
            [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
                if (*reinterpret_cast<File*>(f)->full) return SQLITE_FULL;
                return real(f)->pMethods->xWrite(real(f), data, size, offset);
            },
        .xTruncate = [](sqlite3_file* f,
                        sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        .xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
        .xFileSize = [](sqlite3_file* f,
                        sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        .xLock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        .xUnlock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        .xCheckReservedLock = [](sqlite3_file* f,
                                 int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
        .xFileControl = [](sqlite3_file* f, int op,
                           void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
        .xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        .xDeviceCharacteristics =
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        .xShmMap =
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
            },
        .xShmLock = [](sqlite3_file* f, int offset, int n,
                       int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); },
        .xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        .xShmUnmap = [](sqlite3_file* f,
                        int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
        .xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size,
                     void** out) { return real(f)->pMethods->xFetch(real(f), offset, size, out); },
        .xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset,
                       void* page) { return real(f)->pMethods->xUnfetch(real(f), offset, page); },
    };

    // Declared before `vfs_`, which is initialised from it.
    sqlite3_vfs* const base_;
    sqlite3_vfs vfs_;
};

TEST(FullDisk, NothingIsAcknowledgedThatIsNotOnDiskAndWritesWorkAgainOnceThereIsRoom) {
    // Comes before the world, so that the databases are opened through it and are closed again
    // before it goes.
    FillingDisk disk;
    testing::World world(1, testing::World::Storage::Disk);
    const testing::World::Player asha = world.addPlayer("Asha");
    const auto deposit = [&](const QString& amount) {
        return world.post("payu-init", {{"amount", amount}, {"token", asha.token}});
    };
    // Plays the payment gateway's notice. The signature covers the same four values in this order,
    // so each amount needs its own.
    const auto pay = [&](const QString& txnid, const QString& amount) {
        Form notice{{"txnid", txnid}, {"amount", amount}, {"status", "success"}, {"mihpayid", "9"}};
        notice.add("hash", gatewaySignature(testing::World::gatewayKey, {txnid, amount, "success", "9"}));
        return world.backend()
            .answer(HttpRequest::post(QUrl(QString(testing::World::baseUrl) + "api/payu-notify"), notice))
            .status;
    };
    // Made while there is room, so that later only its payment meets the full disk.
    const QString first = deposit("10")["data"]["txnid"].string();
    // A deposit page, opened while there is room.
    const QUrl page(QString(testing::World::baseUrl) + "api/testtxn/" + QString::number(asha.account.id));
    // Takes the request by value: the header goes on a copy, and `payOnPage` can be sent twice
    // unchanged.
    const auto asAsha = [&](HttpRequest request) {
        request.headers["authorization"] =
            "Basic " + QString("%1:%2").arg(asha.account.id).arg(asha.token).toUtf8().toBase64();
        return world.backend().answer(request);
    };
    // Cuts out what stands between `value="` and the next quote.
    const QString ticket = QString::fromUtf8(asAsha(HttpRequest::get(page)).body)
                               .section("name=\"ticket\" value=\"", 1)
                               .section('"', 0, 0);
    const HttpRequest payOnPage =
        HttpRequest::post(page, {{"ticket", ticket}, {"amount", "40"}, {"result", "pay"}});

    // The disk fills during a sign-up, and during the payment of a deposit.
    disk.full = true;
    // Called directly, the failure arrives as an exception; over HTTP, below, it becomes a 503.
    EXPECT_THROW(world.addPlayer("Bala"), UnsavedError);
    const HttpResponse refused = world.backend().answer(HttpRequest::post(
        QUrl(QString(testing::World::baseUrl) + "api/payu-init"), {{"amount", "20"}, {"token", asha.token}}));
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(Json::parse(refused.body)["message"].string(),
              "The server could not save that. Please try again in a while.");
    EXPECT_EQ(pay(first, "10"), 503);
    EXPECT_EQ(asAsha(payOnPage).status, 503);
    // Still the opening 500: neither refused payment may show in the balance of the running
    // backend.
    EXPECT_EQ(world.core().ledger.balanceOf(asha.account.id).main, 500);

    // Once there is room, every call that is answered as done is kept.
    disk.full = false;
    // The very notice that was refused. It must count as new, or the gateway's second attempt
    // would pay nothing.
    EXPECT_EQ(pay(first, "10"), 200);
    // The page whose payment could not be saved takes it now.
    EXPECT_EQ(Json::parse(asAsha(payOnPage).body)["status"].integer(), 1);
    const QString second = deposit("20")["data"]["txnid"].string();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(pay(second, "20"), 200);
    const testing::World::Player chandra = world.addPlayer("Chandra");
    // From here on the answers come from what was stored, not from what the old backend held in
    // memory.
    world.restartBackend();
    // 500 at the start, plus 10 and 20 by notice and 40 from the page, each counted once.
    EXPECT_EQ(world.core().ledger.balanceOf(asha.account.id).main, 570);
    EXPECT_TRUE(world.core().accounts.playerOf(chandra.token));
    EXPECT_FALSE(world.core().accounts.byMobile("9000000002"));
}

// Makes two pieces of delayed work come due on a full disk, the settling of a match and a payout.
// No request is waiting that could be refused, so the work has to be tried again later.
TEST(FullDisk, WhatATimerDoesWaitsForRoomInsteadOfEndingTheBackend) {
    FillingDisk disk;
    testing::World world(1, testing::World::Storage::Disk);
    const testing::World::Player asha = world.addPlayer("Asha");
    const testing::World::Player bilal = world.addPlayer("Bilal");
    const auto balance = [&](const testing::World::Player& who) {
        return world.core().ledger.balanceOf(who.account.id).total();
    };
    // A match that Asha reports as won and Bilal leaves, and a withdrawal of winnings.
    const auto record = [&](const testing::World::Player& player, const testing::World::Player& opponent) {
        return world.post("create-game-record", {{"token", player.token},
                                                 {"opponentId", opponent.account.recordId},
                                                 {"roomGuid", "room"},
                                                 {"bettingAmount", "50"},
                                                 {"noOfPlayers", "2"}})["data"]["room"];
    };
    const QString code = record(asha, bilal).string();
    // Both records must land in one room, or there would be no match between the two to settle.
    ASSERT_EQ(record(bilal, asha).string(), code);
    ASSERT_EQ(
        world.post("end-game", {{"token", asha.token}, {"roomCode", code}, {"winningStatus", "Y"}})["status"],
        2);
    // Gives Bilal winnings to withdraw 40 from.
    world.core().ledger.post({bilal.account.id, "G", "won earlier", {.win = 100}});
    ASSERT_EQ(world.post("withdrawal_request", {{"token", bilal.token},
                                                {"payment_type", "paytm"},
                                                {"mobile_no", "9876500000"},
                                                {"amount", "40"}})["status"],
              1);

    disk.full = true;
    // The longer of the two delays, so that both are over while the disk is full.
    world.advance(std::max(GameRecords::absentAfter, world.core().settings.payoutDelay) + 1);
    // 500 less the stake of 50; the prize is not there yet.
    EXPECT_EQ(balance(asha), 450) << "the match was settled on a full disk";
    disk.full = false;
    world.advance(retryAfterUnsaved + 1);
    // 450 plus both stakes of 50, paid once.
    EXPECT_EQ(balance(asha), 550);
    const Json history = world.post("withdrawl_history", {{"token", bilal.token}})["data"];
    // The retry must not leave a second withdrawal behind.
    ASSERT_EQ(history.items().size(), 1U);
    EXPECT_EQ(history.at(0)["status"].string(), "A");
}

TEST(FullDisk, AnOnlineGameThatEndsOnAFullDiskIsAnnouncedOncePaid) {
    FillingDisk disk;
    testing::World world(1, testing::World::Storage::Disk);
    testing::TableClient asha(world, "Asha");
    testing::TableClient bala(world, "Bala");
    asha.sit(2, 50);
    bala.sit(2, 50);
    world.advance(2);
    // The room is known only from the event that starts the game, hence the wait before this.
    const Json room = Json::object({{"room", asha.events["startGame"].at(0)["room"]}});

    // Asha forfeits on a disk with no room.
    disk.full = true;
    asha.ask("leaveTable", room);
    // Gives a premature announcement time to show itself.
    world.advance(3);
    EXPECT_TRUE(bala.events["end_game"].empty()) << "an end was announced that the disk did not take";
    disk.full = false;
    world.advance(retryAfterUnsaved + 1);
    // Exactly one: the announcement is neither lost with the failed write nor repeated by the
    // retry.
    ASSERT_EQ(bala.events["end_game"].size(), 1U);
    Money announced = 0;
    for (const Json& row : bala.events["end_game"].at(0)["game_data"].items())
        announced += row["amount"].integer();
    // The two stakes of 50.
    EXPECT_EQ(announced, 100);
    world.restartBackend();
    // Each paid 50 out of 500, and the 100 went to Bala as winnings, which are counted apart from
    // the main balance. Read after the restart, this shows that the announced prize was really
    // stored.
    EXPECT_EQ(bala.balance(), (Balance{450, 100}));
    EXPECT_EQ(asha.balance(), (Balance{450, 0}));
}

} // namespace
} // namespace marvolt::backend
