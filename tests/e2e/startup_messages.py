#!/usr/bin/python3
"""Listens on the X server's root window for startup notification messages (the _NET_STARTUP_INFO
client messages a launcher and the program it starts exchange) and prints each whole message on a
line of its own. Prints "ready" once it listens; ends after the first "remove:" message."""
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

CLIENT_MESSAGE = 33
PROPERTY_CHANGE_MASK = 1 << 22


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]  # a union of longs: 8-aligned


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    display = x.XOpenDisplay(None)
    if not display:
        print("no X display")
        return 1
    begin = x.XInternAtom(display, b"_NET_STARTUP_INFO_BEGIN", 0)
    more = x.XInternAtom(display, b"_NET_STARTUP_INFO", 0)
    x.XSelectInput(display, x.XDefaultRootWindow(display), PROPERTY_CHANGE_MASK)
    x.XSync(display, 0)
    print("ready", flush=True)
    message = b""
    event = Event()
    while True:
        x.XNextEvent(display, ctypes.byref(event))
        if event.type != CLIENT_MESSAGE or event.client.format != 8:
            continue
        if event.client.message_type == begin:
            message = b""
        elif event.client.message_type != more:
            continue
        chunk = ctypes.string_at(ctypes.addressof(event.client) + ClientMessage.data.offset, 20)
        message += chunk.split(b"\0")[0]
        if b"\0" in chunk:  # the last piece of the message
            print(message.decode("utf-8", "replace"), flush=True)
            if message.startswith(b"remove:"):
                return 0


if __name__ == "__main__":
    sys.exit(main())
