-- The table `calls` (exports_table.py, read before this script) holds calls
-- of every SQL function with the answers of libmirval16.so's exports.
-- mirval16.so must give each of them; NULL matches NULL only.
.nullvalue NULL
.mode list
.headers on
SELECT function,
       typeof(CASE WHEN function LIKE 'LNGDATEADD%' THEN c
                   WHEN function LIKE 'LNGDATEDIFF%' OR function LIKE 'LNGDATEPART%' THEN b
                   ELSE a END) AS kind,
       count(*) AS calls,
       sum(CASE function
             WHEN 'LNGDATEADD' THEN LNGDATEADD(a, b, c)
             WHEN 'LNGDATEADD2' THEN LNGDATEADD2(a, b, c)
             WHEN 'LNGDATEDIFF' THEN LNGDATEDIFF(a, b, c)
             WHEN 'LNGDATEDIFF2' THEN LNGDATEDIFF2(a, b, c)
             WHEN 'LNGDATEPART' THEN LNGDATEPART(a, b)
             WHEN 'LNGDATEPART2' THEN LNGDATEPART2(a, b)
             WHEN 'LNGDATESERIAL' THEN LNGDATESERIAL(a, b, c)
             WHEN 'LNGYEAR' THEN LNGYEAR(a)
             WHEN 'LNGMONTH' THEN LNGMONTH(a)
             WHEN 'LNGDAY' THEN LNGDAY(a)
             WHEN 'DATETOLONG' THEN DATETOLONG(a)
             WHEN 'LONGTODATE' THEN LONGTODATE(a)
           END IS NOT expected) AS mismatches,
       sum(expected IS NULL) AS nulls
FROM calls GROUP BY 1, 2 ORDER BY 1, 2;
SELECT count(*) AS calls FROM calls;
