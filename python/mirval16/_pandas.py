"""Missing data as pandas says it, and dates in a form pandas can hold.

In: NaN in a float column, ``<NA>`` of the nullable Int8 .. UInt64 (and
Float32/64) arrays, ``pandas.NA``, ``None`` and ``NaT`` are missing
elements; ``period[D]`` columns are dates.  Out: an element with a
missing operand is missing in the result: ``NaT`` among dates, ``<NA>`` in
a nullable integer result (Int16, Int32) whenever an operand could say
"missing" (a nullable type, or a missing element).

pandas 1.x holds datetimes in nanoseconds, 1677-09-21 .. 2262-04-11 only.
A date result beyond that (9999-12-31, or 2300 reached by adding years)
comes as ``period[D]``, which holds every day, rather than losing the
column to ``OutOfBoundsDatetime``; pandas 2, which holds ``datetime64[s]``
columns, gets those instead.  Nothing here imports pandas: it is used
only where the caller's own objects came from it.
"""

import functools
import sys
from dataclasses import replace

import numpy as np

NANOSECONDS_PER_DAY = 86_400 * 1_000_000_000

# NaT as an int64 of datetime64 and period.
NOT_A_TIME = np.iinfo(np.int64).min


def _module():
    return sys.modules.get("pandas")


def is_missing_scalar(value):
    """Whether value is a missing scalar: None, NaN (a float), NaT
    (numpy.datetime64 or pandas) or pandas.NA."""
    if value is None:
        return True
    if isinstance(value, (float, np.floating)):
        return value != value
    if isinstance(value, np.datetime64):
        return bool(np.isnat(value))
    pandas = _module()
    return pandas is not None and (value is pandas.NA or value is pandas.NaT)


def is_missing_date(value):
    """Whether the missing scalar value is a missing date (NaT) rather than
    a missing number."""
    pandas = _module()
    return isinstance(value, np.datetime64) or (pandas is not None and value is pandas.NaT)


def missing_of_objects(elements):
    """Where the elements of a 1-D object array are missing: None, NaN,
    pandas.NA, NaT (numpy.datetime64 or pandas)."""
    pandas = _module()
    if pandas is not None:
        return np.asarray(pandas.isna(elements), bool)
    return np.asarray((elements == None) | (elements != elements), bool)  # noqa: E711 (elementwise)


def values_of_extension(series, function, parameter, wrong_type):
    """The NumPy values of a Series of one of pandas' own types, the
    missing elements parameter.fill in them; where they are missing; whether they are
    dates (then the values are serials)."""
    pandas = _module()
    types = pandas.api.types
    dtype = series.dtype
    if types.is_bool_dtype(dtype):
        raise wrong_type(function, parameter, "booleans")
    if isinstance(dtype, pandas.PeriodDtype):
        if not parameter.takes_dates or getattr(dtype.freq, "freqstr", None) != "D":
            raise wrong_type(function, parameter, f"{dtype}; periods of days (period[D]) are dates")
        from ._dates import serials_of_dates

        days = series.array.asi8  # days since 1970-01-01, NaT the least int64
        serials = serials_of_dates(days.view("M8[D]"))
        return serials, serials == 0, True
    if types.is_integer_dtype(dtype) or types.is_float_dtype(dtype):
        missing = series.isna().to_numpy()
        return series.to_numpy(dtype=dtype.numpy_dtype, na_value=parameter.fill), missing, False
    if isinstance(dtype, pandas.DatetimeTZDtype):
        raise wrong_type(function, parameter, (
            f"{dtype}, times in a zone, whose dates depend on the zone: take their local dates and times "
            f"with .dt.tz_localize(None), and give a date result its zone back with "
            f".dt.tz_localize({str(dtype.tz)!r})"))
    if isinstance(dtype, pandas.StringDtype):
        from ._arguments import way_with_text

        raise wrong_type(function, parameter, f"{dtype}, text; {way_with_text(parameter)}")
    raise wrong_type(function, parameter, (
        f"{dtype}; convert to a NumPy or a nullable integer type first (.astype('Int64')), or to dates"))


def mask_on(result, missing):
    """missing (a bool, a bool array or Series, or None) as a bool array on
    the rows of the Series result."""
    if missing is None:
        return np.zeros(len(result), bool)
    if hasattr(missing, "reindex"):
        return missing.reindex(result.index, fill_value=True).to_numpy(bool)
    return np.broadcast_to(np.asarray(missing, bool), (len(result),)).copy()


def with_missing(result, missing):
    """An integer Series result as a nullable integer Series (Int16 or
    Int32), ``<NA>`` where missing."""
    array = _module().arrays.IntegerArray(result.to_numpy(), mask_on(result, missing))
    return type(result)(array, index=result.index, name=result.name)


def missing_scalar(dated):
    """The answer to a missing scalar: NaT for a date, <NA> for a number
    (where pandas is not imported: numpy.datetime64('NaT') and None)."""
    pandas = _module()
    if pandas is None:
        return np.datetime64("NaT") if dated else None
    return pandas.NaT if dated else pandas.NA


@functools.lru_cache(maxsize=1)
def _holds_seconds():
    """Whether this pandas keeps datetime64[s] columns (pandas 2)."""
    return _module().Series(np.array([], "M8[s]")).dtype == np.dtype("M8[s]")


# The days that pandas' nanosecond datetimes hold whole (1677-09-22 ..
# 2262-04-11), as datetime64[D] days since 1970-01-01.
@functools.lru_cache(maxsize=1)
def _nanosecond_days():
    pandas = _module()
    first = pandas.Timestamp.min.ceil("D").value // NANOSECONDS_PER_DAY  # exact: whole days
    last = pandas.Timestamp.max.floor("D").value // NANOSECONDS_PER_DAY
    return first, last


def dates_in_pandas(days, index, name, series_type):
    """A Series of the datetime64[D] days in the form this pandas holds:
    datetime64[ns] where every day fits it, else datetime64[s] (pandas 2)
    or period[D] (pandas 1.x)."""
    values = days.view(np.int64)
    first, last = _nanosecond_days()
    present = values != NOT_A_TIME
    if not present.any() or (values[present].min() >= first and values[present].max() <= last):
        return series_type(days, index=index, name=name)
    if _holds_seconds():  # pragma: no cover - pandas 2 keeps datetime64[s]; this machine has pandas 1.5
        return series_type(days.astype("M8[s]"), index=index, name=name)
    periods = _module().arrays.PeriodArray(values, freq="D")  # the day numbers are the ordinals of period[D]
    return series_type(periods, index=index, name=name)


def dates_with_times_in_pandas(serials, times, dates_index):
    """A Series of the days of the int32 Series serials (0 for none) at
    the times of day of times (the TimesOfDay of the dates on dates_index):
    in the dates' own unit, or where pandas 1.x cannot hold an answer in
    nanoseconds (past 2262-04-11) the days alone, as dates_in_pandas gives
    them."""
    from . import _core
    from ._dates import dates_with_times

    ticks = times.ticks
    if not serials.index.equals(dates_index):  # pandas aligned the operands by label
        ticks = _module().Series(ticks, index=dates_index).reindex(serials.index).to_numpy()
    values = serials.to_numpy()
    dates = dates_with_times(values, replace(times, ticks=ticks))
    if dates.dtype == np.dtype("M8[ns]") or _holds_seconds():
        return type(serials)(dates, index=serials.index, name=serials.name, copy=False)
    # pandas 1.x holds nanoseconds alone: the answers in them where they fit
    # (an object column's microseconds), else the days as dates_in_pandas has them.
    first, last = _nanosecond_days()
    days = _core.serial_to_days(values)
    present = days != NOT_A_TIME
    if dates.dtype == times.dtype and (not present.any() or (days[present].min() >= first and
                                                             days[present].max() <= last)):
        return type(serials)(dates.astype("M8[ns]"), index=serials.index, name=serials.name, copy=False)
    return dates_in_pandas(days.view("M8[D]"), serials.index, serials.name, type(serials))


def periods_of_serials(serials):
    """A period[D] Series of the int32 Series serials (NaT for no date):
    the day numbers of datetime64[D] are the ordinals of period[D]."""
    from . import _core

    days = _core.serial_to_days(serials.to_numpy())
    return type(serials)(_module().arrays.PeriodArray(days, freq="D"), index=serials.index, name=serials.name)


def fits_nanoseconds(results, function):
    """results (xarray's values), unless a date among them lies beyond the
    nanosecond datetimes that xarray holds, which raises ValueError naming
    the first such date, before xarray would fail on the whole array."""
    for result in results if isinstance(results, tuple) else (results,):
        if isinstance(result, np.ndarray) and result.dtype.kind == "M" and _module() is not None:
            values = result.astype("M8[D]").view(np.int64).ravel()
            first, last = _nanosecond_days()
            outside = (values != NOT_A_TIME) & ((values < first) | (values > last))
            if outside.any():
                where = np.unravel_index(np.flatnonzero(outside)[0], result.shape)
                raise ValueError(
                    f"{function}: {result[where]} (at {tuple(map(int, where))}) lies beyond the "
                    "datetime64[ns] that xarray holds (to 2262-04-11): keep such dates as serials "
                    "(the functions on serials give serials)")
    return results
