"""setup.py under an interpreter without NumPy stops with one message.

    check_no_numpy.py <python/> <scratch folder>

Makes a venv without Debian's packages (no NumPy in it) and runs setup.py
there, as `pip wheel --no-build-isolation` does: it must fail with the
message that names that interpreter, what it lacks and both ways on
(Debian's python3 with python3-numpy, a venv with --system-site-packages),
and with no traceback.
"""
import shutil
import subprocess
import sys
import venv
from pathlib import Path

python_dir, work = Path(sys.argv[1]), Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
venv.create(work / "venv", with_pip=False, system_site_packages=False)
interpreter = work / "venv" / "bin" / "python"
probe = subprocess.run([interpreter, "-c", "import numpy"], capture_output=True)
if probe.returncode == 0:
    sys.exit(f"{interpreter} imports numpy, so it cannot show the message")

# setup.py runs from its own folder, as pip runs it.
run = subprocess.run([interpreter, "setup.py", "--version"], cwd=python_dir,
                     capture_output=True, text=True)
output = run.stdout + run.stderr
failures = []
if run.returncode == 0:
    failures.append("setup.py went on without NumPy")
if "Traceback" in output:
    failures.append("a traceback in place of the message")
for part in (f"mirval16: {interpreter} ", "has no NumPy", "python3-numpy",
             "/usr/bin/python3 -m pip wheel --no-build-isolation",
             "-m venv --system-site-packages"):
    if part not in output:
        failures.append(f"the message lacks {part!r}")
if failures:
    sys.exit("\n".join(failures) + "\nsetup.py printed:\n" + output)
print(output.strip())
