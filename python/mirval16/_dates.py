"""numpy.datetime64 and serials, in NumPy arrays, scalars and pandas Series."""

import sys
from dataclasses import dataclass
from typing import Any

import numpy as np

from . import _core


def series_type(value):
    """pandas.Series when value is one (without importing pandas), else None."""
    pandas = sys.modules.get("pandas")
    if pandas is not None and isinstance(value, pandas.Series):
        return pandas.Series
    return None


def frame_type(value):
    """pandas.DataFrame when value is one (without importing pandas), else None."""
    pandas = sys.modules.get("pandas")
    if pandas is not None and isinstance(value, pandas.DataFrame):
        return pandas.DataFrame
    return None


# Ticks per day of the units of datetime64 finer than a day.  fs and as
# are left out: a day of them overflows an int64, and their datetime64
# holds only the hours around 1970-01-01.
TICKS_PER_DAY = {"h": 24, "m": 1440, "s": 86_400, "ms": 86_400_000, "us": 86_400_000_000,
                 "ns": 86_400_000_000_000, "ps": 86_400_000_000_000_000}
MICROSECONDS_PER_DAY = TICKS_PER_DAY["us"]
NOT_A_TIME = np.iinfo(np.int64).min  # NaT as an int64


@dataclass(frozen=True)
class TimesOfDay:
    """The values of a datetime64 argument of a unit finer than a day, as
    int64 ticks: what gives each date result the time of day of its value."""

    ticks: Any  # an int64 array or scalar
    per_day: int  # ticks per day, TICKS_PER_DAY of the unit over its step
    dtype: np.dtype  # the argument's datetime64 type


def ticks_per_day(dtype, function):
    """The ticks per day of a datetime64 dtype finer than a day, or None
    (a day or coarser: there is no time of day to keep).  datetime64[fs]
    and [as] raise TypeError."""
    unit, step = np.datetime_data(dtype)
    if unit in ("fs", "as"):
        raise TypeError(f"{function}: datetime64[{unit}] holds only the hours around 1970-01-01, not dates; "
                        "convert to a coarser unit first (.astype('datetime64[ns]'))")
    per_day = TICKS_PER_DAY.get(unit)
    if per_day is None or per_day % step:
        return None  # a day or more; or a step (datetime64[7h]) that does not divide a day: no time kept
    return per_day // step


def dates_with_times(serials, times):
    """The days of serials (int32 answers, 0 for none) at the times of day
    of times, in its unit where that unit holds every one, else in
    datetime64[us], which holds every day of the serials."""
    result = _core.serial_to_ticks(serials, times.ticks, times.per_day)
    if times.per_day > MICROSECONDS_PER_DAY and bool(np.any((result == NOT_A_TIME) & (serials != 0))):
        coarser = np.floor_divide(times.ticks, times.per_day // MICROSECONDS_PER_DAY)
        return _core.serial_to_ticks(serials, coarser, MICROSECONDS_PER_DAY).view("M8[us]")
    return result.view(times.dtype)


def serials_of_dates(dates):
    """Serials of datetime64 values of a day or a coarser unit (the finer
    ones, which carry a time of day, go through ticks_to_serial).

    NaT and the days without a serial (before 1899-12-31, after
    29279-01-23) give 0.
    """
    days = np.asarray(dates).astype("M8[D]", copy=False)  # NumPy floors to the day
    return _core.days_to_serial(days.view(np.int64))


def dates_of_serials(serials):
    """datetime64[D] of int32 serials; NaT for a serial that names no date.
    A Series gives a Series in the form its pandas holds (see _pandas)."""
    series = series_type(serials)
    if series is not None:
        from ._pandas import dates_in_pandas

        return dates_in_pandas(dates_of_serials(serials.to_numpy()), serials.index, serials.name, series)
    return _core.serial_to_days(serials).view("M8[D]")  # an array, or a scalar of one
