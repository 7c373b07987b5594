#include "core/reflection/SourceAttributes.h"
#include "core/toolbox/ObjectHelper.h"
#include "core/toolbox/serialize/JsonHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace Orvo {
namespace {

TEST(SmallHelpersTest, TakeValuesOfAnyType)
{
    auto first = std::make_unique<int>(1);
    auto second = std::make_unique<int>(2);
    ObjectHelper::Swap(first, second);
    EXPECT_EQ(std::pair(*first, *second), std::pair(2, 1));
    EXPECT_EQ(JsonHelper::ToJson(first) + JsonHelper::ToJson(nullptr), "");

    // Only a true bool is the flag: a number, which would convert to one, is a value to assign.
    const StaticFieldAttribute flag(true);
    const StaticFieldAttribute number(1);
    EXPECT_TRUE(flag.assignNewTypeInstance);
    EXPECT_FALSE(flag.valueToAssign.has_value());
    EXPECT_FALSE(number.assignNewTypeInstance);
    EXPECT_EQ(std::any_cast<int>(number.valueToAssign), 1);
}

}
}
