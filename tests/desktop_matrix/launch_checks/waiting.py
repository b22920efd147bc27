"""Bounded waits for a condition, asked every 50 ms."""
import time

from .report import report


def until(seconds, condition):
    """Asks condition() every 50 ms until it holds; False once <seconds> have passed."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def wait_for(seconds, what, condition):
    if until(seconds, condition):
        return True
    report.fail(f"timed out after {seconds}s waiting for {what}")
    return False
