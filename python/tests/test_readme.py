"""The Python examples of the README print what it says they print.

The examples of the Python section of README.md run as doctests; an
example that raises shows only the error's last line there, as a user
sees it, so the traceback's header is put back before they run.  The
example that connects to a cluster's scheduler is left out (test_dask.py
runs a real one).
"""

import doctest
import re
from pathlib import Path

import numpy as np
import pytest

README = Path(__file__).resolve().parents[2] / "README.md"


def _examples():
    if not README.is_file():
        pytest.skip(f"no README.md at {README}")
    text = README.read_text(encoding="utf-8")
    section = text.split("\n### Python\n", 1)[1].split("\n## ", 1)[0]
    blocks = re.findall(r"```python\n(.*?)```", section, re.DOTALL)
    # The last line of an error, as the interpreter prints it, after its call.
    errors = re.compile(r"^(>>> .*\n)((?:[A-Za-z]+Error): .*)$", re.MULTILINE)
    return [errors.sub(r"\1Traceback (most recent call last):\n    ...\n\2", block)
            for block in blocks if "Client(" not in block]


def test_the_python_examples_of_the_readme():
    pytest.importorskip("pandas")
    blocks = _examples()
    assert len(blocks) >= 4
    parser, runner = doctest.DocTestParser(), doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    names = {"np": np}  # the examples run one after another, as in one session
    for number, block in enumerate(blocks):
        test = parser.get_doctest(block, names, f"README.md python block {number + 1}", str(README), 0)
        runner.run(test, clear_globs=False)
        names = test.globs  # a copy, with what the block defined
    assert runner.failures == 0, f"{runner.failures} README examples print something else"
