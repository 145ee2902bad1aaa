// columns.mjs - a benchmark, not a test: each column function of the
// package over 1,000,000 serials, next to the nearest date-fns function
// applied element by element (on Date objects made beforehand, in UTC)
// and to a plain JavaScript loop over the same Int32Array; and the
// per-call functions in a loop next to the same date-fns call.  One run;
// each time is the median of REPEATS.  Prints a Markdown table.
//
//     node js/bench/columns.mjs build/wasm/js/package
//
// date-fns comes from js/node_modules (npm ci in js/).
process.env.TZ = 'UTC'; // date-fns works in local time: make it UTC's

import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import * as dateFns from 'date-fns';

const packageFolder = resolve(process.argv[2] ?? 'build/wasm/js/package');
const m = await import(pathToFileURL(join(packageFolder, 'mirval16.node.js')).href);
await m.init();

const COUNT = 1_000_000;
const REPEATS = 5;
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

const SUNDAY_WEEKS = { weekStartsOn: 0, firstWeekContainsDate: 1 };
// [label, column, per call, date-fns element by element, plain loop]
const ROWS = [
  ['add 1 month', 'addMonths', () => m.columns.LNGDATEADD('m', 1, serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEADD('m', 1, serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.addMonths(dates[i], 1); }, plain.addMonths],
  ['add 1 day', 'addDays', () => m.columns.LNGDATEADD('d', 1, serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEADD('d', 1, serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.addDays(dates[i], 1); }, plain.addDays],
  ['months between', 'differenceInCalendarMonths', () => m.columns.LNGDATEDIFF('m', serials, others), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEDIFF('m', serials[i], others[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.differenceInCalendarMonths(otherDates[i], dates[i]); }, plain.diffMonths],
  ['days between', 'differenceInCalendarDays', () => m.columns.LNGDATEDIFF('d', serials, others), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEDIFF('d', serials[i], others[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.differenceInCalendarDays(otherDates[i], dates[i]); }, plain.diffDays],
  ['week of year', 'getWeek (Sunday weeks)', () => m.columns.LNGDATEPART('ww', serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEPART('ww', serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getWeek(dates[i], SUNDAY_WEEKS); }, plain.week],
  ['weekday', 'getDay', () => m.columns.LNGDATEPART('w', serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEPART('w', serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getDay(dates[i]) + 1; }, plain.weekday],
  ['day of year', 'getDayOfYear', () => m.columns.LNGDATEPART('y', serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEPART('y', serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getDayOfYear(dates[i]); }, plain.dayOfYear],
  ['quarter', 'getQuarter', () => m.columns.LNGDATEPART('q', serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATEPART('q', serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getQuarter(dates[i]); }, plain.quarter],
  ['year (LNGYEAR)', 'getYear', () => m.columns.LNGYEAR(serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGYEAR(serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getYear(dates[i]); }, plain.year],
  ['month (LNGMONTH)', 'getMonth', () => m.columns.LNGMONTH(serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGMONTH(serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getMonth(dates[i]) + 1; }, plain.month],
  ['serial of year, month, day (LNGDATESERIAL)', 'none: `new Date(y, m - 1, d)`', () => m.columns.LNGDATESERIAL(years, months, days),
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDATESERIAL(years[i], months[i], days[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = new Date(years[i], months[i] - 1, days[i]); }, plain.serial],
  ['day (LNGDAY)', 'getDate', () => m.columns.LNGDAY(serials), (out) => { for (let i = 0; i < COUNT; ++i) out[i] = m.LNGDAY(serials[i]); },
    (out) => { for (let i = 0; i < COUNT; ++i) out[i] = dateFns.getDate(dates[i]); }, plain.day],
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

const format = (ms) => ms.toFixed(ms < 10 ? 2 : 1);
const ratio = (slow, fast) => `${(slow / fast).toFixed(1)}×`;
console.log(`node ${process.version}, date-fns ${(await import('date-fns/package.json', { with: { type: 'json' } }).catch(() => ({ default: {} }))).default.version ?? ''}, ${COUNT.toLocaleString('en')} serials, median of ${REPEATS}, ms\n`);
console.log('| operation | date-fns function | mirval16 column | mirval16 per call | plain JS loop | date-fns | date-fns ÷ column | date-fns ÷ per call |');
console.log('| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |');
const disagreements = [];
for (const [label, peer, column, perCall, byDateFns, plainLoop] of ROWS) {
  const perCallOut = new Int32Array(COUNT);
  const plainOut = new Int32Array(COUNT);
  const peerOut = new Array(COUNT);
  const columnTime = median(column);
  const columnOut = column();
  const perCallTime = median(() => perCall(perCallOut));
  const plainTime = median(() => plainLoop(plainOut));
  const peerTime = median(() => byDateFns(peerOut));
  // The plain loop is only a fair peer if it gives the same answers.
  if (!plainOut.every((answer, i) => answer === columnOut[i])) disagreements.push(label);
  console.log(`| ${label} | ${peer.startsWith('none') ? peer : `\`${peer}\``} | ${format(columnTime)} | ${format(perCallTime)} | ${format(plainTime)} | ${format(peerTime)} | ` +
    `${ratio(peerTime, columnTime)} | ${ratio(peerTime, perCallTime)} |`);
}
if (disagreements.length) console.log(`\nThe plain loop answers otherwise for: ${disagreements.join(', ')}`);
