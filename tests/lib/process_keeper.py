"""Runs one server of a test and ends it with everything it started, never signalling a process
that is not its own.

usage: process_keeper.py <command...>   (standard input: the test's stop channel)

The server runs as the keeper's child in a session and process group of its own. The keeper
reaps nothing until the end, so the server's number, and with it its group's, cannot be given to
another process meanwhile; and as a subreaper it inherits whatever the server's processes leave
behind (a bar started by a window manager, a bus's helpers), whose numbers stay its own the same
way. It ends them all once the server has ended by itself, once a line or the end of input comes
on standard input, or once the test that started it dies. Its exit code is the server's.
"""
import ctypes
import os
import select
import signal
import sys
import time

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
# How long the processes have to end after SIGTERM before they are killed.
TERM_SECONDS = 10


class Stop(Exception):
    pass


def stat_of(pid):
    """(state, parent, group) of process <pid>, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return fields[0], int(fields[1]), int(fields[2])
    except (OSError, IndexError, ValueError):
        return None


def live_ones(leader):
    """The live processes to end with <leader>, each with its group when it leads one and the
    group's number is held: the leader's group, the keeper's children and their groups."""
    me = os.getpid()
    stats = {}
    for name in filter(str.isdigit, os.listdir("/proc")):
        stat = stat_of(int(name))
        if stat:
            stats[int(name)] = stat
    children = {pid for pid, (_, parent, _) in stats.items() if parent == me}
    held_groups = {leader} | {pid for pid in children if stats[pid][2] == pid}
    return [
        (pid, group in held_groups and group == pid)
        for pid, (state, parent, group) in stats.items()
        if state != "Z" and (parent == me or group in held_groups)
    ]


def end_all(leader):
    """Signals the leader's group and the keeper's children until none of them lives, then reaps
    them all; returns the leader's wait status."""
    deadline = time.monotonic() + TERM_SECONDS
    signalled = set()
    while True:
        live = live_ones(leader)
        if not live:
            break
        kill = time.monotonic() > deadline
        for pid, leads in live:
            if kill or pid not in signalled:
                try:
                    os.kill(-pid if leads else pid, signal.SIGKILL if kill else signal.SIGTERM)
                except OSError:
                    pass
                signalled.add(pid)
        time.sleep(0.05)
    status = os.waitpid(leader, 0)[1]
    while True:
        try:
            os.wait()
        except ChildProcessError:
            return status


def stop(*_):
    raise Stop


def main():
    test = os.getppid()
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    # Held until the keeper is ready to end the server: a stop before then is not lost.
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})
    signal.signal(signal.SIGTERM, stop)
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
    leader = os.fork()
    if leader == 0:
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGTERM})
        os.setsid()
        null = os.open(os.devnull, os.O_RDONLY)
        os.dup2(null, 0)
        os.close(null)
        try:
            os.execvp(sys.argv[1], sys.argv[1:])
        except OSError as error:
            print(f"process_keeper: {sys.argv[1]}: {error.strerror}", file=sys.stderr)
        os._exit(127)
    ended = os.pidfd_open(leader)
    try:
        signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGTERM})
        # The test may have died before the death signal was asked for.
        if os.getppid() != test:
            raise Stop
        ready = []
        while ended not in ready:
            ready = select.select([0, ended], [], [])[0]
            if 0 in ready:
                break
    except Stop:
        pass
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
    status = end_all(leader)
    code = os.waitstatus_to_exitcode(status)
    sys.exit(code if code >= 0 else 128 - code)


main()
