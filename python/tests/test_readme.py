"""The Python examples of the docs print what they say they print.

The python blocks of docs/python.md, of README.md, of python/README.md
(the wheel's description) and of any other page of docs/ run as doctests, each page as one session; an example that
raises shows only the error's last line there, as a user sees it, so the
traceback's header is put back before they run.  The example that connects to a cluster's
scheduler is left out here: test_dask.py runs it on its real local cluster.
"""

import doctest
import re
from pathlib import Path

import numpy as np
import pytest

SOURCE = Path(__file__).resolve().parents[2]
# page: the fewest python blocks it holds, so that a block lost to a
# change of the page's markup fails rather than passes unread; the python
# blocks of any other page of docs/ run too.
MINIMUM_BLOCKS = {"docs/python.md": 4, "README.md": 1, "python/README.md": 7}
PAGES = sorted(set(MINIMUM_BLOCKS) | {f"docs/{page.name}" for page in (SOURCE / "docs").glob("*.md")})


def _examples(page):
    path = SOURCE / page
    if not path.is_file():
        pytest.skip(f"no {page} at {path}")
    text = path.read_text(encoding="utf-8")
    blocks = re.findall(r"```python\n(.*?)```", text, re.DOTALL)
    # The last line of an error, as the interpreter prints it, after its call.
    errors = re.compile(r"^(>>> .*\n)((?:[A-Za-z]+Error): .*)$", re.MULTILINE)
    return path, [errors.sub(r"\1Traceback (most recent call last):\n    ...\n\2", block)
                  for block in blocks if "Client(" not in block]


@pytest.mark.parametrize("page", PAGES)
def test_the_python_examples_of_the_docs(page):
    pytest.importorskip("pandas")
    path, blocks = _examples(page)
    assert len(blocks) >= MINIMUM_BLOCKS.get(page, 0), f"{page}: {len(blocks)} python blocks found"
    parser, runner = doctest.DocTestParser(), doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    names = {"np": np}  # the examples run one after another, as in one session
    for number, block in enumerate(blocks):
        test = parser.get_doctest(block, names, f"{page} python block {number + 1}", str(path), 0)
        runner.run(test, clear_globs=False)
        names = test.globs  # a copy, with what the block defined
    assert runner.failures == 0, f"{runner.failures} examples of {page} print something else"
