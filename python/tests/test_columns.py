"""The ufuncs that run on the column kernels, against the exports, on
every path of the kernels that this CPU runs.

A ufunc hands its operands to the library's column kernels whenever the
interval code is one value (and so every kernel input is a column or one
value): these tests call the ufuncs so, through the package, with the
operands in each layout that takes a different way into the kernels
(contiguous int32, the int64 of the wide loops, a strided view, a
broadcast value, the output over an input) and in lengths around the
module's chunk, and compare every element with the export's answer.
"""

import numpy as np
import pytest

import mirval16
from mirval16 import _core
from exports import sweep

MAX = mirval16.MAXSERIAL
LAST = mirval16.LASTSERIAL
INT32 = np.iinfo(np.int32)
CHUNK = 1024  # the elements per chunk of column_loops.hpp
CODES = [1, 2, 3, 4, 5, 6, 7]  # the package refuses the others; _core answers 0 (below)


@pytest.fixture(autouse=True, params=["baseline", "avx2", "avx512"])
def column_path(request):
    """Every test of this file on each path (mirval16._core._use_column_path)."""
    if not _core._use_column_path(request.param):
        pytest.skip(f"this CPU or build does not run the {request.param} path")
    yield request.param
    _core._use_column_path("best")


def test_an_unknown_path_is_an_error():
    with pytest.raises(ValueError, match="no path"):
        _core._use_column_path("sse9")


def _serials():
    edges = [INT32.min, INT32.min + 1, -MAX, -1, 0, 1, 2, 59, 60, 61, 36525, 36526, 36585, MAX - 1, MAX,
             MAX + 1, LAST - 1, LAST, LAST + 1, INT32.max - 1, INT32.max]
    generator = np.random.default_rng(19)
    drawn = generator.integers(-100, LAST + 100, 3 * CHUNK + 17, dtype=np.int32)
    return np.concatenate([np.array(edges, np.int32), drawn])


SERIALS = _serials()
PARTNERS = np.random.default_rng(20).integers(-100, LAST + 100, len(SERIALS), dtype=np.int32)

# How an int32 column reaches the ufunc, with the way into the kernels it takes.
LAYOUTS = [
    ("int32", lambda column: column),                                # the column itself
    ("int64", lambda column: column.astype(np.int64)),               # the wide loop: narrowed chunks
    ("strided", lambda column: np.repeat(column, 2)[::2]),           # every other element: copied chunks
]


@pytest.mark.parametrize("layout, arrange", LAYOUTS, ids=[row[0] for row in LAYOUTS])
@pytest.mark.parametrize("name, ufunc", [
    ("LNGYEAR", mirval16.lngyear), ("LNGMONTH", mirval16.lngmonth), ("LNGDAY", mirval16.lngday)])
def test_year_month_and_day(layout, arrange, name, ufunc):
    np.testing.assert_array_equal(ufunc(arrange(SERIALS)), sweep(name, SERIALS))


@pytest.mark.parametrize("layout, arrange", LAYOUTS, ids=[row[0] for row in LAYOUTS])
def test_every_part(layout, arrange):
    for code in CODES:
        np.testing.assert_array_equal(mirval16.lngdatepart2(code, arrange(SERIALS)),
                                      sweep("LNGDATEPART2", np.int16(code), SERIALS), err_msg=f"code {code}")


# Numbers with the reason for each.
NUMBERS = [
    (1, "one step"),
    (-13, "a year and a month back"),
    (INT32.max, "the largest number: nothing reaches the range from it but far below 0 by days"),
    (INT32.min, "the least number"),
]


@pytest.mark.parametrize("layout, arrange", LAYOUTS, ids=[row[0] for row in LAYOUTS])
def test_adding_one_number_and_a_number_each(layout, arrange):
    for code in CODES:
        for number, reason in NUMBERS:
            np.testing.assert_array_equal(mirval16.lngdateadd2(code, number, arrange(SERIALS)),
                                          sweep("LNGDATEADD2", np.int16(code), np.int32(number), SERIALS),
                                          err_msg=f"code {code} number {number}: {reason}")
        numbers = (PARTNERS // 1000).astype(np.int32)
        np.testing.assert_array_equal(mirval16.lngdateadd2(code, arrange(numbers), arrange(SERIALS)),
                                      sweep("LNGDATEADD2", np.int16(code), numbers, SERIALS),
                                      err_msg=f"code {code}, a number each")


@pytest.mark.parametrize("layout, arrange", LAYOUTS, ids=[row[0] for row in LAYOUTS])
def test_counting_between_columns_and_from_or_to_one_serial(layout, arrange):
    for code in CODES:
        np.testing.assert_array_equal(mirval16.lngdatediff2(code, arrange(SERIALS), arrange(PARTNERS)),
                                      sweep("LNGDATEDIFF2", np.int16(code), SERIALS, PARTNERS), err_msg=f"code {code}")
        for one in (36526, INT32.min, INT32.max):
            np.testing.assert_array_equal(mirval16.lngdatediff2(code, one, arrange(SERIALS)),
                                          sweep("LNGDATEDIFF2", np.int16(code), np.int32(one), SERIALS),
                                          err_msg=f"code {code} from {one}")
            np.testing.assert_array_equal(mirval16.lngdatediff2(code, arrange(SERIALS), one),
                                          sweep("LNGDATEDIFF2", np.int16(code), SERIALS, np.int32(one)),
                                          err_msg=f"code {code} to {one}")


def _dates():
    years, months, days = (axis.ravel().astype(np.int16) for axis in np.meshgrid(
        np.array([-32768, 0, 1898, 1899, 1900, 1904, 2000, 2100, 9999, 10000, 32767]),
        np.arange(-1, 15), np.arange(-1, 33), indexing="ij"))
    return years, months, days


@pytest.mark.parametrize("layout, arrange", LAYOUTS, ids=[row[0] for row in LAYOUTS])
@pytest.mark.parametrize("name, ufunc", [
    ("LNGDATESERIAL", mirval16.lngdateserial), ("DATETOLONG", mirval16.datetolong)])
def test_serials_of_dates(layout, arrange, name, ufunc):
    years, months, days = _dates()
    np.testing.assert_array_equal(ufunc(arrange(years), arrange(months), arrange(days)),
                                  sweep(name, years, months, days))
    # One year for every date: a broadcast operand, copied into each chunk.
    np.testing.assert_array_equal(ufunc(2000, arrange(months), arrange(days)),
                                  sweep(name, np.full(len(months), 2000, np.int16), months, days))


@pytest.mark.parametrize("length", [0, 1, CHUNK - 1, CHUNK, CHUNK + 1, 2 * CHUNK + 63])
def test_lengths_around_the_chunks(length):
    serials = SERIALS[:length]
    np.testing.assert_array_equal(mirval16.lngdatepart2(6, serials), sweep("LNGDATEPART2", np.int16(6), serials)
                                  if length else np.zeros(0, np.int32))


def test_an_output_over_its_input():
    serials = SERIALS.copy()
    expected = sweep("LNGDATEADD2", np.int16(2), np.int32(1), SERIALS)
    mirval16.lngdateadd2(2, 1, serials, out=serials)
    np.testing.assert_array_equal(serials, expected)


def test_codes_that_name_no_interval_answer_zero_in_core():
    # mirval16._core takes any code (the package raises first): the kernels
    # answer 0 for every element, as the exports do.
    for code in (0, 8, -1):
        for got in (_core.lngdatepart2(np.int16(code), SERIALS),
                    _core.lngdateadd2(np.int16(code), np.int32(1), SERIALS),
                    _core.lngdatediff2(np.int16(code), SERIALS, PARTNERS),
                    _core.lngdatediff2(np.int16(code), np.int32(36526), SERIALS)):
            np.testing.assert_array_equal(got, np.zeros(len(SERIALS), np.int32), err_msg=f"code {code}")


def test_an_int64_that_does_not_fit_gets_no_answer():
    # mirval16._core itself takes any int64 (the package raises first).
    wide = np.array([2**40, 36526, -2**40, 36526], np.int64)
    np.testing.assert_array_equal(_core.lngyear(wide), [0, 2000, 0, 2000])
    np.testing.assert_array_equal(_core.lngdateadd2(np.int64(3), wide, np.full(4, 36526, np.int64)),
                                  [0, 73052, 0, 73052])
    np.testing.assert_array_equal(_core.lngdatediff2(np.int64(3), np.int64(36526), wide), [0, 0, 0, 0])
    np.testing.assert_array_equal(_core.lngdatepart2(np.int64(2**20), wide), [0, 0, 0, 0])
    # One value for the whole column that does not fit; a column of int16 parameters that does not.
    for number in (2**40, -2**40):
        np.testing.assert_array_equal(_core.lngdateadd2(np.int64(3), np.int64(number), wide), [0, 0, 0, 0])
    np.testing.assert_array_equal(_core.lngdatediff2(np.int64(3), wide, np.int64(2**40)), [0, 0, 0, 0])
    years = np.array([2**20, 2000, -2**20, 2000])
    np.testing.assert_array_equal(_core.lngdateserial(years, 1, np.array([1, 1, 1, 2**16])), [0, 36526, 0, 0])
    # Each operand of the element loops (a column of codes, the records) narrowed on its own.
    codes = np.array([3, 2**20, 3, 3, -2**20], np.int64)
    serials = np.array([36526, 36526, 36526, -2**40, 36526])
    np.testing.assert_array_equal(_core.lngdateadd2(codes, np.array([1, 1, 2**40, 1, 1]), serials), [36527, 0, 0, 0, 0])
    np.testing.assert_array_equal(_core.lngdateadd2(codes, np.array([1, 1, -2**40, 1, 1]), np.abs(serials)),
                                  [36527, 0, 0, 0, 0])
    far = np.array([36526, 1, 2**40, -2**40, 1])  # a fit, then beside a code out of range, then above and below
    near = np.array([36557, 1, 1, 1, 1])
    np.testing.assert_array_equal(_core.lngdatediff2(codes, far, near), [31, 0, 0, 0, 0])
    np.testing.assert_array_equal(_core.lngdatediff2(codes, near, far), [-31, 0, 0, 0, 0])
    np.testing.assert_array_equal(_core.lngdatepart2(codes - 1, np.array([36526, 36526, 2**40, -2**40, 36526])),
                                  [1, 0, 0, 0, 0])
    # The records: nothing written (a zeroed record; LNGMDYPARTS' flag TRUE, not split).
    np.testing.assert_array_equal(np.stack(_core.longtodate(wide)),
                                  [[0, 2000] * 2, [0, 1] * 2, [0, 1] * 2, [0, 7] * 2])
    np.testing.assert_array_equal(np.stack(_core.lngmdyparts(wide)),
                                  [[0, 1] * 2, [0, 1] * 2, [0, 2000] * 2, [-1, 0] * 2])
