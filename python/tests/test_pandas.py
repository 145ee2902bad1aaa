"""pandas Series in, Series out (Debian's python3-pandas): indexes,
missing serials and dates, the dates pandas cannot hold, Index in and
Index out, object columns of dates."""

import datetime
import subprocess
import sys

import numpy as np
import pytest

import mirval16

pandas = pytest.importorskip("pandas")
NA = pandas.NA


def test_series_of_serials_keep_their_index():
    serials = pandas.Series([36556, 36585, 0], index=["a", "b", "c"], name="due", dtype=np.int64)
    years = mirval16.lngyear(serials)
    assert isinstance(years, pandas.Series) and years.dtype == np.int16
    assert years.to_dict() == {"a": 2000, "b": 2000, "c": 0} and years.name == "due"
    added = mirval16.lngdateadd("m", 1, serials)
    assert list(added) == [36585, 36614, 0] and list(added.index) == ["a", "b", "c"]
    parts = mirval16.longtodate(serials)
    assert all(isinstance(part, pandas.Series) for part in parts)
    assert list(parts[3]) == [2, 3, 7]  # weekdays: Monday, Tuesday, and the export's for 0
    with pytest.raises(OverflowError):
        mirval16.lngyear(pandas.Series([1, 2**40]))


def test_series_of_dates():
    dates = pandas.Series(pandas.to_datetime(["2000-01-31", "2000-02-29 18:30", None]), index=[10, 20, 30])
    serials = mirval16.to_serial(dates)
    assert isinstance(serials, pandas.Series) and serials.tolist() == [36556, 36585, NA]
    assert list(serials.index) == [10, 20, 30] and serials.dtype == "Int32"
    added = mirval16.lngdateadd("m", 1, dates)
    assert isinstance(added, pandas.Series) and added.dtype == "M8[ns]"
    # The time of day is kept, as by dates + pandas.DateOffset(months=1).
    assert list(added[:2]) == [pandas.Timestamp("2000-02-29"), pandas.Timestamp("2000-03-29 18:30")]
    assert added.equals(dates + pandas.DateOffset(months=1))
    assert pandas.isna(added[30])
    assert mirval16.lngdatepart("ww", dates).tolist() == [6, 10, NA]
    back = mirval16.to_datetime64(serials)
    assert list(back[:2]) == [pandas.Timestamp("2000-01-31"), pandas.Timestamp("2000-02-29")]
    assert pandas.isna(back[30])


def test_a_frame_column():
    frame = pandas.DataFrame({"start": [36526, 36891], "end": [36891, 36892]})
    frame["years"] = mirval16.lngdatediff("yyyy", frame["start"], frame["end"])
    assert frame["years"].tolist() == [0, 1]
    frame["next"] = mirval16.lngdateadd("m", 1, frame["end"])
    assert frame["next"].tolist() == [36922, 36923]
    # A column of interval names works as a column of codes.
    frame["unit"] = ["Months", "day"]
    assert mirval16.lngdateadd(frame["unit"], 1, frame["end"]).tolist() == [36922, 36893]
    assert mirval16.lngdatediff(frame["unit"], frame["start"], frame["end"]).tolist() == [11, 1]


def _date(serial):
    return datetime.date(1899, 12, 30) + datetime.timedelta(days=serial)


# Columns with gaps, as read_csv and joins make them: each row the column,
# the same values as plain NumPy (anything where one is missing) and which
# elements have an answer (not missing, a date with a serial).
SERIALS = np.array([36556, 0, 45306, 2958465, 1])
ANSWERED = np.array([True, False, True, True, False])
DAYS = np.array(["2000-01-31", "NaT", "2024-01-15", "NaT", "1899-12-31"], "M8[D]")
COLUMNS = [
    ("float NaN: integers with a gap", pandas.Series([36556.0, np.nan, 45306.0, 2958465.0, np.nan]),
     SERIALS, ANSWERED),
    ("Int64 with <NA>", pandas.Series([36556, NA, 45306, 2958465, NA], dtype="Int64"), SERIALS, ANSWERED),
    ("Int32 with <NA>", pandas.Series([36556, NA, 45306, 2958465, NA], dtype="Int32"), SERIALS, ANSWERED),
    ("Int16 with <NA>, small numbers", pandas.Series([30000, NA, 1, -1, NA], dtype="Int16"),
     np.array([30000, 0, 1, -1, 0]), ANSWERED),
    ("UInt32 with <NA>", pandas.Series([36556, NA, 45306, 2958465, NA], dtype="UInt32"), SERIALS, ANSWERED),
    ("Int64 without <NA>", pandas.Series(SERIALS, dtype="Int64"), SERIALS, np.ones(5, bool)),
    ("Float64 with <NA>", pandas.Series([36556, NA, 45306, 2958465, NA], dtype="Float64"), SERIALS, ANSWERED),
    ("objects: integers, None, NA, NaN", pandas.Series([36556, None, 45306, NA, np.nan], dtype=object),
     SERIALS, np.array([True, False, True, False, False])),
    ("datetime64 with NaT", pandas.Series(pandas.to_datetime(["2000-01-31", None, "2024-01-15", None,
                                                               "1899-12-31"])),
     DAYS, np.array([True, False, True, False, True])),
    ("datetime64 before the first serial", pandas.Series(pandas.to_datetime(["2000-01-31", "1800-01-01"])),
     DAYS[:2], np.array([True, False])),
    ("objects: dates, None, NaT, NA", pandas.Series([_date(36556), None, datetime.datetime(2024, 1, 15, 23, 59),
                                                     pandas.NaT, NA], dtype=object),
     DAYS, np.array([True, False, True, False, False])),
    ("period[D] with NaT", pandas.Series(pandas.PeriodIndex(["2000-01-31", None, "9999-12-31"], freq="D")),
     np.array(["2000-01-31", "NaT", "9999-12-31"], "M8[D]"), np.array([True, False, True])),
]


def _convert(column):
    """Dates to serials, serials to dates."""
    first = next((value for value in np.asarray(column, object).ravel() if not pandas.isna(value)), None)
    dated = isinstance(first, (datetime.date, np.datetime64, pandas.Period))
    return mirval16.to_serial(column) if dated else mirval16.to_datetime64(column)


@pytest.mark.parametrize("column, values, answered", [row[1:] for row in COLUMNS], ids=[row[0] for row in COLUMNS])
@pytest.mark.parametrize("call", [
    lambda s: mirval16.lngyear(s),
    lambda s: mirval16.lngdatepart("ww", s),
    lambda s: mirval16.lngdatediff("d", s, 36526),
    lambda s: mirval16.lngdatediff2(mirval16.Interval.MONTH, 45306, s),
    lambda s: mirval16.lngdateadd("month", 1, s),
    lambda s: mirval16.longtodate(s)[3],
    lambda s: mirval16.lngmdyparts(s)[0],
    lambda s: _convert(s),
], ids=["lngyear", "lngdatepart", "lngdatediff", "lngdatediff2 second", "lngdateadd", "weekday", "month",
        "convert"])
def test_missing_in_is_missing_out(call, column, values, answered):
    # Each element with an answer is the same call's on NumPy values; each
    # other one is missing in the result, whose type can say so.
    result = call(column)
    assert isinstance(result, pandas.Series) and result.index.equals(column.index)
    expected = call(values)
    assert result.isna().to_numpy().tolist() == (~answered | np.isnat(expected)
                                                 if expected.dtype.kind == "M" else ~answered).tolist()
    if expected.dtype.kind == "M":
        serials = mirval16.to_serial(result[answered]).fillna(0)  # NaT: NumPy's 0
        assert serials.tolist() == mirval16.to_serial(expected[answered]).tolist()
    else:
        # pandas' own types and columns with a gap give nullable integers.
        nullable = not isinstance(column.dtype, np.dtype) or not answered.all()
        assert result.dtype in ("Int16", "Int32") if nullable else result.dtype == expected.dtype
        assert result[answered].astype(np.int64).tolist() == expected[answered].tolist()


def test_a_real_zero_stays_zero_and_numpy_keeps_its_zero():
    dates = pandas.Series(pandas.to_datetime(["2024-01-15", None]))
    assert mirval16.lngdatediff("d", dates, dates).tolist() == [0, NA]  # the same day twice; no day
    assert mirval16.lngdatediff("d", pandas.NaT, dates).tolist() == [NA, NA]
    assert mirval16.lngdatediff("d", pandas.NaT, 45306) is NA
    assert mirval16.lngyear(NA) is NA and mirval16.to_serial(pandas.NaT) is NA
    assert mirval16.lngdateadd("m", 1, pandas.NaT) is pandas.NaT
    assert mirval16.longtodate(NA) == (NA, NA, NA, NA)
    # NumPy has no missing integer: NaT in an array has the serial 0, and
    # the difference from or to it is the export's answer for no date, 0.
    # A missing scalar alone is missing, whatever its kind.
    numpy_dates = dates.to_numpy()
    assert mirval16.lngdatediff("d", numpy_dates, numpy_dates).tolist() == [0, 0]
    assert mirval16.lngdatediff("d", np.datetime64("NaT"), numpy_dates[:1]).tolist() == [0]
    assert mirval16.lngdatediff("d", pandas.NaT, numpy_dates[:1]).tolist() == [0]  # pandas' NaT is NumPy's there
    assert np.isnat(mirval16.lngdateadd("m", 1, np.array([pandas.NaT, pandas.Timestamp("2000-01-31")]))[0])
    assert mirval16.lngdatediff("d", np.datetime64("NaT"), 45306) is NA
    # No missing element, no nullable type: the plain types as before.
    assert mirval16.lngdatediff("d", dates[:1], dates[:1]).dtype == np.int32
    assert mirval16.lngyear(pandas.Series([36526.0])).dtype == np.int16
    # Every element missing.
    assert mirval16.lngyear(pandas.Series([None, NA], dtype=object)).tolist() == [NA, NA]


@pytest.mark.parametrize("codes", [
    pandas.Series([3, NA, 2, NA], dtype="Int16"), pandas.Series([3, np.nan, 2, np.nan]),
    pandas.Series([3, None, 2, NA], dtype=object), pandas.Series([3, NA, 2, NA], dtype="Float64"),
], ids=["Int16", "float NaN", "objects", "Float64"])
def test_a_missing_interval_code_is_a_missing_answer(codes):
    # A gap in a column of codes is a missing operand like any other, not
    # the code 0, which names no interval; a code that names none still raises.
    differences = mirval16.lngdatediff2(codes, 36526, 36892)  # 2000-01-01 to 2001-01-01
    assert differences.dtype == "Int32" and differences.tolist() == [366, NA, 12, NA]
    assert mirval16.lngdateadd2(codes, 1, 36526).tolist() == [36527, NA, 36557, NA]
    codes = codes.copy()
    codes[0] = 0
    with pytest.raises(ValueError, match="the interval code 0 names no interval"):
        mirval16.lngdatepart2(codes, 36526)
    assert mirval16.lngdatepart2(pandas.Series([NA, NA], dtype="Int16"), 36526).tolist() == [NA, NA]


def test_outer_takes_pandas_columns_and_says_where_a_gap_cannot_go():
    table = mirval16.lngdateadd.outer("m", [1, 2], pandas.Series([36556, 36585], dtype="Int64"))
    np.testing.assert_array_equal(table, [[36585, 36614], [36616, 36645]])
    dates = pandas.Series(pandas.to_datetime(["2000-01-31", None]))
    np.testing.assert_array_equal(mirval16.lngdateadd.outer("m", [1], dates),
                                  np.array([["2000-02-29", "NaT"]], "M8[D]"))  # NumPy says NaT
    for gaps in (pandas.Series([36556, None], dtype="Int64"), pandas.Series([36556, np.nan])):
        with pytest.raises(TypeError, match=r"lngdateadd.outer: the table is a NumPy array, whose integers"):
            mirval16.lngdateadd.outer("m", [1, 2], gaps)
        with pytest.raises(TypeError, match=r"lngyear.outer: the table"):
            mirval16.lngyear.outer(gaps)


def test_a_gap_in_a_column_of_interval_names_is_a_missing_answer():
    # As read_csv gives a blank: NaN, None or <NA> among the names.
    names = pandas.Series(["month", None, "yyyy", np.nan, "d"], index=list("abcde"))
    serials = pandas.Series([36556] * 5, index=list("abcde"))
    added = mirval16.lngdateadd(names, 1, serials)
    assert added.dtype == "Int32" and added.to_dict() == {"a": 36585, "b": NA, "c": 36922, "d": NA, "e": 36557}
    assert mirval16.lngdatepart(names.astype("string"), 36891).tolist() == [12, NA, 2000, NA, 31]
    assert mirval16.lngdatediff(pandas.Series([None, NA], dtype=object), 1, 2).tolist() == [NA, NA]
    with pytest.raises(ValueError, match="'mm' names no interval"):  # a gap does not hide a wrong name
        mirval16.lngdatepart(pandas.Series(["m", None, "mm"]), 36891)
    with pytest.raises(TypeError, match="holding None among names .a gap, which gives a missing answer in a pandas"):
        mirval16.lngdatepart(np.array(["m", None], object), 36891)  # NumPy cannot say missing
    with pytest.raises(TypeError, match="holding 3 among names$"):  # no gap: no word of one
        mirval16.lngdatepart(np.array(["m", 3], object), 36891)


@pytest.mark.parametrize("column", [
    pandas.Series([True, False]), pandas.Series([True, NA], dtype="boolean"),
    pandas.Series([True, None], dtype=object), pandas.Index([True, False]),
], ids=["bool", "boolean", "object bools", "Index of bools"])
def test_booleans_are_not_serials(column):
    with pytest.raises(TypeError, match="booleans"):
        mirval16.lngyear(column)


def test_dates_that_nanoseconds_cannot_hold():
    # pandas 1.x keeps datetimes in nanoseconds, to 2262-04-11: a later
    # date comes as period[D] (pandas 2: datetime64[s]), not an error.
    holds_seconds = pandas.Series(np.array([], "M8[s]")).dtype == np.dtype("M8[s]")
    late = mirval16.to_datetime64(pandas.Series([2958465, 1, NA], index=[7, 8, 9], name="end", dtype="Int64"))
    assert late.name == "end" and list(late.index) == [7, 8, 9]
    assert late.dtype == ("M8[s]" if holds_seconds else pandas.PeriodDtype("D"))
    assert [str(value)[:10] for value in late[:2]] == ["9999-12-31", "1899-12-31"] and pandas.isna(late[9])
    assert mirval16.to_serial(late).tolist() == [2958465, 1, NA]  # and back
    assert mirval16.lngyear(late).tolist() == [9999, 1899, NA]
    dates = pandas.Series(pandas.to_datetime(["2000-02-29", "2262-04-11"]))
    assert mirval16.lngdateadd("d", 0, dates).dtype == "M8[ns]"  # all within: nanoseconds as before
    reached = mirval16.lngdateadd("year", 300, dates)
    assert [str(value)[:10] for value in reached] == ["2300-02-28", "2562-04-11"]
    frame = mirval16.to_datetime64(pandas.DataFrame({"start": [36526, 36527], "end": [2958465, 0]}))
    assert frame["start"].dtype == "M8[ns]" and str(frame.loc[0, "end"]) == "9999-12-31"
    assert pandas.isna(frame.loc[1, "end"])


def test_an_index_gives_an_index():
    serials = pandas.Index([36556, 45306], name="due")
    years = mirval16.lngyear(serials)
    assert isinstance(years, pandas.Index) and years.tolist() == [2000, 2024] and years.name == "due"
    dates = pandas.DatetimeIndex(["2000-01-31", None], name="due")
    added = mirval16.lngdateadd("m", 1, dates)
    assert isinstance(added, pandas.DatetimeIndex) and added.name == "due"
    assert added[0] == pandas.Timestamp("2000-02-29") and pandas.isna(added[1])
    assert mirval16.lngdatediff("d", dates, serials).tolist() == [0, NA]
    weekdays = mirval16.longtodate(dates)[3]
    assert isinstance(weekdays, pandas.Index) and weekdays.tolist() == [2, NA]
    serials = mirval16.to_serial(dates)
    assert isinstance(serials, pandas.Index) and serials.name == "due" and serials.tolist() == [36556, NA]
    serials = pandas.Index([36556, 45306], name="due")
    # With a Series, an Index is a column taken by position.
    column = pandas.Series([36526, 36527], index=[10, 20])
    assert mirval16.lngdatediff("d", column, serials).to_dict() == {10: 30, 20: 8779}


def test_an_object_column_of_every_date_of_the_range():
    # datetime.date of every serial 1 .. 9999-12-31, as a database driver
    # gives them, against the serials counted by datetime itself.
    serials = np.arange(1, mirval16.MAXSERIAL + 1, dtype=np.int32)
    first = datetime.date(1899, 12, 31).toordinal()
    column = pandas.Series(list(map(datetime.date.fromordinal, range(first, first + serials.size))), dtype=object)
    got = mirval16.to_serial(column)
    assert got.dtype == np.int32 and np.array_equal(got.to_numpy(), serials)
    # The same in a NumPy object array, with a time of day (floored) and gaps.
    moments = np.array([datetime.datetime(2000, 1, 1, 23, 59), pandas.Timestamp("1999-12-31 00:01"), None,
                        datetime.date(9999, 12, 31)], object)
    assert mirval16.to_serial(moments).tolist() == [36526, 36525, 0, 2958465]
    assert mirval16.to_serial(pandas.Series(moments)).tolist() == [36526, 36525, NA, 2958465]


def test_an_object_column_of_numpy_dates_of_every_serial():
    # numpy.datetime64 scalars in an object column (what .to_numpy() of a
    # mixed frame gives), of two units: the days of every serial, and every
    # other one a second before its midnight, floored to its day.
    serials = np.arange(1, mirval16.MAXSERIAL + 1, dtype=np.int32)
    days = np.datetime64("1899-12-30") + serials.astype("m8[D]")
    column = np.empty(serials.size, object)
    column[:] = list(days)
    column[1::2] = list(days[1::2].astype("M8[s]") + np.timedelta64(86_399, "s"))
    assert {type(element) for element in column} == {np.datetime64}
    assert np.array_equal(mirval16.to_serial(column), serials)
    got = mirval16.to_serial(pandas.Series(column, dtype=object))
    assert got.dtype == np.int32 and np.array_equal(got.to_numpy(), serials)
    # With gaps, and with datetime.date among them.
    mixed = np.array([np.datetime64("2000-01-01T23:59"), None, np.datetime64("NaT"), datetime.date(2000, 1, 2),
                      np.datetime64("1969-12-31T23:59:59.999")], object)
    assert mirval16.to_serial(mixed).tolist() == [36526, 0, 0, 36527, 25568]
    assert mirval16.to_serial(pandas.Series(mixed)).tolist() == [36526, NA, NA, 36527, 25568]


def test_series_of_dates_without_a_serial_align():
    dates = pandas.Series(pandas.to_datetime(["2000-01-31", None, "1800-01-01", "2000-02-29"]), index=list("abcd"))
    reversed_dates = dates[::-1]
    differences = mirval16.lngdatediff("d", dates, reversed_dates)  # aligned on the index
    assert differences.dtype == "Int32" and differences.to_dict() == {"a": 0, "b": NA, "c": NA, "d": 0}
    serials = pandas.Series([36556] * 4, index=list("dcba"))
    assert mirval16.lngdatediff("d", dates, serials).to_dict() == {"a": 0, "b": NA, "c": NA, "d": -29}
    added = mirval16.lngdateadd("d", 1, dates)
    assert added["b":"c"].isna().all() and added["d"] == pandas.Timestamp("2000-03-01")
    weekdays = mirval16.longtodate(dates)[3]
    assert weekdays.dtype == "Int16" and weekdays.tolist() == [2, NA, NA, 3]


def test_series_with_other_labels_raise():
    # pandas would fill the labels that one Series lacks with NaN: the
    # caller chooses how to align.
    first, second = pandas.Series([1, 2], index=[0, 1]), pandas.Series([10, 20], index=[1, 2])
    for call in (lambda: mirval16.lngdatediff("d", first, second), lambda: mirval16.lngdatediff2(3, first, second),
                 lambda: mirval16.lngdateserial(first + 1999, 1, second)):
        with pytest.raises(ValueError, match="different indexes"):
            call()
    # The same labels in another order align, a Series in each place too.
    assert mirval16.lngdatediff("d", first, second.set_axis([1, 0])).to_dict() == {0: 19, 1: 8}
    assert mirval16.lngdateserial(first + 1999, first, second.set_axis([1, 0])).to_dict() == {
        0: mirval16.lngdateserial(2000, 1, 20), 1: mirval16.lngdateserial(2001, 2, 10)}


def test_frames_column_by_column():
    frame = pandas.DataFrame({"start": [36526, 36891], "end": [36891, 0]}, index=["x", "y"])
    years = mirval16.lngyear(frame)
    assert isinstance(years, pandas.DataFrame) and list(years.columns) == ["start", "end"]
    assert years.dtypes.tolist() == [np.int16] * 2 and years.to_dict() == {"start": {"x": 2000, "y": 2000},
                                                                          "end": {"x": 2000, "y": 0}}
    weekdays = mirval16.longtodate(frame)[3]
    assert weekdays.to_dict() == {"start": {"x": 7, "y": 1}, "end": {"x": 1, "y": 7}}
    dates = mirval16.to_datetime64(frame)
    assert pandas.isna(dates.loc["y", "end"])
    assert mirval16.to_serial(dates).to_dict() == {"start": {"x": 36526, "y": 36891}, "end": {"x": 36891, "y": NA}}
    added = mirval16.lngdateadd("m", 1, dates)
    assert added.loc["x", "start"] == pandas.Timestamp("2000-02-01") and pandas.isna(added.loc["y", "end"])
    # Two frames pair their columns and align their rows.
    assert mirval16.lngdatediff("d", frame, frame[::-1]).to_numpy().tolist() == [[0, 0], [0, 0]]
    with pytest.raises(ValueError, match="different columns"):
        mirval16.lngdatediff("d", frame, frame.rename(columns={"end": "stop"}))
    with pytest.raises(OverflowError):
        mirval16.lngyear(pandas.DataFrame({"serial": [1, 2**40]}))
    gaps = pandas.DataFrame({"serial": pandas.array([36526, None], dtype="Int64")})
    assert mirval16.lngyear(gaps)["serial"].tolist() == [2000, NA]
    with pytest.raises(TypeError, match="lngyear: no ufunc keywords with DataFrames"):
        mirval16.lngyear(frame, dtype=np.int32)
    with pytest.raises(TypeError, match="lngdatediff: a DataFrame and a Series together; pass the frame's columns"):
        mirval16.lngdatediff("d", frame, frame["start"])


def test_pandas_types_that_hold_no_serial_say_how_to_convert():
    zoned = pandas.Series(pandas.to_datetime(["2000-01-01 12:00"]).tz_localize("Europe/Paris"))
    with pytest.raises(TypeError, match="tz_localize"):
        mirval16.to_serial(zoned)
    assert mirval16.to_serial(zoned.dt.tz_localize(None)).tolist() == [36526]
    with pytest.raises(TypeError, match=r"category; convert .*astype\('Int64'\)"):
        mirval16.lngyear(pandas.Series([36526], dtype="category"))
    with pytest.raises(TypeError, match="period"):
        mirval16.lngyear(pandas.Series(pandas.period_range("2000-01", periods=2, freq="M")))
    with pytest.raises(TypeError, match="whole numbers"):
        mirval16.lngyear(pandas.Series([36526.5, np.nan]))


def test_the_accessor_is_the_functions():
    import mirval16.accessor  # noqa: F401 (registers .mirval16)

    serials = pandas.Series([36556, NA, 45306], dtype="Int64", index=list("abc"), name="due")
    dates = mirval16.to_datetime64(serials)
    later = pandas.Series([45307, 1, 2958465], index=list("abc"))
    for got, expected in [
        (serials.mirval16.add("month", 1), mirval16.lngdateadd("month", 1, serials)),
        (dates.mirval16.add("m", -1), mirval16.lngdateadd("m", -1, dates)),
        (serials.mirval16.diff("days", later), mirval16.lngdatediff("days", serials, later)),
        (dates.mirval16.part("ww"), mirval16.lngdatepart("ww", dates)),
        (serials.mirval16.year, mirval16.lngyear(serials)),
        (dates.mirval16.month, mirval16.lngmonth(dates)),
        (later.mirval16.day, mirval16.lngday(later)),
        (dates.mirval16.to_serial(), mirval16.to_serial(dates)),
        (later.mirval16.to_datetime64(), mirval16.to_datetime64(later)),
    ]:
        pandas.testing.assert_series_equal(got, expected)
    assert serials.mirval16.diff("d", later).tolist() == [8751, NA, 2958465 - 45306]
    index = pandas.Index([36556, 45306], name="due")
    assert index.mirval16.year.equals(pandas.Index([2000, 2024], name="due"))
    import doctest

    assert doctest.testmod(mirval16.accessor).failed == 0  # the examples of its help


MISSING_SCALARS = [
    (None, "Python's missing value"), (np.nan, "NaN, as a float column has it"), (np.float32("nan"), "a NumPy NaN"),
    (pandas.NA, "pandas' missing value"), (pandas.NaT, "pandas' missing date"),
    (np.datetime64("NaT"), "NumPy's missing date"), (np.datetime64("NaT", "ns"), "a missing date of a unit"),
]


@pytest.mark.parametrize("value, why", MISSING_SCALARS)
def test_a_missing_scalar_gives_the_missing_answer_of_its_kind(value, why):
    """One rule: the answer a gap inside a pandas column gets, NaT where the
    answer is a date (days added to a missing date), else <NA>."""
    date = value is pandas.NaT or isinstance(value, np.datetime64)
    calls = [
        (lambda v: mirval16.lngyear(v), NA), (lambda v: mirval16.lngdatepart("ww", v), NA),
        (lambda v: mirval16.lngdatediff("d", v, 36526), NA), (lambda v: mirval16.lngdatediff2(3, 36526, v), NA),
        (lambda v: mirval16.lngdateadd("m", 1, v), pandas.NaT if date else NA),
        (lambda v: mirval16.lngdateadd("m", v, 36526), NA), (lambda v: mirval16.lngdateserial(2000, v, 1), NA),
        (lambda v: mirval16.longtodate(v), (NA,) * 4), (lambda v: mirval16.to_serial(v), NA),
        (lambda v: mirval16.to_datetime64(v), pandas.NaT),
    ]
    for call, answer in calls:
        got = call(value)
        assert got is answer or (isinstance(got, tuple) and all(g is a for g, a in zip(got, answer))), (why, got)
    # The same as a gap inside a column.
    column = mirval16.lngdateadd("m", 1, pandas.Series([value, pandas.Timestamp("2000-01-31")], dtype=object))
    assert pandas.isna(column[0]) and column[1] == pandas.Timestamp("2000-02-29"), why
    # Beside a column, a gap in every row of it.
    dates = pandas.Series(pandas.to_datetime(["2000-01-31", "2024-02-29"]), index=[5, 7])
    for got in (mirval16.lngdatediff("d", dates, value), mirval16.lngdateadd("m", value, dates)):
        assert got.index.tolist() == [5, 7] and got.isna().all(), (why, got)
    assert mirval16.lngdateadd("m", value, dates).dtype == np.dtype("M8[ns]"), why


def test_without_pandas_a_missing_scalar_gives_none_or_nat():
    program = (
        "import sys, numpy as np, mirval16\n"
        "for value in (None, float('nan'), np.datetime64('NaT')):\n"
        "    assert mirval16.lngyear(value) is None and mirval16.longtodate(value) == (None,) * 4\n"
        "    assert mirval16.lngdatediff('d', 36526, value) is None\n"
        "    assert np.isnat(mirval16.to_datetime64(value))\n"
        "assert np.isnat(mirval16.lngdateadd('m', 1, np.datetime64('NaT')))\n"
        "assert mirval16.lngdateadd('m', 1, None) is None\n"
        "assert 'pandas' not in sys.modules\n")
    subprocess.run([sys.executable, "-c", program], check=True)


def test_a_sparse_column_works_as_its_dense_values():
    serials = pandas.Series(pandas.arrays.SparseArray([36526, 0, 0, 45306]), index=list("abcd"))
    assert mirval16.lngyear(serials).tolist() == [2000, 0, 0, 2024]
    assert list(mirval16.lngyear(serials).index) == list("abcd")
    gaps = pandas.Series(pandas.arrays.SparseArray([36526.0, np.nan]))
    assert mirval16.lngdateadd("m", 1, gaps).tolist() == [36557, NA]
    dates = pandas.Series(pandas.arrays.SparseArray(pandas.to_datetime(["2000-01-31 10:00", None])))
    added = mirval16.lngdateadd("m", 1, dates)
    assert added[0] == pandas.Timestamp("2000-02-29 10:00") and pandas.isna(added[1])


@pytest.mark.parametrize("column, words", [
    (pandas.Series(["2024-01-15", "2024-02-01"]), "not all integers: str (such as '2024-01-15'); read dates "
     "written as text with pandas.to_datetime(values), which go wherever a serial does (mirval16.to_serial"),
    (pandas.Series([b"2024-01-15"]), "bytes (such as b'2024-01-15'); decode them first (.str.decode('ascii')"),
    (pandas.Series([45306, "45307", None]), "int and str (such as '45307')"),
    (pandas.Series(["2024-01-15"], dtype="string"), "not string, text; read dates written as text"),
    (pandas.Series([45306, 2.5j], dtype=object), "complex and int (such as 2.5j)"),
])
def test_a_column_of_text_says_what_it_holds_and_the_way_on(column, words):
    with pytest.raises(TypeError) as raised:
        mirval16.lngyear(column)
    assert str(raised.value).startswith("lngyear: serial must be an integer or a datetime64")
    assert words in str(raised.value)
    if column.dtype == object and isinstance(column[0], str) and column[0].startswith("2024"):
        # The way on works.
        assert mirval16.lngyear(pandas.to_datetime(column)).tolist() == [2024, 2024]


def test_python_dates_in_an_object_column_give_dates():
    column = pandas.Series([datetime.date(2000, 1, 31), None, datetime.date(2024, 2, 29)], index=[3, 2, 1])
    added = mirval16.lngdateadd("m", 1, column)
    assert added.dtype == np.dtype("M8[ns]") and added.index.tolist() == [3, 2, 1]
    assert added[3] == pandas.Timestamp("2000-02-29") and pandas.isna(added[2]) and added[1] == pandas.Timestamp(
        "2024-03-29")


def test_dtype_keeps_the_gaps_of_a_nullable_column():
    years = mirval16.lngyear(pandas.Series([36526, None], dtype="Int32"), dtype=np.int64)
    assert years.dtype == "Int64" and years.tolist() == [2000, NA]
    days = mirval16.lngdatediff("d", pandas.Series([36526, None], dtype="Int32"), 36527, dtype="float64")
    assert days.dtype == np.float64 and days[0] == 1 and np.isnan(days[1])


@pytest.mark.parametrize("call, why", [
    (lambda: mirval16.lngdateadd("m", 1, np.array([datetime.date(2000, 1, 31), None, np.nan], object)),
     "None and NaN among dates are missing"),
    (lambda: mirval16.lngdateadd("m", 1, np.array([datetime.datetime(2000, 1, 31, 10), np.datetime64("NaT")], object)),
     "NaT among datetimes is missing, and the others keep their time"),
    (lambda: mirval16.lngdatepart(np.array(["m", "d", "m", "yyyy"]), np.array([36556, 36557, 45306, 1])),
     "an array of interval names, each read once"),
])
def test_without_pandas_imported_the_same_answers(monkeypatch, call, why):
    with_pandas = call()
    monkeypatch.delitem(sys.modules, "pandas")
    np.testing.assert_array_equal(call(), with_pandas, err_msg=why)


def test_without_pandas_imported_a_missing_scalar_gives_none_or_nat(monkeypatch):
    monkeypatch.delitem(sys.modules, "pandas")
    assert mirval16.lngyear(None) is None and mirval16.longtodate(np.nan) == (None,) * 4
    assert np.isnat(mirval16.lngdateadd("m", 1, np.datetime64("NaT")))


def test_period_days_give_period_days_and_one_index_needs_no_alignment():
    days = pandas.Series(pandas.PeriodIndex(["2000-01-31", None, "9999-11-30"], freq="D"), index=[5, 6, 7], name="due")
    added = mirval16.lngdateadd("m", 1, days)
    assert str(added.dtype) == "period[D]" and added.name == "due" and list(added.index) == [5, 6, 7]
    assert [str(day) for day in added] == ["2000-02-29", "NaT", "9999-12-30"]
    # Series on the same index are computed on their values; the name is
    # the common one, as pandas gives it.
    later = pandas.Series([36558, 36558, 36558], index=days.index, name="due")
    assert mirval16.lngdatediff("d", days, later).tolist() == [2, NA, 36558 - 2958434]
    assert mirval16.lngdatediff("d", days, later).name == "due"
    assert mirval16.lngdatediff("d", days, later.rename("other")).name is None
