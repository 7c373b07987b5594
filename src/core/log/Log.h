#pragma once

#include <exception>
#include <string_view>

// How everything writes diagnostics, from any thread. Messages go through OrvoLogger to its sink;
// while there is none, warnings and errors go to standard error and the rest is dropped.
namespace Orvo::Log {

// Traces and error messages are followed by the caller's stack, exceptions by their own.
void Trace(std::string_view msg);
void TraceInfo(std::string_view msg);
void Debug(std::string_view msg);
void Info(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);
void Error(const std::exception& e);
void Error(std::exception_ptr e);
void Console(std::string_view message);

// Runs `action`, and logs whatever it throws instead of passing it on.
template <class Action>
void Guard(Action&& action)
{
    try {
        action();
    } catch (...) {
        Error(std::current_exception());
    }
}

}
