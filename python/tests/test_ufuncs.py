"""The ufuncs as a caller uses them: types, broadcasting, out= and
where=, the arguments that raise, datetime64 and interval strings."""

import datetime
import pickle
import sys

import numpy as np
import pytest

import mirval16
from mirval16 import Interval

UFUNCS = [mirval16.lngdateadd, mirval16.lngdateadd2, mirval16.lngdatediff, mirval16.lngdatediff2,
          mirval16.lngdatepart, mirval16.lngdatepart2, mirval16.lngdateserial, mirval16.lngyear,
          mirval16.lngmonth, mirval16.lngday, mirval16.datetolong, mirval16.longtodate,
          mirval16.lngmdyparts]


def test_the_examples_of_the_header():
    assert mirval16.datetolong(2000, 1, 31) == 36556
    assert mirval16.lngdateadd("m", 1, 36556) == 36585
    assert mirval16.longtodate(36585) == (2000, 2, 29, 3)
    assert mirval16.lngdatepart("ww", 36891) == 54
    assert mirval16.lngyear(2958466) == 10000
    assert mirval16.lngmdyparts(36526) == (1, 1, 2000, 0)
    assert mirval16.lngdateserial(1900, 2, 29) == 0
    assert mirval16.lngdatediff2(Interval.YEAR, 36891, 36892) == 1
    assert mirval16.lngyear(36526) == 2000
    np.testing.assert_array_equal(mirval16.lngdateadd2(2, 1, [36556, 36557]), [36585, 36586])


@pytest.mark.parametrize("call, dtypes", [
    (lambda s: mirval16.lngyear(s), [np.int16]),
    (lambda s: mirval16.lngdatepart("d", s), [np.int32]),
    (lambda s: mirval16.lngdateadd2(2, 1, s), [np.int32]),
    (lambda s: mirval16.longtodate(s), [np.int16] * 4),
    (lambda s: mirval16.lngmdyparts(s), [np.int16] * 4),
], ids=["lngyear", "lngdatepart", "lngdateadd2", "longtodate", "lngmdyparts"])
@pytest.mark.parametrize("serials", [
    36526, np.int64(36526), [36526, 36527], np.array([36526], np.int64), np.array([36526], np.uint64),
    np.array([36526], np.uint16), np.array([36526.0]), 36526.0,
], ids=["int", "np.int64", "list", "int64", "uint64", "uint16", "float64", "float"])
def test_the_types_people_pass(call, dtypes, serials):
    # Python numbers and int64 arrays, which NumPy alone would find no
    # int32 loop for; the results keep the export's types.
    results = call(serials)
    results = results if isinstance(results, tuple) else (results,)
    assert [np.asarray(result).dtype for result in results] == dtypes
    expected = call(np.array(serials, np.int32))
    for result, want in zip(results, expected if isinstance(expected, tuple) else (expected,)):
        np.testing.assert_array_equal(result, want)


def test_broadcasting_out_and_where():
    serials = np.array([[36556], [36557]], np.int32)
    numbers = np.array([1, 2, 3], np.int32)
    got = mirval16.lngdateadd2(Interval.MONTH, numbers, serials)
    assert got.shape == (2, 3)
    np.testing.assert_array_equal(got, [[36585, 36616, 36646], [36586, 36617, 36647]])
    out = np.full(3, -7, np.int32)
    assert mirval16.lngdateadd("m", numbers, 36556, out=out) is out
    np.testing.assert_array_equal(out, [36585, 36616, 36646])
    out[:] = -7
    mirval16.lngdateadd("m", numbers, 36556, out=out, where=numbers != 2)
    np.testing.assert_array_equal(out, [36585, -7, 36646])
    years, months, days, weekdays = (np.zeros(2, np.int16) for _ in range(4))
    mirval16.longtodate([36526, 0], out=(years, months, days, weekdays))
    np.testing.assert_array_equal(np.stack([years, months, days, weekdays]), [[2000, 0], [1, 0], [1, 0], [7, 7]])
    positional = np.zeros(2, np.int16)
    mirval16.lngyear([36526, 1], positional)
    np.testing.assert_array_equal(positional, [2000, 1899])
    # An out= that is no contiguous array: every answer lands in its place,
    # nothing between them is touched.
    serials = np.arange(36526, 36526 + 3000, 7, dtype=np.int32)
    for function, result in [(mirval16.lngyear, np.int16),
                             (lambda s, out: mirval16.lngdatepart("ww", s, out=out), np.int32),
                             (lambda s, out: mirval16.lngdateadd("m", 1, s, out=out), np.int32),
                             (lambda s, out: mirval16.lngdatediff("d", s, 36526, out=out), np.int32)]:
        wide = np.full(3 * serials.size, -7, result)
        function(serials, out=wide[1::3])
        np.testing.assert_array_equal(wide[1::3], function(serials, out=np.empty(serials.size, result)))
        assert (wide[0::3] == -7).all() and (wide[2::3] == -7).all()
    # casting="unsafe" cuts answers into a narrower out=, as asked.
    narrow = np.zeros(2, np.int8)
    mirval16.lngyear(np.array([36526, 45306]), out=narrow, casting="unsafe")
    np.testing.assert_array_equal(narrow, np.array([2000, 2024]).astype(np.int8))
    # Strided and non-contiguous operands.
    grid = np.arange(36526, 36526 + 60, dtype=np.int32).reshape(6, 10)
    np.testing.assert_array_equal(mirval16.lngday(grid[::2, ::3].T), mirval16.lngday(grid[::2, ::3].T.copy()))


@pytest.mark.parametrize("call, error, words", [
    (lambda: mirval16.lngyear(2**40), OverflowError, "serial 1099511627776"),
    (lambda: mirval16.lngyear(2**31), OverflowError, "serial 2147483648"),
    (lambda: mirval16.lngyear(-2**31 - 1), OverflowError, "serial -2147483649"),
    (lambda: mirval16.lngyear(2**70), OverflowError, "serial"),
    (lambda: mirval16.lngyear(np.array([1, 2**40])), OverflowError, "1099511627776"),
    (lambda: mirval16.lngyear(np.array([2**63], np.uint64)), OverflowError, "9223372036854775808"),
    (lambda: mirval16.lngyear(np.array([1.0, 2.0**40])), OverflowError, "serial"),
    (lambda: mirval16.lngdateserial(40000, 1, 1), OverflowError, "year 40000 does not fit int16"),
    (lambda: mirval16.lngdateserial(np.array([2000, 40000]), 1, 1), OverflowError, "year 40000"),
    (lambda: mirval16.datetolong(2000, np.int32(70000), 1), OverflowError, "month 70000"),
    (lambda: mirval16.lngdateadd2(32768, 1, 1), OverflowError, "code 32768"),
    (lambda: mirval16.lngdateadd("d", 2**31, 1), OverflowError, "number 2147483648"),
    (lambda: mirval16.lngdatediff("d", 1, [2**32]), OverflowError, "serial2"),
    (lambda: mirval16.lngyear(1.5), TypeError, "not a whole number"),
    (lambda: mirval16.lngyear(np.array([1.0, 2.5])), TypeError, "not whole numbers (the first: 2.5)"),
    (lambda: mirval16.lngyear(np.array([np.inf])), TypeError, "not whole numbers"),
    (lambda: mirval16.lngyear(np.array([36526.0, np.nan])), TypeError, "holds NaN, and NumPy integers cannot"),
    (lambda: mirval16.lngyear("36526"), TypeError, "not str"),
    (lambda: mirval16.lngyear(["36526"]), TypeError, "<U5"),
    (lambda: mirval16.lngyear(np.array([1 + 1j])), TypeError, "complex"),
    (lambda: mirval16.lngyear(np.array([2**70, 1], dtype=object)), OverflowError, "serial"),
    (lambda: mirval16.lngyear(np.array(["a", 1], dtype=object)), TypeError, "not all integers"),
    (lambda: mirval16.lngdateserial(np.datetime64("2000-01-01"), 1, 1), TypeError, "year must be an integer"),
    (lambda: mirval16.lngdatepart("mm", 36526), ValueError, "'mm' names no interval"),
    (lambda: mirval16.lngdateadd("", 1, 36526), ValueError, "'' names no interval"),
    (lambda: mirval16.lngdatediff("m\0", 1, 2), ValueError, "names no interval"),
    (lambda: mirval16.lngdatepart(" m", 36526), ValueError, "' m'"),  # only LNGDATEADD trims the front
    (lambda: mirval16.lngdatepart(2, 36526), TypeError, "the interval is a name"),
    (lambda: mirval16.lngdatepart([2], 36526), TypeError, "or an array of names, not list of int64"),
    (lambda: mirval16.lngdatepart(["m", "mm"], 36526), ValueError, "'mm' names no interval"),
    (lambda: mirval16.lngdatepart(np.array([b"m", b"\xff"]), 36526), ValueError, "'\\xFF' names no"),
    (lambda: mirval16.lngyear(True), TypeError, "not a boolean"),
    (lambda: mirval16.lngyear(np.array([True, False])), TypeError, "not booleans"),
    (lambda: mirval16.lngdateserial(2000, np.bool_(True), 1), TypeError, "month must be an integer"),
    (lambda: mirval16.lngyear(np.array([1, True], dtype=object)), TypeError, "not all integers"),
    (lambda: mirval16.lngyear(36526, wher=True), TypeError, "unexpected keyword argument 'wher'"),
    (lambda: mirval16.lngdateadd("m", 1), TypeError, "takes 3 arguments (2 given): lngdateadd(interval, number"),
    (lambda: mirval16.lngdatepart(), TypeError, "takes 2 arguments (0 given): lngdatepart(interval, serial"),
    (lambda: mirval16.lngdatepart(interval="m", serial=1), TypeError, "takes interval, serial by position only"),
    (lambda: mirval16.lngdateadd("m", 1, serial=1), TypeError, "takes serial by position only: lngdateadd("),
    (lambda: mirval16.lngyear(serial=36526), TypeError, "takes serial by position only"),
    (lambda: mirval16.lngdatepart(np.array(["m", None], dtype=object), 1), TypeError,
     "not ndarray holding None among names"),
    (lambda: mirval16.lngyear([36526], dtype=np.int8), TypeError, "dtype=int8 cannot hold its int16"),
    (lambda: mirval16.lngyear([36526], dtype=pytest.importorskip("pandas").Int32Dtype()), TypeError,
     "dtype=Int32Dtype() is no NumPy type"),
    (lambda: mirval16.lngdateadd("m", 1, np.datetime64("2000-01-01"), dtype=np.int32), TypeError, "for dates"),
    (lambda: mirval16.lngyear([1], out=np.zeros(1, np.int16), dtype=np.int16), TypeError, "dtype= and out="),
    (lambda: mirval16.lngdateadd.outer("m", [1]), TypeError, "outer() takes 3 arguments (2 given)"),
    (lambda: mirval16.lngyear(1, 2, 3), TypeError, "arguments"),
    (lambda: mirval16.to_serial(36526), TypeError, "serials already"),
    (lambda: mirval16.to_serial(np.array([36526], dtype=object)), TypeError, "serials already"),
    (lambda: mirval16.lngyear(np.array([None, None], dtype=object)), TypeError, "not all integers"),
    (lambda: mirval16.to_datetime64(2**40), OverflowError, "serial"),
    (lambda: mirval16.to_serial([36526]), TypeError, "serials already"),  # a list of integers too
    (lambda: mirval16.lngyear(np.array([-2**40, 1])), OverflowError, "serial -1099511627776"),  # below the range
    (lambda: mirval16.lngdateserial(2000, np.array([1, -40000]), 1), OverflowError, "month -40000 does not fit"),
    (lambda: mirval16.lngdatediff2(-32769, 1, 1), OverflowError, "code -32769"),
    (lambda: mirval16.lngyear(1, np.zeros(1, np.int16), out=np.zeros(1, np.int16)), TypeError,
     "out given by position and by keyword"),
    (lambda: mirval16.lngyear.outer(1, 2), TypeError, "lngyear.outer() takes 1 arguments (2 given)"),
    (lambda: mirval16.lngdatepart.outer("m"), TypeError, "lngdatepart.outer() takes 2 arguments (1 given)"),
    # An out= that cannot hold every answer, unless casting="unsafe" asks to cut them.
    (lambda: mirval16.lngdateadd("m", 1, np.array([36556, 45306], np.int32), out=np.empty(2, np.int16)), TypeError,
     "lngdateadd: out= of int16 cannot hold every int32 answer"),
    (lambda: mirval16.lngyear(np.array([36556, 45306]), out=np.empty(2, np.int8)), TypeError,
     "lngyear: out= of int8 cannot hold every int16 answer"),
    (lambda: mirval16.longtodate([36556], out=(np.empty(1, np.int16),) * 3 + (np.empty(1, np.uint8),)), TypeError,
     "out= of uint8 cannot hold every int16"),
    (lambda: mirval16.lngdateadd("d", 1, np.array(["2000-01-01T12"], "M8[h]"), out=np.empty(1, "M8[D]")),
     TypeError, "out= of datetime64[D] cannot hold every datetime64[h] answer"),
    # Text, with the way on.
    (lambda: mirval16.lngyear("2024-01-15"), TypeError, "not str (such as '2024-01-15'); read dates written as "
     "text with pandas.to_datetime"),
    (lambda: mirval16.lngyear(np.array([b"2024-01-15"])), TypeError, "decode them first"),
    (lambda: mirval16.lngyear(np.array([1, "2024-01-15"], dtype=object)), TypeError,
     "not all integers: int and str (such as '2024-01-15'); read dates"),
    (lambda: mirval16.lngyear(np.array([1, 2.5j], dtype=object)), TypeError,
     "not all integers: complex and int (such as 2.5j)"),
    (lambda: mirval16.lngdateserial(["2000"], 1, 1), TypeError, "year must be an integer, not <U4 values, text "
     "(such as '2000'); read numbers written as text with .astype"),
    # A date where only integers go; a code beyond int16 beside times of day (the quick way for times
    # leaves the code to the general way's check).
    (lambda: mirval16.lngdateserial(datetime.date(2000, 1, 1), 1, 1), TypeError, "year must be an integer, not a date"),
    (lambda: mirval16.lngdatepart("\ud800", 36526), ValueError, "'\\xED\\xA0\\x80' names no interval"),  # no UTF-8
    (lambda: mirval16.lngdateadd2(40000, 1, np.array(["2000-01-01T10"], "M8[s]")), OverflowError,
     "lngdateadd2: code 40000 does not fit int16"),
])
def test_what_raises(call, error, words):
    with pytest.raises(error, match=None) as raised:
        call()
    assert words in str(raised.value)


def test_nothing_wraps_round_and_nothing_is_written_on_an_error():
    out = np.full(2, -7, np.int16)
    with pytest.raises(OverflowError):
        mirval16.lngyear(np.array([36526, 2**32 + 36526]), out=out)
    np.testing.assert_array_equal(out, [-7, -7])


@pytest.mark.parametrize("call", [
    lambda code: mirval16.lngdatepart2(code, 36526),
    lambda code: mirval16.lngdateadd2(code, 1, [36526, 36527]),
    lambda code: mirval16.lngdatediff2(code, 36526, np.array([36527])),
    lambda code: mirval16.lngdatediff2(np.array([3, code, 2], np.int64), 36526, 36527),  # in an array of codes
    lambda code: mirval16.lngdatepart2(np.array([[2], [code]], np.int16), [36526, 1]),
    lambda code: mirval16.lngdatepart2(np.array([code, 2], object), 36526),
    lambda code: mirval16.lngdatepart2(float(code), 36526),
], ids=["part2", "add2", "diff2", "int64 array", "int16 grid", "objects", "float"])
@pytest.mark.parametrize("code", [0, 8, 99, -1, 32767])
def test_a_code_that_names_no_interval_raises(call, code):
    with pytest.raises(ValueError) as raised:
        call(code)
    message = str(raised.value)
    assert f"interval code {code} names no interval" in message
    assert "use 1 (year), 2 (month)," in message and "dayofyear" in message  # the codes, and the names


def test_interval_codes_and_names():
    assert mirval16.lngdatepart(Interval.WEEK, 36891) == 54
    assert mirval16.lngdateadd(b"M", 1, 36556) == 36585
    with pytest.raises(ValueError, match="interval code 0"):
        mirval16.lngdatepart(Interval.NONE, 36526)
    # An array of names is an array of codes, broadcast like one.
    names = np.array([["m", "Month"], ["d", "days"]])
    np.testing.assert_array_equal(mirval16.lngdateadd(names, 1, 36556),
                                  mirval16.lngdateadd2(np.array([[2, 2], [3, 3]]), 1, 36556))
    np.testing.assert_array_equal(mirval16.lngdatediff(["yyyy", "y"], 36891, 36892), [1, 1])
    np.testing.assert_array_equal(mirval16.lngdatepart(np.array(["ww", "Y"], object), 36891), [54, 366])


def test_datetime64_wherever_a_serial_goes():
    dates = np.array(["2000-01-31", "2000-02-29", "NaT", "1899-12-30", "9999-12-31"], "M8[D]")
    got = mirval16.lngdateadd("m", 1, dates)
    assert got.dtype == np.dtype("M8[D]")
    np.testing.assert_array_equal(got, np.array(["2000-02-29", "2000-03-29", "NaT", "NaT", "NaT"], "M8[D]"))
    np.testing.assert_array_equal(mirval16.lngdateadd2(Interval.DAY, 1, dates[:2]),
                                  np.array(["2000-02-01", "2000-03-01"], "M8[D]"))
    np.testing.assert_array_equal(mirval16.lngyear(dates), [2000, 2000, 0, 0, 9999])
    np.testing.assert_array_equal(mirval16.lngdatediff("d", dates[0], dates), [0, 29, 0, 0, 2958465 - 36556])
    # Any unit, floored to the day; datetime.date too.
    moments = np.array(["2000-01-01T23:59", "1999-12-31T00:00", "1969-12-31T23:00"], "M8[m]")
    np.testing.assert_array_equal(mirval16.to_serial(moments), [36526, 36525, 25568])
    import datetime
    assert mirval16.to_serial(datetime.date(2000, 1, 1)) == 36526
    assert mirval16.lngdatepart("ww", datetime.date(2000, 12, 31)) == 54
    assert mirval16.lngdateadd("yyyy", 1, np.datetime64("2000-02-29")) == np.datetime64("2001-02-28")
    # Object arrays of dates (as read from a database), None for no date.
    objects = np.array([[datetime.date(2000, 1, 31), None], [datetime.datetime(2000, 2, 29, 18), None]], object)
    np.testing.assert_array_equal(mirval16.to_serial(objects), [[36556, 0], [36585, 0]])
    np.testing.assert_array_equal(mirval16.lngdateadd("m", 1, objects[:, 0]),
                                  np.array(["2000-02-29T00", "2000-03-29T18"], "M8[us]"))  # the time kept
    out = np.zeros(2, "M8[D]")
    mirval16.lngdateadd("d", 1, dates[:2], out=out)
    np.testing.assert_array_equal(out, np.array(["2000-02-01", "2000-03-01"], "M8[D]"))


def _missing(answer):
    """Whether answer is the missing answer for a number: pandas.NA, or
    None where pandas is not imported."""
    pandas = sys.modules.get("pandas")
    return answer is None or (pandas is not None and answer is pandas.NA)


def test_a_date_without_a_serial_gets_no_answer():
    # NaT and the days outside 1899-12-31 .. 29279-01-23 become the serial
    # 0, for which the exports count and add days (0 + 1 day is 1899-12-31)
    # and give a weekday; as dates they get no answer: NaT, or 0.
    dates = np.array(["2000-01-31", "NaT", "1800-01-01", "29279-01-24", "2000-02-29"], "M8[D]")
    added = mirval16.lngdateadd("d", 1, dates)
    np.testing.assert_array_equal(added, np.array(["2000-02-01", "NaT", "NaT", "NaT", "2000-03-01"], "M8[D]"))
    nat = mirval16.lngdateadd2(Interval.WEEK, 1, np.datetime64("NaT"))  # pandas.NaT where pandas is imported
    assert nat is getattr(sys.modules.get("pandas"), "NaT", None) or np.isnat(nat)
    for function in (mirval16.lngdatediff2, lambda code, first, second: mirval16.lngdatediff("d", first, second)):
        np.testing.assert_array_equal(function(Interval.DAY, dates[0], dates), [0, 0, 0, 0, 29])
        np.testing.assert_array_equal(function(Interval.DAY, dates, 36556), [0, 0, 0, 0, -29])
        got = function(Interval.DAY, dates[:, np.newaxis], dates)
        assert got.dtype == np.int32 and got.shape == (5, 5) and not got[1:4].any() and not got[:, 1:4].any()
    assert _missing(mirval16.lngdatediff("ww", np.datetime64("NaT"), 36556))  # a missing scalar: missing
    np.testing.assert_array_equal(np.stack(mirval16.longtodate(dates[:3])), [[2000, 0, 0], [1, 0, 0], [31, 0, 0], [2, 0, 0]])
    assert all(map(_missing, mirval16.longtodate(np.datetime64("NaT"))))
    np.testing.assert_array_equal(mirval16.lngmdyparts(dates[:2])[3], [0, -1])  # TRUE: not split
    # out= and where= as before.
    out = np.full(5, -7, np.int32)
    mirval16.lngdatediff("d", dates[0], dates, out=out, where=[True, True, False, True, True])
    np.testing.assert_array_equal(out, [0, 0, -7, 0, 29])
    # The serial 0 itself keeps the exports' answers.
    assert mirval16.lngdateadd("d", 1, 0) == 1 and mirval16.lngdatediff("d", 0, 36556) == 36556
    assert mirval16.longtodate(0) == (0, 0, 0, 7)


def test_to_serial_and_to_datetime64():
    assert mirval16.to_serial(np.datetime64("2000-01-01")) == 36526
    assert _missing(mirval16.to_serial(np.datetime64("NaT")))
    assert mirval16.to_serial(np.array(["NaT"], "M8[D]")).tolist() == [0]  # in an array: 0, no date
    assert mirval16.to_datetime64(36526) == np.datetime64("2000-01-01")
    assert np.isnat(mirval16.to_datetime64(0))
    np.testing.assert_array_equal(
        mirval16.to_serial(np.array(["1899-12-30", "1899-12-31", "29279-01-23", "29279-01-24"], "M8[D]")),
        [0, 1, 9999999, 0])
    np.testing.assert_array_equal(mirval16.to_datetime64(np.array([1, 9999999, 10**7, -1], np.int64)),
                                  np.array(["1899-12-31", "29279-01-23", "NaT", "NaT"], "M8[D]"))


def test_the_ufuncs_pickle_by_name():
    for ufunc in UFUNCS:
        assert pickle.loads(pickle.dumps(ufunc)) is ufunc
        # The interval string stands where the ufunc of _core takes the code.
        assert isinstance(ufunc.ufunc, np.ufunc) and ufunc.ufunc.nin == ufunc.nin
    assert repr(mirval16.lngyear) == "<mirval16 ufunc 'lngyear'>"
    assert "LIBMAIN" not in dir(mirval16) and "libmain" not in dir(mirval16)


def test_the_examples_of_the_docstrings():
    # help(mirval16) and help(mirval16.lngdateadd) show these: each must
    # print what it says.
    import doctest

    parser, runner = doctest.DocTestParser(), doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    examples = 0
    for name in ["mirval16"] + mirval16.__all__:
        documented = mirval16 if name == "mirval16" else getattr(mirval16, name)
        if not callable(documented) and documented is not mirval16:
            continue
        test = parser.get_doctest(documented.__doc__ or "", {"np": np, **vars(mirval16)}, name, None, 0)
        examples += len(test.examples)
        runner.run(test)
    assert examples >= 8
    assert runner.failures == 0, f"{runner.failures} docstring examples print something else"


def test_where_with_a_date_out_leaves_the_unselected_untouched():
    dates = np.array(["2000-01-31", "2000-02-29", "NaT"], "M8[D]")
    target = np.array(["1990-01-01"] * 3, "M8[D]")
    assert mirval16.lngdateadd("m", 1, dates, out=target, where=[True, False, True]) is target
    np.testing.assert_array_equal(target, np.array(["2000-02-29", "1990-01-01", "NaT"], "M8[D]"))
    mirval16.lngdateadd2(Interval.DAY, [1, 2, 3], dates[0], target, where=np.array([False, True, False]))
    np.testing.assert_array_equal(target, np.array(["2000-02-29", "2000-02-02", "NaT"], "M8[D]"))


def test_the_signatures_that_editors_show():
    import inspect

    keywords = "out=None, *, where=True, casting='same_kind', order='K', dtype=None, subok=True"
    for ufunc, inputs in [(mirval16.lngdateadd, "interval, number, serial"),
                          (mirval16.lngdateadd2, "code, number, serial"),
                          (mirval16.lngdatediff, "interval, serial1, serial2"),
                          (mirval16.lngdatepart, "interval, serial"),
                          (mirval16.lngdateserial, "year, month, day"),
                          (mirval16.longtodate, "serial")]:
        assert str(inspect.signature(ufunc)) == f"({inputs}, /, {keywords})"
    # Each keyword reaches the ufunc by keyword.
    serials = np.array([36556, 36557], np.int32)
    out = np.zeros(2, np.int64)
    mirval16.lngdateadd("m", 1, serials, out=out, where=True, casting="same_kind", order="C", subok=True)
    np.testing.assert_array_equal(out, [36585, 36586])
    with pytest.raises(TypeError, match="lngdateadd: out= of int16 cannot hold every int32 answer"):
        mirval16.lngdateadd("m", 1, serials, out=np.zeros(2, np.int16), casting="safe")


def test_outer_gives_every_combination():
    numbers = np.array([1, 2, 3])
    dates = np.array(["2000-01-31", "2000-02-29"], "M8[D]")
    table = mirval16.lngdateadd.outer("m", numbers, dates)
    assert table.shape == (3, 2) and table.dtype == np.dtype("M8[D]")
    for row, number in enumerate(numbers):
        for column, date in enumerate(dates):
            assert table[row, column] == mirval16.lngdateadd("m", number, date)
    grid = mirval16.lngdateserial.outer([1999, 2000], np.arange(1, 13), [29, 30, 31])
    assert grid.shape == (2, 12, 3) and grid[0, 1, 0] == 0 and grid[1, 1, 0] == 36585
    assert mirval16.lngdatepart2.outer([1, 2], [36526, 36891]).tolist() == [[2000, 2000], [1, 12]]
    with pytest.raises(ValueError, match="interval code 0"):
        mirval16.lngdatepart2.outer([0, 2], [36526])


def test_dtype_gives_the_results_in_that_type():
    assert mirval16.lngyear([36526], dtype=np.int64).dtype == np.int64
    assert mirval16.lngdatediff("d", [36526], 36527, dtype="float64").tolist() == [1.0]
    assert mirval16.longtodate([36526], dtype=np.int32)[3].dtype == np.int32
    seconds = mirval16.lngdateadd("d", 1, np.datetime64("2000-01-01"), dtype="M8[s]")
    assert seconds == np.datetime64("2000-01-02T00:00:00") and seconds.dtype == np.dtype("M8[s]")


def test_the_short_way_answers_as_the_long_way():
    # direct_calls.hpp takes integers, names and datetime.date; the same
    # call through the package's preparation (an int64 array, a datetime64)
    # must give the same answer, type included.
    generator = np.random.default_rng(26)
    serials = np.concatenate([generator.integers(-5, mirval16.LASTSERIAL + 5, 300), [0, 1, mirval16.MAXSERIAL]])
    for serial in serials.tolist():
        wide = np.array([serial], np.int64)
        for short, long in [
            (lambda s: mirval16.lngyear(s), lambda s: mirval16.lngyear(s)[0]),
            (lambda s: mirval16.lngdatepart("ww", s), lambda s: mirval16.lngdatepart("ww", s)[0]),
            (lambda s: mirval16.lngdateadd("m", -13, s), lambda s: mirval16.lngdateadd("m", -13, s)[0]),
            (lambda s: mirval16.lngdatediff2(Interval.QUARTER, s, 36526), lambda s: mirval16.lngdatediff2(
                Interval.QUARTER, s, 36526)[0]),
            (lambda s: mirval16.longtodate(s), lambda s: tuple(part[0] for part in mirval16.longtodate(s))),
        ]:
            answer, expected = short(serial), long(wide)
            assert answer == expected and type(answer) is type(expected), serial
    # NumPy's integer scalars of each width, and a date beside an array (which takes the long way).
    for short, long in [
            (mirval16.lngyear(np.int16(366)), mirval16.lngyear(np.array([366], np.int64))[0]),
            (mirval16.lngyear(np.int64(36526)), mirval16.lngyear(np.array([36526], np.int64))[0]),
            (mirval16.lngmonth(36526), mirval16.lngmonth(np.array([36526], np.int64))[0]),
            (mirval16.lngdatepart2(Interval.QUARTER, 45306), mirval16.lngdatepart2(Interval.QUARTER, [45306])[0]),
            (mirval16.lngdateserial(np.int16(2000), np.int16(2), np.int16(29)),
             mirval16.lngdateserial(np.array([2000], np.int64), 2, 29)[0]),
            (mirval16.lngdateadd("m", np.array([1, 2], np.int32), datetime.date(2000, 1, 31)),
             mirval16.lngdateadd("m", np.array([1, 2], np.int64), np.datetime64("2000-01-31")))]:
        np.testing.assert_array_equal(short, long)
        assert type(short) is type(long) and short.dtype == long.dtype
    first = datetime.date(1899, 12, 31).toordinal()
    for ordinal in [1, first - 1, first, *generator.integers(first, datetime.date(9999, 12, 31).toordinal(), 300)]:
        day = datetime.date.fromordinal(int(ordinal))
        dated = np.datetime64(day)  # the long way
        for short, long in [(mirval16.lngdateadd("m", 1, day), mirval16.lngdateadd("m", 1, dated)),
                            (mirval16.lngdateadd("d", -1, day), mirval16.lngdateadd("d", -1, dated)),
                            (mirval16.lngyear(day), mirval16.lngyear(dated)),
                            (mirval16.lngdatediff("d", day, 36526), mirval16.lngdatediff("d", dated, 36526))]:
            assert (short == long or (np.isnat(short) and np.isnat(long))) and type(short) is type(long), day
            assert getattr(short, "dtype", None) == getattr(long, "dtype", None), day


@pytest.mark.parametrize("call, error, words", [
    (lambda: mirval16._core.interval_code(3, b"m"), ValueError, "function must be 0, 1 or 2"),
    (lambda: mirval16._core.interval_code(-1, b"m"), ValueError, "function must be 0, 1 or 2"),
    (lambda: mirval16._core.interval_code("0", b"m"), TypeError, "integer"),
    (lambda: mirval16._core.interval_code_is_known("1"), TypeError, "integer"),
    (lambda: mirval16._core.interval_code_is_known(2**70), OverflowError, "too large"),
    (lambda: mirval16._core.quote(1), TypeError, "bytes-like"),
    (lambda: mirval16._core.quote(b"ab", 5), ValueError, "the first QUOTE_SHOWN bytes"),  # would read past b"ab"
    (lambda: mirval16._core.add_to_ticks(1, 1, 1, 1), TypeError, "numpy.ndarray"),
    (lambda: mirval16._core.add_to_ticks(3, 1, np.zeros(2), 24), ValueError, "int64 array"),  # float64
    (lambda: mirval16._core.add_to_ticks(3, 1, np.zeros(4, np.int64)[::2], 24), ValueError, "C-contiguous"),
    (lambda: mirval16._core.add_to_ticks(3, 1, np.frombuffer(bytearray(17), np.int64, 2, 1), 24), ValueError,
     "aligned"),
    (lambda: mirval16._core.add_to_ticks(3, 1, np.zeros(2, np.int64), 0), ValueError, "ticks_per_day >= 1"),
    (lambda: mirval16._core.add_to_ticks(2**15, 1, np.zeros(2, np.int64), 24), ValueError, "ticks_per_day"),
    (lambda: mirval16._core.add_to_ticks(-2**15 - 1, 1, np.zeros(2, np.int64), 24), ValueError, "ticks_per_day"),
    (lambda: mirval16._core._use_column_path(1), TypeError, "str"),
])
def test_what_the_extension_itself_refuses(call, error, words):
    # mirval16._core's own functions, which the package calls with what they take.
    with pytest.raises(error, match=words):
        call()


def test_the_extension_reads_names_and_codes_as_they_are_given():
    core = mirval16._core
    assert core.interval_code(2, b"m") == Interval.MONTH and core.interval_code(2, b"mm") == 0
    assert not core.interval_code_is_known(2**32 + Interval.MONTH)  # not cut to 32 bits
    assert core.interval_code_is_known(Interval.MONTH) and not core.interval_code_is_known(-2**31)
    shown = core.QUOTE_SHOWN
    assert core.quote(b"ab") == "ab" and core.quote(b"ab", 1) == "ab"  # a length below the text's is the text's
    assert core.quote(b"x" * shown, shown + 1) == "x" * shown + "..."  # the start of a longer text
