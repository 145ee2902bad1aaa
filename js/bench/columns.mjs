// columns.mjs - a benchmark, not a test: each column function of the
// package over 1,000,000 serials, next to
// - the native library's column kernel for the same work on the same
//   serials (native_columns.cpp, which this program runs: the best path
//   of this CPU, and the AVX2 path where that is not the best);
// - the module's own kernel on the same serials already in the module's
//   memory (a second instance of mirval16.wasm: no copy in or out, so the
//   difference to the column function is what the copying costs);
// - a plain JavaScript loop over the same Int32Array that makes a new
//   array of the same answers (checked equal);
// - the column function and the loop again, each into an array made
//   beforehand (out=), which takes the new array out of both;
// - the per-call function in a loop, and the nearest date-fns function
//   applied element by element (on Date objects made beforehand, in UTC).
// One run; each time is the median of REPEATS, in ms for the column.
// Prints two Markdown tables (new arrays; into arrays made beforehand)
// and the bounds that are missed: every column function within 3x of the
// native kernel, none slower than the loop, with new arrays and with out=.
//
//     node js/bench/columns.mjs build/wasm/js/package [native_columns]
//
// native_columns defaults to build/wasm/js/native/js/mirval16_js_native_columns
// (cmake --build build/wasm/js/native --target mirval16_js_native_columns);
// date-fns comes from js/node_modules (npm ci in js/).
process.env.TZ = 'UTC'; // date-fns works in local time: make it UTC's

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import * as dateFns from 'date-fns';

const packageFolder = resolve(process.argv[2] ?? 'build/wasm/js/package');
const m = await import(pathToFileURL(join(packageFolder, 'mirval16.node.js')).href);
await m.init();
const nativeProgram = resolve(process.argv[3] ??
  join(dirname(packageFolder), 'native', 'js', 'mirval16_js_native_columns'));

const COUNT = 1_000_000;
const REPEATS = 11;
const DAY = 86400000;
const SERIAL_OF_1970 = 25569;

// Serials of the range, months away from its ends, from a fixed seed
// (xorshift32, Marsaglia 2003).
let state = 2463534242;
function next() {
  state ^= state << 13; state ^= state >>> 17; state ^= state << 5;
  return state >>> 0;
}
const FIRST = 400;
const LAST = m.MAXSERIAL - 400;
const serials = Int32Array.from({ length: COUNT }, () => FIRST + (next() % (LAST - FIRST + 1)));
const others = Int32Array.from({ length: COUNT }, () => FIRST + (next() % (LAST - FIRST + 1)));
const dates = Array.from(serials, (s) => new Date((s - SERIAL_OF_1970) * DAY));
// Years, months and days of those serials, for LNGDATESERIAL.
const years = Int16Array.from(dates, (d) => d.getUTCFullYear());
const months = Int16Array.from(dates, (d) => d.getUTCMonth() + 1);
const days = Int16Array.from(dates, (d) => d.getUTCDate());
const otherDates = Array.from(others, (s) => new Date((s - SERIAL_OF_1970) * DAY));

// ---- a plain JavaScript loop: the civil calendar by hand (H. Hinnant,
// "chrono-Compatible Low-Level Date Algorithms": civil_from_days and
// days_from_civil), on the serials themselves.
const SHIFT = 719468 - SERIAL_OF_1970; // days from 0000-03-01 to serial 0
function civil(serial, out) {
  const z = serial + SHIFT;
  const era = Math.floor(z / 146097);
  const doe = z - era * 146097; // [0, 146096]
  const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365); // [0, 399]
  const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100)); // [0, 365]
  const mp = Math.floor((5 * doy + 2) / 153); // [0, 11]
  out[2] = doy - Math.floor((153 * mp + 2) / 5) + 1;
  out[1] = mp < 10 ? mp + 3 : mp - 9;
  out[0] = yoe + era * 400 + (out[1] <= 2 ? 1 : 0);
}
function serialOfCivil(year, month, day) {
  const y = month <= 2 ? year - 1 : year;
  const era = Math.floor(y / 400);
  const yoe = y - era * 400; // [0, 399]
  const doy = Math.floor((153 * (month > 2 ? month - 3 : month + 9) + 2) / 5) + day - 1; // [0, 365]
  const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy; // [0, 146096]
  return era * 146097 + doe - SHIFT;
}
const isLeap = (y) => (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
const MONTH_DAYS = [0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
const ymd = [0, 0, 0];
const ymd2 = [0, 0, 0];
// Each loop fills out, a new Int32Array made inside the timed call, as a
// column function makes its answer.
const plain = {
  addMonths(out) {
    for (let i = 0; i < COUNT; ++i) {
      civil(serials[i], ymd);
      const total = ymd[0] * 12 + ymd[1]; // months + 1 past 0000-01
      const year = Math.floor(total / 12);
      const month = total - year * 12 + 1;
      const last = month === 2 && isLeap(year) ? 29 : MONTH_DAYS[month];
      out[i] = serialOfCivil(year, month, Math.min(ymd[2], last));
    }
  },
  addDays(out) { for (let i = 0; i < COUNT; ++i) out[i] = serials[i] + 1; },
  diffMonths(out) {
    for (let i = 0; i < COUNT; ++i) {
      civil(serials[i], ymd); civil(others[i], ymd2);
      out[i] = (ymd2[0] - ymd[0]) * 12 + ymd2[1] - ymd[1];
    }
  },
  diffDays(out) { for (let i = 0; i < COUNT; ++i) out[i] = others[i] - serials[i]; },
  week(out) {
    for (let i = 0; i < COUNT; ++i) {
      civil(serials[i], ymd);
      const january1 = serialOfCivil(ymd[0], 1, 1);
      out[i] = Math.floor((serials[i] - january1 + (january1 - 1) % 7) / 7) + 1; // serial 1 is a Sunday
    }
  },
  weekday(out) { for (let i = 0; i < COUNT; ++i) out[i] = ((serials[i] - 1) % 7) + 1; },
  year(out) { for (let i = 0; i < COUNT; ++i) { civil(serials[i], ymd); out[i] = ymd[0]; } },
  month(out) { for (let i = 0; i < COUNT; ++i) { civil(serials[i], ymd); out[i] = ymd[1]; } },
  day(out) { for (let i = 0; i < COUNT; ++i) { civil(serials[i], ymd); out[i] = ymd[2]; } },
  serial(out) {
    for (let i = 0; i < COUNT; ++i) {
      const month = months[i];
      const last = month === 2 && isLeap(years[i]) ? 29 : MONTH_DAYS[month];
      out[i] = days[i] <= last ? serialOfCivil(years[i], month, days[i]) : 0;
    }
  },
  quarter(out) { for (let i = 0; i < COUNT; ++i) { civil(serials[i], ymd); out[i] = Math.floor((ymd[1] - 1) / 3) + 1; } },
  dayOfYear(out) { for (let i = 0; i < COUNT; ++i) { civil(serials[i], ymd); out[i] = serials[i] - serialOfCivil(ymd[0], 1, 1) + 1; } },
};

function runPlain(row, out = new Int32Array(COUNT)) {
  plain[row](out);
  return out;
}

const SUNDAY_WEEKS = { weekStartsOn: 0, firstWeekContainsDate: 1 };
const I = m.Interval;
// The module's kernels on columns in its own memory: a second instance,
// its memory grown for the workload once, the serials copied in once.
const kernelModule = (await WebAssembly.instantiate(readFileSync(join(packageFolder, 'mirval16.wasm')), {})).instance.exports;
const inModule = (() => {
  const base = (kernelModule.__heap_base.value + 15) & ~15;
  const bytes = base + 7 * COUNT * 4;
  kernelModule.memory.grow(Math.ceil((bytes - kernelModule.memory.buffer.byteLength) / 65536));
  const buffer = kernelModule.memory.buffer;
  const at = (k) => base + k * COUNT * 4;
  new Int32Array(buffer, at(0), COUNT).set(serials);
  new Int32Array(buffer, at(1), COUNT).set(others);
  new Int16Array(buffer, at(2), COUNT).set(years);
  new Int16Array(buffer, at(3), COUNT).set(months);
  new Int16Array(buffer, at(4), COUNT).set(days);
  return { s: at(0), o: at(1), y: at(2), mo: at(3), d: at(4), out: at(5) };
})();
const k = kernelModule;
const p = inModule;

// [label, the row of native_columns.cpp and plain{}, date-fns function,
//  column, kernel in module memory, per call, date-fns element by element]
const perCall = (f) => () => { const out = new Int32Array(COUNT); for (let i = 0; i < COUNT; ++i) out[i] = f(i); return out; };
const byDateFns = (f) => () => { const out = new Array(COUNT); for (let i = 0; i < COUNT; ++i) out[i] = f(i); return out; };
const ROWS = [
  ['add 1 month', 'addMonths', 'addMonths', (out) => m.columns.LNGDATEADD('m', 1, serials, out), () => k.column_add(I.MONTH, 1, p.s, p.out, COUNT),
    perCall((i) => m.LNGDATEADD('m', 1, serials[i])), byDateFns((i) => dateFns.addMonths(dates[i], 1))],
  ['add 1 day', 'addDays', 'addDays', (out) => m.columns.LNGDATEADD('d', 1, serials, out), () => k.column_add(I.DAY, 1, p.s, p.out, COUNT),
    perCall((i) => m.LNGDATEADD('d', 1, serials[i])), byDateFns((i) => dateFns.addDays(dates[i], 1))],
  ['months between', 'diffMonths', 'differenceInCalendarMonths', (out) => m.columns.LNGDATEDIFF('m', serials, others, out),
    () => k.column_differences(I.MONTH, p.s, p.o, p.out, COUNT),
    perCall((i) => m.LNGDATEDIFF('m', serials[i], others[i])), byDateFns((i) => dateFns.differenceInCalendarMonths(otherDates[i], dates[i]))],
  ['days between', 'diffDays', 'differenceInCalendarDays', (out) => m.columns.LNGDATEDIFF('d', serials, others, out),
    () => k.column_differences(I.DAY, p.s, p.o, p.out, COUNT),
    perCall((i) => m.LNGDATEDIFF('d', serials[i], others[i])), byDateFns((i) => dateFns.differenceInCalendarDays(otherDates[i], dates[i]))],
  ['week of year', 'week', 'getWeek (Sunday weeks)', (out) => m.columns.LNGDATEPART('ww', serials, out), () => k.column_parts(I.WEEK, p.s, p.out, COUNT),
    perCall((i) => m.LNGDATEPART('ww', serials[i])), byDateFns((i) => dateFns.getWeek(dates[i], SUNDAY_WEEKS))],
  ['weekday', 'weekday', 'getDay', (out) => m.columns.LNGDATEPART('w', serials, out), () => k.column_parts(I.WEEKDAY, p.s, p.out, COUNT),
    perCall((i) => m.LNGDATEPART('w', serials[i])), byDateFns((i) => dateFns.getDay(dates[i]) + 1)],
  ['day of year', 'dayOfYear', 'getDayOfYear', (out) => m.columns.LNGDATEPART('y', serials, out), () => k.column_parts(I.DAYOFYEAR, p.s, p.out, COUNT),
    perCall((i) => m.LNGDATEPART('y', serials[i])), byDateFns((i) => dateFns.getDayOfYear(dates[i]))],
  ['quarter', 'quarter', 'getQuarter', (out) => m.columns.LNGDATEPART('q', serials, out), () => k.column_parts(I.QUARTER, p.s, p.out, COUNT),
    perCall((i) => m.LNGDATEPART('q', serials[i])), byDateFns((i) => dateFns.getQuarter(dates[i]))],
  ['year (LNGYEAR)', 'year', 'getYear', (out) => m.columns.LNGYEAR(serials, out), () => k.column_years(p.s, p.out, COUNT),
    perCall((i) => m.LNGYEAR(serials[i])), byDateFns((i) => dateFns.getYear(dates[i]))],
  ['month (LNGMONTH)', 'month', 'getMonth', (out) => m.columns.LNGMONTH(serials, out), () => k.column_months(p.s, p.out, COUNT),
    perCall((i) => m.LNGMONTH(serials[i])), byDateFns((i) => dateFns.getMonth(dates[i]) + 1)],
  ['serial of year, month, day (LNGDATESERIAL)', 'serial', 'none: `new Date(y, m - 1, d)`', (out) => m.columns.LNGDATESERIAL(years, months, days, out),
    () => k.column_serials(p.y, p.mo, p.d, p.out, COUNT),
    perCall((i) => m.LNGDATESERIAL(years[i], months[i], days[i])), byDateFns((i) => new Date(years[i], months[i] - 1, days[i]))],
  ['day (LNGDAY)', 'day', 'getDate', (out) => m.columns.LNGDAY(serials, out), () => k.column_days(p.s, p.out, COUNT),
    perCall((i) => m.LNGDAY(serials[i])), byDateFns((i) => dateFns.getDate(dates[i]))],
];

function median(run) {
  const times = [];
  for (let r = 0; r < REPEATS; ++r) {
    const start = performance.now();
    run();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return times[REPEATS >> 1];
}

// The native kernels: the best path, and AVX2 beside it where that is
// not the best (the widest vectors that most x86-64 machines have).
if (!existsSync(nativeProgram)) {
  console.error(`columns.mjs: no ${nativeProgram}: cmake --build ${dirname(dirname(nativeProgram))} --target mirval16_js_native_columns`);
  process.exit(2);
}
const native = JSON.parse(execFileSync(nativeProgram, { encoding: 'utf8' }));
let avx2 = null;
if (native.path === 'avx512') avx2 = JSON.parse(execFileSync(nativeProgram, ['avx2'], { encoding: 'utf8' }));

const format = (ms) => ms.toFixed(ms < 10 ? 2 : 1);
const ratio = (slow, fast) => `${(slow / fast).toFixed(1)}×`;
const dateFnsVersion = (await import('date-fns/package.json', { with: { type: 'json' } }).catch(() => ({ default: {} }))).default.version ?? '';
console.log(`node ${process.version}, date-fns ${dateFnsVersion}, ${COUNT.toLocaleString('en')} serials, median of ${REPEATS}, ms; ` +
  `native kernels: ${native.path}${avx2 ? ' and avx2' : ''}\n`);
console.log(`| operation | native ${native.path} |${avx2 ? ' native avx2 |' : ''} kernel in module memory | mirval16 column | plain JS loop | ` +
  `mirval16 per call | date-fns | date-fns function | column ÷ native ${native.path} |${avx2 ? ' column ÷ native avx2 |' : ''} ` +
  'plain loop ÷ column | date-fns ÷ column |');
console.log(`| --- | ---: |${avx2 ? ' ---: |' : ''} ---: | ---: | ---: | ---: | ---: | --- | ---: |${avx2 ? ' ---: |' : ''} ---: | ---: |`);
const disagreements = [];
const missed = [];
// The arrays that the out= forms fill, made once, outside the timing
// (the loop's too, so that neither pays for a new array).
const out32 = new Int32Array(COUNT);
const out16 = new Int16Array(COUNT);
const plainOut32 = new Int32Array(COUNT);
const intoOut = [];
for (const [label, row, peer, column, kernel, byCall, byPeer] of ROWS) {
  const columnTime = median(() => column());
  const out = column() instanceof Int16Array ? out16 : out32;
  const outTime = median(() => column(out));
  const plainOutTime = median(() => runPlain(row, plainOut32));
  const kernelTime = median(kernel);
  const plainTime = median(() => runPlain(row));
  const perCallTime = median(byCall);
  const peerTime = median(byPeer);
  // The plain loop is only a fair peer if it gives the same answers.
  const columnOut = column();
  const plainOut = runPlain(row);
  if (!plainOut.every((answer, i) => answer === columnOut[i])) disagreements.push(label);
  out.fill(-1);
  if (column(out) !== out || !out.every((answer, i) => answer === columnOut[i])) disagreements.push(`${label} into out`);
  const nativeTime = native.rows[row];
  if (columnTime > 3 * nativeTime) missed.push(`${label}: ${ratio(columnTime, nativeTime)} the native ${native.path} kernel`);
  if (columnTime > plainTime) missed.push(`${label}: slower than the plain loop (${ratio(columnTime, plainTime)})`);
  const peerName = peer.startsWith('none') ? peer : `\`${peer}\``;
  console.log(`| ${label} | ${format(nativeTime)} |${avx2 ? ` ${format(avx2.rows[row])} |` : ''} ${format(kernelTime)} | ` +
    `${format(columnTime)} | ${format(plainTime)} | ${format(perCallTime)} | ${format(peerTime)} | ${peerName} | ` +
    `${ratio(columnTime, nativeTime)} |${avx2 ? ` ${ratio(columnTime, avx2.rows[row])} |` : ''} ` +
    `${ratio(plainTime, columnTime)} | ${ratio(peerTime, columnTime)} |`);
  if (outTime > 3 * nativeTime) missed.push(`${label}, out=: ${ratio(outTime, nativeTime)} the native ${native.path} kernel`);
  if (outTime > plainOutTime) missed.push(`${label}, out=: slower than the plain loop into an array made beforehand (${ratio(outTime, plainOutTime)})`);
  intoOut.push(`| ${label} | ${format(nativeTime)} |${avx2 ? ` ${format(avx2.rows[row])} |` : ''} ${format(kernelTime)} | ` +
    `${format(outTime)} | ${format(plainOutTime)} | ${ratio(outTime, nativeTime)} |` +
    `${avx2 ? ` ${ratio(outTime, avx2.rows[row])} |` : ''} ${ratio(outTime, kernelTime)} | ${ratio(plainOutTime, outTime)} |`);
}
console.log(`\nInto an array made beforehand (out=; the plain loop into one too):\n`);
console.log(`| operation | native ${native.path} |${avx2 ? ' native avx2 |' : ''} kernel in module memory | mirval16 column, out= | ` +
  `plain JS loop, out= | out= ÷ native ${native.path} |${avx2 ? ' out= ÷ native avx2 |' : ''} out= ÷ kernel in module memory | ` +
  'plain loop ÷ out= |');
console.log(`| --- | ---: |${avx2 ? ' ---: |' : ''} ---: | ---: | ---: | ---: |${avx2 ? ' ---: |' : ''} ---: | ---: |`);
console.log(intoOut.join('\n'));
// What every function that returns a new column of COUNT int32 pays
// before any work: the array, its memory touched (for the column
// functions and the plain loops alike).
const allocation = median(() => new Int32Array(COUNT).fill(1));
console.log(`\nA new Int32Array of ${COUNT.toLocaleString('en')} elements, filled: ${format(allocation)} ms.`);
if (disagreements.length) console.log(`\nThe plain loop answers otherwise for: ${disagreements.join(', ')}`);
console.log(missed.length ? `\nBounds missed:\n${missed.map((line) => `- ${line}`).join('\n')}` : '\nEvery bound is met.');
