"""Pixels of a window on the X display and of a PNG shot, for the window tests."""
import ctypes
import subprocess

_x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XGetPixel.restype = ctypes.c_ulong
_x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_x11.XDestroyImage = None
_display = _x11.XOpenDisplay(None)
_ZPIXMAP = 2


def window_pixels(window, x, y, width=1, height=1):
    """Rows of (red, green, blue) of a rectangle of the window."""
    image = _x11.XGetImage(_display, window, x, y, width, height, 0xFFFFFFFF, _ZPIXMAP)
    rows = []
    for row in range(height):
        values = [_x11.XGetPixel(image, column, row) for column in range(width)]
        rows.append([((value >> 16) & 255, (value >> 8) & 255, value & 255) for value in values])
    return rows


def window_pixel(window, x, y):
    return window_pixels(window, x, y)[0][0]


class Shot:
    """A PNG, read through convert as a binary PPM."""

    def __init__(self, path):
        ppm = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout
        # "P6", width, height and depth, each followed by one blank.
        fields, at = [], 0
        while len(fields) < 4:
            end = at
            while ppm[end:end + 1] not in (b" ", b"\n", b"\t", b"\r"):
                end += 1
            fields.append(ppm[at:end])
            at = end + 1
        self.width, self.pixels = int(fields[1]), ppm[at:]

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def colour_count(self, step=16):
        """The colours of a grid of its pixels: an empty frame has one or a few, a drawn screen hundreds."""
        height = len(self.pixels) // (3 * self.width)
        return len({self.pixel(x, y) for x in range(0, self.width, step) for y in range(0, height, step)})


# Fewer colours than this in a shot is an empty frame.
FEWEST_DRAWN_COLOURS = 24


def matches(window, shot, places, tolerance=8):
    """Prints the window against the shot at each named place; true when all are close."""
    ok = True
    for name, (x, y) in places.items():
        seen, drawn = window_pixel(window, x, y), shot.pixel(x, y)
        close = all(abs(a - b) <= tolerance for a, b in zip(seen, drawn))
        print(f"{name}: window {seen}, frame {drawn}{'' if close else '  <- differs'}")
        ok = ok and close
    return ok
