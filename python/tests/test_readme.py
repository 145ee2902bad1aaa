"""The Python examples of the READMEs print what they say they print.

The examples of the Python section of README.md and of python/README.md
(the wheel's description) run as doctests; an example that raises shows
only the error's last line there, as a user sees it, so the traceback's
header is put back before they run.  The example that connects to a
cluster's scheduler is left out (test_dask.py runs a real one).
"""

import doctest
import re
from pathlib import Path

import numpy as np
import pytest

README = Path(__file__).resolve().parents[2] / "README.md"
PYTHON_README = Path(__file__).resolve().parents[1] / "README.md"


def _examples(readme, section=None):
    if not readme.is_file():
        pytest.skip(f"no README.md at {readme}")
    text = readme.read_text(encoding="utf-8")
    if section is not None:
        text = text.split(f"\n{section}\n", 1)[1].split("\n## ", 1)[0]
    blocks = re.findall(r"```python\n(.*?)```", text, re.DOTALL)
    # The last line of an error, as the interpreter prints it, after its call.
    errors = re.compile(r"^(>>> .*\n)((?:[A-Za-z]+Error): .*)$", re.MULTILINE)
    return [errors.sub(r"\1Traceback (most recent call last):\n    ...\n\2", block)
            for block in blocks if "Client(" not in block]


def _run(readme, blocks):
    parser, runner = doctest.DocTestParser(), doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    names = {"np": np}  # the examples run one after another, as in one session
    for number, block in enumerate(blocks):
        test = parser.get_doctest(block, names, f"{readme} python block {number + 1}", str(readme), 0)
        runner.run(test, clear_globs=False)
        names = test.globs  # a copy, with what the block defined
    assert runner.failures == 0, f"{runner.failures} examples of {readme} print something else"


def test_the_python_examples_of_the_readme():
    pytest.importorskip("pandas")
    blocks = _examples(README, "### Python")
    assert len(blocks) >= 4
    _run(README, blocks)


def test_the_examples_of_the_wheels_description():
    pytest.importorskip("pandas")
    pytest.importorskip("xarray")
    blocks = _examples(PYTHON_README)
    assert len(blocks) >= 6
    _run(PYTHON_README, blocks)
