"""The websockets package as the client of our WebSocket server."""

import asyncio
import socket
import unittest

import websockets
from websockets.frames import OP_CLOSE

import net_echo
import wire

FIRST_CHANNEL = 200000001
ERR_PEER_RESET = 100218
ERR_MESSAGE_TOO_BIG = 100219
ERR_RECV = 100220
LARGEST_MESSAGE = 65535


def connect(server):
    return websockets.connect(f"ws://{wire.LOOPBACK}:{server.port}/", open_timeout=wire.PATIENCE_SECONDS,
                              ping_interval=None)


async def next_error(server):
    return await asyncio.to_thread(server.next_error)


async def receive(client):
    return await asyncio.wait_for(client.recv(), wire.PATIENCE_SECONDS)


async def send(client, message):
    """A send waits while the peer reads nothing, so it has a limit too."""
    await asyncio.wait_for(client.send(message), wire.PATIENCE_SECONDS)


class WebSocketTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        # Debug mode complains of every step that a busy machine slows down.
        asyncio.get_running_loop().set_debug(False)

    async def test_echoes_to_the_byte_but_for_the_actor_id(self):
        for inner in (False, True):
            with self.subTest(inner=inner), net_echo.running("ws", inner) as server:
                actor, no_actor = (77, 0) if inner else (None, None)
                async with connect(server) as client:
                    sizes = (0, 1, 8192, *range(300))
                    for size in sizes:
                        await send(client, wire.message(wire.pattern(size), actor))
                    for size in sizes:
                        self.assertEqual(await receive(client), wire.message(wire.pattern(size), no_actor))

                    # A list goes out in fragments, of which the last is empty.
                    largest = wire.message_of_size(LARGEST_MESSAGE, no_actor)
                    for form in (largest, [largest[:1], largest[1:]]):
                        await send(client, form)
                        self.assertTrue(await receive(client) == largest)

                    await asyncio.wait_for(await client.ping(), wire.PATIENCE_SECONDS)
                    await send(client, wire.message(b"text", actor).decode())
                    self.assertEqual(await receive(client), wire.message(b"text", no_actor))
                self.assertEqual(await next_error(server), (FIRST_CHANNEL, ERR_PEER_RESET))

    async def test_a_message_too_big_closes_with_1009(self):
        with net_echo.running("ws") as server:
            for number, size in enumerate((LARGEST_MESSAGE + 1, 20_000_000)):
                async with connect(server) as client:
                    with self.assertRaises(websockets.ConnectionClosed):
                        await send(client, bytes(size))
                        await receive(client)
                self.assertEqual((client.close_code, client.close_reason), (1009, "message too big: 65535"))
                self.assertEqual(await next_error(server), (FIRST_CHANNEL + number, ERR_MESSAGE_TOO_BIG))

    async def test_reports_each_way_of_ending_once(self):
        async def vanish(client):
            client.transport.abort()

        async def close_but_stay(client):
            client.transport.pause_reading()
            client.write_frame_sync(True, OP_CLOSE, b"")

        parser_error = net_echo.ERR_PACKET_PARSER
        cases = [
            ("empty", lambda client: client.send(b""), parser_error),
            ("shorter than its header", lambda client: client.send(bytes(9)), parser_error),
            ("unknown opcode", lambda client: client.send(wire.message(b"", 0, 5)), parser_error),
            ("connection lost", vanish, ERR_RECV),
            ("closed, but the connection kept", close_but_stay, ERR_PEER_RESET),
        ]
        with net_echo.running("ws", inner=True) as server:
            for number, (name, act, code) in enumerate(cases):
                with self.subTest(name):
                    async with connect(server) as client:
                        await send(client, wire.message(b"good", 0))
                        await receive(client)
                        await asyncio.wait_for(act(client), wire.PATIENCE_SECONDS)
                        self.assertEqual(await next_error(server), (FIRST_CHANNEL + number, code))
                        client.transport.abort()

    async def test_bad_handshakes_hold_up_nobody(self):
        with net_echo.running("ws") as server:
            address = (wire.LOOPBACK, server.port)
            stalled = socket.create_connection(address, wire.PATIENCE_SECONDS)
            self.addCleanup(stalled.close)
            stalled.sendall(b"GET / HTTP/1.1\r\n")

            with socket.create_connection(address, wire.PATIENCE_SECONDS) as browser:
                browser.sendall(b"GET / HTTP/1.1\r\nHost: here\r\n\r\n")
                self.assertEqual(wire.receive_exactly(browser, 12), b"HTTP/1.1 400")

            async with connect(server) as client:
                await send(client, wire.message(b"hello"))
                self.assertEqual(await receive(client), wire.message(b"hello"))
            self.assertEqual(await next_error(server), (FIRST_CHANNEL, ERR_PEER_RESET))
            self.assertNotIn("timed out", server.log())
