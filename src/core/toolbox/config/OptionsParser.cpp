#include "core/toolbox/config/OptionsParser.h"

#include "core/reflection/EnumHelper.h"

#include <CLI/CLI.hpp>

namespace Orvo {

BOOST_DESCRIBE_ENUM(AppType, Server, Watcher, GameTool, ExcelExporter, CodeGenerator, BenchmarkClient,
                    BenchmarkServer)

namespace {

void Declare(CLI::App& app, Options& options)
{
    std::map<std::string, AppType> appTypes;
    EnumHelper::ForEach<AppType>(
        [&](std::string_view name, AppType value) { appTypes.emplace(name, value); });

    app.set_help_flag();
    app.add_option("--AppType", options.AppType, "AppType enum")
        ->transform(CLI::CheckedTransformer(appTypes))
        ->default_val("Server");
    app.add_option("--StartConfig", options.StartConfig)->default_val("StartConfig/Localhost");
    app.add_option("--Process", options.Process)->default_val(1);
    app.add_option("--Develop", options.Develop, "develop mode, 0正式 1开发 2压测")->default_val(0);
    app.add_option("--LogLevel", options.LogLevel)->default_val(2);
    app.add_option("--Console", options.Console)->default_val(0);
    app.add_option("--CreateScenes", options.CreateScenes)->default_val(1);
}

}

Ref<Options> OptionsParser::Parse(const std::vector<std::string>& arguments)
{
    Ref<Options> options = MakeRef<Options>();
    CLI::App app;
    Declare(app, *options);
    try {
        // The library takes them last first.
        app.parse(std::vector<std::string>{arguments.rbegin(), arguments.rend()});
    } catch (const CLI::ParseError& error) {
        throw ArgumentException(error.what());
    }
    return options;
}

std::string OptionsParser::Help()
{
    Options options;
    CLI::App app;
    Declare(app, options);
    return app.help();
}

}
