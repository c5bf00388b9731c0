"""Rasterises SVG files to PNG through SDL2_image, the same renderer the game
uses, so that what we look at is what the player sees."""

import ctypes
import ctypes.util

_img = None


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p),
                ("w", ctypes.c_int), ("h", ctypes.c_int)]


def _library():
    global _img
    if _img is None:
        sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
        _img = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0") or
                           "libSDL2_image-2.0.so.0")
        sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
        sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
        _img.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(_Surface)
        _img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        _img.IMG_SavePNG.argtypes = [ctypes.POINTER(_Surface), ctypes.c_char_p]
        _img.sdl = sdl
    return _img


def svg_to_png(svg_text, png_path, width, height):
    """Returns False when the renderer refused the picture."""
    img = _library()
    data = svg_text.encode()
    rw = img.sdl.SDL_RWFromConstMem(data, len(data))
    surface = img.IMG_LoadSizedSVG_RW(rw, width, height)
    if not surface:
        return False
    ok = img.IMG_SavePNG(surface, png_path.encode()) == 0
    img.sdl.SDL_FreeSurface(surface)
    return ok
