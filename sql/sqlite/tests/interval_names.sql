-- Every interval name that the hosts share (the table interval_names,
-- from the reference program: hosts/interval_names.h), as written, in
-- capitals and with the spaces each function trims, answers every text
-- function as its library string does, on days where the intervals give
-- different answers: 2000-12-31 is a Sunday, the 366th day, in week 54,
-- and from it to 2002-03-09 every interval counts differently.  Each
-- query lists the names that answer otherwise: none.
.nullvalue NULL
.mode list
.headers on
SELECT count(*) AS names, count(DISTINCT library) AS intervals FROM interval_names;
CREATE TABLE spellings(name, spelling, function);
INSERT INTO spellings SELECT name, name, 'any' FROM interval_names;
INSERT INTO spellings SELECT name, upper(name), 'any' FROM interval_names;
INSERT INTO spellings SELECT name, name || '   ', 'any' FROM interval_names;
INSERT INTO spellings SELECT name, '  ' || upper(name) || ' ', 'add' FROM interval_names;
SELECT count(*) AS spellings FROM spellings;
SELECT s.spelling AS differs, n.library
FROM spellings AS s JOIN interval_names AS n USING (name)
WHERE LNGDATEADD(s.spelling, 3, 36891) IS NOT LNGDATEADD(n.library, 3, 36891)
   OR LNGDATEADD(s.spelling, -2, '2000-12-31') IS NOT LNGDATEADD(n.library, -2, '2000-12-31')
   OR (s.function = 'any' AND (
       LNGDATEDIFF(s.spelling, 36891, 37324) IS NOT LNGDATEDIFF(n.library, 36891, 37324)
    OR LNGDATEDIFF(s.spelling, '2000-12-31', '2002-03-09')
       IS NOT LNGDATEDIFF(n.library, '2000-12-31', '2002-03-09')
    OR LNGDATEPART(s.spelling, 36891) IS NOT LNGDATEPART(n.library, 36891)
    OR LNGDATEPART(s.spelling, '2000-12-31') IS NOT LNGDATEPART(n.library, '2000-12-31')));
-- The answers of the library strings themselves are the exports' (the
-- exports table tries them); here they show how many of the seven each
-- question tells apart (adding days, weekdays and days of year is one move).
SELECT count(DISTINCT LNGDATEADD(library, 3, 36891)) AS adds,
       count(DISTINCT LNGDATEDIFF(library, 36891, 37324)) AS diffs,
       count(DISTINCT LNGDATEPART(library, 36891)) AS parts
FROM interval_names;
