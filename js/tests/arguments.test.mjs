// Arguments: a number that is no integer, or lies outside the width of
// the export's parameter, throws (never wrapped or truncated); unknown
// interval names and codes throw a RangeError; each with the package's own
// message (the table of rejected.mjs, which chromium runs too).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { wrongRejections } from './rejected.mjs';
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

test('every wrong argument gets the package\'s own message, naming what it got', () => {
  assert.deepEqual(wrongRejections(m), []);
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
