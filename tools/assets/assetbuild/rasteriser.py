"""Draws SVG with librsvg, which is called directly: starting a program costs more than most sprites do.

Any number of threads may draw at once, since each drawing has objects of its own.
"""

import ctypes
import functools
import sys
import tempfile
from contextlib import ExitStack, contextmanager
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

from .errors import AssetError

LIBRARY = "librsvg-2.so.2"
FORMAT_ARGB32 = 0
# Where red, green and blue lie among the four bytes of a pixel.
CHANNEL_OFFSETS = (2, 1, 0) if sys.byteorder == "little" else (1, 2, 3)


class _Error(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", c_int), ("message", c_char_p)]


# The result and the parameters of each function. Cairo's and GLib's are found through librsvg.
SIGNATURES = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_get_intrinsic_size_in_pixels": (c_int, c_void_p, c_void_p, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, c_void_p, c_void_p),
    "cairo_image_surface_create": (c_void_p, c_int, c_int, c_int),
    "cairo_image_surface_get_data": (c_void_p, c_void_p),
    "cairo_surface_status": (c_int, c_void_p),
    "cairo_surface_flush": (None, c_void_p),
    "cairo_surface_write_to_png": (c_int, c_void_p, c_char_p),
    "cairo_surface_destroy": (None, c_void_p),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_scale": (None, c_void_p, c_double, c_double),
    "cairo_destroy": (None, c_void_p),
    "g_object_unref": (None, c_void_p),
}


def to_png(svg, width, height):
    """The picture, stretched to the size, as a PNG file."""
    with _drawn(svg, width, height) as surface, tempfile.NamedTemporaryFile() as file:
        if _library().cairo_surface_write_to_png(surface, file.name.encode()) != 0:
            raise AssetError(f"cannot write {file.name}")
        return file.read()


def to_ppm(svg, width, height):
    """The picture, stretched to the size and laid on black, as a PPM file."""
    with _drawn(svg, width, height) as surface:
        pixels = ctypes.string_at(_library().cairo_image_surface_get_data(surface), 4 * width * height)
    colours = bytearray(3 * width * height)
    for channel, offset in enumerate(CHANNEL_OFFSETS):
        colours[channel::3] = pixels[offset::4]
    return b"P6 %d %d 255\n" % (width, height) + colours


@functools.cache
def _library():
    try:
        library = ctypes.CDLL(LIBRARY)
    except OSError:
        raise AssetError(f"{LIBRARY} is not installed; run scripts/setup") from None
    for name, (result, *parameters) in SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, parameters
    return library


@contextmanager
def _drawn(svg, width, height):
    library, error = _library(), POINTER(_Error)()

    def checked(result):
        if not result:
            raise AssetError(f"cannot be drawn: {error.contents.message.decode() if error else 'bad size'}")
        return result

    with ExitStack() as owned:
        handle = checked(library.rsvg_handle_new_from_data(svg, len(svg), byref(error)))
        owned.callback(library.g_object_unref, handle)
        own_width, own_height = c_double(), c_double()
        checked(library.rsvg_handle_get_intrinsic_size_in_pixels(handle, byref(own_width), byref(own_height)))

        surface = library.cairo_image_surface_create(FORMAT_ARGB32, width, height)
        owned.callback(library.cairo_surface_destroy, surface)
        checked(library.cairo_surface_status(surface) == 0)
        context = library.cairo_create(surface)
        owned.callback(library.cairo_destroy, context)

        library.cairo_scale(context, width / own_width.value, height / own_height.value)
        viewport = (c_double * 4)(0, 0, own_width, own_height)
        checked(library.rsvg_handle_render_document(handle, context, viewport, byref(error)))
        library.cairo_surface_flush(surface)
        yield surface
