/*
 * Feeds hand-made JSON arrays to TbGuideConfig and checks the order and text of its rows, the
 * lookup by id and the exception for each kind of bad input. Guide supplies a complete row, so a
 * case states only the fields that matter to it.
 */
#include "app/config/Tables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orvo {

namespace {

using nlohmann::json;

json Guide(const json& changes = json::object())
{
    json row{{"id", 101}, {"tips", ""}, {"tip_y", 0}, {"hand", 1}, {"hand_top", 0}};
    // Replaces the fields that are given and adds unknown ones, such as extra.
    row.update(changes);
    return row;
}

TEST(TablesTest, ReadsRowsInFileOrderAndById)
{
    // Fractions are cut toward zero, so 12.7 reads as 12 and -2.9 as -2. A hand of 7 has no name
    // and prints as its number.
    const TbGuideConfig table(
        json::array({Guide({{"id", 12.7}, {"tip_y", -2.9}, {"hand", 7}, {"extra", {1}}}),
                     Guide({{"id", 3}, {"tips", "Hi"}})}));

    EXPECT_EQ(ToString(table.DataList().front()), "{ id:12,tips:,tip_y:-2,hand:7,hand_top:0,}");
    EXPECT_EQ(ToString(table[3]), "{ id:3,tips:Hi,tip_y:0,hand:LEFT,hand_top:0,}");
    EXPECT_EQ(table.GetOrDefault(4), nullptr);
    EXPECT_THROW(std::ignore = table.Get(4), KeyNotFoundException);
}

TEST(TablesTest, RejectsMalformedFiles)
{
    json lacksKey = Guide();
    lacksKey.erase("hand_top");
    const json rows[] = {lacksKey,
                         Guide({{"id", "101"}}),
                         Guide({{"tips", 5}}),
                         Guide({{"hand", nullptr}}),
                         Guide({{"tip_y", true}}),
                         json::array(),
                         7};
    for (const json& row : rows) {
        EXPECT_THROW(TbGuideConfig(json::array({row})), SerializationException) << row;
    }
    EXPECT_THROW(TbGuideConfig(json(nullptr)), SerializationException);
    // Both rows keep the id 101.
    EXPECT_THROW(TbGuideConfig(json::array({Guide(), Guide()})), DuplicateKeyException);
}

}

}
