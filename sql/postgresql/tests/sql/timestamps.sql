-- The timestamp and timestamptz forms: adding keeps the time of day, parts
-- and differences use the date; a timestamptz is read in the session's
-- TimeZone, as ::date reads it.  Which call reaches which form, before and
-- after the update that added them; their volatility and what an
-- expression index makes of it.
SET datestyle = ISO;
SET TimeZone = 'UTC';
SET max_parallel_workers_per_gather = 4;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;

-- Version 1.0 first, to record which form each call reaches there.
CREATE EXTENSION mirval16 VERSION '1.0';
CREATE TABLE calls (call text PRIMARY KEY, why text);
INSERT INTO calls VALUES
  ($$LNGDATEADD('m', 1, DATE '2000-01-31')$$, 'a typed date'),
  ($$LNGDATEADD('m', 1, 36556)$$, 'an integer serial'),
  ($$LNGDATEADD('m', 1, 36556::bigint)$$, 'a bigint serial'),
  ($$LNGDATEADD('m', 1, 3655::smallint)$$, 'a smallint serial'),
  ($$LNGDATEADD('m', 1, '2000-01-31')$$, 'an untyped literal: a serial or a day'),
  ($$LNGDATEADD('m', 1, NULL)$$, 'an untyped NULL'),
  ($$LNGDATEADD('m', 1, timestamp '2000-01-31 23:30')$$, 'a timestamp'),
  ($$LNGDATEADD('m', 1, timestamptz '2000-01-31 23:30+00')$$, 'a timestamptz'),
  ($$LNGDATEADD('m', 1, localtimestamp)$$, 'localtimestamp is a timestamp'),
  ($$LNGDATEADD('m', 1, current_date)$$, 'current_date is a date'),
  ($$LNGDATEADD2(2, 1, DATE '2000-01-31')$$, 'a typed date, code form'),
  ($$LNGDATEDIFF('d', DATE '2000-01-01', '2000-02-01')$$, 'a date and an untyped literal: the literal is a date'),
  ($$LNGDATEDIFF('d', 36526, '36557')$$, 'a serial and an untyped literal: the literal is a serial'),
  ($$LNGDATEDIFF('d', DATE '2000-01-01', timestamp '2000-02-01 12:00')$$, 'a date and a timestamp: the date is read as a timestamp'),
  ($$LNGDATEDIFF('d', DATE '2000-01-01', timestamptz '2000-02-01 12:00+00')$$, 'a date and a timestamptz: the date is read as a timestamptz'),
  ($$LNGDATEDIFF('d', timestamp '2000-01-01 06:00', '2000-02-01 12:00')$$, 'a timestamp and an untyped literal'),
  ($$LNGDATEDIFF('d', DATE '2000-01-01', 36557)$$, 'a date and a serial: no form'),
  ($$LNGDATEPART('ww', DATE '2000-12-31')$$, 'a typed date'),
  ($$LNGDATEDIFF('d', '2000-01-01', '2000-02-01')$$, 'two untyped literals'),
  ($$LNGYEAR('2000-12-31')$$, 'an untyped literal'),
  ($$LNGYEAR(timestamp '2000-12-31 12:00')$$, 'a timestamp'),
  ($$LNGDATEPART('ww', '2000-12-31')$$, 'an untyped literal'),
  ($$LNGDATEPART('ww', '2000-12-31'::timestamptz)$$, 'a literal cast to timestamptz'),
  ($$LNGYEAR(DATE '2000-12-31')$$, 'a typed date'),
  ($$LNGYEAR(36891)$$, 'an integer serial'),
  ($$LNGYEAR(now())$$, 'now() is a timestamptz'),
  ($$DATETOLONG(DATE '2000-02-29')$$, 'a typed date'),
  ($$DATETOLONG('2000-02-29')$$, 'an untyped literal: the one form, date'),
  ($$DATETOLONG(timestamp '2000-02-29 12:00')$$, 'a timestamp'),
  ($$LONGTODATE('36526')$$, 'an untyped literal: the one form, integer');
-- The form a call reaches: the function that a view of it depends on, or
-- the error.
CREATE FUNCTION reached(call text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  found text;
BEGIN
  EXECUTE format('CREATE TEMP VIEW probe AS SELECT %s AS x', call);
  SELECT string_agg(d.refobjid::regprocedure::text, ', ') INTO found
  FROM pg_depend d JOIN pg_rewrite r ON d.classid = 'pg_rewrite'::regclass AND d.objid = r.oid
  WHERE r.ev_class = 'probe'::regclass AND d.refclassid = 'pg_proc'::regclass
    AND d.refobjid::regprocedure::text ~* '^(lng|datetolong|longtodate)';
  DROP VIEW probe;
  RETURN found;
EXCEPTION WHEN OTHERS THEN
  RETURN 'ERROR: ' || SQLERRM;
END $$;
-- A prepared statement's parameter of no stated type: the type the call
-- settles for it, or the error.
CREATE FUNCTION settled(statement text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  found text;
BEGIN
  EXECUTE 'PREPARE probe AS ' || statement;
  SELECT parameter_types::text INTO found FROM pg_prepared_statements WHERE name = 'probe';
  DEALLOCATE probe;
  RETURN found;
EXCEPTION WHEN OTHERS THEN
  RETURN 'ERROR: ' || SQLERRM;
END $$;
CREATE TABLE statements (statement text PRIMARY KEY, why text);
INSERT INTO statements VALUES
  ($$SELECT LNGDATEADD('m', 1, $1)$$, 'a serial or a day'),
  ($$SELECT LNGDATEADD('m', 1, $1::date)$$, 'cast to date'),
  ($$SELECT LNGDATEDIFF('d', DATE '2000-01-01', $1)$$, 'beside a date'),
  ($$SELECT LNGDATEDIFF('d', 36526, $1)$$, 'beside a serial'),
  ($$SELECT LNGDATEPART('ww', $1)$$, 'a serial or a day'),
  ($$SELECT LONGTODATE($1)$$, 'the one form');
-- A parameter of a stated type is a typed argument: a function of that
-- parameter type stands for it.
CREATE TABLE parameters (parameter regtype PRIMARY KEY);
INSERT INTO parameters VALUES ('date'), ('integer'), ('bigint'), ('smallint');

CREATE TABLE before AS
  SELECT call, reached(call) AS form FROM calls
  UNION ALL SELECT 'PREPARE ' || statement, settled(statement) FROM statements
  UNION ALL SELECT format('LNGDATEADD(''m'', 1, $1 %s)', parameter), reached(format('LNGDATEADD(''m'', 1, NULL::%s)', parameter)) FROM parameters;

ALTER EXTENSION mirval16 UPDATE TO '1.1';
SELECT extversion FROM pg_extension WHERE extname = 'mirval16';
CREATE TABLE after AS
  SELECT call, reached(call) AS form FROM calls
  UNION ALL SELECT 'PREPARE ' || statement, settled(statement) FROM statements
  UNION ALL SELECT format('LNGDATEADD(''m'', 1, $1 %s)', parameter), reached(format('LNGDATEADD(''m'', 1, NULL::%s)', parameter)) FROM parameters;

-- Every call that reached a form at 1.0 reaches the same one at 1.1.
SELECT b.call, b.form AS "at 1.0", a.form AS "at 1.1"
FROM before b JOIN after a USING (call)
WHERE b.form NOT LIKE 'ERROR%' AND a.form IS DISTINCT FROM b.form;
-- Which call reaches which form at 1.1 (the table of docs/postgresql.md).
SELECT a.call, a.form, coalesce(c.why, '') AS why,
       CASE WHEN b.form LIKE 'ERROR%' AND a.form NOT LIKE 'ERROR%' THEN 'new' ELSE '' END AS "at 1.0"
FROM after a JOIN before b USING (call) LEFT JOIN calls c USING (call)
ORDER BY a.call;

-- What each form answers: a table of calls, each in its TimeZone.
CREATE FUNCTION answer(zone text, call text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  result text;
BEGIN
  PERFORM set_config('TimeZone', zone, true);
  EXECUTE 'SELECT (' || call || ')::text' INTO result;
  RETURN coalesce(result, 'NULL');
EXCEPTION WHEN OTHERS THEN
  RETURN 'ERROR: ' || SQLERRM;
END $$;
CREATE TABLE cases (zone text, call text, why text);
INSERT INTO cases VALUES
  ('UTC', $$LNGDATEADD('m', 1, timestamp '2000-01-31 23:30')$$, 'keeps the time of day, clamps the day'),
  ('UTC', $$LNGDATEADD2(2, 1, timestamp '2000-01-31 23:30')$$, 'the code form alike'),
  ('UTC', $$LNGDATEADD('d', 1, timestamp '1999-12-31 23:59:59.999999')$$, 'the last microsecond of a day before 2000 stays in its day'),
  ('UTC', $$LNGDATEADD('d', -1, timestamp '2000-01-01 00:00')$$, 'midnight is the start of its day'),
  ('UTC', $$LNGDATEADD('d', 0, timestamp '1899-12-31 00:00')$$, 'the first day'),
  ('UTC', $$LNGDATEADD('d', -1, timestamp '1899-12-31 12:00')$$, 'before 1899-12-31: NULL'),
  ('UTC', $$LNGDATEADD('d', 0, timestamp '9999-12-31 23:59:59.999999')$$, 'the last microsecond of the last day'),
  ('UTC', $$LNGDATEADD('d', 1, timestamp '9999-12-31 00:00')$$, 'past 9999-12-31: NULL'),
  ('UTC', $$LNGDATEADD('d', 1, timestamp '1000-01-01 10:00')$$, 'a day outside the range: NULL'),
  ('UTC', $$LNGDATEADD('y', 1, timestamp '2024-01-15 08:00')$$, 'y is the day of year'),
  ('UTC', $$LNGDATEADD('m', 1, timestamp 'infinity')$$, 'infinity has no serial'),
  ('UTC', $$LNGDATEADD2(2, 1, timestamptz '-infinity')$$, '-infinity neither'),
  ('UTC', $$LNGDATEPART('ww', timestamp '2000-12-31 23:59:59.999999')$$, 'the part of the date'),
  ('UTC', $$LNGDATEPART2(4, timestamp '1899-12-31 00:00')$$, '1899-12-31 is a Sunday'),
  ('UTC', $$LNGDATEPART('d', timestamp 'infinity')$$, 'infinity has no part'),
  ('UTC', $$LNGDATEDIFF('d', timestamp '2000-01-01 23:59', timestamp '2000-01-02 00:01')$$, 'two minutes apart, one day crossed'),
  ('UTC', $$LNGDATEDIFF('d', timestamp '2000-01-01 00:00', timestamp '2000-01-01 23:59')$$, 'a 0 that is a count'),
  ('UTC', $$LNGDATEDIFF2(2, timestamp '1899-12-30 12:00', timestamp '2000-01-01')$$, 'months from outside the range: NULL'),
  ('UTC', $$LNGDATEDIFF('m', timestamp '2000-01-01', timestamp 'infinity')$$, 'infinity, argument 3'),
  ('UTC', $$LNGDATEDIFF('m', timestamptz 'infinity', now())$$, 'infinity, argument 2'),
  ('UTC', $$LNGYEAR(timestamp '29279-01-23 23:00')$$, 'the last day with a year'),
  ('UTC', $$LNGMONTH(timestamp '29279-01-24 00:00')$$, 'the day after: NULL'),
  ('UTC', $$LNGDAY(timestamp '-infinity')$$, '-infinity has no day'),
  ('UTC', $$LNGDATEADD('months2', 1, timestamp '2000-01-01')$$, 'an interval that names none'),
  ('UTC', $$LNGDATEADD2(0, 1, timestamptz '2000-01-01')$$, 'a code that names none'),
  ('UTC', $$LNGDATEADD2(8, 1, timestamp '2000-01-01')$$, 'a code that names none, timestamp'),
  ('UTC', $$LNGDATEDIFF2(0, timestamp '2000-01-01', timestamp '2000-01-02')$$, 'a code that names none, difference'),
  ('UTC', $$LNGDATEDIFF2(9, timestamptz '2000-01-01', timestamptz '2000-01-02')$$, 'the same, timestamptz'),
  ('UTC', $$LNGDATEPART2(-1, timestamp '2000-01-01')$$, 'a code that names none, part'),
  ('UTC', $$LNGDATEPART2(8, timestamptz '2000-01-01')$$, 'the same, timestamptz'),
  ('UTC', $$LNGDATEPART('d', timestamp '1899-12-30 23:59')$$, 'the day before the range has no part: NULL'),
  ('UTC', $$LNGDATEPART2(3, timestamptz '10000-01-01 12:00+00')$$, 'nor the day after it'),
  ('UTC', $$LNGYEAR(timestamp '30000-01-01')$$, 'no year past 29279-01-23: NULL'),
  ('UTC', $$LNGDAY(timestamp '1000-01-01 10:00')$$, 'no day before 1899-12-31: NULL'),
  ('UTC', $$LNGYEAR(timestamptz '1000-06-01 12:00+00')$$, 'the same for timestamptz'),
  ('UTC', $$LNGMONTH(timestamptz '30000-01-01 00:00+00')$$, 'no month past 29279-01-23'),
  ('UTC', $$LNGDAY(timestamptz '1899-12-30 12:00+00')$$, 'no day of 1899-12-30'),
  -- A timestamptz is read in the session's TimeZone, and its answer given there.
  ('America/New_York', $$LNGDATEPART('d', timestamptz '2000-01-01 03:00+00')$$, 'in New York that is 1999-12-31'),
  ('Asia/Tokyo', $$LNGDATEPART('d', timestamptz '2000-01-01 03:00+00')$$, 'in Tokyo 2000-01-01'),
  ('America/New_York', $$LNGDATEADD('m', 1, timestamptz '2000-01-31 23:30-05')$$, 'the local time of day kept'),
  ('America/New_York', $$LNGDATEADD('d', 1, timestamptz '2021-03-13 02:30')$$, 'lands in the hour that summer time skips: read as the built-in reads it'),
  ('America/New_York', $$LNGDATEADD('d', 1, timestamptz '2021-03-13 12:00')$$, 'across the change to summer time: 23 hours later, same local time'),
  ('America/New_York', $$LNGDATEADD('d', 1, timestamptz '2021-11-06 01:30')$$, 'lands in the hour that comes twice'),
  ('Europe/Berlin', $$LNGDATEADD('d', 1, timestamptz '2021-03-27 02:30')$$, 'Berlin skips 02:00 .. 03:00 on 2021-03-28'),
  ('Europe/Berlin', $$LNGDATEADD('ww', 1, timestamptz '2021-10-24 12:00')$$, 'a week across the change back: 169 hours'),
  ('Europe/Berlin', $$LNGDATEDIFF('d', timestamptz '2021-03-28 00:30', timestamptz '2021-03-28 23:30')$$, 'the local day of 23 hours: 0 days'),
  ('America/New_York', $$LNGYEAR(timestamptz '10000-01-01 03:00+00')$$, 'in New York still 9999-12-31'),
  ('America/New_York', $$LNGDATEADD('d', 0, timestamptz '10000-01-01 03:00+00')$$, 'and its day is in the range'),
  ('UTC', $$LNGDATEADD('d', 0, timestamptz '10000-01-01 03:00+00')$$, 'in UTC it is not: NULL'),
  ('Asia/Tokyo', $$LNGDATEADD('d', 0, timestamptz '1899-12-30 16:00+00')$$, 'in Tokyo (+09) already 1899-12-31'),
  ('America/Sao_Paulo', $$LNGDATEPART('d', timestamptz '1999-10-03 02:59:59.5+00')$$, 'half a second before summer time began at local midnight: still the 2nd'),
  ('America/Sao_Paulo', $$LNGDATEADD('d', 1, timestamptz '1999-10-02 23:59:59.5-03')$$, 'the same moment, a day on'),
  ('America/Sao_Paulo', $$(timestamptz '1999-10-03 02:59:59.5+00')::date$$, 'as ::date reads it');
SELECT zone, call, answer(zone, call), why FROM cases;

-- Every day 1899-12-31 .. 9999-12-31 as a timestamp at a time of day that
-- changes from day to day (before 2000 too, where a timestamp is
-- negative), against PostgreSQL's own timestamp arithmetic and against the
-- date forms, in a parallel plan.  Each count is of the days where they
-- differ (IS DISTINCT FROM: a NULL where a value is due counts).
RESET TimeZone;
SET TimeZone = 'UTC';
CREATE TABLE stamps AS
  SELECT s, d + make_interval(secs => (s::bigint * 7919 % 86400) + (s % 1000000) / 1e6) AS t,
         DATE '1899-12-30' + (2958466 - s) + time '12:00' AS b
  FROM generate_series(1, 2958465) AS s, LATERAL (SELECT DATE '1899-12-30' + s AS d) AS day;
ANALYZE stamps;
CREATE FUNCTION in_range(t timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE PARALLEL SAFE
  RETURN CASE WHEN t >= '1899-12-31' AND t < '10000-01-01' THEN t END;
EXPLAIN (COSTS OFF) SELECT count(*) FROM stamps WHERE LNGYEAR(t) <> 0;
SELECT count(*) AS days,
       count(*) FILTER (WHERE LNGDATEADD('m', 1, t) IS DISTINCT FROM in_range(t + interval '1 month')) AS "add month",
       count(*) FILTER (WHERE LNGDATEADD('yyyy', -1, t) IS DISTINCT FROM in_range(t - interval '1 year')) AS "add year",
       count(*) FILTER (WHERE LNGDATEADD2(7, 5, t) IS DISTINCT FROM in_range(t + interval '15 months')) AS "add quarters",
       count(*) FILTER (WHERE LNGDATEADD('ww', -3, t) IS DISTINCT FROM in_range(t - interval '21 days')) AS "add weeks",
       count(*) FILTER (WHERE LNGDATEADD('d', 1, t) IS DISTINCT FROM in_range(t + interval '1 day')) AS "add day",
       count(*) FILTER (WHERE LNGDATEPART('ww', t) IS DISTINCT FROM LNGDATEPART('ww', t::date)
                           OR LNGDATEPART2(4, t) IS DISTINCT FROM LNGDATEPART2(4, t::date)
                           OR LNGDATEPART('y', t) IS DISTINCT FROM LNGDATEPART('y', t::date)
                           OR LNGDATEPART('q', t) IS DISTINCT FROM LNGDATEPART('q', t::date)) AS parts,
       count(*) FILTER (WHERE LNGYEAR(t) IS DISTINCT FROM extract(year FROM t)::integer
                           OR LNGMONTH(t) IS DISTINCT FROM extract(month FROM t)::integer
                           OR LNGDAY(t) IS DISTINCT FROM extract(day FROM t)::integer) AS "year month day",
       count(*) FILTER (WHERE LNGDATEDIFF('d', t, b) IS DISTINCT FROM b::date - t::date
                           OR LNGDATEDIFF('m', t, b) IS DISTINCT FROM LNGDATEDIFF('m', t::date, b::date)
                           OR LNGDATEDIFF2(6, b, t) IS DISTINCT FROM LNGDATEDIFF2(6, b::date, t::date)) AS diffs
FROM stamps;

-- timestamptz in two zones across their changes to and from summer time:
-- every 20 minutes of 2020 .. 2022, against timestamptz + interval (the
-- same local date and time rules) and against the date forms of ::date.
CREATE TABLE moments AS
  SELECT m FROM generate_series(timestamptz '2020-01-01 00:00+00', '2023-01-01 00:00+00', interval '20 minutes') AS m;
CREATE FUNCTION moment_mismatches(zone text) RETURNS TABLE (moments bigint, adds bigint, parts bigint, diffs bigint)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('TimeZone', zone, true);
  RETURN QUERY
  SELECT count(*),
         count(*) FILTER (WHERE LNGDATEADD('m', 1, m) IS DISTINCT FROM m + interval '1 month'
                             OR LNGDATEADD('d', 1, m) IS DISTINCT FROM m + interval '1 day'
                             OR LNGDATEADD('d', -1, m) IS DISTINCT FROM m - interval '1 day'
                             OR LNGDATEADD('ww', 1, m) IS DISTINCT FROM m + interval '7 days'
                             OR LNGDATEADD2(1, 1, m) IS DISTINCT FROM m + interval '1 year'
                             OR LNGDATEADD('q', -1, m) IS DISTINCT FROM m - interval '3 months'),
         count(*) FILTER (WHERE LNGDATEPART('ww', m) IS DISTINCT FROM LNGDATEPART('ww', m::date)
                             OR LNGDATEPART2(3, m) IS DISTINCT FROM LNGDATEPART2(3, m::date)
                             OR LNGYEAR(m) IS DISTINCT FROM LNGYEAR(m::date)
                             OR LNGMONTH(m) IS DISTINCT FROM LNGMONTH(m::date)
                             OR LNGDAY(m) IS DISTINCT FROM LNGDAY(m::date)),
         count(*) FILTER (WHERE LNGDATEDIFF('d', m, m + interval '13 hours') IS DISTINCT FROM (m + interval '13 hours')::date - m::date
                             OR LNGDATEDIFF2(2, timestamptz '2021-06-30 23:30+00', m) IS DISTINCT FROM LNGDATEDIFF2(2, (timestamptz '2021-06-30 23:30+00')::date, m::date))
  FROM moments;
END $$;
SELECT zone, (moment_mismatches(zone)).* FROM (VALUES ('America/New_York'), ('Europe/Berlin')) AS z (zone);
-- The local days of those years that are not 24 hours long: the changes
-- the sweep crossed.
SELECT zone, count(*) AS "days of 23 or 25 hours"
FROM (VALUES ('America/New_York'), ('Europe/Berlin')) AS z (zone),
     LATERAL (SELECT (d::timestamp AT TIME ZONE zone) AS start, ((d + 1)::timestamp AT TIME ZONE zone) AS next
              FROM generate_series(0, 1095) AS i, LATERAL (SELECT DATE '2020-01-01' + i AS d) AS g) AS days
WHERE next - start <> interval '24 hours'
GROUP BY zone ORDER BY zone;
SET TimeZone = 'UTC';

-- The timestamp forms are IMMUTABLE: an expression index and a generated
-- column may use them.  The timestamptz forms depend on TimeZone, and are
-- STABLE: PostgreSQL refuses them in either.
SELECT p.oid::regprocedure AS function, p.provolatile AS volatility
FROM pg_proc p JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
WHERE 'timestamp with time zone'::regtype = ANY (p.proargtypes::oid[] || p.prorettype) ORDER BY 1::text;
CREATE TABLE bookings (at timestamp, at_zoned timestamptz,
                       week integer GENERATED ALWAYS AS (LNGDATEPART('ww', at)) STORED);
CREATE INDEX bookings_next_month ON bookings (LNGDATEADD('m', 1, at));
CREATE INDEX bookings_zoned_week ON bookings (LNGDATEPART('ww', at_zoned));
ALTER TABLE bookings ADD COLUMN zoned_week integer GENERATED ALWAYS AS (LNGDATEPART('ww', at_zoned)) STORED;
INSERT INTO bookings (at, at_zoned) VALUES ('2000-12-31 23:30', '2000-12-31 23:30+00');
SELECT at, week FROM bookings;
