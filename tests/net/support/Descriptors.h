#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace Orvo {

// How many files and sockets this process has open.
inline ptrdiff_t CountDescriptors()
{
    return std::distance(std::filesystem::directory_iterator{"/proc/self/fd"}, {});
}

// Sets the process's limit on descriptors for as long as it lives, as far as the system allows.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_NOFILE, &before_);
        const rlimit changed{std::min(limit, before_.rlim_max), before_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &changed);
    }

    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &before_); }

private:
    rlimit before_{};
};

}
