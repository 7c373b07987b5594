#pragma once

#include "core/reflection/Assembly.h"

#include <any>
#include <string>
#include <vector>

namespace Orvo {

class IStaticMethod {
public:
    virtual ~IStaticMethod() = default;

    virtual void Run() = 0;
    virtual void Run(std::any a) = 0;
    virtual void Run(std::any a, std::any b) = 0;
    virtual void Run(std::any a, std::any b, std::any c) = 0;
};

// Calls a registered function by name. Arguments that a call leaves out keep the values of the call
// before, so one object serves one thread.
class StaticMethod final : public IStaticMethod {
public:
    StaticMethod(const Assembly& assembly, const std::string& typeName, const std::string& methodName);

    void Run() override;
    void Run(std::any a) override;
    void Run(std::any a, std::any b) override;
    void Run(std::any a, std::any b, std::any c) override;

private:
    void RunWith(std::vector<std::any> arguments);

    Assembly::MethodInfo methodInfo_;
    std::vector<std::any> param_;
};

}
