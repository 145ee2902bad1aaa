"""The checks in front of every ufunc: each argument must fit its parameter.

A value that does not fit the export's parameter type raises instead of
wrapping round: ``OverflowError`` for an integer beyond the parameter's
width, ``TypeError`` for a float with a fraction, a boolean, a string, or
anything else that is no integer (nor a date, where a serial goes).

pandas can say "missing" (NaN in a float column, ``<NA>`` in a nullable
integer or object column, ``NaT``, ``None``): there a missing element is
no error but a missing serial or date, which ``Prepared.missing`` marks
(see mirval16._pandas for what the results become).  NumPy arrays have no
missing integers, and a NaN there is a ``TypeError`` as before.
"""

import datetime
import functools
import math
from dataclasses import dataclass, replace
from typing import Any

import numpy as np

from . import _core, _pandas
from ._dates import TICKS_PER_DAY, TimesOfDay, serials_of_dates, series_type, ticks_per_day
from ._interval import check_codes

NOT_A_TIME = np.iinfo(np.int64).min  # NaT as an int64

# The ordinal (datetime.date.toordinal) of 1970-01-01, the day 0 of datetime64.
ORDINAL_OF_EPOCH = datetime.date(1970, 1, 1).toordinal()  # 719163


@dataclass(frozen=True)
class Parameter:
    """One parameter of an export: its name, its C type and whether dates go there."""

    name: str
    dtype: type  # np.int16 or np.int32
    takes_dates: bool = False
    interval_code: bool = False  # the code of the code exports: checked against the table of intervals

    @property
    def fill(self):
        """What stands for a missing element until its result is marked
        missing: 0, or for an interval code one that names an interval."""
        return 1 if self.interval_code else 0  # 1: the year

    @functools.cached_property  # read on every call: np.iinfo once per parameter
    def bounds(self):
        info = np.iinfo(self.dtype)
        return int(info.min), int(info.max)


@dataclass(frozen=True)
class Prepared:
    """An argument made ready for the ufunc of _core."""

    operand: Any  # what the ufunc gets: integers, a Series of integers
    dated: bool  # whether the argument held dates
    pandas: bool = False  # whether it came from pandas (a Series, pandas.NA, pandas.NaT)
    missing: Any = None  # pandas only: where an element is missing (bool, array or Series), or None
    nullable: bool = False  # pandas only: its type is nullable, or it has a missing element
    can_be_missing: bool = False  # pandas only: its type can hold a missing element (not int64)
    times: Any = None  # datetime64 finer than a day: its TimesOfDay, which date results keep
    periods: bool = False  # pandas' period[D]: date results are period[D] too


def _overflow(function, parameter, value):
    low, high = parameter.bounds
    return OverflowError(
        f"{function}: {parameter.name} {value} does not fit "
        f"{np.dtype(parameter.dtype).name} ({low} .. {high})"
    )


def _wrong_type(function, parameter, what):
    expected = "an integer or a datetime64" if parameter.takes_dates else "an integer"
    return TypeError(f"{function}: {parameter.name} must be {expected}, not {what}")


def way_with_text(parameter, holds_bytes=False):
    """How to go on from text where parameter takes integers or dates."""
    decode = "decode them first (.str.decode('ascii') on a Series), then " if holds_bytes else ""
    if parameter.takes_dates:
        return (f"{decode}read dates written as text with pandas.to_datetime(values), which go wherever a serial "
                "does (mirval16.to_serial(dates) gives their serials), and serials written as text with "
                ".astype('Int64')")
    return f"{decode}read numbers written as text with .astype('Int64') (pandas) or .astype(np.int32) (NumPy)"


def _text_type(function, parameter, what, example, holds_bytes=False):
    """The TypeError for text where an integer or a date goes: what it
    holds, an example, and the way on."""
    expected = "an integer or a datetime64" if parameter.takes_dates else "an integer"
    return TypeError(f"{function}: {parameter.name} must be {expected}, not {what} (such as {example!r}); "
                     f"{way_with_text(parameter, holds_bytes)}")


def _check_integer(value, function, parameter):
    low, high = parameter.bounds
    if not low <= value <= high:
        raise _overflow(function, parameter, value)
    if parameter.interval_code:
        check_codes(value, function)
    return parameter.dtype(value)


def _check_range(values, function, parameter):
    """Raises unless every element of the integer or float array fits."""
    if values.size == 0:
        return
    low, high = parameter.bounds
    smallest, largest = values.min(), values.max()
    if smallest < low:
        raise _overflow(function, parameter, smallest)
    if largest > high:
        raise _overflow(function, parameter, largest)


def prepare(value, function, parameter, missing_scalars=True):
    """The Prepared argument for value.

    Integers that fit pass as they are (NumPy picks the narrow loop for
    the parameter's own type and the int64 loop for wider ones); dates
    become serials; whole floats become integers.  A missing scalar
    (None, NaN, NaT, pandas.NA) is a missing argument, unless
    missing_scalars is False (beside a NumPy array, whose rules hold then).
    """
    series = series_type(value)
    if series is not None:
        return _prepare_series(value, function, parameter)
    if missing_scalars and _pandas.is_missing_scalar(value):
        return Prepared(parameter.dtype(0), parameter.takes_dates and _pandas.is_missing_date(value),
                        pandas=True, missing=True, nullable=True)
    operand, dated, times = _prepare(value, function, parameter)
    return Prepared(operand, dated, times=times)


def _prepare(value, function, parameter):
    """The operand, whether it held dates and their TimesOfDay (or None),
    for anything but a Series."""
    # Python scalars first: NumPy would guess their type.
    if isinstance(value, (bool, np.bool_)):
        raise _wrong_type(function, parameter, "a boolean")
    if isinstance(value, (int, np.integer)) and not isinstance(value, np.timedelta64):
        return _check_integer(int(value), function, parameter), False, None
    if isinstance(value, (float, np.floating)):
        if not math.isfinite(value) or not float(value).is_integer():
            raise TypeError(f"{function}: {parameter.name} {value!r} is not a whole number")
        return _check_integer(int(value), function, parameter), False, None
    if isinstance(value, (str, bytes)):
        raise _text_type(function, parameter, type(value).__name__, value[:40], isinstance(value, bytes))
    if isinstance(value, datetime.date):
        if not parameter.takes_dates:
            raise _wrong_type(function, parameter, "a date")
        value = _datetime64_of(value)

    if not isinstance(value, (np.ndarray, np.generic)):
        value = np.asarray(value)
    dtype = value.dtype
    kind = dtype.kind

    if kind == "M":
        if not parameter.takes_dates:
            raise _wrong_type(function, parameter, "datetime64")
        per_day = ticks_per_day(dtype, function)
        unit, step = np.datetime_data(dtype)
        if per_day is None and step > 1 and unit in TICKS_PER_DAY:  # datetime64[7h]: in hours, each value exact
            value = value.astype(f"M8[{unit}]")
            dtype = value.dtype
            per_day = ticks_per_day(dtype, function)
        if per_day is None:
            return serials_of_dates(value), True, None
        ticks = value.view(np.int64)
        return _core.ticks_to_serial(ticks, per_day), True, TimesOfDay(ticks, per_day, dtype)
    if kind == "b":
        raise _wrong_type(function, parameter, "booleans")
    if kind in "iu":
        if not np.can_cast(dtype, parameter.dtype):
            _check_range(value, function, parameter)
        if parameter.interval_code:
            check_codes(value, function)
        return (value.astype(np.int64) if dtype == np.uint64 else value), False, None
    if kind == "f":
        if np.isnan(value).any():  # a gap: NumPy's integer results cannot say "missing"
            raise TypeError(f"{function}: {parameter.name} holds NaN, and NumPy integers cannot be missing; "
                            "fill the gaps first with 0, no date (np.where(np.isnan(a), 0, a); .fillna(0) on "
                            "an xarray object), or pass a pandas Series, whose results are missing there")
        fractions = ~np.isfinite(value) | (value != np.trunc(value))
        if fractions.any():  # never cut to an integer: 1.5 is no serial
            first = value.ravel()[np.flatnonzero(fractions.ravel())[0]]
            raise TypeError(f"{function}: {parameter.name} holds values that are not whole numbers "
                            f"(the first: {float(first)!r})")
        _check_range(value, function, parameter)
        operand = value.astype(parameter.dtype)
        if parameter.interval_code:
            check_codes(operand, function)
        return operand, False, None
    if kind == "O":
        operand, dated, missing, times = _prepare_objects(value, function, parameter, pandas=False)
        return operand, dated, times
    if kind in "US" and value.size:
        raise _text_type(function, parameter, f"{dtype} values, text", value.ravel()[0], kind == "S")
    raise _wrong_type(function, parameter, f"{dtype} values")


def _prepare_series(value, function, parameter):
    """A pandas Series: its missing elements marked, the others checked as
    in an array; the operand a Series on the same index."""
    prepared = _prepare_series_values(value, function, parameter)
    dtype = value.dtype
    return replace(prepared, can_be_missing=not (isinstance(dtype, np.dtype) and dtype.kind in "iu"))


def _prepare_series_values(value, function, parameter):
    if hasattr(value, "sparse"):  # a sparse column: its values, every one (the results are dense)
        value = value.sparse.to_dense()
    index, name = value.index, value.name

    def on_index(values):
        return type(value)(values, index=index, name=name, copy=False)

    dtype = value.dtype
    missing = None
    nullable = False
    if not isinstance(dtype, np.dtype):  # pandas' own types
        values, missing, dated = _pandas.values_of_extension(value, function, parameter, _wrong_type)
        nullable = True
        if dated:  # period[D]
            missing = on_index(missing) if missing.any() else None
            return Prepared(on_index(values), True, True, missing, True, periods=True)
    elif dtype.kind == "f":
        values = value.to_numpy()
        missing = np.isnan(values)
        if missing.any():
            values = np.where(missing, float(parameter.fill), values)
            nullable = True
    elif dtype.kind == "O":
        operand, dated, missing, times = _prepare_objects(value.to_numpy(), function, parameter, pandas=True)
        nullable = missing is not None and bool(missing.any())
        if dated:  # no serial (0): NaT, None and the days without a serial
            missing = operand == 0
            nullable = bool(missing.any())
            missing = missing if nullable else None
        return Prepared(on_index(operand), dated, True, on_index(missing) if missing is not None else None,
                        nullable, times=times)
    else:
        values = value.to_numpy()
    operand, dated, times = _prepare(values, function, parameter)
    if dated:  # datetime64: NaT and the days without a serial have the serial 0
        missing = operand == 0
        nullable = bool(missing.any())
    if missing is not None and not missing.any():
        missing = None
    return Prepared(on_index(operand), dated, True, on_index(missing) if missing is not None else None, nullable,
                    times=times)


def _prepare_objects(value, function, parameter, pandas):
    """An object array: Python integers only, or dates where a serial goes.

    Returns the operand, whether it held dates, where an element is
    missing (pandas only: None, NaN, pandas.NA and NaT; else None).  The
    kinds are told by the set of the elements' types, and dates are
    converted by datetime.date.toordinal mapped over the column: no Python
    code runs per element.
    """
    elements = np.asarray(value).ravel()
    missing = _pandas.missing_of_objects(elements)
    if missing.any():
        present = elements[~missing]
    else:
        missing, present = None, elements
    kinds = set(map(type, present))
    if kinds and all(issubclass(kind, (int, np.integer)) and not issubclass(kind, (bool, np.bool_))
                     for kind in kinds) and (pandas or missing is None):
        try:
            integers = np.full(elements.shape, parameter.fill, np.int64)
            integers[~missing if missing is not None else slice(None)] = present.astype(np.int64)
        except OverflowError:
            raise _overflow(function, parameter, max(present.tolist(), key=abs)) from None
        _check_range(integers, function, parameter)
        if parameter.interval_code:
            check_codes(integers, function)
        return integers.astype(parameter.dtype).reshape(np.shape(value)), False, missing, None
    if parameter.takes_dates and kinds and all(issubclass(kind, datetime.date) for kind in kinds):
        if any(issubclass(kind, datetime.datetime) for kind in kinds):
            # Times of day among them, which date results keep: NumPy
            # converts the lot to microseconds in one cast.
            ticks = np.full(elements.shape, NOT_A_TIME)
            ticks[~missing if missing is not None else slice(None)] = present.astype("M8[us]").view(np.int64)
            ticks = ticks.reshape(np.shape(value))
            times = TimesOfDay(ticks, TICKS_PER_DAY["us"], np.dtype("M8[us]"))
            return _core.ticks_to_serial(ticks, times.per_day), True, missing if pandas else None, times
        # date (datetime.date alone): the day of each.
        ordinals = np.fromiter(map(datetime.date.toordinal, present), np.int64, len(present))
        days = np.full(elements.shape, np.iinfo(np.int64).min)  # NaT
        days[~missing if missing is not None else slice(None)] = ordinals - ORDINAL_OF_EPOCH
        return serials_of_dates(days.view("M8[D]")).reshape(np.shape(value)), True, (
            missing if pandas else None), None
    if parameter.takes_dates and kinds and all(issubclass(kind, (datetime.date, np.datetime64)) for kind in kinds):
        # NumPy's datetime64 among them, of any unit: NumPy converts the
        # lot in one cast, each floored to the day (a loop over the
        # elements took 1.5 s for a million).
        days = np.full(elements.shape, np.iinfo(np.int64).min).view("M8[D]")  # NaT
        days[~missing if missing is not None else slice(None)] = present.astype("M8[D]")
        return serials_of_dates(days).reshape(np.shape(value)), True, missing if pandas else None, None
    if not kinds and pandas:  # nothing but missing elements
        return np.full(np.shape(value), parameter.fill, parameter.dtype), False, missing, None
    if kinds and all(issubclass(kind, (bool, np.bool_)) for kind in kinds):
        raise _wrong_type(function, parameter, "booleans")
    names = " and ".join(sorted(kind.__name__ for kind in kinds))
    texts = [kind for kind in kinds if issubclass(kind, (str, bytes))]
    if texts:
        example = next(filter(lambda element: isinstance(element, (str, bytes)), present))
        holds_bytes = all(issubclass(kind, bytes) for kind in texts)
        raise _text_type(function, parameter, f"objects that are not all integers: {names}", example, holds_bytes)
    others = [element for element in (*present, *elements) if isinstance(element, (bool, np.bool_))
              or not isinstance(element, (int, np.integer))]  # the first present one, else a missing one
    names = " and ".join(sorted({type(element).__name__ for element in elements}))
    raise _wrong_type(function, parameter, f"objects that are not all integers: {names} (such as {others[0]!r})")


def _datetime64_of(element):
    """A date, a datetime, a pandas Timestamp or a datetime64 as datetime64;
    None and NaT (pandas.NaT too, which NumPy does not take) as NaT."""
    if element is None or element != element:  # NaT is unequal to itself
        return np.datetime64("NaT")
    to_datetime64 = getattr(element, "to_datetime64", None)  # pandas.Timestamp: its nanoseconds
    return to_datetime64() if to_datetime64 is not None else np.datetime64(element)
