/*
 * Checks the arithmetic beneath the card table without starting a game: what a card is worth by
 * its sprite's name, what a hand totals, and which chip stands for an amount.
 */
#include "table/deck/CardImage.h"
#include "table/seat/HandSystem.h"

#include <gtest/gtest.h>

namespace Orvo {

namespace {

TEST(CardImageTest, FollowsFromTheSpritesName)
{
    const auto face = [](const char* sprite, const char* suit) {
        // The rank is what remains of the sprite's name without the suit, on whichever side the
        // suit stands.
        const CardImage image(MakeRef<Sprite>(Sprite{.name = sprite}), suit);
        return std::tuple(image.name, image.value, image.isAce, image.color);
    };
    EXPECT_EQ(face("10hearts", "Hearts"), std::tuple("10", 10, false, CardColor::Hearts));
    EXPECT_EQ(face("Aspades", "Spades"), std::tuple("A", 11, true, CardColor::Spades));
    EXPECT_EQ(face("clubsQ", "Clubs"), std::tuple("Q", 10, false, CardColor::Clubs));
    // The suit must be written with its capital, even though the sprite's name has it in small
    // letters.
    EXPECT_THROW(face("2hearts", "hearts"), Exception);
}

TEST(HandValueTest, CountsAcesAsHighAsItCan)
{
    // Aces enter as 11 and drop to 1 while the total is over 21: {11, 11, 9} goes from 31 to 21.
    // The low total takes each ace as 1, here 11. A blackjack needs exactly two cards, so this 21
    // is none.
    const struct {
        std::vector<int> values;
        int total;
        int lowTotal;
        bool isBlackJack;
    } cases[] = {
        {{}, 0, 0, false},
        {{11, 11}, 12, 2, false},
        {{11, 11, 9}, 21, 11, false},
        {{11, 6, 10}, 17, 17, false},
        {{11, 10}, 21, 11, true},
        {{11, 11, 10, 10}, 22, 22, false},
    };
    for (const auto& [values, total, lowTotal, isBlackJack] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        Hand hand;
        for (const int value : values) {
            hand.Cards.push_back(MakeRef<Card>(Card{.isAce = value == 11, .value = value}));
        }
        EXPECT_EQ(HandSystem::TotalValue(hand), total);
        EXPECT_EQ(HandSystem::AcesTotalMiniValue(hand), lowTotal);
        EXPECT_EQ(HandSystem::IsBlackJack(hand), isBlackJack);
    }
}

TEST(HandValueTest, AnOddAmountUsesTheLargestChipThatItCovers)
{
    // An amount below 5 still gets a chip.
    EXPECT_EQ(HandSystem::GetChipName(3), "Chip5");
    EXPECT_EQ(HandSystem::GetChipName(50), "Chip25");
    EXPECT_EQ(HandSystem::GetChipName(500), "Chip500");
}

}

}
