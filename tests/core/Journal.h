#pragma once

#include "support/Throws.h"
#include "support/WorldFixture.h"

namespace Orvo {

using Lines = std::vector<std::string>;

// What systems, handlers and coroutines did, in order. They are made by type, so it has to be global.
inline Lines journal;

inline void Note(std::string line)
{
    journal.push_back(std::move(line));
}

inline Lines Noted()
{
    return std::exchange(journal, {});
}

inline OrvoTask<> Wait(int64_t milliseconds)
{
    return TimerComponent::Instance->WaitAsync(milliseconds);
}

// Notes `line` once `task` has completed.
inline OrvoTask<> NoteAfter(OrvoTask<> task, std::string line)
{
    co_await task;
    Note(line);
}

class JournalFixture : public WorldFixture {
protected:
    JournalFixture() { journal.clear(); }
};

}
