#pragma once

#include "core/async/OrvoTask.h"
#include "core/world/Singleton.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace boost::asio {
class thread_pool;
}

namespace Orvo {

// Loads configuration objects (see ConfigSingleton) from bytes that the host supplies through two
// invoke handlers. It is called on the main thread; only LoadAsync uses others.
class ConfigComponent : public Singleton<ConfigComponent> {
public:
    using Bytes = std::vector<uint8_t>;
    using BytesByType = std::unordered_map<Type, Bytes>;

    // Answered by an AInvokeHandler<GetAllConfigBytes, BytesByType>.
    struct GetAllConfigBytes {};

    // Answered by an AInvokeHandler<GetOneConfigBytes, Bytes>.
    struct GetOneConfigBytes {
        // The full name of the class.
        std::string ConfigName;
    };

    ConfigComponent();
    ~ConfigComponent() override;

    // Either fails with "singleton register twice! " for a class that is loaded already.
    void Load();

    // Deserialises on worker threads, and continues through the caller's synchronization context;
    // without one, the call itself waits for the workers. Fails, once all have ended, if any did.
    OrvoTask<> LoadAsync();

    // Destroys the class's object, if there is one, and loads it anew.
    Ref<Object> LoadOneConfig(const Type& configType);

    // Waits for the workers, and destroys every configuration object.
    void Dispose() override;

private:
    BytesByType BeginLoad();
    Ref<Object> LoadOneInThread(const Type& configType, std::span<const uint8_t> oneConfigBytes);
    void JoinWorkers();

    std::mutex mutex_;
    std::unordered_map<Type, Ref<ISingleton>> allConfig_;
    std::unique_ptr<boost::asio::thread_pool> workers_;
};

}
