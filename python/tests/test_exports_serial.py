"""Every serial through the functions of one serial, against the exports.

The serials: every one from -1000 to 10,000,100 (the whole range
1 .. 2958465, everything LONGTODATE converts up to 9999999, and past both
ends), plus a stride through the rest of int32 and its extremes.
"""

import numpy as np
import pytest

import mirval16
from exports import sweep

INT32 = np.iinfo(np.int32)
DENSE = np.arange(-1000, 10_000_101, dtype=np.int32)
SPARSE = np.concatenate([
    np.arange(INT32.min, -1000, 1_000_003, dtype=np.int64),
    np.arange(10_000_101, INT32.max, 1_000_003, dtype=np.int64),
    [INT32.min, INT32.min + 1, -2958465, -9999999, 2**24, 2**31 - 2, INT32.max],
]).astype(np.int32)
SERIALS = np.concatenate([DENSE, SPARSE])

# LNGDATEPART answers up to MAXSERIAL: every serial to a little beyond.
PART_SERIALS = np.concatenate([np.arange(-100, mirval16.MAXSERIAL + 1001, dtype=np.int32), SPARSE,
                               np.arange(mirval16.MAXSERIAL + 1001, 10_000_101, 9973, dtype=np.int32)])


@pytest.mark.parametrize("name", ["lngyear", "lngmonth", "lngday"])
def test_parts_of_every_serial(name):
    got = getattr(mirval16, name)(SERIALS)
    assert got.dtype == np.int16
    expected = sweep(name.upper(), SERIALS)
    np.testing.assert_array_equal(got, expected)
    # The int64 loop (pandas' and NumPy's default integers) gives the same.
    np.testing.assert_array_equal(getattr(mirval16, name)(SERIALS.astype(np.int64)), expected)


def test_longtodate_of_every_serial():
    flag, year, month, day, weekday = sweep("LONGTODATE", SERIALS)
    got = mirval16.longtodate(SERIALS)
    assert [column.dtype for column in got] == [np.int16] * 4
    for column, wide, expected in zip(got, mirval16.longtodate(SERIALS.astype(np.int64)), (year, month, day, weekday)):
        np.testing.assert_array_equal(column, expected)
        np.testing.assert_array_equal(wide, expected)
    # Rejected serials: a zeroed date, and the weekday the export wrote.
    rejected = flag == 0
    assert rejected.sum() == len(SERIALS) - 9_999_999
    assert not got[0][rejected].any() and got[3][rejected].all()


def test_lngmdyparts_of_every_serial():
    flag, month, day, year = sweep("LNGMDYPARTS", SERIALS)
    got = mirval16.lngmdyparts(SERIALS)
    for column, wide, expected in zip(got, mirval16.lngmdyparts(SERIALS.astype(np.int64)), (month, day, year, flag)):
        np.testing.assert_array_equal(column, expected)
        np.testing.assert_array_equal(wide, expected)
    assert set(np.unique(got[3])) == {-1, 0}


@pytest.mark.parametrize("code", list(mirval16.Interval)[1:], ids=lambda code: code.name)
def test_lngdatepart2_of_every_serial(code):
    expected = sweep("LNGDATEPART2", code, PART_SERIALS)
    np.testing.assert_array_equal(mirval16.lngdatepart2(code, PART_SERIALS), expected)
    # The string form, resolved once, gives the string export's answers.
    name = {1: "yyyy", 2: "m", 3: "d", 4: "w", 5: "y", 6: "ww", 7: "q"}[code]
    np.testing.assert_array_equal(mirval16.lngdatepart(name, PART_SERIALS[::97]),
                                  sweep("LNGDATEPART", name.encode(), PART_SERIALS[::97]))


@pytest.mark.parametrize("code", [0, 8, 9, -1, 255, 256 + 2, 32767, -32768])
def test_lngdatepart2_of_codes_that_name_no_interval(code):
    # The loop passes any code to the export; the module's function
    # refuses a code that names no interval, as a name that names none.
    serials = PART_SERIALS[::101]
    np.testing.assert_array_equal(mirval16.lngdatepart2.ufunc(np.int16(code), serials),
                                  sweep("LNGDATEPART2", code, serials))
    with pytest.raises(ValueError, match=f"interval code {code} names no interval"):
        mirval16.lngdatepart2(code, serials)


def test_datetime64_of_every_serial():
    # to_datetime64 agrees with LONGTODATE's year, month and day, and
    # to_serial takes each date back to its serial.
    flag, year, month, day, _ = sweep("LONGTODATE", DENSE)
    dates = mirval16.to_datetime64(DENSE)
    assert dates.dtype == np.dtype("M8[D]")
    converted = flag != 0
    assert np.isnat(dates[~converted]).all()
    expected = ((year[converted] - 1970).astype("M8[Y]") + (month[converted] - 1).astype("m8[M]")).astype("M8[D]") \
        + (day[converted] - 1).astype("m8[D]")
    np.testing.assert_array_equal(dates[converted], expected)
    np.testing.assert_array_equal(mirval16.to_serial(dates), np.where(converted, DENSE, 0))
