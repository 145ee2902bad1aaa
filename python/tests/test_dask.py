"""The module on a real Dask cluster: two worker processes on this
machine (loopback only, no dashboard), a partitioned array and frame of a
few million serials, each result checked against the same call on one
machine."""

import os

import numpy as np
import pytest

import mirval16

distributed = pytest.importorskip("distributed")
dask_array = pytest.importorskip("dask.array")
dask_dataframe = pytest.importorskip("dask.dataframe")
pandas = pytest.importorskip("pandas")

COUNT = 3_000_000


@pytest.fixture(scope="module")
def client(tmp_path_factory):
    # The workers import the module from where this process found it.
    package_parent = os.path.dirname(os.path.dirname(mirval16.__file__))
    os.environ["PYTHONPATH"] = os.pathsep.join(filter(None, [package_parent, os.environ.get("PYTHONPATH")]))
    cluster = distributed.LocalCluster(
        n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1", dashboard_address=None,
        local_directory=str(tmp_path_factory.mktemp("dask")), silence_logs=40)
    workers = set()
    try:
        with distributed.Client(cluster) as connected:
            connected.wait_for_workers(2)
            workers = set(connected.run(os.getpid).values())
            # Two worker processes of their own, not this one.
            assert len(workers) == 2 and os.getpid() not in workers
            yield connected
    finally:
        cluster.close()
    for pid in workers:  # closing the cluster ended them
        with pytest.raises(ProcessLookupError):
            os.kill(pid, 0)


def test_ufuncs_over_a_partitioned_array(client):
    serials = np.random.default_rng(3).integers(-10, mirval16.LASTSERIAL + 10, COUNT, dtype=np.int32)
    partitioned = dask_array.from_array(serials, chunks=COUNT // 8)
    added = mirval16.lngdateadd("m", 1, partitioned)
    weeks = dask_array.map_blocks(mirval16.lngdatepart2, mirval16.Interval.WEEK, partitioned, dtype=np.int32)
    years, months, days, weekdays = mirval16.longtodate(partitioned)
    assert added.npartitions == 8
    computed = client.compute([added, weeks, years, weekdays, mirval16.lngdatediff("d", partitioned, added)])
    got = client.gather(computed)
    assert len(client.scheduler_info()["workers"]) == 2
    expected = [mirval16.lngdateadd("m", 1, serials), mirval16.lngdatepart("ww", serials),
                mirval16.lngyear(serials), mirval16.longtodate(serials)[3]]
    expected.append(mirval16.lngdatediff("d", serials, expected[0]))
    for result, want in zip(got, expected):
        np.testing.assert_array_equal(result, want)


def test_ufuncs_over_a_partitioned_frame(client):
    frame = pandas.DataFrame({"serial": np.arange(1, COUNT + 1, dtype=np.int64)})
    frame["due"] = mirval16.to_datetime64(mirval16.lngdateadd("d", 1000, frame["serial"] % 70000))
    partitioned = dask_dataframe.from_pandas(frame, npartitions=6)
    partitioned["next"] = mirval16.lngdateadd("yyyy", 1, partitioned["serial"])
    partitioned["months"] = mirval16.lngdatediff("m", partitioned["serial"], partitioned["due"])
    partitioned["week"] = partitioned["serial"].map_partitions(
        lambda serials: mirval16.lngdatepart("ww", serials), meta=("week", np.int32))
    partitioned["later"] = mirval16.lngdateadd("m", 1, partitioned["due"])
    years = mirval16.lngyear(partitioned[["serial", "due"]])  # a frame, column by column
    got, got_years = client.compute([partitioned, years], sync=True)
    # The same years; a column of dates, which could hold NaT, gives
    # nullable years in every partition (test below), int16 on one machine.
    pandas.testing.assert_frame_equal(got_years, mirval16.lngyear(frame[["serial", "due"]]), check_dtype=False)
    assert got_years.dtypes.tolist() == [np.int16, pandas.Int16Dtype()]
    expected = {
        "next": mirval16.lngdateadd("yyyy", 1, frame["serial"]),
        "months": mirval16.lngdatediff("m", frame["serial"], frame["due"]),
        "week": mirval16.lngdatepart("ww", frame["serial"]),
        "later": mirval16.lngdateadd("m", 1, frame["due"]),
    }
    for column, want in expected.items():
        pandas.testing.assert_series_equal(got[column], want, check_names=False, check_dtype=False)
    assert got["months"].dtype == "Int32" and got["next"].dtype == np.int32  # from dates, from int64 serials


def test_an_error_on_a_worker_reaches_the_caller(client):
    partitioned = dask_array.from_array(np.array([36526, 2**40], np.int64), chunks=1)
    with pytest.raises(OverflowError):
        client.compute(mirval16.lngyear(partitioned)).result()


def test_times_of_day_in_blocks_keep_the_graphs_type(client):
    # Each block keeps its values' times; an answer that nanoseconds cannot
    # hold raises on the block rather than wrapping round into the type the
    # graph promised (a block alone would come in microseconds).
    times = np.array(["2000-01-31T10:30", "2024-02-29T23:59:59.999999999", "2262-01-01T10:00"], "M8[ns]")
    partitioned = dask_array.from_array(times, chunks=1)
    added = client.compute(mirval16.lngdateadd("m", 1, partitioned[:2])).result()
    np.testing.assert_array_equal(added, mirval16.lngdateadd("m", 1, times[:2]))
    assert added.dtype == np.dtype("M8[ns]")
    with pytest.raises(ValueError, match="lngdateadd: an answer lies beyond what datetime64.ns. holds"):
        client.compute(mirval16.lngdateadd("yyyy", 1, partitioned)).result()
    later = client.compute(mirval16.lngdateadd("yyyy", 1, partitioned.astype("M8[us]"))).result()
    assert later[2] == np.datetime64("2263-01-01T10:00")
    # The same in a Dask frame's column, whose partitions hold datetime64[ns].
    column = dask_dataframe.from_pandas(pandas.Series(times), npartitions=3)
    added = client.compute(mirval16.lngdateadd("m", 1, column.partitions[:2])).result()
    assert added.tolist() == list(pandas.Series(times[:2]) + pandas.DateOffset(months=1))
    with pytest.raises(ValueError, match="lngdateadd: an answer lies beyond what datetime64.ns. holds"):
        client.compute(mirval16.lngdateadd("yyyy", 1, column)).result()
    # The same on Dask's scheduler in this process, without the cluster.
    for collection in (partitioned, column):
        with pytest.raises(ValueError, match="lngdateadd: an answer lies beyond what datetime64.ns. holds"):
            mirval16.lngdateadd("yyyy", 1, collection).compute(scheduler="synchronous")


def test_what_dask_collections_refuse_before_any_work(client):
    partitioned = dask_array.from_array(np.array([36526, 36527], np.int32), chunks=1)
    column = dask_dataframe.from_pandas(pandas.Series([36526, 36527]), npartitions=2)
    for call, words in [
            (lambda: mirval16.lngyear(partitioned, dtype=np.int32), "lngyear: no ufunc keywords with Dask collections"),
            (lambda: mirval16.longtodate(column), "longtodate: map the outputs over the partitions one by one")]:
        with pytest.raises(TypeError, match=words):
            call()


def test_a_dask_backed_data_array_stays_lazy(client):
    xarray = pytest.importorskip("xarray")
    serials = np.random.default_rng(5).integers(-10, mirval16.MAXSERIAL + 10, (6, COUNT // 6), dtype=np.int32)
    labelled = xarray.DataArray(serials, dims=("row", "day"), name="due", coords={"row": np.arange(6) * 10})
    chunked = labelled.chunk({"row": 2, "day": COUNT // 24})
    added = mirval16.lngdateadd("month", 1, chunked)
    weekdays = mirval16.longtodate(chunked)[3]
    dates = mirval16.to_datetime64(chunked % 100_000)  # within datetime64[ns]
    for result in (added, weekdays, dates):
        assert isinstance(result, xarray.DataArray) and isinstance(result.data, dask_array.Array)  # not computed
        assert result.dims == labelled.dims and result.name == "due" and result.coords["row"].equals(labelled.row)
        assert result.data.npartitions == chunked.data.npartitions
    got_added, got_weekdays, got_dates = client.compute([added, weekdays, dates], sync=True)
    np.testing.assert_array_equal(got_added, mirval16.lngdateadd("m", 1, serials))
    np.testing.assert_array_equal(got_weekdays, mirval16.longtodate(serials)[3])
    np.testing.assert_array_equal(mirval16.to_serial(got_dates), mirval16.to_serial(
        mirval16.to_datetime64(serials % 100_000)))


def test_partitions_with_and_without_gaps_have_one_type(client):
    # A float column with a gap in one partition only, and dates with a
    # NaT in another: each partition's integer results are nullable, as
    # the meta says, and the missing elements are <NA>.
    serials = np.arange(36526, 36526 + 600, dtype=np.float64)
    serials[450] = np.nan
    frame = pandas.DataFrame({"serial": serials, "due": mirval16.to_datetime64(np.arange(1, 601) * 50)})
    frame.loc[100, "due"] = pandas.NaT
    partitioned = dask_dataframe.from_pandas(frame, npartitions=3)
    years = mirval16.lngyear(partitioned["serial"])
    days = mirval16.lngdatediff("d", partitioned["due"], partitioned["serial"])
    assert years.dtype == "Int16" and days.dtype == "Int32"
    for result, meta in [(years, "Int16"), (days, "Int32")]:
        parts = client.compute(result.to_delayed(), sync=True)
        assert [part.dtype for part in parts] == [meta] * 3
        got = pandas.concat(parts)
        assert got.isna().to_numpy().nonzero()[0].tolist() == ([450] if meta == "Int16" else [100, 450])
    assert client.compute(years, sync=True)[0] == 2000


# What the cluster example of docs/python.md reaches outside this machine,
# and what stands in for it here: this cluster's scheduler, and a frame of
# serials in place of the Parquet files.
DOCS_STAND_INS = [
    ('Client("tcp://scheduler:8786")', "Client(SCHEDULER)"),
    ('dd.read_parquet("s3://bucket/due/")', "dd.from_pandas(DUE, npartitions=3)"),
]


def test_the_cluster_example_of_the_docs(client):
    # docs/python.md shows what a Dask array gives on a cluster; run that
    # block on this one, so that every output it shows is checked.
    import doctest
    import re
    from pathlib import Path

    page = Path(__file__).resolve().parents[2] / "docs" / "python.md"
    blocks = [block for block in re.findall(r"```python\n(.*?)```", page.read_text(encoding="utf-8"), re.DOTALL)
              if "Client(" in block]
    assert len(blocks) == 1, f"{len(blocks)} blocks of docs/python.md connect to a cluster"
    block = blocks[0]
    for text, stand_in in DOCS_STAND_INS:
        assert block.count(text) == 1, f"the cluster example no longer holds {text}"
        block = block.replace(text, stand_in)
    due = pandas.DataFrame({"due": np.arange(36526, 36526 + 900, dtype=np.int32)})
    names = {"np": np, "mirval16": mirval16, "SCHEDULER": client.scheduler.address, "DUE": due}
    test = doctest.DocTestParser().get_doctest(block, names, "docs/python.md cluster block", str(page), 0)
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    try:
        runner.run(test, clear_globs=False)
        assert runner.failures == 0, f"{runner.failures} examples of the cluster block print something else"
        assert test.globs["client"].scheduler.address == client.scheduler.address  # this cluster's
        got = test.globs["frame"].compute()
        np.testing.assert_array_equal(got["next"], mirval16.lngdateadd("m", 1, due["due"]))
    finally:
        if "client" in test.globs:
            test.globs["client"].close()
