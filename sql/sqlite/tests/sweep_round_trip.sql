-- Every serial that LONGTODATE converts, 1 (1899-12-31) .. 9999999
-- (29279-01-23): DATETOLONG reads its date back as the same serial up to
-- 9999-12-31, and as NULL after, where the export answers 0; each later
-- date reads as its serial (the days from 1899-12-30).  Then every 97th
-- serial after 9999-12-31, some 72000 of them in every year up to 29279:
-- the five-digit year is written as the year, month and day that the
-- exports give, and the date functions answer on the date as on the
-- serial.  Each column counts the serials at which they differ.
.headers on
WITH RECURSIVE serials(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM serials WHERE s < 9999999)
SELECT count(*) AS serials,
  sum(DATETOLONG(d) IS NOT CASE WHEN s <= 2958465 THEN s END) AS round_trip,
  sum(CASE WHEN s > 2958465 THEN LNGDATEDIFF('d', '1899-12-30', d) IS NOT s END) AS read_back
FROM (SELECT s, LONGTODATE(s) AS d FROM serials);
WITH RECURSIVE serials(s) AS (SELECT 2958466 UNION ALL SELECT s + 97 FROM serials WHERE s + 97 <= 9999999)
SELECT count(*) AS serials,
  sum(d IS NOT printf('%05d-%02d-%02d', LNGYEAR(s), LNGMONTH(s), LNGDAY(s))) AS text,
  sum(LNGYEAR(d) IS NOT LNGYEAR(s) OR LNGMONTH(d) IS NOT LNGMONTH(s) OR LNGDAY(d) IS NOT LNGDAY(s)) AS split,
  sum(LNGDATEADD('m', -1, d) IS NOT LONGTODATE(LNGDATEADD('m', -1, s))
      OR LNGDATEADD2(1, -1, d) IS NOT LONGTODATE(LNGDATEADD2(1, -1, s))) AS add_back,
  sum(LNGDATEDIFF('m', d, '29279-01-23') IS NOT LNGDATEDIFF('m', s, 9999999)
      OR LNGDATEDIFF2(6, '2000-01-01', d) IS NOT LNGDATEDIFF2(6, 36526, s)) AS counts,
  sum(LNGDATEPART('yyyy', d) IS NOT NULL) AS parts_beyond_9999
FROM (SELECT s, LONGTODATE(s) AS d FROM serials);
