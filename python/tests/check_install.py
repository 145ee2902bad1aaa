"""python3 check_install.py CMAKE BUILD_DIR WORK SOURCE_DIR GENERATOR

`cmake --install BUILD_DIR --component python` puts the package where the
interpreter running this script imports it from, for every prefix:

  * the interpreter's own prefix and, on Debian, <prefix>/local (what
    `sudo cmake --install` uses by default): installed under DESTDIR, and
    the folder reached is one of this interpreter's own sys.path entries;
  * any other prefix: a virtual environment made there (with the system's
    packages, for NumPy) imports the package installed with --prefix and
    answers through it;
  * configured with MIRVAL16_PYTHON_INSTALL_DIR (a scratch build of the
    module alone), the install goes to that folder under the prefix,
    from which the interpreter imports it with the folder on PYTHONPATH.
"""
import os
import shutil
import subprocess
import sys
import sysconfig

cmake, build_dir, work, source_dir, generator = sys.argv[1:6]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)


def install(prefix, destdir=None, build=None):
    environment = dict(os.environ)
    environment.pop("DESTDIR", None)
    if destdir:
        environment["DESTDIR"] = destdir
    subprocess.run([cmake, "--install", build or build_dir, "--component", "python", "--prefix", prefix],
                   check=True, env=environment, stdout=subprocess.DEVNULL)


def installed_folder(root):
    """The one folder holding mirval16/__init__.py under root."""
    found = [folder for folder, _, files in os.walk(root)
             if os.path.basename(folder) == "mirval16" and "__init__.py" in files]
    assert len(found) == 1, f"{root}: mirval16/__init__.py found in {found}"
    return os.path.dirname(found[0])


# 1. The interpreter's own prefixes: its sys.path is the judge.
searched = {os.path.normpath(p) for p in sys.path if p}
prefixes = [sys.base_prefix]
if "posix_local" in sysconfig.get_scheme_names():  # Debian's local installs
    prefixes.append(os.path.join(sys.base_prefix, "local"))
for number, prefix in enumerate(prefixes):
    destdir = os.path.join(work, f"destdir{number}")
    install(prefix, destdir)
    folder = "/" + os.path.relpath(installed_folder(destdir), destdir)
    assert os.path.normpath(folder) in searched, \
        f"--prefix {prefix} installed into {folder}, which {sys.executable} does not search: {sys.path}"
    print(f"--prefix {prefix}: {folder}, on {sys.executable}'s path")

# 2. Any other prefix: the interpreter of a virtual environment there.
venv = os.path.join(work, "venv")
subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", "--without-pip", venv],
               check=True)
install(venv)
python = os.path.join(venv, "Scripts" if os.name == "nt" else "bin", "python")
environment = {key: value for key, value in os.environ.items() if key != "PYTHONPATH"}
answer = subprocess.run(
    [python, "-c", "import mirval16; print(mirval16.__file__); print(mirval16.lngdateadd('m', 1, 36556))"],
    check=True, capture_output=True, text=True, cwd=work, env=environment).stdout.split()
assert answer[0].startswith(os.path.realpath(venv) + os.sep) or answer[0].startswith(venv + os.sep), answer
assert answer[1] == "36585", answer  # 2000-01-31 + 1 month = 2000-02-29
print(f"--prefix {venv}: the venv's python imports {answer[0]} and answers {answer[1]}")

# 3. The setting: a folder of the user's choice, relative to the prefix.
setting_build = os.path.join(work, "setting-build")
subprocess.run([cmake, "-S", source_dir, "-B", setting_build, "-G", generator,
                "-DCMAKE_BUILD_TYPE=Release", f"-DPython3_EXECUTABLE={sys.executable}",
                "-DMIRVAL16_BUILD_TESTS=OFF", "-DMIRVAL16_BUILD_SQL=OFF", "-DMIRVAL16_BUILD_TOOLS=OFF",
                "-DMIRVAL16_BUILD_EXAMPLES=OFF", "-DMIRVAL16_PYTHON_INSTALL_DIR=share/mirval16-python"],
               check=True, stdout=subprocess.DEVNULL)
subprocess.run([cmake, "--build", setting_build, "--target", "mirval16_python", "--parallel", "4"],
               check=True, stdout=subprocess.DEVNULL)
prefix = os.path.join(work, "setting-prefix")
install(prefix, build=setting_build)
folder = os.path.join(prefix, "share", "mirval16-python")
assert installed_folder(prefix) == folder, f"installed into {installed_folder(prefix)}, not {folder}"
environment["PYTHONPATH"] = folder
answer = subprocess.run([sys.executable, "-c", "import mirval16; print(mirval16.__file__)"],
                        check=True, capture_output=True, text=True, cwd=work, env=environment).stdout.strip()
assert answer == os.path.join(folder, "mirval16", "__init__.py"), answer
print(f"-DMIRVAL16_PYTHON_INSTALL_DIR=share/mirval16-python: {folder}, imported with it on PYTHONPATH")
