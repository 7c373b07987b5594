#pragma once

#include "core/world/Singleton.h"

#include <cstdint>
#include <string>

namespace Orvo {

enum class AppType : int32_t {
    Server = 0,
    Watcher = 1,
    GameTool = 2,
    ExcelExporter = 3,
    CodeGenerator = 4,
    BenchmarkClient = 5,
    BenchmarkServer = 6,
};

// The command-line options of a server or tool. The defaults belong to the parser (OptionsParser, in
// the toolbox); a record made by hand is all zeros.
class Options : public Singleton<Options> {
public:
    Orvo::AppType AppType = Orvo::AppType::Server;
    std::string StartConfig;
    int32_t Process = 0;
    int32_t Develop = 0;
    int32_t LogLevel = 0;
    int32_t Console = 0;
    int32_t CreateScenes = 0;
};

}
