"""Runs the program that NET_ECHO names, for the tests that are its clients."""

import contextlib
import os
import re
import select
import subprocess
import tempfile

import wire

ERR_PACKET_PARSER = 110005


class NetEcho:
    """A running net-echo on a port of the system's choice."""

    def __init__(self, process, log_file):
        self._process = process
        self._log_file = log_file
        if self._line() != "ready":
            raise AssertionError(f"net-echo did not start:\n{self.log()}")
        self.port = int(re.search(r"listening on 127\.0\.0\.1:(\d+)", self.log())[1])

    def log(self):
        descriptor = self._log_file.fileno()
        return os.pread(descriptor, os.fstat(descriptor).st_size, 0).decode(errors="replace")

    def next_error(self):
        """The channel id and the code of the next error callback."""
        _, channel, code = self._line().split()
        return int(channel), int(code)

    def _line(self):
        if not select.select([self._process.stdout], [], [], wire.PATIENCE_SECONDS)[0]:
            raise AssertionError(f"net-echo said nothing:\n{self.log()}")
        return self._process.stdout.readline().decode().strip()


def command(*arguments):
    return [os.environ["NET_ECHO"], *map(str, arguments)]


@contextlib.contextmanager
def running(transport, inner=False):
    """At the end the program must exit cleanly, with no error reported that the test did not take."""
    arguments = command(transport, 0, *(["--inner"] if inner else []))
    with tempfile.TemporaryFile() as log_file, subprocess.Popen(
            arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log_file, bufsize=0) as process:
        try:
            server = NetEcho(process, log_file)
            yield server
            rest = process.communicate(timeout=wire.PATIENCE_SECONDS)[0]
        finally:
            process.kill()
        if process.returncode != 0 or rest:
            raise AssertionError(f"net-echo ended with {process.returncode} and {rest!r}:\n{server.log()}")
