"""A row of the trainer natively on Wayland under GNOME's or KDE Plasma's compositor."""
import os
import re

from .expected import CLIENT
from .kwin import kwin_shortcut
from .mutter import mutter_keys
from .report import Stop, report
from .trainer import Trainer
from .waiting import wait_for
from .wayland_log import active, buffers, check_requests, shown


class NativeRow:
    """The trainer natively on Wayland under GNOME's or KDE Plasma's compositor, as it runs where
    no X display is offered: caption, fixed size and application id as it asks them of the
    compositor, who draws the title bar, the compositor's maximise where a test can reach it, the
    close -> exit 0, and nothing left running. A Wayland program cannot place itself."""

    def __init__(self, row, options):
        self.row, self.options = row, options

    def run(self):
        trainer = Trainer(
            self.options,
            {"WAYLAND_DISPLAY": os.environ["WAYLAND_DISPLAY"], "WAYLAND_DEBUG": "1"},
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
