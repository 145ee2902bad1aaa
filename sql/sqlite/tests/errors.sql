-- Each statement fails with an error that names the function, the
-- argument and what is wrong with it; the shell prints the line.
-- A text that is no date.
SELECT LNGDATEADD('m', 1, '2001-02-29');
SELECT LNGDATEADD('m', 1, 'abc');
SELECT LNGDATEADD('m', 1, '2000-1-1');
SELECT LNGDATEADD('m', 1, '2000x01-01');
SELECT LNGDATEADD('m', 1, '2000-01-01 12:00:00x');
SELECT LNGDATEADD('m', 1, ' 2000-01-01');
SELECT LNGDATEADD('m', 1, '02000-01-01');
SELECT LNGDATEADD('m', 1, '100000-01-01');
SELECT LNGDATEADD('m', 1, '36526');
SELECT LNGDATEPART('ww', '2000-02-30');
SELECT LNGDATEPART2(6, '2000-00-10');
SELECT DATETOLONG('1900-02-29');
SELECT LNGYEAR('');
-- SQLite's time values that are no time of a day, or refused by name.
SELECT LNGDATEADD('m', 1, '2000-01-01 24:00');
SELECT LNGDATEADD('m', 1, '2000-01-01 12:60');
SELECT LNGDATEADD('m', 1, '2000-01-01 23:59:60');
SELECT LNGDATEADD('m', 1, '2000-01-01t12:00');
SELECT LNGDATEADD('m', 1, '2000-01-01 1:00');
SELECT LNGDATEADD('m', 1, '2000-01-01 ');
SELECT LNGDATEADD('m', 1, '2000-01-01 12:00:00.');
SELECT LNGDATEADD('m', 1, '2000-01-01 12:00:00.1234567891');
SELECT LNGDATEADD('m', 1, '2001-02-29 12:00');
SELECT LNGDATEADD('m', 1, '2000-01-01 12:00Z');
SELECT LNGDATEADD('m', 1, '2000-01-01T12:00:00 -05:00');
SELECT LNGDATEADD('m', 1, '2000-01-01 12:00  ');
SELECT LNGDATEADD('m', 1, 'now');
SELECT LNGYEAR('2451545.5');
SELECT DATETOLONG('12:00');
-- The day of every argument position is named: the third of LNGDATEADD2,
-- the second date of LNGDATEDIFF and LNGDATEDIFF2 (argument 3).
SELECT LNGDATEADD2(2, 1, 'abc');
SELECT LNGDATEADD2(2, 1, 36526.0);
SELECT LNGDATEDIFF('d', '2000-01-01', '2000-13-01');
SELECT LNGDATEDIFF2(3, 36526, x'00');
-- A value of the wrong type: REAL, BLOB, a number as text, a date where
-- only a serial goes and the other way round.
SELECT LNGDATEADD('m', 1, 36526.0);
SELECT LNGDATEADD('m', 1, x'3336353236');
SELECT LNGDATEADD('m', '1', 36526);
SELECT LNGDATEADD('m', 1.0, 36526);
SELECT LNGDATEADD(2, 1, 36526);
SELECT LNGDATEADD2('m', 1, 36526);
SELECT LNGDATEPART(x'6d', 36526);
SELECT LNGDATESERIAL(2000.0, 1, 1);
SELECT LNGMONTH(2.5);
SELECT DATETOLONG(36526);
SELECT LONGTODATE('2000-01-01');
-- An interval text or code that names no interval, in every function and
-- in both kinds of day: the text or code quoted, the names listed.
SELECT LNGDATEADD('months2', 1, 36526);
SELECT LNGDATEADD('x', 1, '2000-01-01');
SELECT LNGDATEADD('', 1, 36526);
SELECT LNGDATEADD('yr', 1, 36526);
SELECT LNGDATEDIFF(' m', 36526, 36586);
SELECT LNGDATEDIFF('mm', '2000-01-01', '2000-01-01');
SELECT LNGDATEPART(' d', '2000-01-01');
SELECT LNGDATEPART('day of year', 36526);
SELECT LNGDATEADD2(0, 1, 36526);
SELECT LNGDATEADD2(99, 1, '2000-01-01');
SELECT LNGDATEDIFF2(8, 1, 2);
SELECT LNGDATEDIFF2(0, '2000-01-01', '2000-01-01');
SELECT LNGDATEPART2(-1, 36526);
SELECT LNGDATEPART2(0, '2000-01-01');
-- A NUL inside, which the export would take for the end of the text.
SELECT LNGDATEDIFF('m' || char(0) || 'x', 1, 2);
-- Longer than the export reads: refused by its length, whatever it holds.
SELECT LNGDATEADD('m' || printf('%.*c', 32749, ' ') || 'x', 1, 36526);
SELECT LNGDATEPART('m' || printf('%.*c', 32750, ' '), 36526);
SELECT LNGDATEDIFF(printf('%.*c', 10000000, 'm'), 1, 2);
-- Quotes show printable ASCII only: other bytes as \xHH, a backslash
-- doubled, a long text cut after 64 bytes.
SELECT DATETOLONG(CAST(x'ff' AS TEXT));
SELECT LNGDATEADD(CAST(x'6d6fc3b1746800' AS TEXT), 1, 36526);
SELECT LNGDATEPART('\x41' || char(9) || char(27) || '[2J', 1);
SELECT LNGYEAR(printf('%.*c', 100, '7'));
-- LNGDATEDIFF's days of two kinds.
SELECT LNGDATEDIFF('d', 36526, '2000-01-01');
SELECT LNGDATEDIFF2(3, '2000-01-01', 36526);
-- An integer beyond the export's parameter: never wrapped.
SELECT LNGDATEADD('d', 1, 2147483648);
SELECT LNGDATEADD('d', 4294967296, 1);
SELECT LNGDATEADD2(65538, 1, 36526);
SELECT LNGDATEADD2(4294967298, 1, 36526);
SELECT LNGDATEADD2(-9223372036854775808, 1, 36526);
SELECT LNGDATEDIFF('d', -2147483649, 1);
SELECT LNGDATEDIFF2(-32769, 1, 2);
SELECT LNGDATEPART2(32768, 36526);
SELECT LNGDATESERIAL(67536, 1, 1);
SELECT LNGDATESERIAL(2000, 65537, 1);
SELECT LNGDATESERIAL(2000, 1, 9223372036854775807);
SELECT LNGDAY(-9223372036854775808);
SELECT LONGTODATE(4294967297);
-- The wrong number of arguments: SQLite's own error.
SELECT LNGYEAR(1, 2);
-- An error in any row stops the statement.
SELECT sum(LNGDATEPART('d', column1)) FROM (VALUES ('2000-01-01'), ('2000-13-01'), ('2000-01-02'));
-- A CHECK constraint refuses a text that is no date.
CREATE TABLE orders(placed TEXT CHECK (DATETOLONG(placed) IS NOT NULL));
INSERT INTO orders VALUES ('2000-02-29'), ('2001-02-29');
SELECT count(*) FROM orders;
