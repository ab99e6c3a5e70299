#pragma once

#include <array>
#include <string_view>

#include "game/text.h"

namespace ruvello {

// The words of the start window's notice. The picture tool draws them into the notice's picture,
// and the window gives them to screen readers, which cannot read a picture. UTF-8, in the
// designed English; marked for translation.
inline constexpr std::string_view kNoticeHeading =
    RUVELLO_TEXT("Start notice", "Welcome to Ruvello II!");
inline constexpr std::array<std::string_view, 4> kNoticeParagraphs{
    RUVELLO_TEXT(
        "Start notice",
        "A game of six dice for one to four players; any seat can be played by the computer "
        "(names D1 to D4)."),
    RUVELLO_TEXT("Start notice", "\u2022 File, New game (F2) starts a game."),
    RUVELLO_TEXT("Start notice",
                 "\u2022 Throw (or the key K) throws every die you do not hold. Click a die (or "
                 "press 1 to 6) "
                 "to hold it: held dice turn red."),
    RUVELLO_TEXT("Start notice",
                 "\u2022 Click a category to enter your dice. Throws you leave unused are kept for "
                 "your later "
                 "turns."),
};
inline constexpr std::string_view kNoticeClosing =
    RUVELLO_TEXT("Start notice", "Press OK to begin.");

}  // namespace ruvello
