// calendar.js - a month drawn as a table: a row per week, Sunday first,
// with the library's week of year (LNGDATEPART 'ww') at the start of each
// row.  Weeks run Sunday to Saturday and week 1 holds 1 January, so the
// last row of December can be week 53 or 54, and the first row of January
// is always week 1: a week that holds both years' days is split between
// them, never wrapped.
import { LNGDATEPART } from '../mirval16.js';

import { lastDay, monthName, serialOfDay } from './reading.js';

const WEEKDAY_HEADS = ['Su', 'Mo', 'Tu', 'We', 'Th', 'Fr', 'Sa'];
const DAYS_PER_WEEK = 7;

/**
 * The table of year-month; marks maps a day of the month to the classes
 * it is marked with ('chosen', 'result', 'cut', 'cut-to'), titles a day to
 * the words of its tooltip.
 */
export function monthTable(year, month, marks = new Map(), titles = new Map()) {
  const table = document.createElement('table');
  table.className = 'month';
  table.dataset.year = String(year);
  table.dataset.month = String(month);
  table.createCaption().textContent = `${monthName(month)} ${year}`;
  const head = table.createTHead().insertRow();
  const corner = document.createElement('th');
  corner.textContent = 'Wk';
  corner.title = 'week of year (LNGDATEPART ww)';
  head.append(corner);
  for (const name of WEEKDAY_HEADS) {
    const cell = document.createElement('th');
    cell.textContent = name;
    head.append(cell);
  }
  const body = table.createTBody();
  const days = lastDay(year, month);
  // The column of the 1st: the weekday of the proleptic calendar, which is
  // the library's for every day that has a serial.
  const first = new Date(0);
  first.setUTCFullYear(year, month - 1, 1);
  let column = first.getUTCDay(); // [0, 6], 0 = Sunday
  let row = null;
  for (let day = 1; day <= days; ++day) {
    if (row === null || column === 0) {
      row = body.insertRow();
      const week = document.createElement('th');
      week.className = 'week';
      row.append(week);
      for (let c = 0; c < column; ++c) row.insertCell();
    }
    const cell = row.insertCell();
    cell.textContent = String(day);
    const serial = serialOfDay(year, month, day);
    if (serial === 0) cell.classList.add('no-serial');
    for (const mark of marks.get(day) ?? []) cell.classList.add(mark);
    if (titles.has(day)) cell.title = titles.get(day);
    // The row's week: that of its days of this month (one week of year
    // for all of them); none for days without a serial.
    const week = row.cells[0];
    if (week.textContent === '' && serial !== 0) week.textContent = String(LNGDATEPART('ww', serial));
    column = (column + 1) % DAYS_PER_WEEK;
  }
  if (column !== 0) for (let c = column; c < DAYS_PER_WEEK; ++c) row.insertCell();
  return table;
}
