"""The trainer's process: one launch, its log, its exit and what it leaves running."""
import os
import subprocess

from .report import report
from .waiting import until


def processes_with(entry):
    """Processes other than this one that carry <entry> ("NAME=value") in their environment."""
    wanted = entry.encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        if int(pid) == os.getpid():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if wanted not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
            found.append(f"{pid} {command}")
        except OSError:
            continue
    return "\n".join(found)


class Trainer:
    """One launch of the program, marked so that whatever it leaves running can be found."""

    launches = 0

    def __init__(self, options, environment=None, unset=()):
        Trainer.launches += 1
        self.mark = f"VARNOLIX_TEST_LAUNCH={os.getpid()}-{Trainer.launches}"
        env = {k: v for k, v in os.environ.items() if k not in unset}
        env.update(environment or {})
        name, value = self.mark.split("=")
        env[name] = value
        self.log_path = os.path.join(options.work, "app.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [options.program], env=env, stdout=log, stderr=subprocess.STDOUT
            )

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def running(self):
        return self.process.poll() is None

    def expect_exit(self, what):
        """The exit must come with code 0, and nothing the program started may outlive it."""
        try:
            code = self.process.wait(20)
        except subprocess.TimeoutExpired:
            pid = self.process.pid
            print("the program still runs: " + read_first(f"/proc/{pid}/status", "State"))
            for task in sorted(os.listdir(f"/proc/{pid}/task")):
                print(
                    f"  thread {read_text(f'/proc/{pid}/task/{task}/comm')} waits in "
                    f"{read_text(f'/proc/{pid}/task/{task}/wchan')}"
                )
            self.process.kill()
            code = self.process.wait()
        report.check(f"exit code after {what}", code, 0)
        if code != 0:
            print(self.log())
        left = ""

        def none_left():
            nonlocal left
            left = processes_with(self.mark)
            return not left

        until(5, none_left)
        report.check(f"no process left behind after {what}", left, "")


def read_text(path):
    try:
        with open(path) as f:
            return f.read().strip()
    except OSError:
        return ""


def read_first(path, prefix):
    return next((line for line in read_text(path).splitlines() if line.startswith(prefix)), "")
