"""pandas Series in, Series out (Debian's python3-pandas)."""

import numpy as np
import pytest

import mirval16

pandas = pytest.importorskip("pandas")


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
    assert isinstance(serials, pandas.Series) and list(serials) == [36556, 36585, 0]
    assert list(serials.index) == [10, 20, 30]
    added = mirval16.lngdateadd("m", 1, dates)
    assert isinstance(added, pandas.Series)
    assert list(added[:2]) == [pandas.Timestamp("2000-02-29"), pandas.Timestamp("2000-03-29")]
    assert pandas.isna(added[30])
    assert list(mirval16.lngdatepart("ww", dates)) == [6, 10, 0]
    back = mirval16.to_datetime64(serials)
    assert list(back[:2]) == [pandas.Timestamp("2000-01-31"), pandas.Timestamp("2000-02-29")]


def test_a_frame_column():
    frame = pandas.DataFrame({"start": [36526, 36891], "end": [36891, 36892]})
    frame["years"] = mirval16.lngdatediff("yyyy", frame["start"], frame["end"])
    assert frame["years"].tolist() == [0, 1]
    frame["next"] = mirval16.lngdateadd("m", 1, frame["end"])
    assert frame["next"].tolist() == [36922, 36923]


def test_missing_dates_of_pandas():
    # pandas.NaT, which numpy.datetime64 does not take, is no date; so is
    # None among the dates of an object column.
    assert mirval16.lngyear(pandas.NaT) == 0 and mirval16.to_serial(pandas.NaT) == 0
    assert np.isnat(mirval16.lngdateadd("m", 1, pandas.NaT))
    np.testing.assert_array_equal(mirval16.to_serial([pandas.Timestamp("2000-01-01 23:59"), pandas.NaT]), [36526, 0])
    import datetime
    column = pandas.Series([datetime.date(2000, 1, 31), None, pandas.NaT], index=[3, 4, 5], name="due", dtype=object)
    serials = mirval16.to_serial(column)
    assert serials.to_dict() == {3: 36556, 4: 0, 5: 0} and serials.name == "due"
    added = mirval16.lngdateadd("m", 1, column)
    assert added[3] == pandas.Timestamp("2000-02-29") and added[4:].isna().all()


def test_series_of_dates_without_a_serial_align():
    dates = pandas.Series(pandas.to_datetime(["2000-01-31", None, "1800-01-01", "2000-02-29"]), index=list("abcd"))
    reversed_dates = dates[::-1]
    differences = mirval16.lngdatediff("d", dates, reversed_dates)  # aligned on the index: all 0
    assert differences.dtype == np.int32 and differences.to_dict() == {"a": 0, "b": 0, "c": 0, "d": 0}
    serials = pandas.Series([36556] * 4, index=list("dcba"))
    assert mirval16.lngdatediff("d", dates, serials).to_dict() == {"a": 0, "b": 0, "c": 0, "d": -29}
    added = mirval16.lngdateadd("d", 1, dates)
    assert added["b":"c"].isna().all() and added["d"] == pandas.Timestamp("2000-03-01")
    weekdays = mirval16.longtodate(dates)[3]
    assert weekdays.dtype == np.int16 and weekdays.tolist() == [2, 0, 0, 3]


def test_series_with_other_labels_raise():
    # pandas would fill the labels that one Series lacks with NaN, a float
    # that no export takes: the caller chooses how to align.
    first, second = pandas.Series([1, 2], index=[0, 1]), pandas.Series([10, 20], index=[1, 2])
    for call in (lambda: mirval16.lngdatediff("d", first, second), lambda: mirval16.lngdatediff2(3, first, second),
                 lambda: mirval16.lngdateserial(first + 1999, 1, second)):
        with pytest.raises(ValueError, match="different indexes"):
            call()
    # The same labels in another order align.
    assert mirval16.lngdatediff("d", first, second.set_axis([1, 0])).to_dict() == {0: 19, 1: 8}


def test_frames_column_by_column():
    frame = pandas.DataFrame({"start": [36526, 36891], "end": [36891, 0]}, index=["x", "y"])
    years = mirval16.lngyear(frame)
    assert isinstance(years, pandas.DataFrame) and list(years.columns) == ["start", "end"]
    assert years.dtypes.tolist() == [np.int16] * 2 and years.to_dict() == {"start": {"x": 2000, "y": 2000},
                                                                          "end": {"x": 2000, "y": 0}}
    weekdays = mirval16.longtodate(frame)[3]
    assert weekdays.to_dict() == {"start": {"x": 7, "y": 1}, "end": {"x": 1, "y": 7}}
    dates = mirval16.to_datetime64(frame)
    assert pandas.isna(dates.loc["y", "end"]) and mirval16.to_serial(dates).equals(frame.astype(np.int32))
    added = mirval16.lngdateadd("m", 1, dates)
    assert added.loc["x", "start"] == pandas.Timestamp("2000-02-01") and pandas.isna(added.loc["y", "end"])
    # Two frames pair their columns and align their rows.
    assert mirval16.lngdatediff("d", frame, frame[::-1]).to_numpy().tolist() == [[0, 0], [0, 0]]
    with pytest.raises(ValueError, match="different columns"):
        mirval16.lngdatediff("d", frame, frame.rename(columns={"end": "stop"}))
    with pytest.raises(OverflowError):
        mirval16.lngyear(pandas.DataFrame({"serial": [1, 2**40]}))


def test_pandas_types_that_numpy_has_not_say_how_to_convert():
    nullable = pandas.Series([36526, None], dtype="Int64")
    with pytest.raises(TypeError, match=r"Int64; convert .*fillna\(0\)"):
        mirval16.lngyear(nullable)
    assert mirval16.lngyear(nullable.fillna(0).astype("int64")).tolist() == [2000, 0]
    zoned = pandas.Series(pandas.to_datetime(["2000-01-01 12:00"]).tz_localize("Europe/Paris"))
    with pytest.raises(TypeError, match="tz_localize"):
        mirval16.to_serial(zoned)
    assert mirval16.to_serial(zoned.dt.tz_localize(None)).tolist() == [36526]
