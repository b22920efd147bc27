"""X11: the trainer's window, its properties, geometry and events."""
from PIL import Image
from Xlib import X, Xatom, Xutil
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.ext import xtest
from Xlib.protocol import display as xprotocol
from Xlib.protocol import event as xevent

from .waiting import until


class Display:
    """An X display as a test reads it: the trainer's window, its properties and geometry, the
    requests a pager sends the window manager, screenshots and the pointer."""

    def __init__(self, name=None):
        # python-xlib files the extensions' event codes in one table for all its connections;
        # servers number their extensions each their own way, so each connection gets a table.
        xprotocol.Display.event_classes = xevent.event_class.copy()
        self.d = xdisplay.Display(name)
        self.d.display.event_classes = xprotocol.Display.event_classes
        self.root = self.d.screen().root
        # A request about a window that vanished meanwhile (a window manager's own) is no fault
        # of the program's; what a test needs is read through replies, whose errors it sees.
        self.d.set_error_handler(lambda *_: None)

    def atom(self, name):
        return self.d.intern_atom(name)

    def property(self, window, name, kind=X.AnyPropertyType):
        try:
            answer = window.get_full_property(self.atom(name), kind)
        except xerror.XError:
            return None
        return answer.value if answer else None

    def name_of(self, window):
        name = self.property(window, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if name is None:
            name = self.property(window, "WM_NAME")
        if isinstance(name, bytes):
            name = name.decode(errors="replace")
        return name

    def trainer_window(self):
        """The trainer's visible window, or None. Windows that vanish while read are passed over:
        window managers make and drop windows of their own while a program starts."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            try:
                children = window.query_tree().children
            except xerror.XError:
                continue
            for child in children:
                try:
                    viewable = child.get_attributes().map_state == X.IsViewable
                except xerror.XError:
                    continue
                name = self.name_of(child) if viewable else None
                if name and name.startswith("Varnolix"):
                    return child
                pending.append(child)
        return None

    def find_trainer_window(self, seconds):
        found = None

        def seen():
            nonlocal found
            found = self.trainer_window()
            return found is not None

        until(seconds, seen)
        return found

    def client_at(self, window):
        at = self.root.translate_coords(window, 0, 0)
        return at.x, at.y

    def client_size(self, window):
        geometry = window.get_geometry()
        return geometry.width, geometry.height

    def frame_at(self, window):
        """The window manager's frame window around <window> (its ancestor that is a child of the
        root): x, y, width, height, its border included."""
        while (parent := window.query_tree().parent) != self.root:
            window = parent
        geometry = window.get_geometry()
        border = geometry.border_width
        at = self.root.translate_coords(window, -border, -border)
        return at.x, at.y, geometry.width + 2 * border, geometry.height + 2 * border

    def extents(self, window):
        value = self.property(window, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(value) if value is not None and len(value) == 4 else None

    def states(self, window):
        value = self.property(window, "_NET_WM_STATE", Xatom.ATOM)
        return {self.d.get_atom_name(atom) for atom in value} if value is not None else set()

    def desktop_of(self, window):
        value = self.property(window, "_NET_WM_DESKTOP", Xatom.CARDINAL)
        return value[0] if value is not None and len(value) else None

    def size_hints(self, window):
        hints = window.get_wm_normal_hints()
        if hints is None:
            return ""
        minimum = (
            f"{hints.min_width}x{hints.min_height}" if hints.flags & Xutil.PMinSize else "none"
        )
        maximum = (
            f"{hints.max_width}x{hints.max_height}" if hints.flags & Xutil.PMaxSize else "none"
        )
        return f"minimum {minimum}, maximum {maximum}"

    def ask_window_manager(self, window, kind, *data):
        """A request to the window manager, as pagers and wmctrl send it."""
        message = xevent.ClientMessage(
            window=window, client_type=self.atom(kind), data=(32, (list(data) + [0] * 5)[:5])
        )
        self.root.send_event(
            message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask
        )
        self.d.flush()

    def set_state(self, window, add, *states):
        self.ask_window_manager(window, "_NET_WM_STATE", 1 if add else 0, *map(self.atom, states))

    def close(self, window):
        self.ask_window_manager(window, "_NET_CLOSE_WINDOW")

    def ask_to_close(self, window):
        """What a window manager without _NET_CLOSE_WINDOW sends for its close box (ICCCM)."""
        message = xevent.ClientMessage(
            window=window,
            client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]),
        )
        window.send_event(message)
        self.d.flush()

    def managed(self, seconds):
        """Maps a small window of its own and waits until the window manager has taken it in
        (ICCCM: it sets WM_STATE on every window it manages), then drops it: a window manager
        handles map requests in the order they come, so it has handled all sent before."""
        window = self.root.create_window(0, 0, 8, 8, 0, X.CopyFromParent)
        window.map()
        self.d.flush()
        taken = until(seconds, lambda: self.property(window, "WM_STATE") is not None)
        window.destroy()
        self.d.flush()
        return taken

    def screen_size(self):
        geometry = self.root.get_geometry()
        return geometry.width, geometry.height

    def shot(self, window=None):
        """What <window> (the root unless given) shows now."""
        window = window or self.root
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (geometry.width, geometry.height), image.data, "raw", "BGRX")

    # The pointer, as a learner's mouse moves it.
    def move_pointer(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def button(self, pressed):
        xtest.fake_input(self.d, X.ButtonPress if pressed else X.ButtonRelease, 1)
        self.d.sync()

    def click(self, x, y):
        self.move_pointer(x, y)
        self.button(True)
        self.button(False)
