"""xarray (Debian's python3-xarray): a DataArray keeps its dims, coords,
name and attributes, a Dataset maps over its data variables.  The
Dask-backed DataArray, which must stay lazy, is in test_dask.py."""

import datetime

import numpy as np
import pytest

import mirval16

xarray = pytest.importorskip("xarray")


def _serials():
    serials = np.array([[36556, 45306, 0], [2958465, 1, 36585]], np.int32)
    return xarray.DataArray(serials, dims=("store", "day"), name="due", attrs={"unit": "serial"},
                            coords={"store": ["north", "south"], "day": [1, 2, 3]})


def _within_nanoseconds(serials):
    """The serials, 9999-12-31 (beyond datetime64[ns]) made 2000-01-01."""
    values = np.where(np.asarray(serials) == mirval16.MAXSERIAL, 36526, serials)
    return serials.copy(data=values) if isinstance(serials, xarray.DataArray) else values


def _same_labels(result, source):
    assert isinstance(result, xarray.DataArray)
    assert result.dims == source.dims and result.name == source.name and result.attrs == source.attrs
    for name, coordinate in source.coords.items():
        assert result.coords[name].equals(coordinate)


@pytest.mark.parametrize("call", [
    lambda a: mirval16.lngyear(a),
    lambda a: mirval16.lngdateadd("month", 1, a),
    lambda a: mirval16.lngdatediff("d", 36526, a),
    lambda a: mirval16.lngdatepart2(mirval16.Interval.WEEK, a),
    lambda a: mirval16.longtodate(a)[3],
    lambda a: mirval16.to_datetime64(_within_nanoseconds(a)),
], ids=["lngyear", "lngdateadd", "lngdatediff", "lngdatepart2", "longtodate", "to_datetime64"])
def test_a_data_array_keeps_its_labels(call):
    serials = _serials()
    result = call(serials)
    _same_labels(result, serials)
    assert isinstance(result.data, np.ndarray)  # NumPy-backed stays NumPy
    np.testing.assert_array_equal(result.to_numpy(), call(serials.to_numpy()))


def test_dates_in_a_data_array():
    serials = _within_nanoseconds(_serials())
    dates = mirval16.to_datetime64(serials)
    assert dates.dtype.kind == "M"
    added = mirval16.lngdateadd("yyyy", 1, dates)
    _same_labels(added, serials)
    np.testing.assert_array_equal(mirval16.to_serial(added), mirval16.lngdateadd("yyyy", 1, serials))
    # A date result that datetime64[ns] cannot hold fails before xarray
    # would, naming the date; as serials it is kept.
    with pytest.raises(ValueError,
                       match=r"2300-01-31T00:00:00.000000 \(at \(0, 0\)\) lies beyond the datetime64\[ns\]"):
        mirval16.lngdateadd("yyyy", 300, dates)
    later = (datetime.date(2300, 1, 31) - datetime.date(1899, 12, 30)).days
    assert mirval16.lngdateadd("yyyy", 300, serials)[0, 0] == later


def test_a_dataset_maps_over_its_data_variables():
    serials = _serials()
    dataset = xarray.Dataset({"due": serials, "paid": serials + 10}, attrs={"source": "ledger"})
    years = mirval16.lngyear(dataset)
    assert isinstance(years, xarray.Dataset) and set(years.data_vars) == {"due", "paid"}
    assert years.attrs == dataset.attrs and years["due"].dims == serials.dims
    np.testing.assert_array_equal(years["paid"], mirval16.lngyear(serials.to_numpy() + 10))
    parts = mirval16.longtodate(dataset)
    assert len(parts) == 4 and all(isinstance(part, xarray.Dataset) for part in parts)
    np.testing.assert_array_equal(parts[1]["due"], mirval16.lngmonth(serials.to_numpy()))
    with pytest.raises(TypeError, match="no ufunc keywords with xarray"):
        mirval16.lngyear(serials, where=True)


def test_a_gap_in_a_data_array_says_how_to_fill_it():
    # xarray holds a gap among integers as NaN in floats, which integer
    # results cannot hold: the message says how to fill it in xarray.
    gaps = xarray.DataArray([45306.0, np.nan], dims="item", name="due")
    with pytest.raises(TypeError, match=r"serial holds NaN.*\.fillna\(0\) on an xarray object"):
        mirval16.lngyear(gaps)
    assert mirval16.lngyear(gaps.fillna(0)).values.tolist() == [2024, 0]
