-- Every serial of the range, 1 (1899-12-31) .. 2958465 (9999-12-31): a
-- day and a month added to its date, against SQLite's own date(), and the
-- counts from 1899-12-31 to it, against arithmetic on its year and month.
-- Each column counts the serials at which the two differ.
.headers on
WITH RECURSIVE serials(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM serials WHERE s < 2958465),
days AS MATERIALIZED (
  SELECT s, LONGTODATE(s) AS d, date(2415018.5 + s, '+1 month') AS month_on FROM serials)
SELECT count(*) AS serials,
  sum(LNGDATEADD('d', 1, d) IS NOT date(2415018.5 + s + 1)) AS next_day,
  -- SQLite runs on into the next month (2000-01-31 +1 month is 2000-03-02);
  -- the library cuts the day back to the month's last
  sum(LNGDATEADD('m', 1, d) IS NOT CASE WHEN substr(month_on, 9) = substr(d, 9) THEN month_on
                                        ELSE date(month_on, 'start of month', '-1 day') END) AS next_month,
  sum(LNGDATEDIFF('yyyy', '1899-12-31', d) IS NOT CAST(substr(d, 1, 4) AS INTEGER) - 1899
      OR LNGDATEDIFF('m', '1899-12-31', d) IS NOT (CAST(substr(d, 1, 4) AS INTEGER) - 1900) * 12
                                                   + CAST(substr(d, 6, 2) AS INTEGER)) AS calendar_counts,
  -- 1899-12-31 is a Sunday: the Sundays after it up to s are (s - 1) / 7
  sum(LNGDATEDIFF('d', '1899-12-31', d) IS NOT s - 1
      OR LNGDATEDIFF('ww', '1899-12-31', d) IS NOT (s - 1) / 7) AS day_counts
FROM days;
