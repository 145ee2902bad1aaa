"""Builds mirval16._core from the library's own sources.

The library lives one folder up in a clone (src/, include/, hosts/,
CMakeLists.txt), in library/ of a source distribution (which carries a
copy of those), or in MIRVAL16_SOURCE_DIR.  Its version is
project(VERSION) of CMakeLists.txt, which also fills
include/mirval16_version.h.in, as CMake does.
"""

import os
import re
import shutil
import sys
from pathlib import Path

try:
    import numpy
except ModuleNotFoundError:
    # pip runs this file in the interpreter it was started with; without
    # NumPy there is no way on but another interpreter, which this says.
    sys.exit(
        f"mirval16: {sys.executable} (Python {sys.version.split()[0]}) has no NumPy, whose headers "
        "the extension is compiled with. Build with an interpreter that has it, either\n"
        "  Debian's: sudo apt-get install python3-numpy python3-setuptools python3-pip, then\n"
        "    /usr/bin/python3 -m pip wheel --no-build-isolation --no-deps -w dist ./python\n"
        "  or a venv that sees Debian's packages:\n"
        "    /usr/bin/python3 -m venv --system-site-packages ~/venv\n"
        "    ~/venv/bin/python -m pip wheel --no-build-isolation --no-deps -w dist ./python"
    )
from setuptools import Extension, setup
from setuptools.command.build_clib import build_clib
from setuptools.command.build_ext import build_ext
from setuptools.command.build_py import build_py
from setuptools.command.sdist import sdist

HERE = Path(__file__).resolve().parent
# What a source distribution carries of the library, in library/.
LIBRARY_FILES = ("CMakeLists.txt", "LICENSE", "include", "src", "hosts")


def library_folder():
    if "MIRVAL16_SOURCE_DIR" in os.environ:
        return Path(os.environ["MIRVAL16_SOURCE_DIR"]).resolve()
    if (HERE / "library" / "include" / "mirval16.h").is_file():
        return HERE / "library"
    return HERE.parent


LIBRARY = library_folder()

if not all((LIBRARY / name).is_file() for name in ("include/mirval16.h", "hosts/interval_names.h")):
    sys.exit(
        f"mirval16: the library's sources are not in {LIBRARY}; build from a clone of the "
        "whole repository (pip builds the folder in place) or set MIRVAL16_SOURCE_DIR"
    )


def library_version():
    text = (LIBRARY / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*mirval16\b[^)]*?\bVERSION\s+(\d+)\.(\d+)\.(\d+)", text)
    if found is None:
        sys.exit("mirval16: no project(mirval16 VERSION x.y.z) in CMakeLists.txt")
    return found.groups()


MAJOR, MINOR, PATCH = library_version()
VERSION = f"{MAJOR}.{MINOR}.{PATCH}"


def library_sources():
    """Every .cpp of src/, as src/CMakeLists.txt compiles them (DllMain on Windows only)."""
    sources = sorted((LIBRARY / "src").rglob("*.cpp"))
    if sys.platform != "win32":
        sources = [source for source in sources if source.name != "dllmain.cpp"]
    return [os.path.relpath(source, HERE) for source in sources]


def compile_args(compiler):
    """The flags of the library and of the extension alike."""
    if compiler.compiler_type == "msvc":
        return ["/std:c++20", "/EHs-c-"]
    # The library uses no exception and no RTTI, and needs no C++ runtime:
    # the extension links with the C compiler driver.
    return ["-std=c++20", "-O3", "-fno-exceptions", "-fno-rtti", "-fvisibility=hidden", "-Wall", "-Wextra"]


def write_version_header(build_temp):
    """mirval16_version.h, which mirval16.h includes, from its template as
    CMake fills it; returns its folder."""
    generated = Path(build_temp) / "generated"
    generated.mkdir(parents=True, exist_ok=True)
    template = (LIBRARY / "include" / "mirval16_version.h.in").read_text(encoding="utf-8")
    for name, value in {
        "PROJECT_VERSION_MAJOR": MAJOR, "PROJECT_VERSION_MINOR": MINOR,
        "PROJECT_VERSION_PATCH": PATCH, "PROJECT_VERSION": VERSION,
    }.items():
        template = template.replace(f"@{name}@", value)
    (generated / "mirval16_version.h").write_text(template, encoding="utf-8")
    return str(generated)


class BuildLibrary(build_clib):
    """Compiles the library's own sources, the column kernels' among them,
    into a static library that the extension links, as the CMake build
    links their objects: they alone have src/ on their include path, the
    extension only the public headers, the kernels' one header and hosts/."""

    def build_libraries(self, libraries):
        generated = write_version_header(self.build_temp)
        for _, build_info in libraries:
            build_info["include_dirs"] = [generated, *build_info["include_dirs"]]
            build_info["cflags"] = compile_args(self.compiler)
        super().build_libraries(libraries)


class BuildExtension(build_ext):
    """Writes mirval16_version.h first, and gives C++20 flags for the compiler."""

    def build_extensions(self):
        generated = write_version_header(self.build_temp)
        for extension in self.extensions:
            extension.include_dirs.insert(0, generated)
            extension.extra_compile_args += compile_args(self.compiler)
            if sys.platform.startswith("linux"):
                # Export PyInit__core only, not the library's functions.
                script = Path(self.build_temp) / "core.map"
                script.write_text("{ global: PyInit__core; local: *; };\n", encoding="utf-8")
                extension.extra_link_args += [f"-Wl,--version-script={script}"]
        super().build_extensions()


class BuildPackage(build_py):
    """Puts the library's LICENSE into the package: the MIT licence asks that
    every copy carries it, and a wheel is a copy.  (setuptools' own
    license_files takes files inside this folder only.)"""

    def run(self):
        super().run()
        target = Path(self.build_lib) / "mirval16" / "LICENSE"
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(LIBRARY / "LICENSE", target)


class SourceDistribution(sdist):
    """Carries a copy of the library's sources in library/."""

    def make_release_tree(self, base_dir, files):
        super().make_release_tree(base_dir, files)
        for name in LIBRARY_FILES:
            source, target = LIBRARY / name, Path(base_dir) / "library" / name
            if source.is_dir():
                shutil.copytree(source, target, ignore=shutil.ignore_patterns("__pycache__"))
            elif source.is_file():
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(source, target)


setup(
    version=VERSION,
    packages=["mirval16"],
    package_data={"mirval16": ["py.typed", "*.pyi"]},  # the types, for type checkers and editors
    libraries=[
        ("mirval16_library", {
            "sources": library_sources(),
            "include_dirs": [
                os.path.relpath(LIBRARY / "include", HERE),
                os.path.relpath(LIBRARY / "src", HERE),  # the library's own headers
                os.path.relpath(LIBRARY / "src" / "columns" / "interface", HERE),
            ],
        })
    ],
    ext_modules=[
        Extension(
            "mirval16._core",
            sources=["extension/module.cpp"],
            include_dirs=[
                "extension",
                os.path.relpath(LIBRARY / "include", HERE),
                os.path.relpath(LIBRARY / "src" / "columns" / "interface", HERE),  # mirval16_columns.hpp
                os.path.relpath(LIBRARY / "hosts", HERE),  # interval_names.h, shared by every host
                numpy.get_include(),
            ],
            define_macros=[("NPY_NO_DEPRECATED_API", "NPY_1_7_API_VERSION")],
        )
    ],
    cmdclass={"build_clib": BuildLibrary, "build_ext": BuildExtension, "build_py": BuildPackage,
              "sdist": SourceDistribution},
)
