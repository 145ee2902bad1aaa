// Arguments: a number that is no integer, or lies outside the width of
// the export's parameter, throws (never wrapped or truncated); unknown
// interval names and codes throw a RangeError; each with the package's own
// message (the table of rejected.mjs, which chromium runs too).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { wrongRejections } from './rejected.mjs';
import { loadPackage } from './support.mjs';

const m = await loadPackage();
const I = m.Interval;

test('every wrong argument gets the package\'s own message, naming what it got', () => {
  assert.deepEqual(wrongRejections(m), []);
});

test('the text of an unknown name is quoted as every host quotes it', () => {
  // [name, its quote, why]
  const cases = [
    ['mm', "'mm'", 'printable ASCII as it is'],
    ['m\t', "'m\\x09'", 'a control character as \\xHH'],
    ['é', "'\\xC3\\xA9'", 'each byte of its UTF-8'],
    ['a\\b', "'a\\\\b'", 'a backslash doubled'],
    ['x'.repeat(70), `'${'x'.repeat(64)}...'`, 'cut after 64 bytes'],
  ];
  for (const [name, quote, why] of cases) {
    assert.throws(() => m.LNGDATEDIFF(name, 1, 2), (error) =>
      error instanceof RangeError && error.message.startsWith(`LNGDATEDIFF: ${quote} names no interval; use year,`), why);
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
