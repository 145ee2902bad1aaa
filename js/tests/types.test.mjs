// The declarations (mirval16.d.ts) through tsc --noEmit: a consumer that
// uses every function compiles, and misuse is a type error.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { developmentBin, packageFolder, skipAll } from './support.mjs';

const tsc = developmentBin('tsc');
if (tsc === null) skipAll('typescript missing: run npm ci in js/');

const project = mkdtempSync(join(tmpdir(), 'mirval16-types-'));
after(() => rmSync(project, { recursive: true, force: true }));
mkdirSync(join(project, 'node_modules'));
symlinkSync(packageFolder, join(project, 'node_modules', 'mirval16'), 'dir');
writeFileSync(join(project, 'package.json'), JSON.stringify({ name: 'typed', private: true, type: 'module' }));
writeFileSync(join(project, 'tsconfig.json'), JSON.stringify({
  compilerOptions: { target: 'es2022', module: 'nodenext', moduleResolution: 'nodenext', strict: true, noEmit: true,
    lib: ['es2022', 'dom'], types: [] },
}));

const USES = `
import * as m from 'mirval16';
await m.init();
await m.init(new URL('https://example.invalid/mirval16.wasm'));
const serial: number = m.LNGDATEADD('month', 1, 36556);
const code: m.IntervalCode = m.Interval.WEEK;
const parts: number = m.LNGDATEPART2(code, serial) + m.LNGDATEDIFF2(m.Interval.YEAR, 1, serial) + m.LNGDATEADD2(1, 1, 1);
const record: Required<m.DateRecord> = m.LONGTODATE(serial);
const back: number = m.DATETOLONG({ year: record.year, month: 2, day: 29 });
const split: m.MdyParts = m.LNGMDYPARTS(back);
const flag: -1 | 0 = split.flag;
const date: Date | null = m.dateOfSerial(serial);
const text: string | null = m.textOfSerial(m.serialOfText('2000-01-01') + m.serialOfDate(new Date()));
const years: Int16Array = m.columns.LNGYEAR(Int32Array.of(36526));
const added: Int32Array = m.columns.LNGDATEADD('m', 1, Int32Array.of(36526));
const serials: Int32Array = m.columns.LNGDATESERIAL(Int16Array.of(2000), 2, 29);
const intoYears: Int16Array = m.columns.LNGYEAR(serials, new Int16Array(1));
const intoSerials: Int32Array = m.columns.LNGDATEADD('m', 1, serials, serials) &&
  m.columns.LNGDATEADD2(2, 1, serials, serials) && m.columns.LNGDATEDIFF('d', 1, serials, serials) &&
  m.columns.LNGDATEDIFF2(3, serials, 1, serials) && m.columns.LNGDATEPART('q', serials, serials) &&
  m.columns.LNGDATEPART2(7, serials, serials) && m.columns.LNGDATESERIAL(Int16Array.of(2000), 2, 29, serials);
const intoParts: Int16Array = m.columns.LNGMONTH(serials, intoYears) && m.columns.LNGDAY(serials, intoYears);
const version: string = m.libraryVersion();
const held: number = m.memoryBytes();
declare const typed: string;
const anyCase: number = m.LNGDATEADD('MONTH', 1, 1) + m.LNGDATEPART('dayOfYear', 1) + m.LNGDATEDIFF('Weeks', 1, 2) +
  m.LNGDATEADD(typed, 1, 1) + m.LNGDATEPART(typed, 1);
const part: Int32Array = m.columns.LNGDATEPART('ww', Int32Array.of(36526));
const ofTable: m.IntervalName = 'daysofyear';
const union: 'm' | 'q' = Math.random() < 0.5 ? 'm' : 'q';
const either: number = m.LNGDATEADD(union, 1, 1);
const start: 1 = m.LIBMAIN();
const names: Record<string, m.IntervalCode> = m.intervalNames();
console.log(names, parts, flag, date, text, years, added, serials, version, start, m.MAXSERIAL + m.LASTSERIAL, anyCase, part,
  ofTable, either, intoSerials, intoParts);
`;

function typeCheck(source) {
  writeFileSync(join(project, 'consumer.ts'), source);
  return spawnSync(tsc, ['-p', project], { encoding: 'utf8' });
}

test('a consumer of every function type-checks', () => {
  const result = typeCheck(USES);
  assert.equal(result.status, 0, result.stdout + result.stderr);
});

test('misuse is a type error', () => {
  // [source, why it must not compile]
  const misuses = [
    ["m.columns.LNGYEAR(new Float64Array(1));", 'a Float64Array for serials'],
    ["m.columns.LNGDATESERIAL(Int32Array.of(2000), 1, 1);", 'years are an Int16Array'],
    ["m.LNGDATEADD2(8, 1, 1);", 'no interval code 8'],
    ["const s: string = m.LNGYEAR(1);", 'a year is a number'],
    ["const t: string = m.textOfSerial(1);", 'the text may be null'],
    ["m.LNGDATEADD('m', '1', 1);", 'a number as text'],
    ["m.LNGDATEADD('yr', 1, 1);", 'a misspelt interval name'],
    ["m.LNGDATEDIFF('mm', 1, 2);", 'no name of the table'],
    ["m.LNGDATEPART('month ', 1);", 'a literal with a space is no name of the table'],
    ["m.columns.LNGDATEADD('yr', 1, Int32Array.of(1));", 'a misspelt name in a column function'],
    ["const u: 'm' | 'qq' = Math.random() < 0.5 ? 'm' : 'qq'; m.LNGDATEADD(u, 1, 1);", 'a union with a misspelt name'],
    ["m.LNGDATEADD(['m'], 1, 1);", 'an array of a name'],
    ["m.LNGDATEADD(new String('m'), 1, 1);", 'a String object'],
    ["const n: m.IntervalName = 'yr';", 'IntervalName holds only the table\'s names'],
    ["m.columns.LNGYEAR(Int32Array.of(1), new Int32Array(1));", 'years go into an Int16Array'],
    ["m.columns.LNGDATEADD('m', 1, Int32Array.of(1), new Int16Array(1));", 'serials go into an Int32Array'],
    ["m.columns.LNGDATEPART('m', Int32Array.of(1), [0]);", 'out is a typed array, not an Array'],
    ["const y: Int32Array = m.columns.LNGYEAR(Int32Array.of(1), new Int16Array(1));", 'out given, the answer is still an Int16Array'],
  ];
  for (const [line, why] of misuses) {
    const result = typeCheck(`import * as m from 'mirval16';\nawait m.init();\n${line}\nexport {};\n`);
    assert.notEqual(result.status, 0, why);
    assert.match(result.stdout, /error TS\d+/, why);
  }
});

test('IntervalName lists the names of the shared table (hosts/interval_names.h), in its order', () => {
  const header = readFileSync(new URL('../../hosts/interval_names.h', import.meta.url), 'utf8');
  const table = header.slice(header.indexOf('names[] = {'), header.indexOf('};', header.indexOf('names[] = {')));
  const shared = [...table.matchAll(/\{"([a-z]+)", IV_[A-Z]+\}/g)].map((match) => match[1]);
  assert.ok(shared.length >= 21, `${shared.length} names read from the header`);
  const declarations = readFileSync(join(packageFolder, 'mirval16.d.ts'), 'utf8');
  const union = /export type IntervalName =([^;]*);/.exec(declarations)[1];
  assert.deepEqual([...union.matchAll(/'([a-z]+)'/g)].map((match) => match[1]), shared);
});
