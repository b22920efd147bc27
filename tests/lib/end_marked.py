"""Ends, with SIGKILL, every process but the caller that carries <entry> ("NAME=value") in its
environment.

usage: end_marked.py <entry>

Each process is held by a pidfd before its environment is read: a number given anew meanwhile to
a process without the entry is never signalled.
"""
import os
import signal
import sys

wanted = sys.argv[1].encode()
for name in filter(str.isdigit, os.listdir("/proc")):
    pid = int(name)
    if pid in (os.getpid(), os.getppid()):
        continue
    try:
        held = os.pidfd_open(pid)
    except OSError:
        continue
    try:
        with open(f"/proc/{pid}/environ", "rb") as environ:
            if wanted in environ.read().split(b"\0"):
                signal.pidfd_send_signal(held, signal.SIGKILL)
    except OSError:
        pass
    finally:
        os.close(held)
