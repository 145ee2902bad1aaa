// page.js - the page's logic: every answer comes from the package.
import {
  init, LNGDATEADD, LNGDATEDIFF, LNGDATEPART, serialOfText, textOfSerial,
} from '../mirval16.js';

const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
// The choices of the two selects: names of the shared interval table.
const ADDABLE = ['day', 'week', 'month', 'quarter', 'year'];
const COUNTABLE = ['day', 'week', 'month', 'quarter', 'year'];

const $ = (id) => document.getElementById(id);

// The serial of what the user typed: a serial, or a YYYY-MM-DD date.
function serialOfInput(text) {
  const trimmed = text.trim();
  if (/^-?\d+$/.test(trimmed)) {
    const serial = Number(trimmed);
    if (!Number.isSafeInteger(serial) || serial < -2147483648 || serial > 2147483647)
      throw new RangeError(`${trimmed} is no 32-bit serial`);
    return serial;
  }
  return serialOfText(trimmed);
}

function dayText(serial) {
  const text = serial === 0 ? null : textOfSerial(serial);
  return text === null ? `${serial} (no date)` : `${text} (serial ${serial})`;
}

function fill(select, names, chosen) {
  for (const name of names) select.add(new Option(name, name, false, name === chosen));
}

function show() {
  let serial;
  try {
    serial = serialOfInput($('day').value);
    $('day').classList.remove('error');
  } catch (error) {
    $('day').classList.add('error');
    $('status').textContent = error.message;
    return;
  }
  const inRange = LNGDATEPART('year', serial) !== 0;
  $('serial').textContent = String(serial);
  $('date').textContent = inRange ? textOfSerial(serial) : 'no date of the range (1 .. 2958465)';
  $('weekday').textContent = inRange ? WEEKDAYS[LNGDATEPART('weekday', serial) - 1] : '';
  $('week').textContent = inRange ? `week ${LNGDATEPART('week', serial)} of ${LNGDATEPART('year', serial)}` : '';
  $('quarter').textContent = inRange ? `Q${LNGDATEPART('quarter', serial)}` : '';

  const number = Number($('add-number').value);
  try {
    $('added').textContent = dayText(LNGDATEADD($('add-interval').value, number, serial));
  } catch (error) {
    $('added').textContent = error.message;
  }
  try {
    const until = serialOfInput($('until').value);
    $('counted').textContent = `${LNGDATEDIFF($('count-interval').value, serial, until)} ${$('count-interval').value}(s)`;
  } catch (error) {
    $('counted').textContent = error.message;
  }
  $('status').textContent = 'Every answer above is MIRVAL16\'s, computed by mirval16.wasm.';
}

function rules() {
  const sunday = serialOfText('2000-12-31');
  $('week-rule').textContent =
    `Weeks run Sunday to Saturday and week 1 holds 1 January, so weeks never wrap: ` +
    `${textOfSerial(sunday)}, a ${WEEKDAYS[LNGDATEPART('weekday', sunday) - 1]}, is in week ` +
    `${LNGDATEPART('week', sunday)} of ${LNGDATEPART('year', sunday)}.`;
  const end = serialOfText('2000-01-31');
  const once = LNGDATEADD('month', 1, end);
  $('month-rule').textContent =
    `Adding months cuts the day back to the month's last: ${textOfSerial(end)} + 1 month is ` +
    `${textOfSerial(once)}, + 1 more is ${textOfSerial(LNGDATEADD('month', 1, once))}, ` +
    `but + 2 months at once is ${textOfSerial(LNGDATEADD('month', 2, end))}.`;
}

await init();
fill($('add-interval'), ADDABLE, 'month');
fill($('count-interval'), COUNTABLE, 'year');
rules();
for (const id of ['day', 'add-number', 'add-interval', 'until', 'count-interval']) $(id).addEventListener('input', show);
show();
document.body.dataset.ready = 'true';
