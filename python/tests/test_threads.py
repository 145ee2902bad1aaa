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


def test_the_loop_runs_without_the_gil():
    # While one thread is inside a long loop, another thread's Python code
    # keeps running: its longest pause is a small part of the loop's time
    # (with the GIL held, it would last the whole loop).
    stop = threading.Event()
    pauses = []

    def tick():
        last = time.perf_counter()
        while not stop.is_set():
            now = time.perf_counter()
            pauses.append(now - last)
            last = now

    serials = np.tile(SERIALS, 5)
    mirval16.lngdatepart("ww", serials[:1000])
    ticker = threading.Thread(target=tick)
    ticker.start()
    time.sleep(0.05)
    pauses.clear()
    begun = time.perf_counter()
    mirval16.lngdatepart2(6, serials)
    loop = time.perf_counter() - begun
    longest = max(pauses)
    stop.set()
    ticker.join()
    assert longest < loop / 2, (longest, loop)
