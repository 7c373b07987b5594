"""A virtual X display, with the little of a desktop that the tests need."""

import ctypes
import os
import subprocess

CLIENT_MESSAGE = 33


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of any event."""

    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 17)]


class Display:
    """An Xvfb server without a window manager. `environment` is for the programs that use it."""

    def __init__(self, width, height):
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{width}x{height}x24"]
        self._server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._name = ":" + self._server.stdout.readline().strip()
        self.environment = os.environ | {"DISPLAY": self._name, "SDL_VIDEODRIVER": "x11"}

    def stop(self):
        self._server.terminate()
        self._server.communicate()

    def _xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.run(command, env=self.environment, capture_output=True, text=True).stdout

    def find(self, title):
        """The visible window with this title, or None."""
        windows = self._xdotool("search", "--onlyvisible", "--name", title).split()
        return int(windows[0]) if windows else None

    def size(self, window):
        lines = self._xdotool("getwindowgeometry", "--shell", window).split()
        geometry = dict(line.split("=") for line in lines)
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def resize(self, window, width, height):
        self._xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, width, height)

    def click(self, window, x, y):
        self._xdotool("mousemove", "--window", window, round(x), round(y), "click", 1)

    def close(self, window):
        """Asks a window to close, as the button in its title bar would."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self._name.encode()))
        message = ClientMessage(type=CLIENT_MESSAGE, window=window, format=32,
                                message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", False))
        message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        xlib.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(message))
        xlib.XCloseDisplay(display)
