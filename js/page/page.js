// page.js - the page's logic: every answer comes from the package, and
// every result shows only what the fields' texts mean: a text that names
// no day (or no number) clears the results that depend on it and says why
// in their place.
import {
  init, intervalNames, Interval, LNGDATEADD, LNGDATEDIFF, LNGDATEPART, LNGDAY, LNGMONTH, LNGYEAR, MAXSERIAL, textOfSerial,
} from '../mirval16.js';

import { monthTable } from './calendar.js';
import { monthName, readDay } from './reading.js';

const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
// The choices of the two selects: names of the shared interval table.
const ADDABLE = ['day', 'week', 'month', 'quarter', 'year'];
const COUNTABLE = ['day', 'week', 'month', 'quarter', 'year'];
const FACTS = ['serial', 'date', 'weekday', 'week', 'quarter'];
const INT32_LEAST = -2147483648;
const INT32_MOST = 2147483647;

const $ = (id) => document.getElementById(id);

function inRange(serial) {
  return serial >= 1 && serial <= MAXSERIAL;
}

function dayText(serial) {
  const text = serial === 0 ? null : textOfSerial(serial);
  return text === null ? `${serial} (no date)` : `${text} (serial ${serial})`;
}

// Shows text in an output as an answer, or as the reason why there is none.
function say(id, text, isReason = false) {
  $(id).textContent = text;
  $(id).classList.toggle('why', isReason);
}

// The number of the Add field: { number } or { why }.
function readNumber() {
  const field = $('add-number');
  if (field.validity.badInput || field.value.trim() === '') return { why: 'Type a whole number of intervals to add.' };
  const number = Number(field.value);
  if (!Number.isInteger(number)) return { why: `${field.value} is no whole number.` };
  if (number < INT32_LEAST || number > INT32_MOST) return { why: `${field.value} is outside ${INT32_LEAST} .. ${INT32_MOST}.` };
  return { number };
}

function fill(select, names, chosen) {
  for (const name of names) select.add(new Option(name, name, false, name === chosen));
}

function show() {
  const day = readDay($('day').value);
  $('day').classList.toggle('error', day.serial === null);
  say('reading', day.serial === null ? day.why : day.reading, day.serial === null);
  $('calendars').replaceChildren();
  say('cut-note', '');
  if (day.serial === null) {
    for (const id of [...FACTS, 'added', 'counted']) say(id, '');
    return;
  }
  const serial = day.serial;
  const known = inRange(serial);
  say('serial', String(serial));
  say('date', known ? textOfSerial(serial) : 'no date of the range (serials 1 .. 2958465)');
  say('weekday', known ? WEEKDAYS[LNGDATEPART('weekday', serial) - 1] : '');
  say('week', known ? `week ${LNGDATEPART('week', serial)} of ${LNGDATEPART('year', serial)}` : '');
  say('quarter', known ? `Q${LNGDATEPART('quarter', serial)}` : '');

  const interval = $('add-interval').value;
  const number = readNumber();
  let sum = null;
  if (number.why !== undefined) say('added', number.why, true);
  else {
    sum = LNGDATEADD(interval, number.number, serial);
    say('added', dayText(sum));
  }

  const until = readDay($('until').value);
  $('until').classList.toggle('error', until.serial === null);
  if (until.serial === null) say('counted', until.why, true);
  else say('counted', `${LNGDATEDIFF($('count-interval').value, serial, until.serial)} ${$('count-interval').value}(s)`);

  if (known) drawCalendars(serial, interval, number.number, sum);
}

// The chosen day's month, and the month of the sum with the days that
// adding months cuts back to the month's end.
function drawCalendars(serial, interval, number, sum) {
  const year = LNGYEAR(serial);
  const month = LNGMONTH(serial);
  const chosen = new Map([[LNGDAY(serial), ['chosen']]]);
  const tables = [];
  if (sum === null || !inRange(sum)) {
    tables.push(monthTable(year, month, chosen));
    $('calendars').replaceChildren(...tables);
    if (sum !== null) say('cut-note', `${dayText(sum)}: the sum is no date of the range.`);
    return;
  }
  const sumYear = LNGYEAR(sum);
  const sumMonth = LNGMONTH(sum);
  const sumMarks = new Map([[LNGDAY(sum), ['result']]]);
  const sumTitles = new Map();
  // Years, quarters and months keep the day of the month where the month
  // has it, and cut it back to the month's last day where it has not.
  const code = intervalNames()[interval];
  const cut = [];
  let cutTo = 0;
  if (code === Interval.MONTH || code === Interval.QUARTER || code === Interval.YEAR) {
    const first = serial - LNGDAY(serial) + 1;
    for (let s = Math.max(first, 1); LNGMONTH(s) === month && inRange(s); ++s) {
      const moved = LNGDATEADD(interval, number, s);
      if (moved !== 0 && LNGDAY(moved) < LNGDAY(s)) {
        cut.push(LNGDAY(s));
        cutTo = moved;
      }
    }
  }
  for (const d of cut) chosen.set(d, [...(chosen.get(d) ?? []), 'cut']);
  if (cutTo !== 0) {
    sumMarks.set(LNGDAY(cutTo), [...(sumMarks.get(LNGDAY(cutTo)) ?? []), 'cut-to']);
    sumTitles.set(LNGDAY(cutTo), `${cut.join(', ')} ${monthName(month)} end here`);
  }
  const same = sumYear === year && sumMonth === month;
  if (same) for (const [d, marks] of sumMarks) chosen.set(d, [...(chosen.get(d) ?? []), ...marks]);
  tables.push(monthTable(year, month, chosen));
  if (!same) tables.push(monthTable(sumYear, sumMonth, sumMarks, sumTitles));
  $('calendars').replaceChildren(...tables);
  const plus = `${number >= 0 ? '+' : '−'} ${Math.abs(number)} ${interval}${Math.abs(number) === 1 ? '' : 's'}`;
  const days = cut.length === 1 ? String(cut[0]) : `${cut.slice(0, -1).join(', ')} and ${cut.at(-1)}`;
  say('cut-note', cut.length === 0
    ? `${textOfSerial(serial)} ${plus} is ${textOfSerial(sum)}; no day of ${monthName(month)} ${year} is cut back.`
    : `${textOfSerial(serial)} ${plus} is ${textOfSerial(sum)}; ${days} ${monthName(month)} ${year} are cut back ` +
      `to ${LNGDAY(cutTo)} ${monthName(sumMonth)} ${sumYear}, the month's last day.`);
}

function rules() {
  const sunday = 36891; // 2000-12-31
  $('week-rule').textContent =
    `Weeks run Sunday to Saturday and week 1 holds 1 January, so weeks never wrap: ` +
    `${textOfSerial(sunday)}, a ${WEEKDAYS[LNGDATEPART('weekday', sunday) - 1]}, is in week ` +
    `${LNGDATEPART('week', sunday)} of ${LNGDATEPART('year', sunday)}.`;
  const end = 36556; // 2000-01-31
  const once = LNGDATEADD('month', 1, end);
  $('month-rule').textContent =
    `Adding months cuts the day back to the month's last: ${textOfSerial(end)} + 1 month is ` +
    `${textOfSerial(once)}, + 1 more is ${textOfSerial(LNGDATEADD('month', 1, once))}, ` +
    `but + 2 months at once is ${textOfSerial(LNGDATEADD('month', 2, end))}.`;
}

try {
  await init();
} catch (error) {
  $('status').textContent = `mirval16.wasm did not load: ${error.message}`;
  $('status').classList.add('why');
  throw error;
}
fill($('add-interval'), ADDABLE, 'month');
fill($('count-interval'), COUNTABLE, 'year');
rules();
for (const id of ['day', 'add-number', 'add-interval', 'until', 'count-interval']) $(id).addEventListener('input', show);
show();
$('status').textContent = 'Every answer on this page is MIRVAL16\'s, computed by mirval16.wasm.';
document.body.dataset.ready = 'true';
