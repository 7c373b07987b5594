#pragma once

#include <cstdint>
#include <string>

namespace Orvo {

class Tables;

// What the rows of all four tables share. A row's members are named like the keys of its file.
template <typename Row, int32_t TypeId>
struct ConfigRow {
    static constexpr int32_t __ID__ = TypeId; // NOLINT(bugprone-reserved-identifier)

    [[nodiscard]] int32_t GetTypeId() const { return __ID__; }

    // No row refers to another.
    void ResolveRef(const Tables& /*tables*/) const {}
};

enum class EHand : int32_t { NONE, LEFT, RIGHT };

enum class ShopProductType : int32_t { None, Coin, Dice, First };

// One step of the tutorial.
struct GuideConfig : ConfigRow<GuideConfig, -1400953538> {
    int id = 0;
    std::string tips;
    int tip_y = 0;
    EHand hand = EHand::NONE;
    int hand_top = 0;
};

// One node of the board.
struct MapNode : ConfigRow<MapNode, -1793765026> {
    // The first has the id 1, and follows this one.
    static constexpr int LastId = 50;
    static constexpr int CoinItem = 1001;
    static constexpr int PuzzleItem = 2001;

    int id = 0;
    std::string map_item;
    int map_width = 0;
    std::string map_bg;
    float offset_x = 0;
    std::string map_flag;
    std::string map_icon;
    std::string map_event;
    int item_id = 0;
    int item_value = 0;
};

// One puzzle picture.
struct PuzzleConfig : ConfigRow<PuzzleConfig, -1306596032> {
    int id = 0;
    std::string name;
    std::string full_image;
    std::string cut_silhouette;
    std::string thumbnail;
};

// One item of the shop.
struct ShopConfig : ConfigRow<ShopConfig, 396203512> {
    static constexpr int FirstOfferId = 40001;

    int id = 0;
    int product_type = 0;
    int product_num = 0;
    int product_dice = 0;
    int price_type = 0;
    float price_num = 0;
    std::string productId;
    std::string google_productId;
};

// A row's text for logs: "{ id:1,name:a,}".
template <typename Row, int32_t TypeId>
[[nodiscard]] std::string ToString(const ConfigRow<Row, TypeId>& row);

}
