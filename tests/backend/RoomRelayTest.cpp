/*
 * Connects several phones to the room relay over a simulated network and checks what each of them
 * hears. A Member writes down in one list the changes, spawned objects and refusals that reach it,
 * so that a test can compare order and content together. Every test starts with the host in the
 * room "den" and the guest connected but outside. Nothing arrives until the world advances, and
 * tests set a line's latency, cut it or rewrite its frames to bring about rare orders of events.
 */
#include "Testing.h"
#include "platform/RoomClient.h"
#include "support/Phone.h"

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Listens before it connects, so that nothing said early is missed. The listeners hold this
// object's address, so a Member must stay where it was made.
struct Member : Phone {
    explicit Member(World& world) : Phone(world) {
        // A change without an "n" adds an entry too, so the list also tells how many changes came.
        watcher.listen(rooms.roomPropertiesChanged,
                       [this](const Json& change) { heard += change["n"].textOr(); });
        watcher.listen(rooms.spawned, [this](const auto& spawn) { heard += spawn.templateName; });
        watcher.listen(rooms.joinFailed, [this](const QString& message) { heard += message; });
        watcher.listen(rooms.randomJoinFailed, [this](const QString& message) { heard += message; });
        watcher.listen(rooms.createFailed, [this](const QString& message) { heard += message; });
        rooms.connect();
        world.advance(0.1);
    }

    RoomClient rooms{platform().clock, network, QUrl(settings.roomsUrl)};
    Owner watcher{platform().clock};
    QStringList heard;
};

struct RoomRelay : ::testing::Test {
    World world;
    Member host{world};
    Member guest{world};

    void SetUp() override {
        host.rooms.createRoom("den", {});
        world.advance(0.1);
    }

    // Joins "den", which has room for two; with host and guest inside, a third member is refused.
    void join(Member& member) {
        member.rooms.joinRoom("den");
        world.advance(0.1);
    }

    /// The host leaves its room and looks in vain for one of this fee, which makes it the one who is about to
    /// create such a room.
    void searchInVain(const Json& fee) {
        host.rooms.leaveRoom(false);
        world.advance(0.1);
        host.rooms.joinRandomRoom(fee, 2);
        world.advance(0.5);
        // A failed ASSERT in a helper leaves only the helper, and the calling test goes on.
        ASSERT_THAT(host.heard, ElementsAre("No room matches."));
    }
};

TEST_F(RoomRelay, EveryMemberHearsEveryChangeInOneOrderAndALatecomerGetsTheObjects) {
    host.rooms.spawn("early", {});
    join(guest);
    // The host sends first, but over the slower line its change reaches the relay second. The host
    // too hears "quick" before its own "slow", so a writer does not apply its change before the
    // relay has put it in order.
    host.network.latency = [] { return 0.3; };
    host.rooms.setRoomProperties({{"n", "slow"}});
    guest.rooms.setRoomProperties({{"n", "quick"}});
    world.advance(1);
    EXPECT_THAT(host.heard, ElementsAre("quick", "slow"));
    EXPECT_THAT(guest.heard, ElementsAre("early", "quick", "slow"));

    Member third(world);
    join(third);
    EXPECT_THAT(third.heard, ElementsAre("That room is full."));
}

TEST_F(RoomRelay, EachNewsIsNumberedInTheOneOrderAndTellsHowMuchOfItItsWriterHadTakenIn) {
    join(guest);
    // At each member: the number of each change, by its text, and whether its writer had taken in "a".
    struct Heard {
        std::map<QString, int> number;
        std::map<QString, bool> knewOfA;
    };
    std::map<const Member*, Heard> heard;
    Owner listener(host.platform().clock);
    for (Member* member : {&host, &guest}) {
        listener.listen(member->rooms.roomPropertiesChanged, [member, &heard](const Json& change) {
            Heard& mine = heard[member];
            const QString text = change["n"].textOr();
            mine.number[text] = member->rooms.newsNumber().value_or(-1);
            // "a" comes first, so its number is known from then on. For "a" itself the answer is
            // false, as its writer could not yet have taken it in.
            if (mine.number.contains("a")) mine.knewOfA[text] = member->rooms.writerHadSeen(mine.number["a"]);
        });
    }
    // The guest writes "b" 0.05 s after "a" was sent, while "a" needs longer to reach it: "b" gets
    // the higher number but was written without knowledge of "a". By the time of "c" the guest has
    // heard it.
    guest.network.latency = [] { return 0.3; };
    host.rooms.setRoomProperties({{"n", "a"}});
    world.advance(0.05);
    guest.rooms.setRoomProperties({{"n", "b"}}); // before "a" reaches the guest
    world.advance(1);
    guest.rooms.setRoomProperties({{"n", "c"}});
    world.advance(1);

    EXPECT_EQ(heard[&host].number, heard[&guest].number);
    EXPECT_LT(heard[&host].number["a"], heard[&host].number["b"]);
    EXPECT_LT(heard[&host].number["b"], heard[&host].number["c"]);
    EXPECT_THAT(heard[&host].knewOfA, ElementsAre(Pair("a", false), Pair("b", false), Pair("c", true)));

    // A claim that cannot be true counts as having taken in nothing.
    for (const Json& nonsense : {Json(1'000), Json(-1), Json(0.5), Json("3"), Json(nullptr)}) {
        // Rewrites the claim in the finished frame, since the client itself would send a true one.
        // The frame is decoded without a check, which holds as long as only well-formed frames
        // pass here.
        guest.network.filter = [&nonsense](MemoryNetwork::Direction, QString& message) {
            RoomFrame frame = *RoomFrame::decode(message);
            frame.body.set("seen", nonsense);
            message = frame.encode();
            return true;
        };
        guest.rooms.setRoomProperties({{"n", "liar"}});
        world.advance(1);
        EXPECT_FALSE(heard[&host].knewOfA["liar"]) << nonsense.compact().toStdString();
    }
    guest.network.filter = nullptr;

    // A newcomer has taken in all that came before it.
    guest.rooms.leaveRoom(false);
    world.advance(0.5);
    Member third(world);
    join(third);
    third.rooms.setRoomProperties({{"n", "d"}});
    world.advance(0.5);
    EXPECT_TRUE(heard[&host].knewOfA["d"]);
    EXPECT_GT(heard[&host].number["d"], heard[&host].number["c"]);
}

TEST_F(RoomRelay, OnlyTheMasterHandsOverItsRoleAndItPassesOnWhenTheMasterGoes) {
    join(guest);
    const int guestsNumber = guest.rooms.localPlayer().actor;
    // The guest asks first and is ignored, as it is not the master; then the host asks and the
    // role moves. After both there is exactly one master.
    for (Member* asker : {&guest, &host}) {
        asker->rooms.setMaster(guestsNumber);
        world.advance(0.1);
        EXPECT_EQ(guest.rooms.isMaster(), asker == &host);
        EXPECT_NE(host.rooms.isMaster(), guest.rooms.isMaster());
    }
    guest.network.online = false;
    // Long enough for the relay to give up the silent guest, whereupon the role returns to the
    // host.
    world.advance(20);
    EXPECT_TRUE(host.rooms.isMaster());
    EXPECT_FALSE(guest.rooms.isConnected());
}

TEST_F(RoomRelay, ARandomJoinWaitsForTheRoomOfOneWhoWasJustRefusedOnASlowLine) {
    const Json fee = Json::object({{"amount", 50}});
    searchInVain(fee);
    guest.rooms.joinRandomRoom(fee, 2);
    // The refusal and the request to create take seconds each way.
    world.advance(8);
    // Naming "amount" among the lobby properties lets a random join search by it.
    host.rooms.createRoom("lair", {.properties = fee, .lobbyProperties = {"amount"}});
    world.advance(0.5);
    EXPECT_THAT(guest.heard, ElementsAre());
    EXPECT_TRUE(guest.rooms.inRoom() && guest.rooms.room().name == "lair");
}

TEST_F(RoomRelay, NoClientMakesTheRelayKeepRoomsWithoutBound) {
    // One client leaves room after room behind, each kept for a rejoin.
    const RoomOptions kept{.maxPlayers = 2, .emptyRoomTtl = 300'000};
    // Six rooms are left behind and only four of them are kept. With the host's "den" that makes
    // five.
    for (int room = 0; room < 6; ++room) {
        guest.rooms.createRoom(QString("left%1").arg(room), kept);
        world.advance(0.1);
        guest.rooms.leaveRoom(true);
        world.advance(0.1);
    }
    EXPECT_EQ(world.backend().rooms.roomCount(), 5U) << "the host's and four of the guest's";
    EXPECT_TRUE(guest.heard.isEmpty()) << "its own empty rooms made way";

    // Many clients together keep a bounded number, an empty room making way for a new one.
    std::vector<std::unique_ptr<Member>> crowd;
    for (int client = 0; client < 40; ++client) {
        Member& member = *crowd.emplace_back(std::make_unique<Member>(world));
        for (int room = 0; room < 4; ++room) {
            member.rooms.createRoom(QString("crowd%1-%2").arg(client).arg(room), kept);
            world.advance(0.1);
            // The client stays in its fourth room, so 40 rooms are occupied and cannot make way;
            // only empty ones can.
            if (room == 3) break;
            member.rooms.leaveRoom(true);
            world.advance(0.1);
        }
    }
    // Without a common limit there could be up to 165: four for each of the 40 clients, and the
    // five from before.
    EXPECT_LE(world.backend().rooms.roomCount(), 100U);
    EXPECT_TRUE(crowd.back()->heard.isEmpty());

    // And a room keeps what it is told only up to a size.
    host.rooms.setRoomProperties({{"n", "first"}});
    const QString large(8000, 'x');
    // Together 800,000 characters, more than a room keeps. A change beyond the limit is refused
    // whole, so the short "last" is lost along with the large text beside it.
    for (int key = 0; key < 100; ++key) host.rooms.setRoomProperties({{QString("k%1").arg(key), large}});
    host.rooms.setRoomProperties({{"n", "last"}, {"k", large}});
    world.advance(1);
    ASSERT_FALSE(host.heard.isEmpty());
    EXPECT_EQ(host.heard.front(), "first");
    EXPECT_FALSE(host.heard.contains("last"));
}

TEST_F(RoomRelay, ARandomJoinThatIsGivenUpWhileItWaitsSeatsNobody) {
    const Json fee = Json::object({{"amount", 50}});
    searchInVain(fee);
    guest.rooms.joinRandomRoom(fee, 2);
    world.advance(2);
    // Leaving also works while the search is still waiting, before there is a room to leave. If
    // the wait were not dropped, the host's new room would seat the guest below.
    ASSERT_TRUE(guest.rooms.leaveRoom(true));
    world.advance(0.5);
    EXPECT_EQ(guest.rooms.state(), RoomService::State::OnMasterServer);

    host.rooms.createRoom("lair", {.properties = fee, .lobbyProperties = {"amount"}});
    world.advance(1);
    EXPECT_FALSE(guest.rooms.inRoom());
    EXPECT_EQ(host.rooms.otherMember(), nullptr);
}

TEST_F(RoomRelay, ARefusedSearcherIsNoLongerWaitedForOnceItAsksForSomethingElse) {
    const Json fee = Json::object({{"amount", 50}});
    searchInVain(fee);
    // Asking for a named room shows that the host is not about to create one, so the guest is
    // refused within a second instead of being kept waiting.
    host.rooms.joinRoom("elsewhere");
    world.advance(0.5);
    guest.rooms.joinRandomRoom(fee, 2);
    world.advance(1);
    EXPECT_THAT(guest.heard, ElementsAre("No room matches."));
}

TEST_F(RoomRelay, TheSharedClockAgreesAcrossItsWrap) {
    // Set before the member connects, since it takes over the relay's clock then. The clock starts
    // 5000 below the largest int and passes it within the 10 s, after which the time is negative
    // on both sides.
    world.backend().rooms.clockOrigin = INT_MAX - 5000;
    const Member member(world);
    EXPECT_GT(member.rooms.serverTime(), 0);
    world.advance(10);
    EXPECT_LT(member.rooms.serverTime(), 0);
    EXPECT_NEAR(member.rooms.serverTime(), world.backend().rooms.time(), 2);
}

TEST_F(RoomRelay, MalformedAndForgedFramesReachNobody) {
    join(guest);
    for (const char* frame :
         {"", "[", R"(["roomProperties"])", R"(["roomProperties",{"change":7}])",
          R"(["departed",{"actor":1}])", R"(["access",{"open":"no"}])", R"(["scene",{"name":"x"}])",
          R"(["spawn",{"object":1001,"template":"forged"}])"}) {
        // Replaces only what the guest sends to the relay. Some frames are broken or have values
        // of the wrong type, while others claim what the guest may not decide, such as the
        // departure of a member.
        guest.network.filter = [frame](auto direction, QString& message) {
            if (direction == MemoryNetwork::Direction::ToServer) message = frame;
            return true;
        };
        guest.rooms.setRoomProperties({{"n", "replaced"}});
    }
    guest.network.filter = {};
    guest.rooms.setRoomProperties({{"n", "sound"}});
    world.advance(1);
    EXPECT_THAT(host.heard, ElementsAre("sound"));
    // Both are still members, so the forged departure had no effect, and the guest was not thrown
    // out for its broken frames.
    EXPECT_EQ(host.rooms.room().members.size(), 2U);
}

} // namespace
} // namespace marvolt::testing
