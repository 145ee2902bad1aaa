-- Serials in bigint columns: each bigint form answers what the integer
-- form answers, over every serial of the range and a little beyond it;
-- a value beyond 32 bits is an SQL error, not a serial taken modulo 2^32.
CREATE EXTENSION mirval16;

-- Every serial 1 .. 2958465 and its neighbours, against the integer forms
-- (the arguments each in its own place: a form that passed them to the
-- integer form in another order, or called another function, differs).
SELECT count(*) AS serials, count(*) FILTER (WHERE
       LNGYEAR(s::bigint) IS DISTINCT FROM LNGYEAR(s)
    OR LNGMONTH(s::bigint) IS DISTINCT FROM LNGMONTH(s)
    OR LNGDAY(s::bigint) IS DISTINCT FROM LNGDAY(s)
    OR LNGDATEPART('w', s::bigint) IS DISTINCT FROM LNGDATEPART('w', s)
    OR LNGDATEPART2(5, s::bigint) IS DISTINCT FROM LNGDATEPART2(5, s)
    OR LNGDATEADD('m', 13, s::bigint) IS DISTINCT FROM LNGDATEADD('m', 13, s)
    OR LNGDATEADD2(3, -7, s::bigint) IS DISTINCT FROM LNGDATEADD2(3, -7, s)
    OR LNGDATEDIFF('q', 36526::bigint, s::bigint) IS DISTINCT FROM LNGDATEDIFF('q', 36526, s)
    OR LNGDATEDIFF2(6, s::bigint, 36526) IS DISTINCT FROM LNGDATEDIFF2(6, s, 36526)) AS differ
FROM generate_series(-1, 2958467) AS g(s);

-- The ends of 32 bits still answer as the integer forms; one beyond is an
-- error in each position that takes a serial; NULL gives NULL.
SELECT LNGYEAR(2147483647::bigint) AS top, LNGYEAR(-2147483648::bigint) AS bottom,
       LNGDATEADD('d', 1, 2147483647::bigint) AS past_top, LNGYEAR(NULL::bigint) AS null_serial;
SELECT LNGYEAR(2147483648::bigint);
SELECT LNGDATEADD('d', 1, -2147483649::bigint);
SELECT LNGDATEDIFF('d', 1::bigint, 4294967297::bigint);
SELECT LNGDATEDIFF2(3, 4294967297::bigint, 1::bigint);
-- LONGTODATE keeps its one serial form, which an untyped argument finds;
-- a bigint serial is cast by the caller.
SELECT LONGTODATE('36526') AS untyped, LONGTODATE(NULL) AS null_serial,
       LONGTODATE(36526::bigint::integer) AS cast_bigint;

-- smallint serials (which would find no best candidate between the
-- integer and bigint forms without forms of their own), each form against
-- the integer form over the whole smallint range.
SELECT count(*) AS serials, count(*) FILTER (WHERE
       LNGYEAR(s::smallint) IS DISTINCT FROM LNGYEAR(s)
    OR LNGMONTH(s::smallint) IS DISTINCT FROM LNGMONTH(s)
    OR LNGDAY(s::smallint) IS DISTINCT FROM LNGDAY(s)
    OR LNGDATEPART('w', s::smallint) IS DISTINCT FROM LNGDATEPART('w', s)
    OR LNGDATEPART2(5, s::smallint) IS DISTINCT FROM LNGDATEPART2(5, s)
    OR LNGDATEADD('m', 13, s::smallint) IS DISTINCT FROM LNGDATEADD('m', 13, s)
    OR LNGDATEADD2(3, -7, s::smallint) IS DISTINCT FROM LNGDATEADD2(3, -7, s)
    OR LNGDATEDIFF('q', 3652::smallint, s::smallint) IS DISTINCT FROM LNGDATEDIFF('q', 3652, s)
    OR LNGDATEDIFF2(6, s::smallint, 3652::smallint) IS DISTINCT FROM LNGDATEDIFF2(6, s, 3652)) AS differ
FROM generate_series(-32768, 32767) AS g(s);
-- Mixed widths reach the widest form.
SELECT LNGDATEDIFF('d', 1::smallint, 36526) AS smallint_integer,
       LNGDATEDIFF('d', 1::smallint, 36526::bigint) AS smallint_bigint,
       LNGDATEDIFF2(3, 1, 36526::bigint) AS integer_bigint;

-- A bigint column with an expression index that the planner uses.
CREATE TABLE ledger (booked bigint NOT NULL);
INSERT INTO ledger SELECT s FROM generate_series(36526, 36526 + 3652) AS g(s);
CREATE INDEX ledger_year ON ledger (LNGYEAR(booked));
ANALYZE ledger;
SET enable_seqscan = off;
EXPLAIN (COSTS OFF) SELECT count(*) FROM ledger WHERE LNGYEAR(booked) = 2004;
SELECT count(*) AS days_of_2004 FROM ledger WHERE LNGYEAR(booked) = 2004;
RESET enable_seqscan;
DROP TABLE ledger;

DROP EXTENSION mirval16;
