"""The checks in front of every ufunc: each argument must fit its parameter.

A value that does not fit the export's parameter type raises instead of
wrapping round: ``OverflowError`` for an integer beyond the parameter's
width, ``TypeError`` for a float with a fraction, a string, or anything
else that is no integer (nor a date, where a serial goes).
"""

import datetime
import functools
import math
from dataclasses import dataclass

import numpy as np

from ._dates import serials_of_dates, series_type


@dataclass(frozen=True)
class Parameter:
    """One parameter of an export: its name, its C type and whether dates go there."""

    name: str
    dtype: type  # np.int16 or np.int32
    takes_dates: bool = False

    @functools.cached_property  # read on every call: np.iinfo once per parameter
    def bounds(self):
        info = np.iinfo(self.dtype)
        return int(info.min), int(info.max)


def _overflow(function, parameter, value):
    low, high = parameter.bounds
    return OverflowError(
        f"{function}: {parameter.name} {value} does not fit "
        f"{np.dtype(parameter.dtype).name} ({low} .. {high})"
    )


def _wrong_type(function, parameter, what):
    expected = "an integer or a datetime64" if parameter.takes_dates else "an integer"
    return TypeError(f"{function}: {parameter.name} must be {expected}, not {what}")


def _check_integer(value, function, parameter):
    low, high = parameter.bounds
    if not low <= value <= high:
        raise _overflow(function, parameter, value)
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


def prepare(value, function, parameter):
    """The operand to pass to the ufunc for value, and whether value held dates.

    Integers that fit pass as they are (NumPy picks the narrow loop for
    the parameter's own type and the int64 loop for wider ones); dates
    become serials; whole floats become integers.
    """
    # Python scalars first: NumPy would guess their type.
    if isinstance(value, (bool, int, np.integer)) and not isinstance(value, np.timedelta64):
        return _check_integer(int(value), function, parameter), False
    if isinstance(value, (float, np.floating)):
        if not math.isfinite(value) or not float(value).is_integer():
            raise TypeError(f"{function}: {parameter.name} {value!r} is not a whole number")
        return _check_integer(int(value), function, parameter), False
    if isinstance(value, (str, bytes)):
        raise _wrong_type(function, parameter, type(value).__name__)
    if isinstance(value, datetime.date):
        if not parameter.takes_dates:
            raise _wrong_type(function, parameter, "a date")
        value = _datetime64_of(value)

    if not isinstance(value, (np.ndarray, np.generic)) and series_type(value) is None:
        value = np.asarray(value)
    dtype = value.dtype
    if not isinstance(dtype, np.dtype):
        raise _wrong_type(function, parameter, (
            f"{dtype}; convert to a NumPy type first (integers: .astype('int64'), after .fillna(0) "
            "where some are missing; datetimes with a time zone: .dt.tz_localize(None))"))
    kind = dtype.kind

    if kind == "M":
        if not parameter.takes_dates:
            raise _wrong_type(function, parameter, "datetime64")
        return serials_of_dates(value), True
    if kind in "biu":
        if np.can_cast(dtype, parameter.dtype):
            return value, False
        _check_range(np.asarray(value), function, parameter)
        return (value.astype(np.int64) if dtype == np.uint64 else value), False
    if kind == "f":
        values = np.asarray(value)
        if not np.isfinite(values).all() or not (values == np.trunc(values)).all():
            raise TypeError(f"{function}: {parameter.name} holds values that are not whole numbers")
        _check_range(values, function, parameter)
        return value.astype(parameter.dtype), False
    if kind == "O":
        return _prepare_objects(value, function, parameter)
    raise _wrong_type(function, parameter, f"{dtype} values")


def _prepare_objects(value, function, parameter):
    """An object array (or Series): Python integers only, or dates where a serial goes."""
    elements = np.asarray(value).ravel()
    if all(isinstance(element, (int, np.integer)) for element in elements):
        low, high = parameter.bounds
        for element in elements:
            if not low <= int(element) <= high:
                raise _overflow(function, parameter, int(element))
        return value.astype(parameter.dtype), False
    if parameter.takes_dates and _are_dates(elements):
        dates = np.array([_datetime64_of(element) for element in elements]).reshape(np.shape(value))
        serials = serials_of_dates(dates)
        series = series_type(value)
        if series is not None:
            serials = series(serials, index=value.index, name=value.name)
        return serials, True
    raise _wrong_type(function, parameter, "objects that are not all integers")


def _datetime64_of(element):
    """A date, a datetime, a pandas Timestamp or a datetime64 as datetime64;
    None and NaT (pandas.NaT too, which NumPy does not take) as NaT."""
    if element is None or element != element:  # NaT is unequal to itself
        return np.datetime64("NaT")
    return np.datetime64(element)


def _are_dates(elements):
    """Dates, with None or NaT for the missing ones (but not all missing)."""
    present = 0
    for element in elements:
        if isinstance(element, (datetime.date, np.datetime64)):
            present += 1
        elif element is not None:
            return False
    return present > 0
