"""What the AT-SPI checks share: finding the running program on the accessibility bus and walking
its tree as a screen reader does, and the name a card of the player's is read by."""
import re
import time

import pyatspi

CARD = re.compile(r"^(スペード|ハート|ダイヤ|クラブ)の(A|[2-9]|10|J|Q|K)$")


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            yield from walk(node.getChildAtIndex(i), depth + 1)
        except Exception:  # a child that went away while we read
            continue


def program():
    """The program named Varnok on the bus, waiting up to half a minute for it; None if it never came."""
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Varnok":
                return app
        time.sleep(0.1)
    return None
