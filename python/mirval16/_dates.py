"""numpy.datetime64 and serials, in NumPy arrays, scalars and pandas Series."""

import sys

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


def serials_of_dates(dates):
    """Serials of datetime64 values of any unit, floored to the day.

    NaT and the days without a serial (before 1899-12-31, after
    29279-01-23) give 0.
    """
    series = series_type(dates)
    if series is not None:
        return series(serials_of_dates(dates.to_numpy()), index=dates.index, name=dates.name)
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
