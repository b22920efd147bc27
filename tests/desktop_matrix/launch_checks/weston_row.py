"""A row of the trainer under weston, natively on Wayland or through XWayland."""
import re

from PIL import Image

from .expected import CAPTION, CLIENT, LEGEND_AT, PURPLE
from .pictures import differing_pixels, find_picture, legend, photo, pixel_text, size_text
from .report import Stop, report
from .title_bar import centre, marks_in_title_bar, title_bar_top
from .trainer import Trainer
from .waiting import until, wait_for
from .wayland_log import buffers, check_requests
from .x11_display import Display


class WestonRow:
    """The trainer under weston, natively on Wayland or through XWayland: weston shows its output
    in a window of the host Xvfb, where the screen is grabbed and the title bar's buttons clicked.
    Weston places every window itself, so the window is found on the screen by its legend card,
    and the title bar's buttons where the screen shows them."""

    def __init__(self, row, options):
        self.row, self.options = row, options
        self.host = Display()
        self.card = legend(options.source)
        self.client = None

    def locate(self):
        """The client area's top-left, found where the legend card stands, or None. The pointer
        goes to the screen's bottom-right corner first, where no legend card can stand: left
        where a click put it, it may cover the card."""
        width, height = self.host.screen_size()
        self.host.move_pointer(width - 1, height - 1)
        self.screen = self.host.shot()
        found = find_picture(self.screen, self.card)
        self.client = None if found is None else (found[0] - LEGEND_AT[0], found[1] - LEGEND_AT[1])
        return self.client is not None

    def wait_for_window(self, trainer):
        if not wait_for(30, "the window to show its legend card", self.locate):
            print(trainer.log())
            raise Stop

    def title_bar(self):
        """The marks on the title bar above the client area, right to left, each a box relative to
        the client area's top-left, with the bar's height."""
        cx, cy = self.client
        height = cy - title_bar_top(self.screen, self.client)
        marks = [
            (left - cx, top - cy, right - cx, bottom - cy)
            for left, top, right, bottom in marks_in_title_bar(self.screen, self.client)
        ]
        return height, marks

    def first_paint(self):
        cx, cy = self.client
        picture = photo(self.options.source)
        report.check(
            "photo's top-left pixel on the surface at the first paint",
            pixel_text(self.screen, cx + 8, cy + 8),
            pixel_text(picture, 0, 0),
        )
        report.check(
            "photo column 459 at surface column 448",
            pixel_text(self.screen, cx + 456, cy + 208),
            pixel_text(picture, 459, 200),
        )

    def at(self, offset):
        """The point <offset> (x, y) of the client area on the screen."""
        return self.client[0] + offset[0], self.client[1] + offset[1]

    def save_screenshot(self, bar_height):
        if self.options.screenshot:
            cx, cy = self.client
            shot = self.screen.crop(
                (cx - 20, cy - bar_height - 15, cx + CLIENT[0] + 20, cy + CLIENT[1] + 15)
            )
            shot.resize((shot.width // 2, shot.height // 2), Image.LANCZOS).save(
                self.options.screenshot
            )

    def run(self):
        if self.row["platform"] == "wayland":
            self.native()
        else:
            self.xwayland()

    def native(self):
        trainer = Trainer(
            self.options,
            {"WAYLAND_DISPLAY": self.options.wayland_socket, "WAYLAND_DEBUG": "1"},
            unset=("DISPLAY",),
        )
        # On the screen, the window has had its first commit, and all it asked before.
        self.wait_for_window(trainer)
        log = trainer.log()
        check_requests(log)
        # Qt draws the title bar itself: its caption at the left, its buttons at the right, the
        # close button last and the maximise button before it, as the screen shows them.
        bar_height, marks = self.title_bar()
        close, maximise = (centre(mark) for mark in marks[:2])
        report.note(
            f"Qt's title bar is {bar_height} pixels high, "
            f"its close button at {close[0]},{close[1]} "
            f"and its maximise button at {maximise[0]},{maximise[1]} of the client area"
        )
        drawn = buffers(log)
        report.check_true(
            f"one buffer size, the client area with Qt's title bar above it: {drawn}",
            len(drawn) == 1 and drawn[0][0] >= CLIENT[0] and drawn[0][1] >= CLIENT[1] + bar_height,
        )
        self.first_paint()
        self.save_screenshot(bar_height)
        if self.row["maximise"] == "button":
            self.maximise_by_title_bar(trainer, maximise, drawn)
        self.host.click(*self.at(close))
        trainer.expect_exit("closing with the title bar's close button")

    def maximise_by_title_bar(self, trainer, maximise, drawn):
        """Qt's maximise button: the program takes the state back and shows its window anew."""
        self.host.click(*self.at(maximise))
        report.check_true(
            "the click reached the maximise button",
            until(10, lambda: re.search(r"xdg_toplevel@\d+\.set_maximized\(\)", trainer.log())),
        )
        after = lambda: trainer.log().partition("set_maximized()")[2]
        # Weston answers with a configure event, which the program acknowledges.
        report.check_true(
            "weston answers the maximise request and the program acknowledges it",
            until(10, lambda: re.search(r"xdg_surface@\d+\.ack_configure\(", after())),
        )

        # The window cannot fill a maximised state, and weston holds a state the program has
        # acknowledged until the window's next frame, answering no request to leave it before;
        # that frame would be a protocol error. So the program shows its window anew, on a new
        # surface, which weston places anew. It is looked for once weston has said that a frame
        # of the new surface is drawn: until then the screen may still show the old window.
        def shown_anew():
            text = after()
            surface = re.search(r"get_xdg_surface\(new id xdg_surface@\d+, wl_surface@(\d+)", text)
            if surface is None or f"wl_surface@{surface.group(1)}.enter(" not in text:
                return False
            for frame in re.finditer(
                rf"wl_surface@{surface.group(1)}\.frame\(new id wl_callback@(\d+)\)", text
            ):
                if f"wl_callback@{frame.group(1)}.done(" in text[frame.end() :]:
                    return self.locate()
            return False

        report.check_true(
            "the program leaves the maximised state with its window shown anew",
            until(10, shown_anew),
        )
        cx, cy = self.client
        report.note(f"after the maximise button weston places the window anew: at {cx},{cy}")
        self.host.move_pointer(cx + 150, cy + 150)
        self.host.button(True)
        self.host.move_pointer(cx + 250, cy + 120)
        self.host.button(False)

        def stroke_shown():
            self.screen = self.host.shot()
            stroke = self.screen.crop((cx + 140, cy + 110, cx + 270, cy + 170)).convert("RGB")
            return PURPLE in (colour for _, colour in stroke.getcolors(130 * 60))

        wait_for(10, "a stroke drawn on the window shown anew", stroke_shown)
        report.check_true(
            "the program still runs once it has drawn after the answer", trainer.running()
        )
        report.check("still one buffer size", buffers(trainer.log()), drawn)

    def xwayland(self):
        xwayland = self.options.xwayland_display
        trainer = Trainer(
            self.options, {"DISPLAY": xwayland, "WAYLAND_DISPLAY": self.options.wayland_socket}
        )
        self.wait_for_window(trainer)
        x = Display(xwayland)
        window = x.find_trainer_window(10)
        report.check_true("the window is an X window on XWayland", window is not None)
        if window is None:
            raise Stop
        report.check("caption", x.name_of(window), CAPTION)
        report.check("client area", size_text(x.client_size(window)), size_text(CLIENT))
        report.check(
            "minimum and maximum size hints",
            x.size_hints(window),
            f"minimum {size_text(CLIENT)}, maximum {size_text(CLIENT)}",
        )
        self.first_paint()
        # Weston's frame for X windows: a close button only, at the title bar's right. It shows
        # the pointer over it once weston has given the frame the pointer, and only then does a
        # click close the window.
        bar_height, marks = self.title_bar()
        self.save_screenshot(bar_height)
        button = marks[0]
        report.note(
            f"weston's title bar is {bar_height} pixels high, its close button at "
            f"{centre(button)[0]},{centre(button)[1]} of the client area"
        )
        unhovered = self.screen
        self.host.move_pointer(*self.at(centre(button)))
        left, top = self.at(button[:2])
        right, bottom = self.at(button[2:])
        box = (left, top, right + 1, bottom + 1)

        def hovered():
            return differing_pixels(unhovered.crop(box), self.host.shot().crop(box)) > 0

        wait_for(10, "weston's close button to show the pointer over it", hovered)
        self.host.button(True)
        self.host.button(False)
        trainer.expect_exit("closing with the title bar's close button")
