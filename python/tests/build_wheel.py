"""Builds the source package and, from it alone, the wheel, as a user
would, and tests the wheel.

Copies the files of a clone that the build reads (CMakeLists.txt,
include/, src/, hosts/, python/) into a fresh folder, makes the source
package (``setup.py sdist``) of its python/ folder, unpacks it into a
folder of its own, runs ``python3 -m pip wheel --no-build-isolation
--no-index`` on that, so that a file the source package lacks fails the
build, unpacks the wheel alone into a folder of its own and runs the
module's tests against it.  Prints ``SKIPPED:`` when pip, setuptools or
wheel is missing.

    build_wheel.py SOURCE_DIR WORK_DIR
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import tarfile
import zipfile
from pathlib import Path


def main(source, work):
    missing = [name for name in ("pip", "setuptools", "wheel", "pytest") if importlib.util.find_spec(name) is None]
    if missing:
        print(f"SKIPPED: {', '.join(missing)} not installed for {sys.executable}")
        return 0
    shutil.rmtree(work, ignore_errors=True)
    clone = work / "clone"
    ignore = shutil.ignore_patterns("build", "dist", "*.egg-info", "__pycache__", ".pytest_cache")
    clone.mkdir(parents=True)
    shutil.copy2(source / "CMakeLists.txt", clone / "CMakeLists.txt")
    shutil.copy2(source / "LICENSE", clone / "LICENSE")
    for folder in ("include", "src", "hosts", "python"):
        shutil.copytree(source / folder, clone / folder, ignore=ignore)

    dist = work / "dist"
    subprocess.run([sys.executable, "setup.py", "-q", "sdist", "--dist-dir", str(dist)], cwd=clone / "python",
                   check=True, env=dict(os.environ, PYTHONWARNINGS="ignore"))
    sources = list(dist.glob("mirval16-*.tar.gz"))
    assert len(sources) == 1, sources
    print("built", sources[0].name)
    unpacked = work / "sdist"
    with tarfile.open(sources[0]) as archive:
        archive.extractall(unpacked, filter="data") if hasattr(tarfile, "data_filter") else archive.extractall(
            unpacked)
    (tree,) = unpacked.iterdir()
    # The wheel from the source package alone: nothing of the clone is near.
    shutil.rmtree(clone)
    subprocess.run([sys.executable, "-m", "pip", "wheel", "--no-build-isolation", "--no-index", "--no-deps",
                    "--disable-pip-version-check", "-q", "-w", str(dist), str(tree)], check=True)
    wheels = list(dist.glob("mirval16-*.whl"))
    assert len(wheels) == 1, wheels
    print("built", wheels[0].name)

    site = work / "site"
    with zipfile.ZipFile(wheels[0]) as wheel:
        wheel.extractall(site)
        # The licence travels with every copy, and the types with the package.
        assert wheel.read("mirval16/LICENSE") == (source / "LICENSE").read_bytes()
        for name in ("py.typed", "__init__.pyi", "_core.pyi", "accessor.pyi"):
            assert wheel.read(f"mirval16/{name}") == (source / "python" / "mirval16" / name).read_bytes(), name
    extensions = list((site / "mirval16").glob("_core*.so")) + list((site / "mirval16").glob("_core*.pyd"))
    assert len(extensions) == 1, extensions
    if shutil.which("readelf"):
        dynamic = subprocess.run(["readelf", "-d", "-W", str(extensions[0])], check=True,
                                 capture_output=True, text=True).stdout
        needed = [line.split("[")[1].rstrip("]") for line in dynamic.splitlines() if "(NEEDED)" in line]
        print("the extension needs", needed)
        # Nothing but the C library: no libmirval16, no C++ runtime.
        assert all(name.startswith(("libc.so", "libm.so", "libpthread.so")) for name in needed), needed

    environment = dict(os.environ, PYTHONPATH=str(site), PYTHONDONTWRITEBYTECODE="1")
    environment.pop("MIRVAL16_REFERENCE", None)
    tests = source / "python" / "tests"
    where = subprocess.run([sys.executable, "-c", "import mirval16; print(mirval16.__file__)"], env=environment,
                           check=True, capture_output=True, text=True, cwd=work).stdout.strip()
    assert Path(where).is_relative_to(site), where
    return subprocess.run([sys.executable, "-m", "pytest", "-q", "-p", "no:cacheprovider",
                           *(str(tests / name) for name in ("test_ufuncs.py", "test_pandas.py", "test_xarray.py",
                                                            "test_typing.py", "test_times.py"))],
                          env=environment, cwd=work).returncode


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()))
