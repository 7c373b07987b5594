#pragma once

#include "soak/model/Holdings.h"
#include "soak/model/Round.h"

#include <optional>
#include <string_view>

namespace Orvo {

class UIGamePlay;
class Widget;
struct MapNode;

// What has been played, to show that a run went everywhere.
struct Tally {
    int64_t frames = 0;
    int64_t clicks = 0;
    int starts = 0;
    int hands = 0;
    int splits = 0;
    int doubles = 0;
    int insurances = 0;
    int rolls = 0;
    int pieces = 0;
    int purchases = 0;
};

// Keeps its own books of cash, dice, progress and pieces for one run of the game, from the clicks, the shoe's
// order, the dice's faces and the tables, and throws as soon as the game's record says otherwise.
class Referee {
public:
    // `stored` is the record that the run starts from, if there is one. The tally must outlive it.
    Referee(const std::optional<UserInfo>& stored, Tally& tally);

    // Before the game sees the click.
    void OnClick(const Widget& target);
    // After every frame, once the record is loaded.
    void Audit();

    [[nodiscard]] const Holdings& Books() const { return books_; }

private:
    void ClickTable(const UIGamePlay& window, std::string_view button);
    void ClickDecision(std::string_view button);
    void ClickBuy(const Widget& button);
    void ClickCoinLanding(std::string_view button);
    bool Spend(int64_t price);

    void FollowRound(const UIGamePlay& window);
    void FollowRoll(const UIGamePlay& window);
    void FollowPieces(const Holdings& actual);
    void CollectPayments(const Holdings& actual);

    Tally& tally_;
    Holdings books_;
    bool boughtOffer_ = false;

    // All that ends when the table is left.
    struct Visit {
        int64_t windowId = 0;
        bool callsForBets = false;
        // From the click on Deal; the round begins with the first card.
        std::optional<int> stake;
        std::optional<Round> round;
        bool isSettling = false;
        std::deque<int> cashDue;
        std::deque<int> pointsDue;

        int node = 1;
        bool facesUnread = false;
        bool isRolling = false;
        // Until the player has had what it gives or takes.
        const MapNode* landing = nullptr;
        bool showsPiece = false;
    } visit_;
};

}
