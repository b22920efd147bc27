"""The sizes an X window is configured to while a test watches it."""
from Xlib import X

from .x11_display import Display


class Watch:
    """The sizes the window is configured to while watched: a ConfigureNotify tells a change of
    size even when the window manager has undone it since."""

    def __init__(self, window_id):
        self.x = Display()
        self.window = self.x.d.create_resource_object("window", window_id)
        self.window.change_attributes(event_mask=X.StructureNotifyMask)
        self.x.d.sync()
        self.seen = set()

    def sizes(self):
        self.x.d.sync()
        for _ in range(self.x.d.pending_events()):
            event = self.x.d.next_event()
            if event.type == X.ConfigureNotify and event.window.id == self.window.id:
                self.seen.add((event.width, event.height))
        return self.seen

    def close(self):
        self.x.d.close()
