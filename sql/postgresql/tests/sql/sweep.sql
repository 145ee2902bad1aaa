-- Every date of the range, 1899-12-31 .. 9999-12-31 (2958465 rows), in a
-- parallel plan, against PostgreSQL's own date arithmetic where its rules
-- and the library's agree:
--   the serial is the date less 1899-12-30;
--   year, month, day, quarter and day of year are date_part's;
--   the weekday is date_part('dow') + 1 (1 = Sunday);
--   week 1 holds January 1 and weeks start on Sunday: the week is
--     (day of year + weekday of January 1 (0 = Sunday) - 1) / 7 + 1;
--   adding months and years clamps the day as PostgreSQL's interval does;
--   months between dates count the calendar months of year * 12 + month;
--   calendar weeks ("WW") from Sunday 1899-12-31 are the whole weeks since.
-- Each count must be 0; the functions run in the workers.  Every answer is
-- compared with IS DISTINCT FROM, so that a NULL where a value is due counts.
CREATE EXTENSION mirval16;
SET datestyle = ISO;
CREATE TABLE every_date AS
  SELECT s AS serial, DATE '1899-12-30' + s AS day FROM generate_series(1, 2958465) AS s;
ANALYZE every_date;

SET max_parallel_workers_per_gather = 2;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
SET parallel_leader_participation = off;

-- The conversions and the parts.
CREATE VIEW conversions_and_parts AS
SELECT count(*) AS dates,
       count(*) FILTER (WHERE DATETOLONG(day) IS DISTINCT FROM serial) AS "DATETOLONG",
       count(*) FILTER (WHERE LONGTODATE(serial) IS DISTINCT FROM day) AS "LONGTODATE",
       count(*) FILTER (WHERE LNGYEAR(day) IS DISTINCT FROM date_part('year', day)
                           OR LNGYEAR(serial) IS DISTINCT FROM date_part('year', day)) AS "LNGYEAR",
       count(*) FILTER (WHERE LNGMONTH(day) IS DISTINCT FROM date_part('month', day)
                           OR LNGMONTH(serial) IS DISTINCT FROM date_part('month', day)) AS "LNGMONTH",
       count(*) FILTER (WHERE LNGDAY(day) IS DISTINCT FROM date_part('day', day)
                           OR LNGDAY(serial) IS DISTINCT FROM date_part('day', day)) AS "LNGDAY",
       count(*) FILTER (WHERE LNGDATEPART('q', day) IS DISTINCT FROM date_part('quarter', day)) AS "quarter",
       count(*) FILTER (WHERE LNGDATEPART2(4, day) IS DISTINCT FROM date_part('dow', day) + 1) AS weekday,
       count(*) FILTER (WHERE LNGDATEPART('y', serial) IS DISTINCT FROM date_part('doy', day)) AS "day of year",
       count(*) FILTER (WHERE LNGDATEPART('ww', day) IS DISTINCT FROM
                              (date_part('doy', day)::integer
                               + date_part('dow', date_trunc('year', day))::integer - 1) / 7 + 1)
         AS week
FROM every_date;
EXPLAIN (COSTS OFF) SELECT * FROM conversions_and_parts;
SELECT * FROM conversions_and_parts;

-- Adding and counting.
CREATE VIEW adding_and_counting AS
SELECT count(*) FILTER (WHERE LNGDATEADD('d', 1, day)
                              IS DISTINCT FROM CASE WHEN serial < 2958465 THEN day + 1 END) AS "+ 1 day",
       count(*) FILTER (WHERE LNGDATEADD('m', 1, day)
                              IS DISTINCT FROM CASE WHEN day < DATE '9999-12-01'
                                                    THEN (day + interval '1 month')::date END)
         AS "+ 1 month",
       count(*) FILTER (WHERE LNGDATEADD2(1, -1, serial)
                              IS DISTINCT FROM CASE WHEN day >= DATE '1900-12-31'
                                      THEN (day - interval '1 year')::date - DATE '1899-12-30'
                                      ELSE 0 END) AS "- 1 year",
       count(*) FILTER (WHERE LNGDATEDIFF('m', day, DATE '2000-01-15')
                              IS DISTINCT FROM (2000 - date_part('year', day)) * 12 + 1 - date_part('month', day))
         AS "months to 2000-01-15",
       count(*) FILTER (WHERE LNGDATEDIFF2(6, DATE '1899-12-31', day) IS DISTINCT FROM (serial - 1) / 7)
         AS "weeks from 1899-12-31",
       count(*) FILTER (WHERE LNGDATEDIFF('d', 1, serial) IS DISTINCT FROM serial - 1) AS "days from 1899-12-31"
FROM every_date;
EXPLAIN (COSTS OFF) SELECT * FROM adding_and_counting;
SELECT * FROM adding_and_counting;
