"""MIRVAL16 for NumPy: calendar arithmetic on columns of day serials.

A serial n is the day n days after 1899-12-30: 1 is 1899-12-31, 36526 is
2000-01-01, 2958465 (MAXSERIAL) is 9999-12-31.  Each export of the library
is a ufunc of the same name in lower case, and every element's answer is
the export's own, 0 included (0 means no date):

>>> import mirval16
>>> mirval16.lngyear(36526)
2000
>>> mirval16.lngdateadd("m", 1, [36556, 36585])
array([36585, 36614], dtype=int32)

A ``numpy.datetime64`` goes wherever a serial does, and ``lngdateadd`` of
dates gives dates; ``to_serial`` and ``to_datetime64`` convert.  Intervals
are named as in every host of the library ("month" or "m", "year" or
"yyyy"; "y" is the day of year): a name or code that names no interval
raises ``ValueError``; an argument that does not fit the export's
parameter raises ``OverflowError`` (too wide) or ``TypeError`` (a
fraction, a boolean, a string).  pandas' missing elements (NaN, <NA>,
None, NaT) give missing results, and so does a missing scalar; NumPy
arrays keep the export's 0.  Adding to a value with a time of day keeps
its time of day; parts and differences use its date.
"""

import numpy as np

from . import _core, _pandas
from ._arguments import Parameter, prepare
from ._dates import dates_of_serials
from ._interval import ADD, DIFF, PART, Interval, names
from ._ufunc import IntervalUfunc, Ufunc, on_containers

__all__ = [
    "Interval", "MAXSERIAL", "LASTSERIAL",
    "lngdateadd", "lngdateadd2", "lngdatediff", "lngdatediff2", "lngdatepart", "lngdatepart2",
    "lngdateserial", "lngyear", "lngmonth", "lngday", "datetolong", "longtodate", "lngmdyparts",
    "to_serial", "to_datetime64", "interval_names",
]

__version__ = _core.LIBRARY_VERSION

MAXSERIAL = _core.MAXSERIAL  # 2958465, 9999-12-31: the last serial of the range
LASTSERIAL = _core.LASTSERIAL  # 9999999, 29279-01-23: the last serial LONGTODATE converts

_CODE = Parameter("code", np.int16, interval_code=True)
_NUMBER = Parameter("number", np.int32)
_YEAR = Parameter("year", np.int16)
_MONTH = Parameter("month", np.int16)
_DAY = Parameter("day", np.int16)
_SERIAL = Parameter("serial", np.int32, takes_dates=True)
_SERIAL1 = Parameter("serial1", np.int32, takes_dates=True)
_SERIAL2 = Parameter("serial2", np.int32, takes_dates=True)

lngdateadd = IntervalUfunc(
    "lngdateadd", ADD, _core.lngdateadd2, (_CODE, _NUMBER, _SERIAL), date_result=2,
    answers_serial_zero=True,
    doc="""lngdateadd(interval, number, serial) -> int32 serials (LNGDATEADD)

    number intervals after serial; months, quarters and years cut the day
    back to the month reached.  0 when the result lies outside 1 .. 2958465.
    Dates in give datetime64[D] out (NaT for no date); a date that has no
    serial (NaT, a day outside 1899-12-31 .. 29279-01-23) gives NaT, not a
    day added to the serial 0.

    >>> lngdateadd("m", 1, 36556)     # 2000-01-31 -> 2000-02-29
    36585
    """)
lngdateadd2 = Ufunc(
    "lngdateadd2", _core.lngdateadd2, (_CODE, _NUMBER, _SERIAL), date_result=2,
    answers_serial_zero=True,
    doc="""lngdateadd2(code, number, serial) -> int32 serials (LNGDATEADD2)

    lngdateadd with an interval code (Interval) in place of the string.
    """)
lngdatediff = IntervalUfunc(
    "lngdatediff", DIFF, _core.lngdatediff2, (_CODE, _SERIAL1, _SERIAL2),
    answers_serial_zero=True,
    doc="""lngdatediff(interval, serial1, serial2) -> int32 counts (LNGDATEDIFF)

    Intervals from serial1 to serial2, positive when serial2 is later;
    months, quarters and years count the boundaries crossed.

    >>> lngdatediff("yyyy", 36891, 36892)   # 2000-12-31 to 2001-01-01
    1
    """)
lngdatediff2 = Ufunc(
    "lngdatediff2", _core.lngdatediff2, (_CODE, _SERIAL1, _SERIAL2),
    answers_serial_zero=True,
    doc="lngdatediff2(code, serial1, serial2) -> int32 counts (LNGDATEDIFF2)")
lngdatepart = IntervalUfunc(
    "lngdatepart", PART, _core.lngdatepart2, (_CODE, _SERIAL),
    doc="""lngdatepart(interval, serial) -> int32 parts (LNGDATEPART)

    Year, quarter, month, day, weekday (1 = Sunday), day of year or week
    ("ww": week 1 holds January 1, weeks never wrap).  0 outside 1 .. 2958465.

    >>> lngdatepart("ww", 36891)   # 2000-12-31
    54
    """)
lngdatepart2 = Ufunc(
    "lngdatepart2", _core.lngdatepart2, (_CODE, _SERIAL),
    doc="lngdatepart2(code, serial) -> int32 parts (LNGDATEPART2)")
lngdateserial = Ufunc(
    "lngdateserial", _core.lngdateserial, (_YEAR, _MONTH, _DAY),
    doc="""lngdateserial(year, month, day) -> int32 serials (LNGDATESERIAL)

    0 for no date: nothing is normalised (month 13 or 1900-02-29 give 0).
    """)
datetolong = Ufunc(
    "datetolong", _core.datetolong, (_YEAR, _MONTH, _DAY),
    doc="datetolong(year, month, day) -> int32 serials (DATETOLONG of the record)")
lngyear = Ufunc("lngyear", _core.lngyear, (_SERIAL,),
                doc="lngyear(serial) -> int16 years (LNGYEAR); 0 outside 1 .. 9999999")
lngmonth = Ufunc("lngmonth", _core.lngmonth, (_SERIAL,),
                 doc="lngmonth(serial) -> int16 months (LNGMONTH); 0 outside 1 .. 9999999")
lngday = Ufunc("lngday", _core.lngday, (_SERIAL,),
               doc="lngday(serial) -> int16 days of the month (LNGDAY); 0 outside 1 .. 9999999")
longtodate = Ufunc(
    "longtodate", _core.longtodate, (_SERIAL,), answers_serial_zero=True,
    doc="""longtodate(serial) -> (year, month, day, weekday), int16 each (LONGTODATE)

    For a serial that the export rejects (outside 1 .. 9999999) year, month
    and day are 0, as in a zeroed record that the export leaves untouched,
    and weekday is what the export writes.  A date that has no serial
    (NaT) gives 0 in all four.
    """)
lngmdyparts = Ufunc(
    "lngmdyparts", _core.lngmdyparts, (_SERIAL,),
    doc="""lngmdyparts(serial) -> (month, day, year, flag), int16 each (LNGMDYPARTS)

    flag is -1 (TRUE) when the serial could NOT be split, 0 when it was.
    """)

_SERIALS_ONLY = Parameter("serial", np.int32)


def interval_names():
    """Every interval name that lngdateadd, lngdatediff and lngdatepart
    take (in either case), and its Interval: the library's strings
    ("y" is the day of year, "w" the weekday) and the long names, the same
    table as in every host of the library.

    >>> interval_names()["month"], interval_names()["y"]
    (<Interval.MONTH: 2>, <Interval.DAYOFYEAR: 5>)
    """
    return {name: Interval(code) for name, code in names().items()}


def to_serial(dates):
    """Serials of datetime64 values (any unit, floored to the day).

    NaT, and a day outside 1899-12-31 .. 29279-01-23, give 0 (in pandas
    <NA>).  Arrays, scalars, datetime.date, pandas Series, Index and
    DataFrames, xarray DataArrays and Datasets (which stay so).

    >>> to_serial(np.datetime64("2000-01-01"))
    36526
    """
    labelled = on_containers(to_serial, dates, np.int32)
    if labelled is not None:
        return labelled
    if _pandas.is_missing_scalar(dates):
        return _pandas.missing_scalar(False)
    dtype = getattr(dates, "dtype", None)
    if isinstance(dates, (list, tuple)):
        dtype = np.asarray(dates).dtype
    if isinstance(dates, (str, bytes, int, float)) or (isinstance(dtype, np.dtype) and dtype.kind in "biuf"):
        raise TypeError("to_serial takes dates (datetime64); integers are serials already")
    argument = prepare(dates, "to_serial", _SERIAL)
    if not argument.dated:  # integers in an object array
        raise TypeError("to_serial takes dates (datetime64); integers are serials already")
    if argument.pandas and (argument.missing is not None or argument.nullable):  # NaT: <NA>
        return _pandas.with_missing(argument.operand, argument.missing)
    return argument.operand


def to_datetime64(serials):
    """datetime64[D] of serials; NaT for a serial outside 1 .. 9999999.

    pandas gets datetime64[ns] where every date fits nanoseconds, else
    period[D] (pandas 1.x) or datetime64[s] (pandas 2).

    >>> to_datetime64(36526)
    numpy.datetime64('2000-01-01')
    """
    labelled = on_containers(to_datetime64, serials, np.dtype("M8[D]"))
    if labelled is not None:
        return labelled
    if _pandas.is_missing_scalar(serials):
        return _pandas.missing_scalar(True)
    argument = prepare(serials, "to_datetime64", _SERIALS_ONLY)
    operand = argument.operand
    if argument.pandas and argument.missing is not None:  # NaN, <NA>: NaT
        operand = operand.where(~_pandas.mask_on(operand, argument.missing), 0)
    if operand.dtype != np.int32:
        operand = operand.astype(np.int32)
    return dates_of_serials(operand)
