"""Year, month and day to serial against DATETOLONG and LNGDATESERIAL:
every year from 1898 to 10001 with every month from 0 to 13 and every day
from 0 to 32, and the years at the ends of int16."""

import numpy as np
import pytest

import mirval16
from exports import sweep

YEARS = np.concatenate([np.arange(1898, 10002), [-32768, -32767, -1, 0, 1, 99, 100, 1000, 1600, 32767]])
MONTHS = np.arange(0, 14)
DAYS = np.arange(0, 33)
EDGE_MONTHS_DAYS = [-32768, -1, 0, 1, 12, 13, 31, 32, 32767]


def _columns():
    year, month, day = np.meshgrid(YEARS, MONTHS, DAYS, indexing="ij")
    columns = [column.ravel() for column in (year, month, day)]
    edges = np.meshgrid(YEARS[::37], EDGE_MONTHS_DAYS, EDGE_MONTHS_DAYS, indexing="ij")
    return [np.concatenate([column, edge.ravel()]).astype(np.int16) for column, edge in zip(columns, edges)]


YEAR, MONTH, DAY = _columns()


@pytest.mark.parametrize("function, export", [(mirval16.datetolong, "DATETOLONG"),
                                              (mirval16.lngdateserial, "LNGDATESERIAL")])
def test_every_year_month_and_day(function, export):
    expected = sweep(export, YEAR, MONTH, DAY)
    got = function(YEAR, MONTH, DAY)
    assert got.dtype == np.int32
    np.testing.assert_array_equal(got, expected)
    np.testing.assert_array_equal(function(*(column.astype(np.int64) for column in (YEAR, MONTH, DAY))), expected)
    # Every serial of the range, once each.
    assert np.array_equal(np.unique(expected), np.arange(0, mirval16.MAXSERIAL + 1))
