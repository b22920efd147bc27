"""Where the trainer's window stood when it was first exposed (first_expose.cpp)."""
import select
import subprocess

from .report import report


class FirstExpose:
    """Where the trainer's window, created after the watcher starts, stood when it was first
    exposed, that is when its first paint could be seen: the client area's top-left (x, y), or
    "late" when the watcher was not given the processor before the window was mapped. The
    watcher is a small C++ X client (first_expose.cpp): a window manager that puts the window
    elsewhere first sees it moved a few milliseconds after its first expose, and a watcher in
    Python asks where the window stands too late to see the first place in most launches."""

    def __init__(self, tool):
        self.process = subprocess.Popen([tool], stdout=subprocess.PIPE, text=True)
        self.result = None
        watching = (
            select.select([self.process.stdout], [], [], 5)[0] and self.process.stdout.readline()
        )
        if watching != "watching\n":
            report.fail("timed out after 5s waiting for the first-expose watcher to watch")

    def finish(self, seconds):
        """Takes the answer given within <seconds>, and ends the watcher."""
        try:
            answer, _ = self.process.communicate(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            answer, _ = self.process.communicate()
        words = answer.split()
        if words == ["late"]:
            self.result = "late"
        elif len(words) == 2:
            self.result = (int(words[0]), int(words[1]))
