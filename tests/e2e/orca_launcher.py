#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with the same arguments, but without renaming the process
to "orca" and without looking for other processes of that name: two tests on one machine would
each take the other's Orca for their own and refuse to start.

Usage: orca_launcher.py [orca's arguments...]"""

import sys
import types

ORCA = "/usr/bin/orca"
# The command's code as a module of its own name, so that its "__main__" block does not run.
orca_command = types.ModuleType("orca_command")
orca_command.__file__ = ORCA
with open(ORCA) as script:
    exec(compile(script.read(), ORCA, "exec"), orca_command.__dict__)
orca_command.setProcessName = lambda name: False
orca_command.otherOrcas = lambda: []
sys.argv[0] = ORCA
sys.exit(orca_command.main())
