"""Values with a time of day: adding keeps the time of day, in the values'
own unit (or datetime64[us] where that unit cannot hold an answer); parts
and differences use each value's date.  Every form that carries a time:
datetime64 of each unit finer than a day, pandas Series, DatetimeIndex,
datetime.datetime and pandas.Timestamp."""

import datetime

import numpy as np
import pytest

import mirval16

EPOCH = 25569  # the serial of 1970-01-01
NAT = np.iinfo(np.int64).min
TICKS_PER_DAY = {"h": 24, "m": 1440, "s": 86_400, "ms": 86_400_000, "us": 86_400_000_000,
                 "ns": 86_400_000_000_000, "ps": 86_400_000_000_000_000}


def _days_in(unit):
    """The serials whose whole day datetime64 of unit holds."""
    per_day = TICKS_PER_DAY[unit]
    first = -(np.iinfo(np.int64).max // per_day) + 1 + EPOCH
    last = np.iinfo(np.int64).max // per_day - 1 + EPOCH
    return max(first, 1), min(last, mirval16.LASTSERIAL)


def _values(unit, generator):
    """Every serial that unit holds (a sample of 200,000 where there are
    more), each at a random time of day, and the days at the ends of the
    ranges (the unit's, the serials', the answers') each at midnight, at
    the last tick and at a random time: as int64 ticks, with their serials."""
    first, last = _days_in(unit)
    serials = np.arange(first, last + 1, dtype=np.int64)
    if serials.size > 200_000:
        serials = generator.integers(first, last + 1, 200_000)
    ends = np.concatenate([np.arange(first, first + 40), np.arange(last - 40, last + 1), np.arange(1, 40),
                           np.arange(mirval16.MAXSERIAL - 65, mirval16.MAXSERIAL + 35),
                           np.arange(mirval16.LASTSERIAL - 40, mirval16.LASTSERIAL + 1),
                           [36526 - 40000, 36526 + 40000, mirval16.MAXSERIAL + 40000]])
    ends = np.repeat(ends[(ends >= first) & (ends <= last)], 3)
    per_day = TICKS_PER_DAY[unit]
    times = generator.integers(0, per_day, serials.size + ends.size)
    times[serials.size::3] = 0  # midnight
    times[serials.size + 1::3] = per_day - 1  # the last tick of the day
    serials = np.concatenate([serials, ends])
    return (serials - EPOCH) * per_day + times, serials


def _expected(code, number, serials, ticks, unit):
    """The export's answer on the serials (integers go to the export), at
    the values' times of day, in Python's integers: the independent
    computation, and the unit it comes in (the values' own where every
    answer fits an int64 of it, else microseconds)."""
    answers = mirval16.lngdateadd2(code, number, serials.astype(np.int32)).astype(np.int64)
    answers[serials == 0] = 0  # a value without a serial (NaT) has no answer, not the serial 0's
    per_day = TICKS_PER_DAY[unit]
    for unit_out in (unit, "us"):
        scale = per_day // TICKS_PER_DAY[unit_out] if unit_out != unit else 1
        in_unit = [value // scale for value in ticks.tolist()]
        expected = [NAT if answer == 0 else (answer - EPOCH) * (per_day // scale) + value % (per_day // scale)
                    for answer, value in zip(answers.tolist(), in_unit)]
        if all(NAT < value <= np.iinfo(np.int64).max for value in expected if value != NAT):
            return np.array(expected, np.int64), unit_out
    raise AssertionError("microseconds hold every answer")


@pytest.mark.parametrize("unit", list(TICKS_PER_DAY))
@pytest.mark.parametrize("code, number", [
    (mirval16.Interval.DAY, 1), (mirval16.Interval.DAY, -40000),  # days: one addition per value
    (mirval16.Interval.WEEK, 3), (mirval16.Interval.DAYOFYEAR, -1),
    (mirval16.Interval.MONTH, 1), (mirval16.Interval.MONTH, -13),  # the kernel, a chunk at a time
    (mirval16.Interval.QUARTER, 2), (mirval16.Interval.YEAR, 1), (mirval16.Interval.YEAR, -100),
    (mirval16.Interval.DAY, -8_000_000),  # only the days past 23800 have an answer, which no fine unit holds
    (mirval16.Interval.WEEK, 2**31 - 1),  # the most days: a move that no int64 of a fine unit holds
])
def test_adding_keeps_the_time_of_day_in_every_unit(unit, code, number):
    generator = np.random.default_rng(hash((unit, int(code), number)) % 2**32)
    ticks, serials = _values(unit, generator)
    ticks = np.concatenate([ticks, [NAT]])  # NaT: no date
    serials = np.concatenate([serials, [0]])
    dates = ticks.view(f"M8[{unit}]")
    expected, unit_out = _expected(code, number, serials, ticks, unit)
    # One code and one number: the extension's one pass; an array of
    # numbers: the general way.  Both give the same.
    for numbers in (number, np.full(ticks.size, number)):
        added = mirval16.lngdateadd2(code, numbers, dates)
        assert added.dtype == np.dtype(f"M8[{unit_out}]"), (unit, numbers)
        np.testing.assert_array_equal(added.view(np.int64), expected)


@pytest.mark.parametrize("value, interval, number, answer, why", [
    ("2000-01-31T23:30", "month", 1, "2000-02-29T23:30", "the month's end, the time kept"),
    ("2024-02-29T08:15", "year", 1, "2025-02-28T08:15", "a leap day a year on"),
    ("2024-02-29T00:00", "quarter", -4, "2023-02-28T00:00", "midnight stays midnight"),
    ("1900-02-28T06:00", "day", 1, "1900-03-01T06:00", "1900 is no leap year"),
    ("1999-12-31T23:59:59.999999999", "day", 1, "2000-01-01T23:59:59.999999999", "the last nanosecond of a day"),
    ("2262-04-10T23:47:16.854775807", "day", 1, "2262-04-11T23:47:16.854775807",
     "the last value datetime64[ns] holds"),
    ("2262-04-10T23:50", "day", 1, "2262-04-11T23:50", "past what datetime64[ns] holds: microseconds"),
    ("1899-12-31T12:00", "day", -1, "NaT", "before the first date: no answer"),
    ("9999-12-31T23:59", "day", 1, "NaT", "after the last date: no answer"),
])
def test_a_table_of_times_through_numpy(value, interval, number, answer, why):
    for unit in ("ns", "us", "s", "m"):
        if unit == "ns" and not "1678" <= value[:4] <= "2261":
            continue  # no such datetime64[ns]
        dates = np.array([np.datetime64(value)]).astype(f"M8[{unit}]")
        for call in (lambda: mirval16.lngdateadd(interval, number, dates),  # one pass
                     lambda: mirval16.lngdateadd(interval, np.array([number]), dates)):  # the general way
            added = call()
            unit_out = "us" if unit == "ns" and "microseconds" in why else unit
            assert added.dtype == np.dtype(f"M8[{unit_out}]"), why
            expected = np.array([np.datetime64(answer)]).astype(f"M8[{unit_out}]")
            np.testing.assert_array_equal(added, expected, err_msg=why)


def test_pandas_forms_keep_the_time_of_day_as_date_offset_does():
    pandas = pytest.importorskip("pandas")
    texts = ["2000-01-31 23:30", "2024-02-29 08:15", "2024-02-29 00:00", "1999-12-31 23:59:59.999999999",
             "1901-03-01 12:00", None]
    series = pandas.Series(pandas.to_datetime(texts), index=list("abcdef"), name="due")
    for interval, number, offset in [("month", 1, pandas.DateOffset(months=1)),
                                     ("year", -1, pandas.DateOffset(years=-1)),
                                     ("quarter", 1, pandas.DateOffset(months=3)),
                                     ("day", 30, pandas.DateOffset(days=30)),
                                     ("week", -2, pandas.DateOffset(weeks=-2))]:
        expected = series + offset
        added = mirval16.lngdateadd(interval, number, series)
        pandas.testing.assert_series_equal(added, expected, check_freq=False)
        index = mirval16.lngdateadd(interval, number, pandas.DatetimeIndex(series, name="due"))
        pandas.testing.assert_index_equal(index, pandas.DatetimeIndex(expected, name="due"))
        # With a gap in another operand: the general way, the same answers.
        numbers = pandas.Series([number] * 5 + [None], index=series.index, dtype="Int64")
        general = mirval16.lngdateadd(interval, numbers, series)
        pandas.testing.assert_series_equal(general, expected, check_freq=False, check_names=False)
        # The same labels in another order (pandas aligns them in sorted order): each date keeps its own time.
        shuffled = mirval16.lngdateadd(interval, numbers, series[::-1])
        pandas.testing.assert_series_equal(shuffled.sort_index(), expected, check_freq=False, check_names=False)
    # The last nanosecond pandas holds is an answer; past it pandas 1.x
    # gets the days as period[D] (pandas 2: datetime64[us], the time kept).
    last = pandas.Series(pandas.to_datetime(["2262-03-11 23:47:16.854775807"]))
    assert mirval16.lngdateadd("m", 1, last)[0] == pandas.Timestamp.max
    late = mirval16.lngdateadd("year", 1, last)
    assert str(late.dtype) in ("period[D]", "datetime64[us]") and str(late[0]).startswith("2263-03-11")


def test_python_objects_keep_the_time_of_day():
    pandas = pytest.importorskip("pandas")
    value = datetime.datetime(2000, 1, 31, 23, 30, 15, 123456)
    added = mirval16.lngdateadd("m", 1, value)
    assert added == np.datetime64("2000-02-29T23:30:15.123456") and added.dtype == np.dtype("M8[us]")
    assert mirval16.lngdateadd("d", 1, value) == np.datetime64(value + datetime.timedelta(days=1))
    stamp = pandas.Timestamp("2024-02-29 08:15:00.000000001")
    added = mirval16.lngdateadd("yyyy", 1, stamp)
    assert added == np.datetime64("2025-02-28T08:15:00.000000001") and added.dtype == np.dtype("M8[ns]")
    # A date alone stays a date.
    assert mirval16.lngdateadd("m", 1, datetime.date(2000, 1, 31)) == np.datetime64("2000-02-29")
    # Object columns, as database drivers give them: microseconds where a
    # datetime is among them (pandas: nanoseconds), days where dates alone are.
    objects = [datetime.datetime(2000, 1, 31, 23, 30), None, datetime.date(2024, 2, 29), stamp]
    added = mirval16.lngdateadd("m", 1, np.array(objects, object))
    np.testing.assert_array_equal(added, np.array(["2000-02-29T23:30", "NaT", "2024-03-29T00:00",
                                                   "2024-03-29T08:15:00"], "M8[us]"))
    column = mirval16.lngdateadd("m", 1, pandas.Series(objects, dtype=object))
    assert column.dtype == np.dtype("M8[ns]") and column[0] == pandas.Timestamp("2000-02-29 23:30")
    assert mirval16.lngdateadd("d", 1, np.array([datetime.date(2000, 1, 31)], object)).dtype == np.dtype("M8[D]")
    late = mirval16.lngdateadd("yyyy", 1, pandas.Series([datetime.datetime(9998, 1, 31, 23, 30)], dtype=object))
    assert str(late[0]).startswith("9999-01-31")  # past nanoseconds: period[D] in pandas 1.x


def test_parts_and_differences_use_the_date():
    late = np.datetime64("2000-01-01T23:00")
    early_next = np.datetime64("2000-01-02T01:00")
    assert mirval16.lngdatediff("d", late, early_next) == 1  # two hours apart, one day boundary
    assert mirval16.lngdatediff("d", early_next, np.datetime64("2000-01-02T23:59:59.999999999")) == 0
    assert mirval16.lngdatediff("yyyy", np.datetime64("2000-12-31T23:59:59"), np.datetime64("2001-01-01T00:00")) == 1
    last = np.array(["1999-12-31T23:59:59.999999999", "2000-01-01T00:00"], "M8[ns]")
    assert mirval16.lngyear(last).tolist() == [1999, 2000]
    assert mirval16.lngday(datetime.datetime(2000, 2, 29, 23, 59)) == 29
    assert mirval16.to_serial(last).tolist() == [36525, 36526]
    # Before 1970 too: each value's date is its day floored, not truncated.
    assert mirval16.to_serial(np.datetime64("1969-12-31T23:59:59.999", "ms")) == EPOCH - 1


@pytest.mark.parametrize("unit", ["fs", "as"])
def test_units_that_hold_no_dates_are_refused_by_name(unit):
    with pytest.raises(TypeError, match=rf"lngyear: datetime64\[{unit}\] holds only the hours around 1970-01-01.*"
                                        r"astype\('datetime64\[ns\]'\)"):
        mirval16.lngyear(np.array([0], f"M8[{unit}]"))


def test_a_step_of_a_unit_keeps_its_time():
    added = mirval16.lngdateadd("d", 1, np.array([10], "M8[7h]"))  # 70 hours: 1970-01-03T22
    assert added[0] == np.datetime64("1970-01-04T22", "h")
    # A step that divides a day (12 values of 2 hours a day): the same answers as the unit without it.
    for unit in ("2h", "10ms", "3s"):
        values = np.array(["2000-01-31T10", "2024-02-29T22", "1899-12-30T12", "NaT"], "M8[h]").astype(f"M8[{unit}]")
        plain = values.astype(f"M8[{np.datetime_data(values.dtype)[0]}]")
        for interval, number in [("d", 1), ("m", 1), ("yyyy", -1)]:
            for numbers in (number, np.full(values.size, number)):  # the extension's one pass, the general way
                added = mirval16.lngdateadd(interval, numbers, values)
                assert added.dtype == values.dtype, unit
                np.testing.assert_array_equal(added, mirval16.lngdateadd(interval, number, plain), err_msg=unit)
        np.testing.assert_array_equal(mirval16.lngyear(values), mirval16.lngyear(plain), err_msg=unit)


def test_the_tick_ufuncs_of_the_extension_take_any_operands():
    # mirval16._core's conversions, which the package calls with one unit
    # for the whole array: a unit per element and a unit below 1 tick a
    # day (no day: 0 and NaT) take the element loop.
    core = mirval16._core
    ticks = np.array([0, 86_400 + 5, 30, -1, -1], np.int64)
    per_day = np.array([86_400, 86_400, 24, 0, TICKS_PER_DAY["ns"]], np.int64)
    np.testing.assert_array_equal(core.ticks_to_serial(ticks, per_day), [25569, 25570, 25570, 0, 25568])
    np.testing.assert_array_equal(core.ticks_to_serial(ticks, 0), [0] * 5)
    serials = np.array([25570] * 4 + [mirval16.LASTSERIAL], np.int32)
    got = core.serial_to_ticks(serials, ticks, per_day)
    np.testing.assert_array_equal(got[:2].view("M8[s]"),
                                  np.array(["1970-01-02T00:00:00", "1970-01-02T00:00:05"], "M8[s]"))
    assert got[2] == 24 + 6  # 30 hours: 06:00
    assert np.isnat(got[3:].view("M8[ns]")).all()  # no unit; a day that nanoseconds do not reach
    assert np.isnat(core.serial_to_ticks(serials, ticks, 0).view("M8[s]")).all()
    for per_day in (86_400, 12):  # a unit of datetime64, and one only known when running (datetime64[2h])
        out = np.zeros(10, np.int32)
        core.ticks_to_serial(ticks, per_day, out=out[::2])
        np.testing.assert_array_equal(out[::2], core.ticks_to_serial(ticks, per_day), err_msg=per_day)
        assert not out[1::2].any()
    # Days added where the last day answered ends exactly at the least int64 (2**33 ticks a day, a
    # unit no datetime64 has): no value has an answer, and none was lost.
    added, fits = core.add_to_ticks(mirval16.Interval.DAY, 2_932_897 + 2**30, np.array([0, 2**40, -2**62], np.int64),
                                    2**33)
    assert fits and (added == NAT).all()
    # Strides other than the contiguous ones.
    out = np.zeros(8, np.int32)
    core.days_to_serial(np.arange(4, dtype=np.int64), out=out[::2])
    np.testing.assert_array_equal(out, [25569, 0, 25570, 0, 25571, 0, 25572, 0])
    days = np.zeros(8, np.int64)
    core.serial_to_days(np.arange(25569, 25573, dtype=np.int32), out=days[::2])
    np.testing.assert_array_equal(days, [0, 0, 1, 0, 2, 0, 3, 0])


def test_times_in_a_zone_are_refused_with_the_way_on_across_a_change_of_time():
    pandas = pytest.importorskip("pandas")
    # Europe/Berlin moves from UTC+1 to UTC+2 on 2024-03-31.
    zoned = pandas.Series(pandas.date_range("2024-03-30 12:00", periods=3, freq="D", tz="Europe/Berlin"))
    with pytest.raises(TypeError, match=r"lngdateadd: .*times in a zone.*\.dt\.tz_localize\(None\).*"
                                        r"\.dt\.tz_localize\('Europe/Berlin'\)"):
        mirval16.lngdateadd("d", 1, zoned)
    # The way the message gives: the local dates and times, then the zone back.
    for interval, offset in [("d", pandas.DateOffset(days=1)), ("m", pandas.DateOffset(months=1))]:
        local = mirval16.lngdateadd(interval, 1, zoned.dt.tz_localize(None)).dt.tz_localize("Europe/Berlin")
        pandas.testing.assert_series_equal(local, zoned + offset, check_freq=False)
    # Parts of the local dates: 2024-03-31 is a Sunday wherever the clock moved.
    assert mirval16.lngdatepart("w", zoned.dt.tz_localize(None)).tolist() == [7, 1, 2]
