#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Orvo {

// Silences standard error while it lives. The system's sound and display libraries complain there about each
// device that they look for in vain, which would bury the game's own message.
class MutedStandardError {
public:
    MutedStandardError() : saved_(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

    ~MutedStandardError()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}
