/*
 * Checks what the win and loss panels show for a finished game. The helper shown() flattens the
 * visible panel into one line, so a case is a list of winners or ranks beside its expected text.
 * The local seat is 0 throughout; the offline method gets the winning seats in order of place, the
 * online ones get a ranking record for each seat listed.
 */
#include "OfflineFixture.h"

namespace marvolt::testing {
namespace {

class Results : public OfflineFixture {
protected:
    /// The win panel's lines, or the loss panel's rows with "-" for a hidden one.
    static QString shown(const WinLossScreen& screen) {
        // Exactly one panel must be up; otherwise the returned text matches no expected line.
        if (screen.WinUI.visible() == screen.LossUI.visible()) return "both or neither";
        if (screen.WinUI.visible())
            return (screen.txtwinuserrank.text() + ' ' + screen.txtwinuseramount.text()).trimmed();
        QStringList rows;
        for (const LosserUI& row : screen.lossers)
            rows << (row.Parent.visible() ? (row.txtName.text() + ' ' + row.txtWinamount.text()).trimmed()
                                          : "-");
        return rows.join(", ");
    }

    WinLossScreen freshScreen() { return {nullptr, phone.app().defaults, phone.app().prefs}; }
};

TEST_F(Results, OfflineShowsThePlaceOrTheWinnerAndTheLocalSeat) {
    sit(4);
    // Third in the list, seat 0 still wins. Missing from it, seat 0 gets the loss panel, with the
    // first winner on top (seat 2 as Player 3) and itself in the last row.
    const std::pair<Numbers, QString> cases[] = {
        {{0}, "You are Winner"}, {{3, 1, 0}, "3rd Winner"}, {{2, 1, 3}, "Player 3, -, -, Player 1"}};
    for (const auto& [winners, expected] : cases) {
        WinLossScreen screen = freshScreen();
        screen.ShowLocalWinnerLosser(winners, 0, table->UIPlayer, 2);
        EXPECT_EQ(shown(screen), expected);
    }
}

TEST_F(Results, OnlineFollowsTheServersRanks) {
    sit(4);
    // This differs from the ranking's name A, so a case shows which of the two a row took.
    phone.app().defaults.USERNAME.set("me");
    // The loss rows follow rank, and rank 0 puts the local seat last. With three players the
    // second row stays hidden and the runner-up moves to the third; with two, just the outer rows
    // show, and the local name comes from USERNAME.
    const struct {
        int tokens, players;
        Numbers ranks;
        QString expected;
    } cases[] = {
        {4, 4, {1, 2, 3, 4}, "1st Winner You are a winner of 10 credits"},
        {4, 4, {2, 1, 3, 4}, "2nd Winner You are a winner of 10 credits"},
        {4, 4, {0, 3, 1, 2}, "C 30, D 40, B 20, A 10"},
        {4, 3, {1, 2, 0, 0}, "You are Winner You are a winner of 10 credits"},
        {4, 3, {0, 1, 2, 0}, "B 20, -, C 30, A 10"},
        {4, 3, {3, 1, 2, 0}, "B 20, -, C 30, A 10"},
        {4, 2, {2, 0, 1, 0}, "C 30, -, -, me 10"},
        {4, 4, {4, 1}, "B 20, A 10, -, -"},
        {4, 2, {}, "-, -, -, me 0"},
        {2, 2, {1, 0, 2, 0}, "1st Winner You are a winner of 10 credits"},
        {2, 2, {2, 0, 1, 0}, "C 30, -, -, me 10"},
        {2, 4, {2, 1, 3, 4}, "-, -, -, -"},
    };
    for (const auto& [tokens, players, ranks, expected] : cases) {
        WinLossScreen::Ranking ranking;
        for (int seat = 0; seat < std::ssize(ranks); ++seat)
            ranking.push_back({seat, ranks[seat], 10 * (seat + 1), QChar('A' + seat)});

        WinLossScreen screen = freshScreen();
        const auto show = tokens == 4 ? &WinLossScreen::ShowLocalWinnerLosserOnline
                                      : &WinLossScreen::ShowTwoTokenWinnerLosserOnline;
        (screen.*show)(ranking, 0, table->UIPlayer, players, "482913");
        EXPECT_EQ(shown(screen), expected);
        EXPECT_EQ((screen.WinUI.visible() ? screen.txtwinroomcode : screen.txtlossroomcode).text(),
                  "Room Code : 482913");
    }
}

} // namespace
} // namespace marvolt::testing
