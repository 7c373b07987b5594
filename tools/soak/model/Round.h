#pragma once

#include <deque>
#include <vector>

namespace Orvo {

// One round of blackjack by the house rules, on card values alone. It shares no code with the game and
// knows no time: each decision is played out at once, up to the next one. Owned by the Referee.
class Round {
public:
    enum class Stage { Insurance, Action, Over };

    // An ace is 11.
    struct Cards {
        std::vector<int> dealer;
        std::vector<int> main;
        std::vector<int> split;

        bool operator==(const Cards&) const = default;
    };

    // What a settled hand or an insurance brings.
    struct Payment {
        int cash = 0;
        int points = 0;
    };

    // Deals from the front of the shoe.
    Round(int stake, std::deque<int> shoe);

    [[nodiscard]] Stage GetStage() const { return stage_; }
    [[nodiscard]] const Cards& GetCards() const { return cards_; }
    [[nodiscard]] int Stake() const { return stake_; }
    [[nodiscard]] int InsurancePrice() const { return stake_ / 2; }
    [[nodiscard]] bool CanDouble() const;
    [[nodiscard]] bool CanSplit() const;

    void Insure(bool buys);
    void Hit();
    void Stand();
    void Double();
    void Split();

    // Once it is over, in the order in which they are made.
    [[nodiscard]] std::vector<Payment> Payments() const;

private:
    void Draw(std::vector<int>& hand);
    [[nodiscard]] std::vector<int>& HandInPlay() { return splitInPlay_ ? cards_.split : cards_.main; }
    [[nodiscard]] bool HasBlackjack() const;
    [[nodiscard]] Payment Settle(const std::vector<int>& hand, int stake) const;
    void OfferActions();
    void PlayDealer();

    std::deque<int> shoe_;
    Cards cards_;
    Stage stage_ = Stage::Insurance;
    bool splitInPlay_ = false;
    int stake_;
    int mainStake_;
    int splitStake_ = 0;
    int insurance_ = 0;
};

}
