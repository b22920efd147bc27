"""Native Wayland: what the program asked of the compositor and drew, from its protocol log."""
import re

from .expected import CAPTION
from .report import report


def requests(log, name):
    return sorted(
        {
            f"{name}({arguments})"
            for arguments in re.findall(rf"-> xdg_toplevel@\d+\.{name}\((.*)\)$", log, re.MULTILINE)
        }
    )


def buffers(log):
    return sorted(
        {
            (int(w), int(h))
            for w, h in re.findall(r"create_buffer\(new id wl_buffer@\d+, 0, (\d+), (\d+)", log)
        }
    )


def shown(log):
    """Up once it has drawn a frame after answering the compositor's first configure."""
    answered = log.find("ack_configure(")
    return answered >= 0 and re.search(r"wl_surface@\d+\.commit\(\)", log[answered:]) is not None


def active(log):
    """Active once the compositor has said so in a configure (a new window is activated)."""
    return re.search(r"xdg_toplevel@\d+\.configure\(\d+, \d+, array\[[1-9]", log) is not None


def toplevels(log):
    """The program's toplevel surfaces, as it made them."""
    return [int(t) for t in re.findall(r"get_toplevel\(new id xdg_toplevel@(\d+)\)", log)]


def lives_with_state(log):
    """Drawn on its last surface after acknowledging the first configure there that carries a
    state (a later one of the same size may bring no new frame)."""
    made = toplevels(log)
    if not made:
        return False
    configured = rf"xdg_toplevel@{made[-1]}\.configure\(\d+, \d+, array\[[1-9]"
    stated = [m.end() for m in re.finditer(configured, log)]
    if not stated:
        return False
    answered = log.find("ack_configure(", stated[0])
    return answered >= 0 and re.search(r"wl_surface@\d+\.commit\(\)", log[answered:]) is not None


def check_requests(log):
    report.check("caption", requests(log, "set_title"), [f'set_title("{CAPTION}")'])
    report.check("minimum size", requests(log, "set_min_size"), ["set_min_size(642, 360)"])
    report.check("maximum size", requests(log, "set_max_size"), ["set_max_size(642, 360)"])
    report.check(
        "application id", requests(log, "set_app_id"), ['set_app_id("org.varnolix.Varnolix")']
    )
