"""The ufuncs in threads: right answers, and the GIL released in the loops."""

import threading
import time

import numpy as np

import mirval16

SERIALS = np.arange(1, 4_000_001, dtype=np.int32)


def test_threads_at_once_get_the_answers_of_one():
    expected = [mirval16.lngdateadd("m", n, SERIALS[::7]) for n in range(-4, 4)]
    results = [None] * len(expected)
    start = threading.Barrier(len(expected))

    def work(index):
        start.wait()
        for _ in range(3):
            results[index] = mirval16.lngdateadd("m", index - 4, SERIALS[::7])

    threads = [threading.Thread(target=work, args=(index,)) for index in range(len(expected))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for result, want in zip(results, expected):
        np.testing.assert_array_equal(result, want)


def _longest_pause_during(call):
    """How long another thread's Python code stopped at most while call
    ran, and how long call took."""
    stop = threading.Event()
    pauses = []

    def tick():
        last = time.perf_counter()
        while not stop.is_set():
            now = time.perf_counter()
            pauses.append(now - last)
            last = now

    ticker = threading.Thread(target=tick)
    ticker.start()
    time.sleep(0.05)
    pauses.clear()
    begun = time.perf_counter()
    call()
    took = time.perf_counter() - begun
    stop.set()
    ticker.join()
    return max(pauses), took


def test_the_loop_runs_without_the_gil():
    # While one thread is inside a long loop, another thread's Python code
    # keeps running: its longest pause is a small part of the loop's time.
    # With the GIL held it would last the whole loop, in every attempt; a
    # busy machine may stall the other thread now and then, so it has three.
    serials = np.tile(SERIALS, 5)
    attempts = [_longest_pause_during(lambda: mirval16.lngdatepart2(6, serials)) for _ in range(3)]
    assert any(longest < took / 2 for longest, took in attempts), attempts
