"""Interval codes, and interval names read by the table that every host of
the library shares (hosts/interval_names.h, through mirval16._core)."""

import enum
import functools
import sys

import numpy as np

from . import _core


class Interval(enum.IntEnum):
    """The interval codes of ``lngdateadd2``, ``lngdatediff2`` and ``lngdatepart2``.

    The string functions take these too: ``lngdateadd(Interval.MONTH, 1, s)``.
    """

    NONE = 0  # no interval: every function raises ValueError for it
    YEAR = 1  # "yyyy", "year"
    MONTH = 2  # "m", "month"
    DAY = 3  # "d", "day"
    WEEKDAY = 4  # "w", "weekday"
    DAYOFYEAR = 5  # "y", "dayofyear"
    WEEK = 6  # "ww", "week"
    QUARTER = 7  # "q", "quarter"


# The string export whose reading of a name a function follows (the
# IntervalFunction of interval_names.h): LNGDATEADD trims spaces at both
# ends, LNGDATEDIFF and LNGDATEPART at the end only.
ADD, DIFF, PART = 0, 1, 2

# Every name the functions take, and every code, for messages.
NAMES_ACCEPTED = _core.INTERVAL_NAMES_ACCEPTED
CODES_ACCEPTED = _core.INTERVAL_CODES_ACCEPTED


def names():
    """Every interval name and its code, the library's strings first."""
    return dict(_core.interval_names())


def _quote(text):
    """text as every host quotes a user's text in its messages
    (hosts/quote.h): \\xHH for each byte that is not printable ASCII (a
    str as its UTF-8), cut after the first QUOTE_SHOWN bytes with "..."."""
    shown = _core.QUOTE_SHOWN
    if isinstance(text, str):  # only its start is encoded: a str has no more characters than bytes
        start = text[:shown].encode("utf-8", "surrogatepass")
        return "'" + _core.quote(start, len(start) + (len(text) > shown)) + "'"
    return "'" + _core.quote(text[:shown], len(text)) + "'"


def unknown_name(caller, interval):
    return ValueError(f"{caller}: {_quote(interval)} names no interval; use {NAMES_ACCEPTED}")


def unknown_code(caller, code):
    return ValueError(f"{caller}: the interval code {code} names no interval; use {CODES_ACCEPTED} "
                      f"(mirval16.Interval), or in lngdateadd, lngdatediff and lngdatepart a name: "
                      f"{NAMES_ACCEPTED}")


@functools.lru_cache(maxsize=256)
def _code_of(function, text):
    return _core.interval_code(function, text)


def _code_of_text(function, interval, caller):
    if len(interval) > _core.INTERVAL_TEXT_LIMIT:  # before any copy: a str has no more characters than bytes
        raise unknown_name(caller, interval)
    text = interval.encode("utf-8", "replace") if isinstance(interval, str) else interval
    code = _code_of(function, text)
    if code == Interval.NONE:
        raise unknown_name(caller, interval)
    return code


@functools.lru_cache(maxsize=1)
def _known_codes():
    """Whether each int16 code names an interval, indexed by code + 32768:
    the table's answer for every code, asked once."""
    low = np.iinfo(np.int16).min
    return np.array([_core.interval_code_is_known(code) for code in range(low, -low)], bool)


def check_codes(codes, caller):
    """Raises ValueError unless every interval code of codes (int16 values,
    a scalar or an array) names an interval."""
    values = np.asarray(codes)
    known = _known_codes()[values.astype(np.int64) - np.iinfo(np.int16).min]
    if not known.all():
        raise unknown_code(caller, values.ravel()[np.flatnonzero(~known.ravel())[0]])


def _with_gaps(function, interval, caller):
    """A pandas Series of names with gaps (None, NaN, <NA>, as read_csv
    gives a blank): a nullable Int16 Series of the codes on its index,
    <NA> at the gaps, whose answers are then missing; None for anything
    else (a column without a gap is read as an array)."""
    pandas = sys.modules.get("pandas")
    if pandas is None or not isinstance(interval, pandas.Series) or interval.dtype not in (object, "string"):
        return None
    missing = interval.isna().to_numpy()
    if not missing.any():
        return None
    present = interval.to_numpy(object)[~missing]
    codes = np.ones(len(interval), np.int16)  # 1 (the year) at the gaps, under <NA>
    if present.size:
        codes[~missing] = resolve(function, present, caller)
    return pandas.Series(pandas.arrays.IntegerArray(codes, missing), index=interval.index, name=interval.name)


def resolve(function, interval, caller):
    """The interval code of ``interval`` for one string export: a name, an
    ``Interval``, or an array of names (which gives an int16 array of
    codes, broadcast like any other argument).

    Raises ``ValueError`` when a name or code names no interval: that is a
    mistake in the program, not a missing date.
    """
    if isinstance(interval, Interval):
        check_codes(int(interval), caller)
        return np.int16(interval)
    if isinstance(interval, (str, bytes)):
        return np.int16(_code_of_text(function, interval, caller))
    gaps = _with_gaps(function, interval, caller)
    if gaps is not None:
        return gaps
    texts = None
    if not isinstance(interval, (int, float)):
        values = getattr(interval, "to_numpy", None)
        texts = np.asarray(values() if values is not None else interval)
    if texts is not None and (texts.dtype.kind in "US" or (texts.dtype.kind == "O" and texts.size and all(
            issubclass(kind, (str, bytes)) for kind in set(map(type, texts.ravel()))))):
        # A few names, however long the column, each read once.  pandas
        # (there whenever a Series is) finds them by hashing: a million
        # names in about 50 ms, where sorting them as objects takes 0.5 s.
        pandas = sys.modules.get("pandas")
        if pandas is not None:
            where, distinct = pandas.factorize(texts.ravel())
        else:
            distinct, where = np.unique(texts, return_inverse=True)
        codes = np.array([_code_of_text(function, text, caller) for text in list(distinct)], np.int16)
        return codes[where].reshape(texts.shape)
    what = type(interval).__name__
    if texts is not None and texts.dtype.kind not in "USO":
        what += f" of {texts.dtype}"
    elif texts is not None and texts.dtype.kind == "O" and texts.size:  # names with something else among them
        other = next(filter(lambda text: not isinstance(text, (str, bytes)), texts.ravel()))
        what += f" holding {other!r} among names"
        if other is None or other != other:  # None, NaN
            what += " (a gap, which gives a missing answer in a pandas Series only)"
    raise TypeError(
        f"{caller}: the interval is a name such as 'month' or 'm', an Interval, or an array of names, not {what}")
