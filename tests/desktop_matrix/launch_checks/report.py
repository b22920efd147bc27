"""The verdicts of a row's checks, printed as they come, and their count."""


class Report:
    def __init__(self):
        self.failures = 0

    def check(self, what, actual, expected):
        if actual == expected:
            print(f"ok   {what}", flush=True)
        else:
            self.fail(f"{what}: got '{actual}', expected '{expected}'")

    def check_true(self, what, condition):
        if condition:
            print(f"ok   {what}", flush=True)
        else:
            self.fail(what)

    def fail(self, what):
        print(f"FAIL {what}", flush=True)
        self.failures += 1

    @staticmethod
    def note(what):
        print(f"note {what}", flush=True)


report = Report()


class Stop(Exception):
    """Ends the row's checks early: what follows cannot be judged."""
