"""Interval codes, and interval strings resolved by the library's exports."""

import enum
import functools

from . import _core


class Interval(enum.IntEnum):
    """The interval codes of ``lngdateadd2``, ``lngdatediff2`` and ``lngdatepart2``.

    The string functions take these too: ``lngdateadd(Interval.MONTH, 1, s)``.
    """

    NONE = 0  # no interval: every function answers 0
    YEAR = 1  # "YYYY"
    MONTH = 2  # "M"
    DAY = 3  # "D"
    WEEKDAY = 4  # "W"
    DAYOFYEAR = 5  # "Y"
    WEEK = 6  # "WW"
    QUARTER = 7  # "Q"


# The string export that an interval string goes to (see interval_code in
# extension/module.cpp): LNGDATEADD trims leading and trailing spaces,
# LNGDATEDIFF and LNGDATEPART only trailing ones.
ADD, DIFF, PART = 0, 1, 2

_NAMES = "YYYY, Q, M, D, W, Y or WW (either case)"


@functools.lru_cache(maxsize=256)
def _code_of(function, text):
    # A NUL would end the string for the export; in Python it is a mistake.
    return 0 if b"\0" in text else _core.interval_code(function, text)


def resolve(function, interval, caller):
    """The interval code of ``interval`` for one string export.

    Raises ``ValueError`` when the string names no interval: that is a
    mistake in the program, not a missing date.
    """
    if isinstance(interval, Interval):
        return int(interval)
    if isinstance(interval, str):
        text = interval.encode("utf-8", "replace")
    elif isinstance(interval, bytes):
        text = interval
    else:
        raise TypeError(
            f"{caller}: the interval is a string such as 'm' or an Interval, "
            f"not {type(interval).__name__}"
        )
    code = _code_of(function, text)
    if code == 0:
        raise ValueError(f"{caller}: {interval!r} names no interval; use {_NAMES}")
    return code
