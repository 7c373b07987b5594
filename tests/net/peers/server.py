"""Usage: server.py (tcp|ws) (outer|inner)

Prints its port and serves one client of ClientTest.cpp: it checks each request to the byte, answers with
other bytes, and closes. Its exit code tells whether the requests were right.
"""

import asyncio
import socket
import sys

import websockets

import wire

REQUESTS = [b"first", b"", wire.pattern(60000)]
REQUEST_ACTOR = 0x0102030405060708
ANSWER_ACTOR = -2


def expect(received, expected):
    if received != expected:
        raise AssertionError(f"expected {expected[:40]!r}, received {received[:40]!r}")


def serve_tcp(inner):
    socket.setdefaulttimeout(wire.PATIENCE_SECONDS)
    with socket.create_server((wire.LOOPBACK, 0)) as listener:
        print(listener.getsockname()[1], flush=True)
        with listener.accept()[0] as connection:
            for data in REQUESTS:
                request = wire.frame(wire.message(data, REQUEST_ACTOR if inner else None), inner)
                expect(wire.receive_exactly(connection, len(request)), request)
                answer = wire.message(data[::-1], ANSWER_ACTOR if inner else None)
                connection.sendall(wire.frame(answer, inner))


async def serve_websocket(inner):
    clients = asyncio.Queue()

    async def hand_over(client):
        await clients.put(client)
        await client.wait_closed()

    async with websockets.serve(hand_over, wire.LOOPBACK, 0) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        client = await clients.get()
        expect(client.path, "/echo?v=1")
        for data in REQUESTS:
            # This transport sends no actor id, though it reads one.
            expect(await client.recv(), wire.message(data, 0 if inner else None))
            await client.send(wire.message(data[::-1], ANSWER_ACTOR if inner else None))
        await client.close()


def main(transport, service_type):
    inner = service_type == "inner"
    if transport == "tcp":
        serve_tcp(inner)
    else:
        asyncio.run(asyncio.wait_for(serve_websocket(inner), wire.PATIENCE_SECONDS))


if __name__ == "__main__":
    main(*sys.argv[1:])
