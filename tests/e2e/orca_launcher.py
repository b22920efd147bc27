#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with the same arguments, but without renaming the process
to "orca" and without looking for other processes of that name: two tests on one machine would
each take the other's Orca for their own and refuse to start.

Usage: orca_launcher.py [orca's arguments...]"""

import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
spec = importlib.util.spec_from_loader("orca_command", loader)
orca_command = importlib.util.module_from_spec(spec)
loader.exec_module(orca_command)
orca_command.setProcessName = lambda name: False
orca_command.otherOrcas = lambda: []
sys.argv[0] = "/usr/bin/orca"
sys.exit(orca_command.main())
