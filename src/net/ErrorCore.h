/*
 * Names the failures as plain integers, which lets them share one int32_t with the error numbers
 * of sockets, and decides from the number alone whether a remote call throws. The value of a new
 * code therefore also settles how callers meet it. Nothing but care keeps two names from sharing a
 * number.
 */
#pragma once

#include <cstdint>

// The codes with which channels fail, and those set aside for the users of the layer. A TCP channel
// may also report a socket's own error: see SocketError.h.
namespace Orvo::ErrorCore {

constexpr int32_t ERR_MyErrorCode = 110000;

constexpr int32_t ERR_KcpConnectTimeout = 100205;
constexpr int32_t ERR_KcpAcceptTimeout = 100206;
constexpr int32_t ERR_PeerDisconnect = 100208;
constexpr int32_t ERR_SocketCantSend = 100209;
constexpr int32_t ERR_SocketError = 100210;
constexpr int32_t ERR_KcpWaitSendSizeTooLarge = 100211;
constexpr int32_t ERR_KcpCreateError = 100212;
constexpr int32_t ERR_SendMessageNotFoundTChannel = 100213;
constexpr int32_t ERR_TChannelRecvError = 100214;
constexpr int32_t ERR_MessageSocketParserError = 100215;
constexpr int32_t ERR_KcpNotFoundChannel = 100216;

constexpr int32_t ERR_WebsocketSendError = 100217;
constexpr int32_t ERR_WebsocketPeerReset = 100218;
constexpr int32_t ERR_WebsocketMessageTooBig = 100219;
constexpr int32_t ERR_WebsocketRecvError = 100220;

constexpr int32_t ERR_KcpReadNotSame = 100230;
constexpr int32_t ERR_KcpSplitError = 100231;
constexpr int32_t ERR_KcpSplitCountError = 100232;

constexpr int32_t ERR_ActorLocationSenderTimeout = 110004;
constexpr int32_t ERR_PacketParserError = 110005;
// Not the same as ERR_KcpAcceptTimeout, 100206: code that looks for one does not match the other.
constexpr int32_t ERR_KcpChannelAcceptTimeout = 110206;
constexpr int32_t ERR_KcpRemoteDisconnect = 110207;
constexpr int32_t ERR_WebsocketError = 110303;
constexpr int32_t ERR_WebsocketConnectError = 110304;
constexpr int32_t ERR_RpcFail = 110307;
constexpr int32_t ERR_ReloadFail = 110308;
constexpr int32_t ERR_ConnectGateKeyError = 110309;
constexpr int32_t ERR_SessionSendOrRecvTimeout = 110311;
constexpr int32_t ERR_OuterSessionRecvInnerMessage = 110312;
constexpr int32_t ERR_NotFoundActor = 110313;
constexpr int32_t ERR_ActorTimeout = 110315;
constexpr int32_t ERR_UnverifiedSessionSendMessage = 110316;
// These four do not follow on from ERR_ActorLocationSenderTimeout, 110004, so a range over all
// five would take in unrelated codes.
constexpr int32_t ERR_ActorLocationSenderTimeout2 = 110317;
constexpr int32_t ERR_ActorLocationSenderTimeout3 = 110318;
constexpr int32_t ERR_ActorLocationSenderTimeout4 = 110319;
constexpr int32_t ERR_ActorLocationSenderTimeout5 = 110320;

constexpr int32_t ERR_KcpRouterTimeout = 110401;
constexpr int32_t ERR_KcpRouterTooManyPackets = 110402;
constexpr int32_t ERR_KcpRouterSame = 110403;
constexpr int32_t ERR_KcpRouterConnectFail = 110404;
constexpr int32_t ERR_KcpRouterRouterSyncCountTooMuchTimes = 110405;
constexpr int32_t ERR_KcpRouterSyncCountTooMuchTimes = 110406;

// The upper bound in IsRpcNeedThrowException(): a code meant to be read by the caller must lie
// above it, as ERR_Cancel does.
constexpr int32_t ERR_Exception = 200000;
constexpr int32_t ERR_Cancel = 200001;

// Whether a remote call that ends with this code throws to its caller, who otherwise reads the code.
[[nodiscard]] constexpr bool IsRpcNeedThrowException(int32_t error)
{
    // So 100205 and 200000 throw, and so does a socket's own small positive number, while 0, -1
    // and 200001 are left for the caller to read. Other negative codes throw too.
    return error != 0 && error != -1 && error <= ERR_Exception;
}

}
