#pragma once

#include <cstdint>

// A socket's own errors as the error callback gets them: in Windows Sockets numbering, on every host.
namespace Orvo::SocketError {

constexpr int32_t Success = 0;
constexpr int32_t AccessDenied = 10013;
constexpr int32_t ConnectionReset = 10054;
constexpr int32_t ConnectionRefused = 10061;

// What an error without a counterpart becomes.
constexpr int32_t Unspecified = -1;

[[nodiscard]] int32_t FromErrno(int error);

}
