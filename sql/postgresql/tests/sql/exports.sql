-- The extension against the exports' own answers: export_values.py writes
-- them as COPY data from the reference program of the host tests, linked
-- to libmirval16 (every name that hosts share in the spellings of SQL,
-- each with the answers of its interval's library string, every
-- code, serials at every edge and through the range, numbers up to the
-- int32 ends).  Serial forms must give each answer, 0 included; date
-- forms the same date or count, and NULL where the export has none.
CREATE EXTENSION mirval16;
SET datestyle = ISO;
CREATE TABLE export_adds (interval text, code integer, number integer, serial integer, answer integer);
CREATE TABLE export_diffs (interval text, code integer, serial1 integer, serial2 integer,
                           answer integer, counts boolean);
CREATE TABLE export_parts (interval text, code integer, serial integer, answer integer);
CREATE TABLE export_serials (serial integer, converted boolean, year integer, month integer,
                             day integer, lngyear integer, lngmonth integer, lngday integer,
                             back integer);
CREATE TABLE export_dateserials (year integer, month integer, day integer, answer integer);
\getenv export_values MIRVAL16_PG_EXPORT_VALUES
\set ECHO none
\i :export_values
\set ECHO all

-- A serial has a PostgreSQL date when it lies in this range.
CREATE FUNCTION has_date(serial integer) RETURNS boolean
  LANGUAGE sql IMMUTABLE AS $$ SELECT serial BETWEEN -2415019 AND 2145068474 $$;
CREATE FUNCTION date_of(serial integer) RETURNS date
  LANGUAGE sql IMMUTABLE AS $$ SELECT DATE '1899-12-30' + serial $$;

SELECT count(*) AS rows,
       count(*) FILTER (WHERE interval IS NOT NULL
                        AND LNGDATEADD(interval, number, serial) IS DISTINCT FROM answer) AS "LNGDATEADD serial",
       count(*) FILTER (WHERE code IS NOT NULL
                        AND LNGDATEADD2(code, number, serial) IS DISTINCT FROM answer) AS "LNGDATEADD2 serial",
       count(*) FILTER (WHERE interval IS NOT NULL AND has_date(serial)
                        AND LNGDATEADD(interval, number, date_of(serial))
                            IS DISTINCT FROM CASE WHEN answer <> 0 THEN date_of(answer) END)
         AS "LNGDATEADD date",
       count(*) FILTER (WHERE code IS NOT NULL AND has_date(serial)
                        AND LNGDATEADD2(code, number, date_of(serial))
                            IS DISTINCT FROM CASE WHEN answer <> 0 THEN date_of(answer) END)
         AS "LNGDATEADD2 date"
FROM export_adds;

SELECT count(*) AS rows,
       count(*) FILTER (WHERE interval IS NOT NULL
                        AND LNGDATEDIFF(interval, serial1, serial2) IS DISTINCT FROM answer) AS "LNGDATEDIFF serial",
       count(*) FILTER (WHERE code IS NOT NULL
                        AND LNGDATEDIFF2(code, serial1, serial2) IS DISTINCT FROM answer) AS "LNGDATEDIFF2 serial",
       count(*) FILTER (WHERE interval IS NOT NULL AND has_date(serial1) AND has_date(serial2)
                        AND LNGDATEDIFF(interval, date_of(serial1), date_of(serial2))
                            IS DISTINCT FROM CASE WHEN counts THEN answer END) AS "LNGDATEDIFF date",
       count(*) FILTER (WHERE code IS NOT NULL AND has_date(serial1) AND has_date(serial2)
                        AND LNGDATEDIFF2(code, date_of(serial1), date_of(serial2))
                            IS DISTINCT FROM CASE WHEN counts THEN answer END) AS "LNGDATEDIFF2 date",
       count(*) FILTER (WHERE answer = 0 AND counts AND has_date(serial1) AND has_date(serial2))
         AS "zero counts"
FROM export_diffs;

SELECT count(*) AS rows,
       count(*) FILTER (WHERE interval IS NOT NULL
                        AND LNGDATEPART(interval, serial) IS DISTINCT FROM answer) AS "LNGDATEPART serial",
       count(*) FILTER (WHERE code IS NOT NULL
                        AND LNGDATEPART2(code, serial) IS DISTINCT FROM answer) AS "LNGDATEPART2 serial",
       count(*) FILTER (WHERE interval IS NOT NULL AND has_date(serial)
                        AND LNGDATEPART(interval, date_of(serial)) IS DISTINCT FROM NULLIF(answer, 0))
         AS "LNGDATEPART date",
       count(*) FILTER (WHERE code IS NOT NULL AND has_date(serial)
                        AND LNGDATEPART2(code, date_of(serial)) IS DISTINCT FROM NULLIF(answer, 0))
         AS "LNGDATEPART2 date"
FROM export_parts;

-- LONGTODATE's record is checked against PostgreSQL's own make_date, and
-- against the serial's definition (the date less 1899-12-30).
SELECT count(*) AS rows, count(*) FILTER (WHERE converted) AS converted,
       count(*) FILTER (WHERE LONGTODATE(serial)
                        IS DISTINCT FROM CASE WHEN converted THEN make_date(year, month, day) END)
         AS "LONGTODATE",
       count(*) FILTER (WHERE converted AND LONGTODATE(serial) IS DISTINCT FROM date_of(serial)) AS "serial = date - 1899-12-30",
       count(*) FILTER (WHERE has_date(serial) AND DATETOLONG(date_of(serial)) IS DISTINCT FROM NULLIF(back, 0))
         AS "DATETOLONG",
       count(*) FILTER (WHERE LNGYEAR(serial) IS DISTINCT FROM lngyear OR LNGMONTH(serial) IS DISTINCT FROM lngmonth
                        OR LNGDAY(serial) IS DISTINCT FROM lngday) AS "LNGYEAR, LNGMONTH, LNGDAY serial",
       count(*) FILTER (WHERE has_date(serial)
                        AND (LNGYEAR(date_of(serial)) IS DISTINCT FROM NULLIF(lngyear, 0)
                             OR LNGMONTH(date_of(serial)) IS DISTINCT FROM NULLIF(lngmonth, 0)
                             OR LNGDAY(date_of(serial)) IS DISTINCT FROM NULLIF(lngday, 0)))
         AS "LNGYEAR, LNGMONTH, LNGDAY date"
FROM export_serials;

SELECT count(*) AS rows, count(*) FILTER (WHERE answer <> 0) AS dates,
       count(*) FILTER (WHERE LNGDATESERIAL(year, month, day) IS DISTINCT FROM answer) AS "LNGDATESERIAL"
FROM export_dateserials;
