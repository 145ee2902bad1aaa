// Serials to and from Date (in UTC) and 'YYYY-MM-DD' texts: every serial
// that LONGTODATE converts, and a few past both ends, against Date's own
// day count; the forms that are no date.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadPackage } from './support.mjs';

const m = await loadPackage();
const DAY = 86400000;
const SERIAL_OF_1970 = 25569; // 1970-01-01

// Date's reckoning of serial s: (s - 25569) days after 1970-01-01 UTC.
function expectedText(date) {
  const iso = date.toISOString(); // '2000-01-01T..' or '+010000-01-01T..'
  return (iso.startsWith('+0') ? iso.slice(2) : iso).split('T')[0];
}

test('every serial of 1 .. 9999999 and beyond: dateOfSerial, textOfSerial and back', () => {
  const failures = [];
  for (let s = -40; s <= m.LASTSERIAL + 40; ++s) {
    const date = m.dateOfSerial(s);
    const text = m.textOfSerial(s);
    if (s < 1 || s > m.LASTSERIAL) {
      if (date !== null || text !== null) failures.push(`${s}: ${date} ${text} where no date`);
      continue;
    }
    const expected = new Date((s - SERIAL_OF_1970) * DAY);
    if (date.getTime() !== expected.getTime() || text !== expectedText(expected) ||
        m.serialOfDate(date) !== s || m.serialOfText(text) !== s)
      failures.push(`${s}: ${date.toISOString()} ${text}`);
    if (failures.length > 5) break;
  }
  assert.deepEqual(failures, []);
});

test('serialOfDate takes the UTC day of any time, 0 outside the range; an invalid Date is an error', () => {
  // [date, serial, why]
  const cases = [
    ['2000-01-01T00:00:00.000Z', 36526, 'midnight'],
    ['2000-01-01T23:59:59.999Z', 36526, 'the time of day is dropped'],
    ['1969-12-31T12:00:00.000Z', 25568, 'before 1970 the day is floored, not truncated toward 0'],
    ['2000-01-01T01:00:00.000+02:00', 36525, 'the UTC day, not the local one'],
    ['1899-12-31T00:00:00.000Z', 1, 'the first serial'],
    ['1899-12-30T23:59:59.999Z', 0, 'the day before has none'],
    ['+029279-01-23T12:00:00.000Z', 9999999, 'the last serial LONGTODATE converts'],
    ['+029279-01-24T00:00:00.000Z', 0, 'past it'],
    ['-271821-04-20T00:00:00.000Z', 0, 'the first Date of all'],
  ];
  for (const [text, serial, why] of cases) assert.equal(m.serialOfDate(new Date(text)), serial, why);
  assert.throws(() => m.serialOfDate(new Date(NaN)), RangeError, 'an invalid Date names no day (rejected.mjs has its message)');
});

test('serialOfText: YYYY-MM-DD only, 0 for a day outside the range', () => {
  // [text, serial (or the error), why]
  const cases = [
    ['2000-02-29', 36585, 'a leap day'],
    ['1899-12-31', 1, 'the first serial'],
    ['1899-12-30', 0, 'a day with no serial'],
    ['0000-01-01', 0, 'year 0 is a day too (proleptic), with no serial'],
    ['0050-06-01', 0, 'a two-digit year is not taken for 1950'],
    ['9999-12-31', 2958465, 'MAXSERIAL'],
    ['10000-01-01', 2958466, 'five-digit years, as textOfSerial writes them'],
    ['29279-01-24', 0, 'past the last serial'],
    ['1900-02-29', RangeError, '1900 has no 29 February'],
    ['2000-02-30', RangeError, 'no 30 February'],
    ['2000-13-01', RangeError, 'no month 13'],
    ['2000-00-10', RangeError, 'no month 0'],
    ['2000-01-00', RangeError, 'no day 0'],
    ['2000-1-1', RangeError, 'two digits for month and day'],
    [' 2000-01-01', RangeError, 'no spaces'],
    ['2000-01-01T00:00Z', RangeError, 'a date, not a time'],
    ['200-01-01', RangeError, 'at least four digits for the year'],
    ['02000-01-01', RangeError, 'no leading zero in a five-digit year'],
    ['100000-01-01', RangeError, 'at most five digits for the year'],
    ['-2000-01-01', RangeError, 'no sign'],
    ['２０００-01-01', RangeError, 'ASCII digits only'],
  ];
  for (const [text, answer, why] of cases) {
    if (typeof answer === 'number') assert.equal(m.serialOfText(text), answer, why);
    else assert.throws(() => m.serialOfText(text), answer, why);
  }
});
