/*
 * Plays reactions, token faces and a decoration's curve in simulated time and looks at what is
 * drawn. The table tests start a game through the fixture, let the player or the server act, and
 * step the clock to just before and just after a change is due. The last test needs no table and
 * checks the curve by its coordinates.
 */
#include "ludo_online/ScriptedTable.h"

#include <QFile>
#include <QRegularExpression>

namespace marvolt::testing {
namespace {

using Reacting = ScriptedTable;

TEST_F(Reacting, FlipBooksPlaySideBySideAndGoAway) {
    startGame("[]");
    Reactions& reactions = table->reactions;
    reactions.Action_Emoji_Open();
    reactions.Action_Emoji_Send(5);
    tell("received_emoji", "'position':'0','emoji_index':'1'");
    EXPECT_EQ(sent("send_emoji"), json("{'room':'812','position':'2','emoji_index':'5'}"));
    EXPECT_FALSE(reactions.EmojiUI.visible());
    // Both pictures start within 0.02 s of each other, so after about 1.92 s two are left and
    // after about 2.12 s none.
    world.advance(1.9);
    EXPECT_EQ(reactions.EmojiParent().size(), 2);
    world.advance(0.2);
    EXPECT_TRUE(reactions.EmojiParent().isEmpty());

    for (const AnimationType& reaction : animationType) {
        for (const QUrl& frame : reaction.emoji().sprites) EXPECT_TRUE(QFile::exists(':' + frame.path()));
    }
}

TEST_F(Reacting, AtTheQuickTableANewReactionReplacesTheOld) {
    startGame("[]", "[]", SceneNumber::twoTokenTable);
    const Image& shown = table->reactions.player.GM;
    table->reactions.Action_Emoji_Send(2);
    world.advance(1.5);
    tell("received_emoji", "'position':'0','emoji_index':'5'");
    // This is 4.4 s after the first reaction but 2.9 s after the second, so a hiding still due
    // from the first must not take the second away.
    world.advance(2.9);
    EXPECT_TRUE(shown.visible());
    EXPECT_EQ(shown.sprite(), animationType[5].picture());
    world.advance(0.2);
    EXPECT_FALSE(shown.visible());
}

TEST_F(Reacting, QuickTokensKeepTheirColourInTheNameOfTheirPicture) {
    startGame("[4,-1]", "[5,54]", SceneNumber::twoTokenTable);
    // A screen reader takes a token's colour from its picture's name.
    const QRegularExpression named("token-(blue|red|green|yellow)\\.svg$");
    QStringList colours;
    for (const int seat : {me, rival}) {
        const auto found = named.match(token(seat, 0).sprite().toString());
        ASSERT_TRUE(found.hasMatch()) << token(seat, 0).sprite().toString().toStdString();
        colours << found.captured(1);
    }
    EXPECT_EQ(colours.size(), 2);
    EXPECT_NE(colours[0], colours[1]);
}

TEST_F(Reacting, QuickTokensSmileCheerAndGrieve) {
    startGame("[4,-1]", "[5,54]", SceneNumber::twoTokenTable);
    const auto shows = [this](int seat, int number, GestureType type) {
        return token(seat, number).face.sprite() == Gesture::gestureSprite(type);
    };
    // The rival's token 0 walks from 5 to 8, while its token 1 goes from 54 to 56, the last cell
    // of its way, and so gets the happier face.
    tell("move_made", "'player_index':0,'token_index':0,'dice_value':3");
    tell("move_made", "'player_index':0,'token_index':1,'dice_value':2");
    tell("token_killed", "'dead_tokens':[{'user':2,'token':0}]");
    world.advance(2);
    EXPECT_TRUE(shows(rival, 0, GestureType::Happy));
    EXPECT_TRUE(shows(rival, 1, GestureType::VeryHappy));
    EXPECT_TRUE(shows(me, 0, GestureType::Sad));
    EXPECT_NE(token(rival, 1).stretch(), 0);

    world.advance(6);
    EXPECT_TRUE(shows(rival, 0, GestureType::Natural));
    EXPECT_EQ(token(rival, 1).position(), table->Game[rival].Way.back()->position);
    EXPECT_TRUE(world.advanceUntil([&] { return shows(rival, 0, GestureType::Blink); }, 3));
}

TEST(Decorations, ASplineRunsFromMidpointToMidpointAndFollowsItsPoints) {
    Bezier_Spline spline;
    spline.numberOfPoints = 3;
    spline.layThrough(std::array{QPointF(0, 0), QPointF(8, 8)});
    EXPECT_TRUE(spline.points().isEmpty());
    spline.layThrough(std::array{QPointF(0, 0)});
    spline.controlPoints.last()->setX(16);
    // The second call added to the first, so the control points are (0,0), (8,8) and (16,0). The
    // ends are the midpoints (4,4) and (12,4). Halfway, x = 1 + 4 + 3 = 8 and y = 1 + 4 + 1 = 6.
    EXPECT_EQ(spline.points(), QVariantList({QPointF(4, 4), QPointF(8, 6), QPointF(12, 4)}));
}

} // namespace
} // namespace marvolt::testing
