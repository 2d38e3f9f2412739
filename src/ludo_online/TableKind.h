// All that differs between the four-token table and the two-token table.
#pragma once

#include "ludo/results/WinLossScreen.h"
#include "shell/HandOver.h"

namespace marvolt {

struct TableKind {
    int tokens;

    // Which of the lobby's fields ask for a public table, and on what terms.
    bool HandOver::* publicJoin;
    int HandOver::* publicPlayers;
    int HandOver::* publicFee;

    double walkingScale;
    Seconds ownHomePause;
    Seconds reportedHomePause;
    /// The size of a token that is placed in the yard, and of one that is sent back there.
    QSizeF placedSize;
    QSizeF capturedSize;
    double popupRaise;
    /// How often "00" flashes when a countdown has run out.
    int redPasses;

    /// The tokens are round and have faces.
    bool faces;
    /// Reactions are flip-books, several at a time; otherwise `Animation_play` plays them one by one.
    bool flipBooks;
    bool logsTurns;
    decltype(&WinLossScreen::ShowLocalWinnerLosserOnline) showResults;
};

inline constexpr TableKind fourTokenKind{
    .tokens = 4,
    .publicJoin = &HandOver::ISRandomJoin,
    .publicPlayers = &HandOver::RandomJoinPlayer,
    .publicFee = &HandOver::RandomJoinAmount,
    .walkingScale = 0.85,
    .ownHomePause = 1,
    .reportedHomePause = 0.5,
    .placedSize = {110, 138},
    .capturedSize = {110, 138},
    .popupRaise = 0,
    .redPasses = 10,
    .faces = false,
    .flipBooks = true,
    .logsTurns = true,
    .showResults = &WinLossScreen::ShowLocalWinnerLosserOnline,
};

inline constexpr TableKind twoTokenKind{
    .tokens = 2,
    .publicJoin = &HandOver::ISQuickJoin,
    .publicPlayers = &HandOver::QuickJoinPlayer,
    .publicFee = &HandOver::QuickJoinAmount,
    .walkingScale = 0.79,
    .ownHomePause = 0.5,
    .reportedHomePause = 1,
    .placedSize = {100, 100},
    .capturedSize = {110, 110},
    .popupRaise = 28,
    .redPasses = 0,
    .faces = true,
    .flipBooks = false,
    .logsTurns = false,
    .showResults = &WinLossScreen::ShowTwoTokenWinnerLosserOnline,
};

} // namespace marvolt
