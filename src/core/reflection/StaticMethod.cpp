#include "core/reflection/StaticMethod.h"

#include "core/Exception.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvo {

StaticMethod::StaticMethod(const Assembly& assembly, const std::string& typeName,
                           const std::string& methodName)
    : methodInfo_(assembly.GetMethod(typeName, methodName)), param_(methodInfo_.parameterCount)
{
}

void StaticMethod::Run()
{
    RunWith({});
}

void StaticMethod::Run(std::any a)
{
    RunWith({std::move(a)});
}

void StaticMethod::Run(std::any a, std::any b)
{
    RunWith({std::move(a), std::move(b)});
}

void StaticMethod::Run(std::any a, std::any b, std::any c)
{
    RunWith({std::move(a), std::move(b), std::move(c)});
}

void StaticMethod::RunWith(std::vector<std::any> arguments)
{
    if (arguments.size() > param_.size()) {
        throw IndexOutOfRangeException(
            fmt::format("{} arguments for a method that takes {}", arguments.size(), param_.size()));
    }
    std::ranges::move(arguments, param_.begin());
    methodInfo_.invoke(param_);
}

}
