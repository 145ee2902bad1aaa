"""The types that editors and type checkers read: py.typed and the stubs
(__init__.pyi, _core.pyi) beside the package that was imported, which
must say what the module does, and Debian's mypy on a program that uses
the module well and badly."""

import ast
import inspect
import os
import shutil
import subprocess
import sys
from pathlib import Path

import pytest

import mirval16

PACKAGE = Path(mirval16.__file__).resolve().parent


def _stub_classes_and_names():
    tree = ast.parse((PACKAGE / "__init__.pyi").read_text(encoding="utf-8"))
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    names = {}
    for node in tree.body:
        if isinstance(node, ast.AnnAssign):
            names[node.target.id] = ast.unparse(node.annotation)
        elif isinstance(node, ast.FunctionDef):
            names[node.name] = node
        elif isinstance(node, ast.ClassDef):
            names[node.name] = node
    return classes, names


def _parameters(function):
    """(name, kind, has a default) of an ast function, self left out."""
    arguments = function.args
    positional = arguments.posonlyargs + arguments.args
    defaults = [False] * (len(positional) - len(arguments.defaults)) + [True] * len(arguments.defaults)
    found = [(argument.arg, "positional only" if argument in arguments.posonlyargs else "positional or keyword",
              default) for argument, default in zip(positional, defaults)]
    found += [(argument.arg, "keyword only", default is not None)
              for argument, default in zip(arguments.kwonlyargs, arguments.kw_defaults)]
    return [entry for entry in found if entry[0] != "self"]


def _runtime_parameters(signature):
    kinds = {inspect.Parameter.POSITIONAL_ONLY: "positional only",
             inspect.Parameter.POSITIONAL_OR_KEYWORD: "positional or keyword",
             inspect.Parameter.KEYWORD_ONLY: "keyword only"}
    return [(parameter.name, kinds[parameter.kind], parameter.default is not inspect.Parameter.empty)
            for parameter in signature.parameters.values()]


def test_the_stubs_say_what_the_module_does():
    assert (PACKAGE / "py.typed").is_file() and (PACKAGE / "_core.pyi").is_file()
    classes, names = _stub_classes_and_names()
    assert set(mirval16.__all__) <= set(names), set(mirval16.__all__) - set(names)
    for name in mirval16.__all__:
        runtime = getattr(mirval16, name)
        if isinstance(runtime, mirval16._ufunc.Ufunc):
            call = next(node for node in classes[names[name]].body
                        if isinstance(node, ast.FunctionDef) and node.name == "__call__")
            assert _parameters(call) == _runtime_parameters(inspect.signature(runtime)), name
            results = "Any" if runtime.nout == 1 else f"Tuple[{', '.join(['Any'] * runtime.nout)}]"
            assert ast.unparse(call.returns) == results, name
        elif inspect.isfunction(runtime):
            assert _parameters(names[name]) == _runtime_parameters(inspect.signature(runtime)), name
    stub_members = [target.id for node in classes["Interval"].body if isinstance(node, ast.Assign)
                    for target in node.targets]
    assert stub_members == [member.name for member in mirval16.Interval]
    core = ast.parse((PACKAGE / "_core.pyi").read_text(encoding="utf-8"))
    declared = {node.target.id if isinstance(node, ast.AnnAssign) else node.name for node in core.body
                if isinstance(node, (ast.AnnAssign, ast.FunctionDef))}
    assert declared == {name for name in dir(mirval16._core) if not name.startswith("__")}


def test_the_stub_of_the_accessor():
    accessor_module = pytest.importorskip("mirval16.accessor")  # imports pandas
    accessor = ast.parse((PACKAGE / "accessor.pyi").read_text(encoding="utf-8"))
    (stub,) = [node for node in accessor.body if isinstance(node, ast.ClassDef)]
    methods = {node.name: node for node in stub.body if isinstance(node, ast.FunctionDef)}
    runtime = accessor_module.Mirval16Accessor
    assert set(methods) == {name for name in vars(runtime) if not name.startswith("_")} | {"__init__"}
    for name, method in methods.items():
        member = vars(runtime)[name]
        if callable(member):
            assert _parameters(method) == _runtime_parameters(inspect.signature(member))[1:], name


# A program as a user writes it; each line that mypy must refuse says so.
PROGRAM = '''
import numpy as np
import mirval16
import mirval16.accessor
from mirval16 import Interval

serials = np.array([36556, 45306], np.int32)
added = mirval16.lngdateadd("month", 1, serials, where=serials > 0)
table = mirval16.lngdateadd.outer("m", [1, 2], serials)
parts: tuple = mirval16.longtodate(serials)
names: dict = mirval16.interval_names()
code: int = Interval.MONTH
mirval16.lngdatediff2(Interval.DAY, serials, serials, out=np.zeros(2, np.int32))
accessor = mirval16.accessor.Mirval16Accessor(serials)
accessor.add("month", 1)
accessor.add("month")  # error: Missing positional argument "number"
mirval16.lngdateadd("m", 1)  # error: Too few arguments
mirval16.lngyear(serials, wher=True)  # error: Unexpected keyword argument "wher"
mirval16.lngdatepart(interval="m", serial=serials)  # error: Unexpected keyword argument "interval"
mirval16.to_serial()  # error: Missing positional argument "dates"
year: str = mirval16.interval_names()["m"]  # error: Incompatible types in assignment
mirval16.longtodate(serials)[4]  # error: Tuple index out of range
'''


def test_mypy_on_a_program_that_uses_the_module(tmp_path):
    pytest.importorskip("pandas")  # the program imports mirval16.accessor
    if shutil.which("mypy") is None and subprocess.run([sys.executable, "-c", "import mypy"]).returncode:
        pytest.skip("mypy not installed (Debian: mypy)")
    program = tmp_path / "program.py"
    program.write_text(PROGRAM, encoding="utf-8")
    environment = dict(os.environ, MYPYPATH=str(PACKAGE.parent))
    checked = subprocess.run(
        [sys.executable, "-m", "mypy", "--no-incremental", "--cache-dir", os.devnull, "--no-error-summary",
         "--hide-error-context", "--no-color-output", program.name],
        env=environment, capture_output=True, text=True, cwd=tmp_path)
    found = {}
    for line in checked.stdout.splitlines():
        where, number, kind, message = line.split(":", 3)
        if kind.strip() == "note":  # where a function is defined
            continue
        assert kind.strip() == "error" and where == program.name, line
        found[int(number)] = found.get(int(number), "") + message
    expected = {number: line.split("# error: ")[1] for number, line in enumerate(PROGRAM.splitlines(), 1)
                if "# error: " in line}
    assert sorted(found) == sorted(expected), checked.stdout + checked.stderr
    for number, fragment in expected.items():
        assert fragment in found[number], (number, found[number])
