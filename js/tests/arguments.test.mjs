// Arguments: a number that is no integer, or lies outside the width of
// the export's parameter, throws (never wrapped or truncated); unknown
// interval names and codes throw a RangeError.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { loadPackage, packageFolder } from './support.mjs';

const m = await loadPackage();
const wasmBytes = await readFile(join(packageFolder, 'mirval16.wasm'));

// A copy of the package's module of its own (its own cache of names),
// loaded.
async function freshModule(tag) {
  const fresh = await import(`${pathToFileURL(join(packageFolder, 'mirval16.js')).href}?${tag}`);
  await fresh.init(wasmBytes);
  return fresh;
}
const I = m.Interval;
const column = Int32Array.of(36526, 36556);
// A column whose buffer was transferred away: it reads as length 0.
const gone = Int32Array.of(36526, 36556);
structuredClone(gone.buffer, { transfer: [gone.buffer] });

// [call, error, what the row guards against]
const REJECTED = [
  [() => m.LNGYEAR(2 ** 32 + 5), RangeError, 'x | 0 would take 2 ** 32 + 5 for 5'],
  [() => m.LNGYEAR(2 ** 31), RangeError, 'one past int32'],
  [() => m.LNGYEAR(-(2 ** 31) - 1), RangeError, 'one below int32'],
  [() => m.LNGYEAR(Infinity), RangeError, 'infinity is too wide'],
  [() => m.LNGYEAR(36526.5), TypeError, 'a fraction would be truncated'],
  [() => m.LNGYEAR(NaN), TypeError, 'NaN would be 0'],
  [() => m.LNGYEAR('36526'), TypeError, 'a string would be converted'],
  [() => m.LNGYEAR(36526n), TypeError, 'a bigint'],
  [() => m.LNGYEAR(null), TypeError, 'null would be 0'],
  [() => m.LNGYEAR(undefined), TypeError, 'a missing argument would be 0'],
  [() => m.LNGYEAR(true), TypeError, 'true would be 1'],
  [() => m.LNGYEAR(new Number(36526)), TypeError, 'a Number object'],
  [() => m.LNGDATESERIAL(32768, 1, 1), RangeError, 'a year past int16 would wrap to -32768'],
  [() => m.LNGDATESERIAL(2000, 65538, 1), RangeError, 'month 65538 would wrap to 2'],
  [() => m.LNGDATESERIAL(2000, 2, -32769), RangeError, 'a day below int16'],
  [() => m.LNGDATESERIAL(2000, 2.5, 1), TypeError, 'a fractional month'],
  [() => m.DATETOLONG({ year: 2000, month: 1 }), TypeError, 'a record without its day'],
  [() => m.DATETOLONG({ year: 2000, month: 1, day: 65567 }), RangeError, 'a day that would wrap to 31'],
  [() => m.DATETOLONG(null), TypeError, 'no record'],
  [() => m.DATETOLONG(36526), TypeError, 'a serial for a record'],
  [() => m.LNGDATEADD2(0, 1, 36526), RangeError, 'IV_NONE is no interval'],
  [() => m.LNGDATEADD2(8, 1, 36526), RangeError, 'one past IV_QUARTER'],
  [() => m.LNGDATEADD2(65537, 1, 36526), RangeError, 'a code that would wrap to IV_YEAR'],
  [() => m.LNGDATEDIFF2(-1, 1, 2), RangeError, 'a negative code'],
  [() => m.LNGDATEPART2(1.5, 1), TypeError, 'a fractional code'],
  [() => m.LNGDATEADD2(I.MONTH, 2 ** 31, 36526), RangeError, 'a number past int32'],
  [() => m.LNGDATEDIFF2(I.DAY, 1, 2 ** 32 + 1), RangeError, 'serial2 past int32'],
  [() => m.LNGDATEADD('mm', 1, 36526), RangeError, 'a name of no interval'],
  [() => m.LNGDATEDIFF(' m', 1, 2), RangeError, 'a leading space counts outside an addition'],
  [() => m.LNGDATEPART('', 1), RangeError, 'the empty name'],
  [() => m.LNGDATEPART('m\u0000', 1), RangeError, 'a NUL inside the text'],
  [() => m.LNGDATEPART('m' + ' '.repeat(40000), 1), RangeError, 'more bytes than the export reads'],
  [() => m.LNGDATEADD(2, 1, 36526), TypeError, 'a code for a name'],
  [() => m.LNGDATEADD(null, 1, 36526), TypeError, 'no name'],
  [() => m.columns.LNGYEAR([36526]), TypeError, 'a plain array is no Int32Array'],
  [() => m.columns.LNGYEAR(new Float64Array(1)), TypeError, 'a Float64Array'],
  [() => m.columns.LNGYEAR(new Uint32Array(1)), TypeError, 'a Uint32Array would reach past int32'],
  [() => m.columns.LNGDATEPART('yyyy', 36526), TypeError, 'one serial for a column'],
  [() => m.columns.LNGDATEADD('m', Int32Array.of(1, 2, 3), column), RangeError, 'columns of different lengths'],
  [() => m.columns.LNGDATEADD('m', 1, 36526), TypeError, 'no column at all'],
  [() => m.columns.LNGDATEADD('m', 2 ** 31, column), RangeError, 'one number past int32'],
  [() => m.columns.LNGDATEADD('m', 1.5, column), TypeError, 'one fractional number'],
  [() => m.columns.LNGDATEADD('mm', 1, column), RangeError, 'a name of no interval'],
  [() => m.columns.LNGDATEADD2(9, 1, column), RangeError, 'an unknown code'],
  [() => m.columns.LNGDATEDIFF('d', column, [1, 2]), TypeError, 'a plain array as serials2'],
  [() => m.columns.LNGDATEDIFF('d', gone, column), TypeError, 'a detached column is gone, not of length 0'],
  [() => m.columns.LNGDATEADD('d', 1, gone), TypeError, 'a detached column beside one number'],
  [() => m.columns.LNGDATESERIAL(column, 1, 1), TypeError, 'years are an Int16Array'],
  [() => m.columns.LNGDATESERIAL(Int16Array.of(2000), 40000, 1), RangeError, 'one month past int16'],
  [() => m.serialOfDate('2000-01-01'), TypeError, 'a text for a Date'],
  [() => m.serialOfText(36526), TypeError, 'a serial for a text'],
  [() => m.dateOfSerial(2 ** 31), RangeError, 'a serial past int32'],
  [() => m.textOfSerial(0.5), TypeError, 'a fractional serial'],
];

test('what is no integer is a TypeError, what is too wide or unknown a RangeError', () => {
  for (const [call, error, what] of REJECTED) assert.throws(call, error, what);
});

test('a message names the function, the parameter and the value', () => {
  assert.throws(() => m.LNGDATESERIAL(2000, 65538, 1), { message: 'LNGDATESERIAL: month 65538 is outside -32768 .. 32767' });
  assert.throws(() => m.LNGYEAR(1.5), { message: 'LNGYEAR: serial must be an integer, not number 1.5' });
  assert.throws(() => m.columns.LNGYEAR(gone), { message: 'LNGYEAR: serials is a view of a detached ArrayBuffer (transferred away)' });
  assert.throws(() => m.LNGDATEADD2(8, 1, 1), {
    message: 'LNGDATEADD2: the interval code 8 names no interval; use 1 (year), 2 (month), 3 (day), 4 (weekday), ' +
      '5 (day of year), 6 (week) or 7 (quarter) (Interval), or in LNGDATEADD a name: year, quarter, month, week, day, ' +
      'weekday, dayofyear (or their plurals), or the library\'s yyyy, q, m, ww, d, w, y (y is the day of year, w the weekday), ' +
      'in either case',
  });
  // The names come from the module's table, for every host the same text.
  assert.throws(() => m.LNGDATEPART('mm', 1), {
    message: 'LNGDATEPART: \'mm\' names no interval; use year, quarter, month, week, day, weekday, dayofyear ' +
      '(or their plurals), or the library\'s yyyy, q, m, ww, d, w, y (y is the day of year, w the weekday), in either case',
  });
});

test('the text of an unknown name is quoted as every host quotes it', () => {
  // [name, its quote, why]
  const cases = [
    ['mm', "'mm'", 'printable ASCII as it is'],
    ['m\t', "'m\\x09'", 'a control character as \\xHH'],
    ['é', "'\\xC3\\xA9'", 'each byte of its UTF-8'],
    ['€', "'\\xE2\\x82\\xAC'", 'three bytes of UTF-8 for one UTF-16 unit'],
    ['\u{1D426}', "'\\xF0\\x9D\\x90\\xA6'", 'four bytes for a pair of surrogates'],
    ['€'.repeat(22), `'${'\\xE2\\x82\\xAC'.repeat(21)}\\xE2...'`, '66 bytes of 22 units: all of them copied, then cut'],
    ['m€'.repeat(12), `'${'m\\xE2\\x82\\xAC'.repeat(12)}'`, '48 bytes of 24 units'],
    ['\u{1F600}'.repeat(17), `'${'\\xF0\\x9F\\x98\\x80'.repeat(16)}...'`, '68 bytes of 34 units'],
    ['\uD800', "'\\xEF\\xBF\\xBD'", 'a lone surrogate is U+FFFD, as TextEncoder writes it'],
    ['x'.repeat(40000), `'${'x'.repeat(64)}...'`, 'refused by its length, its start quoted'],
    ['€'.repeat(40000), `'${'\\xE2\\x82\\xAC'.repeat(21)}\\xE2...'`, 'refused by its length, three bytes a unit'],
    ['a\\b', "'a\\\\b'", 'a backslash doubled'],
    ['x'.repeat(70), `'${'x'.repeat(64)}...'`, 'cut after 64 bytes'],
  ];
  for (const [name, quote, why] of cases) {
    assert.throws(() => m.LNGDATEDIFF(name, 1, 2), (error) =>
      error instanceof RangeError && error.message.startsWith(`LNGDATEDIFF: ${quote} names no interval; use year,`), why);
  }
});

test('a name longer than the export reads is refused by its length, before it is copied', () => {
  const before = m.memoryBytes();
  // [name, names an interval, why]
  const cases = [
    ['d' + ' '.repeat(32749), true, '32750 bytes, the most the export reads'],
    ['d' + ' '.repeat(32750), false, 'one byte more'],
    ['é'.repeat(16375), false, '32750 bytes of 16375 units, no name'],
    ['x'.repeat(1e8), false, '100 million units: refused at once, nothing kept'],
    ['é'.repeat(5e7), false, '100 million bytes of UTF-8'],
  ];
  for (const [name, names, why] of cases) {
    if (names) assert.equal(m.LNGDATEPART(name, 36556), 31, why);
    else assert.throws(() => m.LNGDATEPART(name, 36556), { name: 'RangeError', message: /^LNGDATEPART: '.*' names no interval; use year,/ }, why);
  }
  assert.equal(m.memoryBytes(), before);
});

test('each function reads a name its own way, whichever read it first', async () => {
  // Each row in a module of its own, so that the first call is the first
  // to read the name: [calls in order, each one's answer (or the error
  // it throws), why].
  const cases = [
    [[() => m2.LNGDATEADD(' m', 1, 36556), () => m2.LNGDATEDIFF(' m', 1, 40)], [36585, RangeError],
      'a leading space, read by an addition first, is no name for a difference'],
    [[() => m2.LNGDATEADD(' m', 1, 36556), () => m2.LNGDATEPART(' m', 36556)], [36585, RangeError], 'nor for a part'],
    [[() => m2.LNGDATEADD(' m', 1, 36556), () => m2.columns.LNGDATEDIFF(' m', 1, Int32Array.of(40))], [36585, RangeError],
      'nor for a column of differences'],
    [[() => m2.LNGDATEDIFF(' m', 1, 40), () => m2.LNGDATEADD(' m', 1, 36556)], [RangeError, 36585],
      'refused by a difference first, still a name for an addition'],
    [[() => m2.LNGDATEPART('m ', 36556), () => m2.LNGDATEDIFF('m ', 1, 40), () => m2.LNGDATEADD('m ', 1, 36556)], [1, 2, 36585],
      'a trailing space is a name for all three'],
  ];
  let m2;
  for (const [index, [calls, answers, why]] of cases.entries()) {
    m2 = await freshModule(`names${index}`);
    for (const [k, call] of calls.entries()) {
      if (typeof answers[k] === 'function') assert.throws(call, answers[k], `${why} (call ${k + 1})`);
      else assert.equal(call(), answers[k], `${why} (call ${k + 1})`);
    }
  }
});

// [call, answer, why it is taken]
const TAKEN = [
  [() => m.LNGYEAR(2 ** 31 - 1), 0, 'the last int32: no date, the export\'s 0'],
  [() => m.LNGYEAR(-(2 ** 31)), 0, 'the first int32'],
  [() => m.LNGDATESERIAL(32767, 1, 1), 0, 'the last int16 year: no date'],
  [() => m.LNGDATESERIAL(-32768, -32768, -32768), 0, 'the first int16 of each'],
  [() => m.LNGDATEADD2(I.QUARTER, -(2 ** 31), 36526), 0, 'any int32 number'],
  [() => m.LNGDATEADD(' m', 1, 36556), 36585, 'a leading space in an addition'],
  [() => m.LNGDATEPART('MONTHS  ', 36556), 1, 'a long name in capitals, trailing spaces'],
];

test('the extremes of each width are taken, and give the export\'s answer', () => {
  for (const [call, answer, why] of TAKEN) assert.equal(call(), answer, why);
  assert.equal(m.LNGYEAR(-0), m.LNGYEAR(0), '-0 is taken for 0');
});
