"""Adding and differences against the exports, over samples that are
dense at the edges: a stride through every range, the days around the
ends of the range, and numbers that reach just to, or just past, them."""

import itertools

import numpy as np
import pytest

import mirval16
from exports import sweep

MAX = mirval16.MAXSERIAL
LAST = mirval16.LASTSERIAL
INT32 = np.iinfo(np.int32)
CODES = [-32768, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 263, 32767]
KNOWN = [code for code in CODES if 1 <= code <= 7]  # the codes that name an interval


def _serials():
    edges = [INT32.min, INT32.min + 1, -MAX, -1, 0, 1, 2, 59, 60, 61, 366, 367, 36525, 36526, 36585,
             MAX - 365, MAX - 31, MAX - 1, MAX, MAX + 1, LAST - 1, LAST, LAST + 1, INT32.max - 1, INT32.max]
    stride = np.arange(1, MAX + 1, 2017)  # every year of the range, a different day of each
    beyond = np.arange(MAX + 1, LAST + 2, 104_729)
    values = np.unique(np.concatenate([edges, np.arange(-3, 40), stride, beyond,
                                       np.arange(MAX - 40, MAX + 40), np.arange(LAST - 5, LAST + 5)]))
    return values.astype(np.int32)


SERIALS = _serials()
# Small numbers for every code, and those that reach the ends: 97200
# months from 1899-12-31 is 9999-12-31, 2958464 days from serial 1 is MAX.
NUMBERS = np.unique(np.concatenate([
    np.arange(-40, 41),
    [s * k for s, k in itertools.product((1, -1), (97199, 97200, 97201, 32400, 8100, 8101, 338_400,
                                                   MAX - 1, MAX, MAX + 1, LAST, 2**30, 422_638))],
    [INT32.min, INT32.min + 1, INT32.max - 1, INT32.max],
])).astype(np.int32)


def _grid(*axes):
    """Every combination of the axes, as flat columns."""
    return [column.ravel() for column in np.meshgrid(*axes, indexing="ij")]


def _random(count, seed):
    generator = np.random.default_rng(seed)
    serials = generator.integers(-100, LAST + 100, count, dtype=np.int32)
    return generator, serials


def _known(codes):
    return (codes >= 1) & (codes <= 7)


def test_lngdateadd2_over_codes_numbers_and_serials():
    # The loops over every code, known or not, against the export; the
    # module's function over the known ones (test_ufuncs.py: the others raise).
    codes, numbers, serials = _grid(np.array(CODES, np.int16), NUMBERS, SERIALS[::3])
    expected = sweep("LNGDATEADD2", codes, numbers, serials)
    np.testing.assert_array_equal(mirval16.lngdateadd2.ufunc(codes, numbers, serials), expected)
    assert expected.any()
    known = _known(codes)
    wide = [column[known].astype(np.int64) for column in (codes, numbers, serials)]
    np.testing.assert_array_equal(mirval16.lngdateadd2(*wide), expected[known])


def test_lngdateadd2_at_random():
    generator, serials = _random(1_000_000, 1)
    codes = generator.integers(1, 8, serials.size, dtype=np.int16)
    numbers = generator.integers(-130_000, 130_000, serials.size, dtype=np.int32)
    np.testing.assert_array_equal(mirval16.lngdateadd2(codes, numbers, serials),
                                  sweep("LNGDATEADD2", codes, numbers, serials))


def test_lngdatediff2_over_codes_and_pairs_of_serials():
    pairs = SERIALS[::2]
    codes, first, second = _grid(np.array(CODES, np.int16), pairs, pairs)
    expected = sweep("LNGDATEDIFF2", codes, first, second)
    np.testing.assert_array_equal(mirval16.lngdatediff2.ufunc(codes, first, second), expected)
    known = _known(codes)
    wide = [column[known].astype(np.int64) for column in (codes, first, second)]
    np.testing.assert_array_equal(mirval16.lngdatediff2(*wide), expected[known])


def test_lngdatediff2_at_random():
    generator, first = _random(1_000_000, 2)
    second = np.where(generator.random(first.size) < 0.5, first + generator.integers(-400, 400, first.size),
                      generator.integers(-100, LAST + 100, first.size)).astype(np.int32)
    codes = generator.integers(1, 8, first.size, dtype=np.int16)
    np.testing.assert_array_equal(mirval16.lngdatediff2(codes, first, second),
                                  sweep("LNGDATEDIFF2", codes, first, second))


# The table of interval names, written out here as the docs give it: each
# long name answers as the library's string of its interval.
LONG_NAMES = {"year": "yyyy", "years": "yyyy", "quarter": "q", "quarters": "q", "month": "m", "months": "m",
              "week": "ww", "weeks": "ww", "day": "d", "days": "d", "weekday": "w", "weekdays": "w",
              "dayofyear": "y", "daysofyear": "y"}
LIBRARY_STRINGS = ["yyyy", "q", "m", "ww", "d", "w", "y"]

# Spellings: case, trailing and leading spaces, and texts that name no
# interval.  A library string answers as its export reads it; a text that
# names nothing raises ValueError, where the export answers 0.
SPELLINGS = ["yyyy", "YYYY", "YyYy", "q", "Q", "m", "M", "d", "D", "w", "W", "y", "Y", "ww", "wW", "WW",
             "m ", "ww   ", " m", "  yyyy ", "m" + " " * 40, "mm", "", " ", "yy", "yyy", "yyyyy", "www",
             "h", "n", "s", "m\t", "\tm", "é", "ｍ", "months2", "mon", "m\0", "\0m"]

def _quoted(text):
    """text as every host quotes it in a message: printable ASCII as it is
    (a backslash doubled), any other byte of its UTF-8 as \\xHH, the first
    64 bytes and "..." after a longer text."""
    data = text.encode() if isinstance(text, str) else text
    shown = "".join("\\\\" if byte == 0x5C else chr(byte) if 0x20 <= byte <= 0x7E else f"\\x{byte:02X}"
                    for byte in data[:64])
    return f"'{shown}{'...' if len(data) > 64 else ''}'"


def test_the_quote_of_a_text_in_a_message():
    for text, quoted in [("mm", "'mm'"), ("é", "'\\xC3\\xA9'"), (b"\xff", "'\\xFF'"), ("m\t", "'m\\x09'"),
                         ("a\\b", "'a\\\\b'"), ("x" * 64, "'" + "x" * 64 + "'"), ("x" * 65, "'" + "x" * 64 + "...'"),
                         ("é" * 40, "'" + "\\xC3\\xA9" * 32 + "...'")]:
        assert _quoted(text) == quoted
        with pytest.raises(ValueError) as raised:
            mirval16.lngdatepart(text, 1)
        assert str(raised.value).startswith(f"lngdatepart: {quoted} names no interval; use year, quarter")


FUNCTIONS = [
    (mirval16.lngdateadd, "LNGDATEADD", (np.int32(1), SERIALS)),
    (mirval16.lngdatediff, "LNGDATEDIFF", (SERIALS, SERIALS[::-1])),
    (mirval16.lngdatepart, "LNGDATEPART", (SERIALS,)),
]
FUNCTION_IDS = ["lngdateadd", "lngdatediff", "lngdatepart"]


@pytest.mark.parametrize("function, export, arguments", FUNCTIONS, ids=FUNCTION_IDS)
@pytest.mark.parametrize("spelling", SPELLINGS, ids=repr)
def test_interval_strings_as_the_export_reads_them(function, export, arguments, spelling):
    expected = sweep(export, spelling.encode(), *arguments)
    try:
        got = function(spelling, *arguments)
    except ValueError as error:
        assert f"{_quoted(spelling)} names no interval" in str(error) and "dayofyear" in str(error)
        # Only a text that names no interval raises: then the export
        # answers 0 everywhere (or reads only the text before a NUL).
        assert not expected.any() or "\0" in spelling
    else:
        np.testing.assert_array_equal(got, expected)
        assert expected.any()


@pytest.mark.parametrize("function, export, arguments", FUNCTIONS, ids=FUNCTION_IDS)
def test_every_name_of_the_table_answers_as_its_library_string(function, export, arguments):
    # The module reads the table that every host shares: it must hold
    # exactly these names (a name added there needs its row here).
    code_of = {"yyyy": 1, "q": 7, "m": 2, "ww": 6, "d": 3, "w": 4, "y": 5}  # mirval16.h's IV_ codes
    assert mirval16.interval_names() == {**{string: code_of[string] for string in LIBRARY_STRINGS},
                                         **{name: code_of[string] for name, string in LONG_NAMES.items()}}
    for name, string in [*LONG_NAMES.items(), *zip(LIBRARY_STRINGS, LIBRARY_STRINGS)]:
        expected = sweep(export, string.encode(), *arguments)
        for spelling in (name, name.upper(), name.capitalize(), name + "  "):
            np.testing.assert_array_equal(function(spelling, *arguments), expected, err_msg=spelling)
        # Only the addition trims the front, as its export does.
        if function is mirval16.lngdateadd:
            np.testing.assert_array_equal(function(" " + name, *arguments), expected)
        else:
            with pytest.raises(ValueError, match=f"' {name}' names no interval"):
                function(" " + name, *arguments)
    # "y" stays the day of year: one day added, not a year.
    assert mirval16.lngdateadd("y", 1, 45306) == 45307 and mirval16.lngdateadd("year", 1, 45306) == 45672


@pytest.mark.parametrize("function, export, arguments", FUNCTIONS, ids=FUNCTION_IDS)
def test_texts_longer_than_the_export_reads_name_nothing(function, export, arguments):
    # The export reads the first 32750 bytes; the whole text is known here.
    limit = 32750
    fits = "m" + " " * (limit - 1)
    np.testing.assert_array_equal(function(fits, *arguments), sweep(export, b"m", *arguments))
    for text in (fits + " ", "m" + " " * (limit - 1) + "x", "m" * (10 * limit)):
        for given in (text, text.encode()):
            with pytest.raises(ValueError, match=r"names no interval") as raised:
                function(given, *arguments)
            assert f"{_quoted(given)} names no interval" in str(raised.value) and len(str(raised.value)) < 400


@pytest.mark.parametrize("numbers", [np.int32(1), np.int32(-1), np.int32(12), np.int32(-97200)])
def test_lngdateadd_of_every_serial(numbers):
    # Months on every serial of the range and beyond, as the string export.
    serials = np.arange(-10, 3_100_000, dtype=np.int32)
    np.testing.assert_array_equal(mirval16.lngdateadd("m", numbers, serials),
                                  sweep("LNGDATEADD", b"m", numbers, serials))
