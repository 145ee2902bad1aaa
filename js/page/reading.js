// reading.js - what the page makes of the text of a day field, and why it
// makes nothing of it.  The rules, shown beside the field:
//   YYYY-MM-DD   a date (a year of five digits too, up to 29279);
//   #N           the serial N (a whole number of 32 bits, - allowed);
// anything else is no day: a bare number too, so that "2001" on its way
// to "2001-02-28" is read as nothing rather than as serial 2001.
import { LNGDATESERIAL, serialOfText } from '../mirval16.js';

const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
  'November', 'December'];
const DATE = /^(\d{4}|[1-9]\d{4})-(\d{2})-(\d{2})$/;
// What a date or a serial looks like on its way: a start of either form.
const DATE_ON_ITS_WAY = /^\d{1,5}(-(\d{1,2}(-\d?)?)?)?$/;
const SERIAL = /^#(-?\d+)$/;
const SERIAL_ON_ITS_WAY = /^#-?$/;
const INT32_LEAST = -2147483648;
const INT32_MOST = 2147483647;

/**
 * { serial, reading } for a text that names a day or a serial (reading
 * says how it was read), or { serial: null, why } for one that does not.
 * serial may be one of no date of the range (0, -5, 2958466): the text
 * means that serial all the same.
 */
export function readDay(field) {
  const text = field.trim();
  if (text === '') return { serial: null, why: 'Type a date (YYYY-MM-DD) or a serial (#36556).' };
  const serial = SERIAL.exec(text);
  if (serial !== null) {
    const value = Number(serial[1]);
    if (!Number.isSafeInteger(value) || value < INT32_LEAST || value > INT32_MOST)
      return { serial: null, why: `${text} is no serial: a serial is a whole number from ${INT32_LEAST} to ${INT32_MOST}.` };
    return { serial: value, reading: `Read as the serial ${value}.` };
  }
  if (SERIAL_ON_ITS_WAY.test(text)) return { serial: null, why: `${text} is not complete: a serial is # and its digits (#36556).` };
  const date = DATE.exec(text);
  if (date !== null) {
    const why = whyNoDay(Number(date[1]), Number(date[2]), Number(date[3]));
    if (why !== null) return { serial: null, why: `${text} is no date: ${why}.` };
    const value = serialOfText(text);
    if (value === 0) return { serial: null, why: `${text} has no serial: serial 1 is 1899-12-31, and the last is 29279-01-23.` };
    return { serial: value, reading: `Read as the date ${text}.` };
  }
  if (/^\d+$/.test(text))
    return { serial: null, why: `${text} is no date yet: a date is YYYY-MM-DD; for the serial ${text}, type #${text}.` };
  if (DATE_ON_ITS_WAY.test(text)) return { serial: null, why: `${text} is not complete: a date is YYYY-MM-DD.` };
  if (/^0\d{4}-/.test(text)) return { serial: null, why: `${text} is no date: a year of five digits starts with 1 to 9.` };
  return { serial: null, why: `${text} is neither a date (YYYY-MM-DD) nor a serial (#36556).` };
}

// Why year-month-day names no day, or null when it names one.
function whyNoDay(year, month, day) {
  if (month < 1 || month > 12) return `there is no month ${month}`;
  if (day < 1) return `there is no day ${day}`;
  const last = lastDay(year, month);
  if (day <= last) return null;
  if (month === 2 && day === 29)
    return year % 100 === 0 ? `${year} is not a leap year (a year of a new century is one only when 400 divides it)`
      : `${year} is not a leap year`;
  return `${MONTHS[month - 1]} ${month === 2 ? `${year} ` : ''}has ${last} days`;
}

/** The number of days of a month (the proleptic Gregorian calendar, any year). */
export function lastDay(year, month) {
  const date = new Date(0);
  date.setUTCFullYear(year, month, 0); // day 0 of the next month
  return date.getUTCDate();
}

/** The name of month 1 .. 12. */
export function monthName(month) {
  return MONTHS[month - 1];
}

/** The serial of a day of the library's range, or 0 (LNGDATESERIAL's own answer). */
export function serialOfDay(year, month, day) {
  return year >= -32768 && year <= 32767 ? LNGDATESERIAL(year, month, day) : 0;
}
