#include "core/pool/BlockPool.h"

#include <utility>

namespace Orvo {

bool BlockPool::Open() noexcept
{
    struct FreeAtThreadExit {
        ~FreeAtThreadExit()
        {
            isOpen_ = false;
            for (IdleList& list : idleLists_) {
                while (list.count > 0) {
                    ::operator delete(list.TakeFirst());
                }
            }
        }
    };

    constinit thread_local bool wasOpened = false;
    if (!std::exchange(wasOpened, true)) {
        thread_local const FreeAtThreadExit freeAtExit;
        isOpen_ = true;
    }
    return isOpen_;
}

}
