/*
 * Checks that command line arguments are parsed over the defaults of Options, and that unknown or
 * unusable ones are refused.
 */
#include "core/toolbox/config/OptionsParser.h"

#include <gmock/gmock.h>

namespace Orvo {
namespace {

// Gathers the fields into a tuple, so one comparison covers them all and a changed default shows
// up.
auto Fields(const Ref<Options>& o)
{
    return std::tuple{o->AppType,  o->StartConfig, o->Process,     o->Develop,
                      o->LogLevel, o->Console,     o->CreateScenes};
}

TEST(OptionsTest, ParsesEachOptionOverItsDefault)
{
    EXPECT_EQ(Fields(OptionsParser::Parse({})),
              std::tuple(AppType::Server, "StartConfig/Localhost", 1, 0, 2, 0, 1));
    // Values may follow an equals sign or come as the next argument, as with StartConfig.
    EXPECT_EQ(
        Fields(OptionsParser::Parse({"--AppType=BenchmarkServer", "--StartConfig", "a b", "--Process=3",
                                     "--Develop=2", "--LogLevel=4", "--Console=1", "--CreateScenes=0"})),
        std::tuple(AppType::BenchmarkServer, "a b", 3, 2, 4, 1, 0));
    EXPECT_THAT(OptionsParser::Help(), testing::HasSubstr("develop mode, 0正式 1开发 2压测"));
}

TEST(OptionsTest, RefusesWhatItDoesNotUnderstand)
{
    // An unknown enum name, a value that is no number, a missing value and an unknown option.
    for (const char* argument : {"--AppType=Toaster", "--Process=many", "--Process", "--Unknown"}) {
        EXPECT_THROW(std::ignore = OptionsParser::Parse({argument}), ArgumentException) << argument;
    }
}

}
}
