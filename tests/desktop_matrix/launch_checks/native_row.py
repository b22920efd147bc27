"""A row of the trainer natively on Wayland under GNOME's or KDE Plasma's compositor."""
import os
import re

from .close_proxy import CloseProxy
from .expected import CLIENT
from .kwin import kwin_shortcut
from .mutter import mutter_keys
from .report import Stop, report
from .trainer import Trainer
from .waiting import wait_for
from .wayland_log import active, buffers, check_requests, lives_with_state, shown, toplevels


class NativeRow:
    """The trainer natively on Wayland under GNOME's, KDE Plasma's or a wlroots compositor, as it
    runs where no X display is offered: caption, fixed size and application id as it asks them of
    the compositor, who draws the title bar, the compositor's maximise where a test can reach it,
    a maximised state the compositor insists on lived with, the close -> exit 0, and nothing left
    running. A Wayland program cannot place itself."""

    def __init__(self, row, options):
        self.row, self.options = row, options

    def run(self):
        display, proxy = os.environ["WAYLAND_DISPLAY"], None
        if self.row["close"] == "compositor":
            proxy = CloseProxy(os.environ["XDG_RUNTIME_DIR"], display)
            display = proxy.name
        trainer = Trainer(
            self.options,
            {"WAYLAND_DISPLAY": display, "WAYLAND_DEBUG": "1"},
            unset=("DISPLAY",),
        )
        if not wait_for(
            20,
            "the window to be shown and active",
            lambda: shown(trainer.log()) and active(trainer.log()),
        ):
            print(trainer.log())
            raise Stop
        log = trainer.log()
        check_requests(log)
        if self.row["maximise"] == "insisted":
            self.insisted(trainer, proxy)
            return
        if self.row["frame"] == "qt":
            # mutter offers programs no title bar: Qt draws its own around the client area.
            drawn = buffers(log)
            report.check_true(
                f"one buffer size, the client area and Qt's title bar around it: {drawn}",
                len(drawn) == 1 and drawn[0][0] > CLIENT[0] and drawn[0][1] > CLIENT[1],
            )
        else:
            modes = sorted(
                set(re.findall(r"zxdg_toplevel_decoration_v1@\d+\.configure\((\d+)\)", log))
            )
            report.check(
                "the compositor draws the title bar (server-side decoration)", modes, ["2"]
            )
        # kwin's maximise, then its close: once the program has ended it has read all kwin told it.
        maximised = self.row["maximise"] == "shortcut"
        if maximised:
            kwin_shortcut("Window Maximize")
        if self.row["close"] == "alt_f4":
            mutter_keys(0xFFE9, 0xFFC1)
            trainer.expect_exit("closing with Alt+F4")
        else:
            kwin_shortcut("Window Close")
            trainer.expect_exit(
                "closing through kwin" + (" after its maximise" if maximised else "")
            )
        log = trainer.log()
        if maximised:
            sizes = set(re.findall(r"xdg_toplevel@\d+\.configure\((\d+, \d+)", log)) - {"0, 0"}
            report.check(
                "kwin configures the window to no size but its own, maximise or not",
                sorted(sizes),
                ["642, 360"],
            )
        if self.row["frame"] == "compositor":
            report.check("one buffer size throughout: the client area", buffers(log), [CLIENT])

    def insisted(self, trainer, proxy):
        """The compositor maximises every window: the program asks once for its normal state (a
        new surface), then draws its fixed-size window in the state it gets, without a fight."""
        if not wait_for(
            10,
            "the window drawn in the state the compositor insists on",
            lambda: lives_with_state(trainer.log()),
        ):
            print(trainer.log())
            raise Stop
        log = trainer.log()
        surfaces = toplevels(log)
        report.check_true(
            f"the normal state asked back once at most: {len(surfaces)} surfaces",
            len(surfaces) <= 2,
        )
        output = tuple(map(int, self.row["screen"].split("x")))
        drawn = buffers(log)
        report.check_true(
            f"the fixed-size window whole, never stretched to the maximised size: {drawn}",
            drawn
            and all(CLIENT[0] <= w < output[0] and CLIENT[1] <= h < output[1] for w, h in drawn),
        )
        report.check_true("the program runs on", trainer.running())
        proxy.close_window(surfaces[-1])
        trainer.expect_exit("the compositor's close (xdg_toplevel.close)")
