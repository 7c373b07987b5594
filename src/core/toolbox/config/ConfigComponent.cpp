#include "core/toolbox/config/ConfigComponent.h"

#include "core/event/EventSystem.h"
#include "core/toolbox/RemoteCompletion.h"
#include "core/toolbox/serialize/SerializeHelper.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <optional>

namespace Orvo {

namespace {

// What the workers of one LoadAsync share.
struct Batch {
    std::mutex mutex;
    size_t left = 0;
    std::exception_ptr firstFault;
    std::optional<RemoteCompletion> completion;

    void FinishOne(std::exception_ptr fault)
    {
        const std::scoped_lock lock{mutex};
        if (!firstFault) {
            firstFault = std::move(fault);
        }
        fault = nullptr;
        if (--left == 0 && completion) {
            completion->Complete(std::move(firstFault));
        }
    }
};

}

ConfigComponent::ConfigComponent() = default;
ConfigComponent::~ConfigComponent() = default;

void ConfigComponent::Load()
{
    for (const auto& [type, bytes] : BeginLoad()) {
        LoadOneInThread(type, bytes);
    }
}

OrvoTask<> ConfigComponent::LoadAsync()
{
    BytesByType all = BeginLoad();
    if (all.empty()) {
        co_return;
    }
    const OrvoTask<> done = OrvoTask<>::Create();
    const auto batch = std::make_shared<Batch>();
    batch->left = all.size();
    if (ThreadSynchronizationContext::Current()) {
        batch->completion.emplace(done);
    }

    if (!workers_) {
        workers_ = std::make_unique<boost::asio::thread_pool>();
    }
    for (auto& [type, bytes] : all) {
        boost::asio::post(*workers_, [this, batch, type, bytes = std::move(bytes)] {
            std::exception_ptr fault;
            try {
                LoadOneInThread(type, bytes);
            } catch (...) {
                fault = std::current_exception();
            }
            batch->FinishOne(std::move(fault));
        });
    }

    if (batch->completion) {
        co_await done;
        co_return;
    }
    JoinWorkers();
    if (batch->firstFault) {
        std::rethrow_exception(batch->firstFault);
    }
}

Ref<Object> ConfigComponent::LoadOneConfig(const Type& configType)
{
    std::unique_lock lock{mutex_};
    const auto old = allConfig_.extract(configType);
    lock.unlock();
    if (old) {
        old.mapped()->Destroy();
    }
    const Bytes bytes = EventSystem::Instance->Invoke<GetOneConfigBytes, Bytes>({configType.FullName()});
    return LoadOneInThread(configType, bytes);
}

void ConfigComponent::Dispose()
{
    JoinWorkers();
    for (const auto& [type, config] : std::exchange(allConfig_, {})) {
        config->Destroy();
    }
}

ConfigComponent::BytesByType ConfigComponent::BeginLoad()
{
    {
        const std::scoped_lock lock{mutex_};
        allConfig_.clear();
    }
    return EventSystem::Instance->Invoke<GetAllConfigBytes, BytesByType>({});
}

Ref<Object> ConfigComponent::LoadOneInThread(const Type& configType, std::span<const uint8_t> oneConfigBytes)
{
    Ref<Object> object = SerializeHelper::Deserialize(configType, oneConfigBytes);
    const Ref<ISingleton> config = object.As<ISingleton>();
    if (!config) {
        throw ArgumentException("not a configuration class: " + configType.FullName());
    }
    const std::scoped_lock lock{mutex_};
    config->Register();
    allConfig_[configType] = config;
    return object;
}

void ConfigComponent::JoinWorkers()
{
    if (const auto workers = std::move(workers_)) {
        workers->join();
    }
}

}
