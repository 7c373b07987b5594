/*
 * Translates a host's errno value into Windows Sockets numbering by searching a fixed table from
 * the top, and gives Unspecified for a value that is not in it.
 */
#include "net/socket/SocketError.h"

#include <cerrno>
#include <utility>

namespace Orvo {

int32_t SocketError::FromErrno(int error)
{
    // Several native errors may share one number: EACCES and EPERM both become 10013, so the
    // mapping cannot be reversed. ECANCELED becomes 995, which is a general Windows error and lies
    // outside the 10000 range of the others.
    static constexpr std::pair<int, int32_t> Numbers[] = {
        {0, Success},
        {EINTR, 10004},
        {EBADF, 10009},
        {EACCES, AccessDenied},
        {EPERM, AccessDenied},
        {EFAULT, 10014},
        {EINVAL, 10022},
        {EMFILE, 10024},
        {ENFILE, 10024},
        {EWOULDBLOCK, 10035},
        {EINPROGRESS, 10036},
        {EALREADY, 10037},
        {ENOTSOCK, 10038},
        {EDESTADDRREQ, 10039},
        {EMSGSIZE, 10040},
        {EPROTOTYPE, 10041},
        {ENOPROTOOPT, 10042},
        {EPROTONOSUPPORT, 10043},
        {ESOCKTNOSUPPORT, 10044},
        {EOPNOTSUPP, 10045},
        {EPFNOSUPPORT, 10046},
        {EAFNOSUPPORT, 10047},
        {EADDRINUSE, 10048},
        {EADDRNOTAVAIL, 10049},
        {ENETDOWN, 10050},
        {ENETUNREACH, 10051},
        {ENETRESET, 10052},
        {ECONNABORTED, 10053},
        {ECONNRESET, ConnectionReset},
        {ENOBUFS, 10055},
        {ENOMEM, 10055},
        {EISCONN, 10056},
        {ENOTCONN, 10057},
        {ESHUTDOWN, 10058},
        {EPIPE, 10058},
        {ETIMEDOUT, 10060},
        {ECONNREFUSED, ConnectionRefused},
        {EHOSTDOWN, 10064},
        {EHOSTUNREACH, 10065},
        {ECANCELED, 995},
    };
    for (const auto& [native, reported] : Numbers) {
        if (native == error) {
            return reported;
        }
    }
    return Unspecified;
}

}
