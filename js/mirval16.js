// mirval16.js - MIRVAL16 for JavaScript: calendar arithmetic on 32-bit day
// serials, the library itself compiled to WebAssembly (mirval16.wasm).
//
// A serial n is the day n days after 1899-12-30: 1 is 1899-12-31, 36526 is
// 2000-01-01, 2958465 (MAXSERIAL) is 9999-12-31.  Every function named as
// an export of the library (LNGDATEADD, ...) gives that export's answer, 0
// included (0 means no date):
//
//     import { init, LNGDATEADD, textOfSerial } from 'mirval16';
//     await init();
//     textOfSerial(LNGDATEADD('month', 1, 36556));   // '2000-02-29'
//
// What JavaScript adds to the exports' own rules:
// - An argument must be a number that is an integer and fits the export's
//   parameter (int16 or int32): anything else throws, a TypeError for what
//   is no integer (a fraction, NaN, a string) and a RangeError for an
//   integer too wide (2 ** 32 + 5 is not taken for 5).
// - An interval is a name of the table that every host shares
//   (hosts/interval_names.h, compiled into the module), and a code must be
//   one of Interval's: an unknown one throws a RangeError, where the export
//   would answer 0.
// - columns.* take Int32Array (Int16Array for years, months and days) and
//   run the column kernels of the library over them, a window of the
//   module's memory at a time, with no call per element.  Each answers a
//   new array, or fills the caller's own (out, its last argument), which
//   may be the very array of an input of the same type.
//
// The module has no imports and no state that one call leaves for the next
// but its memory, which this file uses as scratch space for one call at a
// time: a fixed window, made once by init(), through which a column of any
// length runs a piece at a time, so that the memory never grows after
// init().
//
// This file is the package's entry for browsers and bundlers, and needs no
// module of Node: it fetches new URL('./mirval16.wasm', import.meta.url),
// which bundlers understand.  Node loads mirval16.node.js instead (the
// package's "node" condition), which reads the file beside it and gives
// everything else of this file.

const SECONDS_PER_DAY = 86400;
const MILLISECONDS_PER_DAY = SECONDS_PER_DAY * 1000;
// The serial of 1970-01-01, the day 0 of Date.
const SERIAL_OF_1970 = 25569;

// The contract's numbers, as mirval16.h names them (a file written from
// the header when the package is built).
import { FIRSTSERIAL, INTERVAL_CODES, MAXCONVERTIBLE, MAXSERIAL as LAST_OF_RANGE } from './mirval16.constants.js';

/** The serial of 9999-12-31, the last day of the range (MIRVAL16_MAXSERIAL). */
export const MAXSERIAL = LAST_OF_RANGE;
/** The serial of 29279-01-23, the last one that LONGTODATE converts (MIRVAL16_MAXCONVERTIBLE). */
export const LASTSERIAL = MAXCONVERTIBLE;

/** The interval codes of LNGDATEADD2, LNGDATEDIFF2 and LNGDATEPART2 (mirval16.h: IV_YEAR .. IV_QUARTER). */
export const Interval = INTERVAL_CODES;

const INT16_LEAST = -32768;
const INT16_MOST = 32767;
const INT32_LEAST = -2147483648;
const INT32_MOST = 2147483647;

// Which string export's reading of a name applies (interval_names.h).
const FOR_ADD = 0;
const FOR_DIFF = 1;
const FOR_PART = 2;

// A name no longer than this is remembered with its code once the module
// has read it; a longer text (spaces around a name) is read each time.
const REMEMBERED_NAME_LENGTH = 16;

const WASM_PAGE_BYTES = 65536;
// The window of the module's memory that columns run through: a column of
// any length is taken WINDOW_LENGTH elements at a time, each piece copied
// into a slot of the window, run by the module's kernel and its answers
// copied out.  Four slots of 32-bit elements: the three inputs at most of a
// column function and its answers.  64 KiB a slot keeps the whole window in
// a core's second-level cache; one call into the module per piece costs
// less than 1% of the piece's work.  The same window holds an interval
// name (3 bytes at most per UTF-16 unit of INTERVAL_TEXT_LIMIT units, and
// its quote) and a record: one call at a time uses it.
const WINDOW_LENGTH = 16384;
const WINDOW_SLOTS = 4;
const SLOT_BYTES = WINDOW_LENGTH * 4;
const WINDOW_BYTES = WINDOW_SLOTS * SLOT_BYTES;

let wasm = null; // the instance's exports, once init() has run
let loading = null; // init()'s promise
let version = '';
let scratchBase = 0; // the first byte of the window, past the module's data and stack
let textLimit = 0; // INTERVAL_TEXT_LIMIT
// The start of an over-long name that is copied for its quote: more units
// than the quote shows bytes (QUOTE_SHOWN), so that it says it was cut.
let quotedUnits = 0;
// Views of the window's slots, made once the memory has its final size:
// int32 and int16 views of each slot.
let slots32 = [];
let slots16 = [];
let namesAccepted = '';
let codesAccepted = '';
let quoteSize = 0;
const textEncoder = new TextEncoder();
const textDecoder = new TextDecoder();
const rememberedCodes = [new Map(), new Map(), new Map()]; // by FOR_*

/**
 * Loads the module; every other function may be called once it has
 * resolved.  source is where mirval16.wasm comes from: by default the file
 * beside this one, fetched (Node's entry reads it from the package's
 * folder); a URL or its text (relative to the page), a Response, the
 * module's bytes, a compiled WebAssembly.Module, or a function that gives
 * (a promise of) one of these also do.  A second call does nothing.
 */
export function init(source) {
  // Calls made while the module loads wait for that one load; after a
  // failed load, the next call tries again.
  loading ??= load(source).catch((error) => {
    loading = null;
    throw error;
  });
  return loading;
}

async function load(source) {
  if (typeof source === 'function') source = await source();
  const module = await compile(source ?? new URL('./mirval16.wasm', import.meta.url));
  const instance = await WebAssembly.instantiate(module, {});
  start(instance.exports);
}

async function compile(source) {
  if (source instanceof WebAssembly.Module) return source;
  // A text is fetched as fetch() takes it, relative to the page: a bundle
  // has no folder of the package to be relative to.
  if (typeof source === 'string') source = await fetch(source);
  if (source instanceof URL) {
    // fetch() takes no file: URL in Node; the package's Node entry reads
    // the file before it comes here.
    if (source.protocol === 'file:')
      throw new Error(`mirval16: cannot fetch ${source.href}: in Node, import the package by its name ` +
        `(its Node entry reads the file), or give init() the module's bytes`);
    source = await fetch(source);
  }
  if (typeof Response !== 'undefined' && source instanceof Response) {
    if (!source.ok) throw new Error(`mirval16: cannot load mirval16.wasm: ${source.status} ${source.statusText}`);
    return WebAssembly.compile(await source.arrayBuffer());
  }
  return WebAssembly.compile(source);
}

function start(exports) {
  // The window starts past the module's data and stack, on a 16-byte
  // boundary (one vector); the memory grows once to hold it, and never
  // again, so that the views below stay valid (a growth detaches them).
  scratchBase = (exports.__heap_base.value + 15) & ~15;
  const missing = scratchBase + WINDOW_BYTES - exports.memory.buffer.byteLength;
  if (missing > 0) exports.memory.grow(Math.ceil(missing / WASM_PAGE_BYTES));
  textLimit = exports.interval_text_limit();
  quotedUnits = exports.quote_shown() + 1;
  const buffer = exports.memory.buffer;
  slots32 = [];
  slots16 = [];
  for (let k = 0; k < WINDOW_SLOTS; ++k) {
    slots32.push(new Int32Array(buffer, scratchBase + k * SLOT_BYTES, WINDOW_LENGTH));
    slots16.push(new Int16Array(buffer, scratchBase + k * SLOT_BYTES, WINDOW_LENGTH));
  }
  wasm = exports;
  namesAccepted = cString(exports.interval_names_accepted());
  codesAccepted = cString(exports.interval_codes_accepted());
  quoteSize = exports.quote_size();
  version = cString(exports.library_version());
  wasm.LIBMAIN(0, 0, 0, 0);
}

function loaded() {
  if (wasm === null) throw new Error('mirval16: call (and await) init() first');
  return wasm;
}

/** The library's version (MIRVAL16_VERSION_STRING), once init() has run. */
export function libraryVersion() {
  loaded();
  return version;
}

// The NUL-terminated text at address in the module's memory (of length
// bytes, when the length is known).
function cString(address, length) {
  const bytes = new Uint8Array(wasm.memory.buffer, address);
  return textDecoder.decode(bytes.subarray(0, length ?? bytes.indexOf(0)));
}

// The window, for bytes of scratch space (at most WINDOW_BYTES: a record,
// or an interval name no longer than INTERVAL_TEXT_LIMIT units).
function scratch(bytes) {
  if (bytes > WINDOW_BYTES) throw new Error(`mirval16: ${bytes} bytes of scratch space asked for`);
  return scratchBase;
}

/**
 * The bytes of the module's memory: its data, its stack and the window
 * that every call uses, fixed once init() has run, whatever the lengths
 * of the columns given to columns.*.
 */
export function memoryBytes() {
  return loaded().memory.buffer.byteLength;
}

/**
 * Every interval name that LNGDATEADD, LNGDATEDIFF and LNGDATEPART take
 * (in either case) with its code: the library's strings first ("y" is the
 * day of year, "w" the weekday), then the long names; the table of every
 * host, read from the module.  A new object each call.
 */
export function intervalNames() {
  const exports = loaded();
  const names = {};
  const count = exports.interval_name_count();
  for (let i = 0; i < count; ++i) names[cString(exports.interval_name_at(i))] = exports.interval_name_code(i);
  return names;
}

// ---------------------------------------------------------------------------
// Arguments
// ---------------------------------------------------------------------------

// What a wrong argument was, for a message: 'a number 1.5', 'a bigint
// 36526n', 'a string "x"' (a long one cut), 'nothing' for undefined,
// 'null', 'an Array', 'a String object', 'an Int32Array', 'a function'.
const SHOWN_STRING_LENGTH = 40;
function describe(value) {
  switch (typeof value) {
    case 'undefined':
      return 'nothing';
    case 'string':
      return value.length <= SHOWN_STRING_LENGTH ? `a string ${JSON.stringify(value)}`
        : `a string ${JSON.stringify(value.slice(0, SHOWN_STRING_LENGTH))}... of ${value.length} characters`;
    case 'bigint':
      return `a bigint ${value}n`;
    case 'number':
    case 'boolean':
      return `a ${typeof value} ${value}`;
    case 'symbol':
      return `a symbol ${String(value)}`;
    case 'function':
      return 'a function';
    default: {
      if (value === null) return 'null';
      const name = Object.getPrototypeOf(value)?.constructor?.name;
      if (typeof name !== 'string' || name === '') return 'an object';
      const kind = value instanceof String || value instanceof Number || value instanceof Boolean ? `${name} object` : name;
      // "an" before a vowel's sound: an Array, an Int32Array, an Object; a Uint32Array.
      return `${/^[AEIO]/.test(kind) ? 'an' : 'a'} ${kind}`;
    }
  }
}

// value if it is an integer in least .. most; otherwise a TypeError (no
// integer) or RangeError (out of the parameter's width).
function integer(value, least, most, functionName, parameter) {
  if (typeof value === 'number' && Number.isInteger(value)) {
    if (value >= least && value <= most) return value;
    throw new RangeError(`${functionName}: ${parameter} ${value} is outside ${least} .. ${most}`);
  }
  if (value === Infinity || value === -Infinity)
    throw new RangeError(`${functionName}: ${parameter} ${value} is outside ${least} .. ${most}`);
  throw new TypeError(`${functionName}: ${parameter} must be an integer, not ${describe(value)}`);
}

// The fast paths test the width with a shift: (v | 0) === v holds exactly
// for the int32 numbers (-0 included, which passes as 0), and a 16-bit
// sign extension gives v back exactly for the int16 ones.
// (A bigint is no number: its shift would throw the engine's own error.)
function int32(value, functionName, parameter) {
  return typeof value === 'number' && (value | 0) === value ? value
    : integer(value, INT32_LEAST, INT32_MOST, functionName, parameter);
}

function int16(value, functionName, parameter) {
  return typeof value === 'number' && ((value << 16) >> 16) === value ? value
    : integer(value, INT16_LEAST, INT16_MOST, functionName, parameter);
}

function code(value, functionName) {
  const checked = int16(value, functionName, 'code');
  if (wasm.interval_code_known(checked) === 0)
    throw new RangeError(`${functionName}: the interval code ${checked} names no interval; use ${codesAccepted} ` +
      `(Interval), or in ${functionName.slice(0, -1)} a name: ${namesAccepted}`);
  return checked;
}

// The code of an interval name, read by the module's table.
function codeOfName(name, use, functionName) {
  if (typeof name !== 'string')
    throw new TypeError(`${functionName}: the interval must be a string, not ${describe(name)}`);
  const remembered = rememberedCodes[use];
  const known = remembered.get(name);
  if (known !== undefined) return known;
  // A text of more UTF-16 units than INTERVAL_TEXT_LIMIT has more bytes
  // too, and names nothing: it is refused by its length, and only its
  // start, as much as its quote shows, is copied into the module's memory.
  const tooLong = name.length > textLimit;
  const text = tooLong ? name.slice(0, quotedUnits) : name;
  // UTF-8 takes at most 3 bytes per UTF-16 unit (a pair of surrogates, 4
  // bytes for 2 units); the quote for a message goes after the text.
  const capacity = text.length * 3;
  const address = scratch(capacity + quoteSize);
  const { written } = textEncoder.encodeInto(text, new Uint8Array(wasm.memory.buffer, address, capacity));
  const found = tooLong ? 0 : wasm.interval_code(address, written, use);
  if (found === 0) {
    // The user's text as every host shows it (hosts/quote.h).
    const quoted = cString(address + capacity, wasm.quote_user_text(address, written, address + capacity));
    throw new RangeError(`${functionName}: '${quoted}' names no interval; use ${namesAccepted}`);
  }
  if (name.length <= REMEMBERED_NAME_LENGTH) remembered.set(name, found);
  return found;
}

// ---------------------------------------------------------------------------
// The exports, one call each
// ---------------------------------------------------------------------------

/** LIBMAIN: the start-up entry (init() calls it); always 1. */
export function LIBMAIN() {
  return loaded().LIBMAIN(0, 0, 0, 0);
}

const RECORD_BYTES = 8; // DATEREC: four int16 fields, YEAR, MONTH, DAY, WEEKDAY

/** DATETOLONG: the serial of { year, month, day } (weekday is not read), 0 for no date of the range. */
export function DATETOLONG(record) {
  const exports = loaded();
  if (record === null || typeof record !== 'object')
    throw new TypeError(`DATETOLONG: the record must be an object { year, month, day }, not ${describe(record)}`);
  const year = int16(record.year, 'DATETOLONG', 'year');
  const month = int16(record.month, 'DATETOLONG', 'month');
  const day = int16(record.day, 'DATETOLONG', 'day');
  const address = scratch(RECORD_BYTES);
  const fields = new Int16Array(exports.memory.buffer, address, 4);
  fields[0] = year;
  fields[1] = month;
  fields[2] = day;
  fields[3] = 0;
  return exports.DATETOLONG(address);
}

/**
 * LONGTODATE: { year, month, day, weekday } of serial.  A serial that the
 * export rejects (outside 1 .. 9999999) gives year, month and day 0 (a
 * zeroed record, which the export leaves as it was) and the weekday that
 * the export writes.
 */
export function LONGTODATE(serial) {
  const exports = loaded();
  const checked = int32(serial, 'LONGTODATE', 'serial');
  const address = scratch(RECORD_BYTES);
  const fields = new Int16Array(exports.memory.buffer, address, 4);
  fields.fill(0);
  exports.LONGTODATE(checked, address);
  return { year: fields[0], month: fields[1], day: fields[2], weekday: fields[3] };
}

/** LNGDATEADD: number intervals (a name) after serial; 0 outside 1 .. 2958465. */
export function LNGDATEADD(interval, number, serial) {
  const exports = loaded();
  return exports.LNGDATEADD2(
    codeOfName(interval, FOR_ADD, 'LNGDATEADD'),
    int32(number, 'LNGDATEADD', 'number'),
    int32(serial, 'LNGDATEADD', 'serial'),
  );
}

/** LNGDATEADD2: LNGDATEADD with an interval code (Interval). */
export function LNGDATEADD2(intervalCode, number, serial) {
  const exports = loaded();
  return exports.LNGDATEADD2(
    code(intervalCode, 'LNGDATEADD2'),
    int32(number, 'LNGDATEADD2', 'number'),
    int32(serial, 'LNGDATEADD2', 'serial'),
  );
}

/** LNGDATEDIFF: intervals (a name) from serial1 to serial2, positive when serial2 is later. */
export function LNGDATEDIFF(interval, serial1, serial2) {
  const exports = loaded();
  return exports.LNGDATEDIFF2(
    codeOfName(interval, FOR_DIFF, 'LNGDATEDIFF'),
    int32(serial1, 'LNGDATEDIFF', 'serial1'),
    int32(serial2, 'LNGDATEDIFF', 'serial2'),
  );
}

/** LNGDATEDIFF2: LNGDATEDIFF with an interval code (Interval). */
export function LNGDATEDIFF2(intervalCode, serial1, serial2) {
  const exports = loaded();
  return exports.LNGDATEDIFF2(
    code(intervalCode, 'LNGDATEDIFF2'),
    int32(serial1, 'LNGDATEDIFF2', 'serial1'),
    int32(serial2, 'LNGDATEDIFF2', 'serial2'),
  );
}

/** LNGDATEPART: one part (a name) of serial's date; 0 outside 1 .. 2958465. */
export function LNGDATEPART(interval, serial) {
  const exports = loaded();
  return exports.LNGDATEPART2(codeOfName(interval, FOR_PART, 'LNGDATEPART'), int32(serial, 'LNGDATEPART', 'serial'));
}

/** LNGDATEPART2: LNGDATEPART with an interval code (Interval). */
export function LNGDATEPART2(intervalCode, serial) {
  const exports = loaded();
  return exports.LNGDATEPART2(code(intervalCode, 'LNGDATEPART2'), int32(serial, 'LNGDATEPART2', 'serial'));
}

/** LNGDATESERIAL: the serial of year, month and day, nothing normalised; 0 for no date of the range. */
export function LNGDATESERIAL(year, month, day) {
  const exports = loaded();
  return exports.LNGDATESERIAL(
    int16(year, 'LNGDATESERIAL', 'year'),
    int16(month, 'LNGDATESERIAL', 'month'),
    int16(day, 'LNGDATESERIAL', 'day'),
  );
}

/**
 * LNGMDYPARTS: { month, day, year, flag } of serial.  flag is the export's
 * truth value with its reverse sense: -1 (TRUE) when the serial could NOT
 * be split (outside 1 .. 9999999; then the three parts are 0), 0 when it
 * was.
 */
export function LNGMDYPARTS(serial) {
  const exports = loaded();
  const checked = int32(serial, 'LNGMDYPARTS', 'serial');
  const address = scratch(6);
  const flag = exports.LNGMDYPARTS(checked, address, address + 2, address + 4);
  const parts = new Int16Array(exports.memory.buffer, address, 3);
  return { month: parts[0], day: parts[1], year: parts[2], flag };
}

/** LNGYEAR: the year of serial; 0 outside 1 .. 9999999. */
export function LNGYEAR(serial) {
  return loaded().LNGYEAR(int32(serial, 'LNGYEAR', 'serial'));
}

/** LNGMONTH: the month (1 .. 12) of serial; 0 outside 1 .. 9999999. */
export function LNGMONTH(serial) {
  return loaded().LNGMONTH(int32(serial, 'LNGMONTH', 'serial'));
}

/** LNGDAY: the day of the month of serial; 0 outside 1 .. 9999999. */
export function LNGDAY(serial) {
  return loaded().LNGDAY(int32(serial, 'LNGDAY', 'serial'));
}

// ---------------------------------------------------------------------------
// Dates and texts
// ---------------------------------------------------------------------------

// The serial of a count of days since 1970-01-01, or 0 when that day has
// no serial that LONGTODATE converts back.
function serialOfDays(days) {
  const serial = days + SERIAL_OF_1970;
  return serial >= FIRSTSERIAL && serial <= LASTSERIAL ? serial : 0;
}

/**
 * The serial of the UTC day of date (the time of day is dropped), 0 for a
 * day outside 1899-12-31 .. 29279-01-23; an invalid Date (new Date('x')),
 * which names no day, is a RangeError.
 */
export function serialOfDate(date) {
  if (!(date instanceof Date)) throw new TypeError(`serialOfDate: date must be a Date, not ${describe(date)}`);
  const time = date.getTime();
  if (Number.isNaN(time)) throw new RangeError('serialOfDate: date is an invalid Date (its time is NaN), which names no day');
  return serialOfDays(Math.floor(time / MILLISECONDS_PER_DAY));
}

/** The Date of serial at 00:00 UTC, null for a serial that LONGTODATE rejects (outside 1 .. 9999999). */
export function dateOfSerial(serial) {
  const { year, month, day } = LONGTODATE(int32(serial, 'dateOfSerial', 'serial'));
  if (year === 0) return null;
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day); // takes years 0 .. 99 as they are, unlike Date.UTC
  return date;
}

// The bytes of a date text with room to spare: YYYYY-MM-DD and its NUL
// (hosts/date_text.h: DATE_TEXT_SIZE).
const DATE_TEXT_BYTES = 12;
// A text longer than this is no date: it is refused without being copied.
const DATE_TEXT_LONGEST = 11;
const DATE_TEXT_DATE = 0;

/**
 * The serial of a 'YYYY-MM-DD' text (a five-digit year too, as
 * textOfSerial writes after 9999), 0 for a day outside 1899-12-31 ..
 * 29279-01-23.  A text of another form, or one that names no day
 * ('2001-02-29'), is a RangeError.  The module reads the text by the rules
 * of every host (hosts/date_text.h).
 */
export function serialOfText(text) {
  if (typeof text !== 'string') throw new TypeError(`serialOfText: text must be a string, not ${describe(text)}`);
  const exports = loaded();
  let fault = 1; // not of the form, unless the module reads it
  let serial = 0;
  if (text.length <= DATE_TEXT_LONGEST) {
    // 3 bytes of UTF-8 at most per UTF-16 unit (36 with room to align),
    // then the serial's 4 bytes.
    const capacity = 36;
    const address = scratch(capacity + 4);
    const { written } = textEncoder.encodeInto(text, new Uint8Array(exports.memory.buffer, address, capacity));
    fault = exports.date_text_read_serial(address, written, address + capacity);
    serial = new Int32Array(exports.memory.buffer, address + capacity, 1)[0];
  }
  if (fault === DATE_TEXT_DATE) return serial >= FIRSTSERIAL && serial <= LASTSERIAL ? serial : 0;
  throw new RangeError(`serialOfText: ${JSON.stringify(text)} is no date of the form YYYY-MM-DD ` +
    `(${cString(exports.date_text_fault_reason(fault))})`);
}

/** The 'YYYY-MM-DD' text of serial (years after 9999 with five digits), null where LONGTODATE rejects it. */
export function textOfSerial(serial) {
  const checked = int32(serial, 'textOfSerial', 'serial');
  const exports = loaded();
  const address = scratch(DATE_TEXT_BYTES);
  const length = exports.date_text_of_serial(checked, address);
  if (length === 0) return null;
  // ASCII digits and dashes: one character a byte (quicker than a
  // TextDecoder for 10 or 11 bytes).
  return String.fromCharCode.apply(null, new Uint8Array(exports.memory.buffer, address, length));
}

// ---------------------------------------------------------------------------
// Columns: one call into the module for a whole array
// ---------------------------------------------------------------------------

// Whether buffer has been detached: no view of it can be made then.
// (ArrayBuffer.prototype.detached says so too, but not before Node 22.)
function detached(buffer) {
  try {
    new Uint8Array(buffer, 0, 0);
    return false;
  } catch {
    return true;
  }
}

// What a column is read through: the getters and methods of
// %TypedArray%.prototype itself, which an object that only pretends to be
// a typed array (one made with Object.create(Int32Array.prototype), or a
// subclass that overrides length) cannot answer for: the tag getter gives
// undefined for anything that is no typed array, and at() throws a
// TypeError for a typed array whose buffer is detached (transferred away)
// or was resized below the view, where length reads 0.
const TypedArrayPrototype = Object.getPrototypeOf(Int32Array.prototype);
const getter = (name) => Object.getOwnPropertyDescriptor(TypedArrayPrototype, name).get;
const typedArrayTag = getter(Symbol.toStringTag);
const typedArrayLength = getter('length');
const typedArrayBuffer = getter('buffer');
const typedArrayByteOffset = getter('byteOffset');
const typedArrayAt = TypedArrayPrototype.at;

// Whether value is a typed array of its own whose buffer still holds it.
function liveView(value) {
  try {
    typedArrayAt.call(value, 0);
    return true;
  } catch {
    return false;
  }
}

// A view of this file's own over the elements of value, a typed array of
// ArrayType (its tag checked by the caller), through which they are read
// or written: a subclass's overrides are not consulted.  A view of a
// transferred buffer (postMessage, structuredClone), or of a resizable
// buffer shrunk below it, reads as empty: its column is gone, not empty.
function ownView(value, ArrayType, functionName, parameter) {
  if (!liveView(value)) {
    const buffer = typedArrayBuffer.call(value);
    if (detached(buffer))
      throw new TypeError(`${functionName}: ${parameter} is a view of a detached ArrayBuffer (transferred away)`);
    throw new TypeError(`${functionName}: ${parameter} is a view beyond the end of its ArrayBuffer ` +
      `(resized to ${buffer.byteLength} bytes)`);
  }
  return new ArrayType(typedArrayBuffer.call(value), typedArrayByteOffset.call(value), typedArrayLength.call(value));
}

// One argument of a column function: a typed array of the given kind, or
// an integer that every element shares.
class ColumnArgument {
  constructor(value, ArrayType, least, most, functionName, parameter) {
    this.parameter = parameter;
    if (typedArrayTag.call(value) === ArrayType.name) {
      this.array = ownView(value, ArrayType, functionName, parameter);
      this.length = this.array.length;
      this.value = 0;
    } else if (typeof value === 'number') {
      this.array = null;
      this.length = -1; // any
      this.value = integer(value, least, most, functionName, parameter);
    } else {
      throw new TypeError(`${functionName}: ${parameter} must be an ${ArrayType.name} or an integer, not ${describe(value)}`);
    }
  }

  get isColumn() {
    return this.array !== null;
  }

  // Its elements from start on, count of them, in slot (a view of the
  // window of the same element type); its address in the module's memory.
  fill(slot, start, count) {
    if (this.array === null) slot.fill(this.value, 0, count);
    else slot.set(this.array.subarray(start, start + count));
    return slot.byteOffset;
  }
}

function serialColumn(value, functionName, parameter) {
  return new ColumnArgument(value, Int32Array, INT32_LEAST, INT32_MOST, functionName, parameter);
}

function shortColumn(value, functionName, parameter) {
  return new ColumnArgument(value, Int16Array, INT16_LEAST, INT16_MOST, functionName, parameter);
}

// The common length of the columns among the arguments; a RangeError when
// two differ, a TypeError when none is a column.
function columnLength(functionName, argumentsOfCall) {
  let count = -1;
  for (const argument of argumentsOfCall) {
    if (!argument.isColumn) continue;
    if (count >= 0 && argument.length !== count)
      throw new RangeError(`${functionName}: the columns differ in length (${count} and ${argument.length})`);
    count = argument.length;
  }
  if (count < 0) throw new TypeError(`${functionName}: give at least one column (an Int32Array or Int16Array)`);
  return count;
}

// Where the answers of a column function go: a new ResultType array of
// count elements when out is undefined (left out), otherwise out itself,
// which must be a live ResultType array of count elements.  out may be
// the very array of an input of its type (the answers replace it, each
// piece of the column read before its answers are written); an out that
// shares bytes with an input otherwise is refused, since the answers of
// one piece would overwrite the inputs of a later one.
class Answers {
  constructor(out, ResultType, count, functionName, inputs) {
    if (out === undefined) {
      this.result = new ResultType(count);
      this.array = this.result;
      return;
    }
    if (typedArrayTag.call(out) !== ResultType.name)
      throw new TypeError(`${functionName}: out must be an ${ResultType.name} (or left out, for a new array), ` +
        `not ${describe(out)}`);
    const array = ownView(out, ResultType, functionName, 'out');
    if (array.length !== count)
      throw new RangeError(`${functionName}: out holds ${array.length} elements, the columns ${count}`);
    const start = array.byteOffset;
    const end = start + array.byteLength;
    for (const input of inputs) {
      const column = input.array;
      if (column === null || column.buffer !== array.buffer || column.byteLength === 0 || array.byteLength === 0) continue;
      const same = column.byteOffset === start && column.BYTES_PER_ELEMENT === array.BYTES_PER_ELEMENT;
      if (!same && column.byteOffset < end && start < column.byteOffset + column.byteLength)
        throw new RangeError(`${functionName}: out overlaps ${input.parameter} (bytes ${start} .. ${end} and ` +
          `${column.byteOffset} .. ${column.byteOffset + column.byteLength} of one buffer); give the same array, ` +
          'or one that shares no byte with it');
    }
    this.result = out;
    this.array = array;
  }
}

// Runs a column of count elements through the window: for each piece of
// at most WINDOW_LENGTH elements, piece(start, length) fills the window's
// input slots and runs the kernel into the last slot, whose answers are
// copied into the answers' array (new, or the caller's out).
function throughWindow(answers, piece) {
  const result = answers.array;
  const count = result.length;
  const slot = result instanceof Int16Array ? slots16[WINDOW_SLOTS - 1] : slots32[WINDOW_SLOTS - 1];
  const out = slot.byteOffset;
  for (let start = 0; start < count; start += WINDOW_LENGTH) {
    const length = Math.min(WINDOW_LENGTH, count - start); // [1, WINDOW_LENGTH]
    piece(start, length, out);
    result.set(length === WINDOW_LENGTH ? slot : slot.subarray(0, length), start);
  }
  return answers.result;
}

/**
 * The column forms: each takes Int32Array columns (or one integer for
 * every element) and returns a new array, or fills and returns out, its
 * last argument, when given.
 */
export const columns = Object.freeze({
  /** LNGDATEADD over columns of numbers and serials: Int32Array. */
  LNGDATEADD(interval, numbers, serials, out) {
    loaded();
    return addColumn('LNGDATEADD', codeOfName(interval, FOR_ADD, 'LNGDATEADD'), numbers, serials, out);
  },
  LNGDATEADD2(intervalCode, numbers, serials, out) {
    loaded();
    return addColumn('LNGDATEADD2', code(intervalCode, 'LNGDATEADD2'), numbers, serials, out);
  },
  /** LNGDATEDIFF over columns of serials: Int32Array. */
  LNGDATEDIFF(interval, serials1, serials2, out) {
    loaded();
    return diffColumn('LNGDATEDIFF', codeOfName(interval, FOR_DIFF, 'LNGDATEDIFF'), serials1, serials2, out);
  },
  LNGDATEDIFF2(intervalCode, serials1, serials2, out) {
    loaded();
    return diffColumn('LNGDATEDIFF2', code(intervalCode, 'LNGDATEDIFF2'), serials1, serials2, out);
  },
  /** LNGDATEPART over a column of serials: Int32Array. */
  LNGDATEPART(interval, serials, out) {
    loaded();
    return partColumn('LNGDATEPART', codeOfName(interval, FOR_PART, 'LNGDATEPART'), serials, out);
  },
  LNGDATEPART2(intervalCode, serials, out) {
    loaded();
    return partColumn('LNGDATEPART2', code(intervalCode, 'LNGDATEPART2'), serials, out);
  },
  /** LNGYEAR over a column of serials: Int16Array. */
  LNGYEAR(serials, out) {
    return shortResultColumn('LNGYEAR', 'column_years', serials, out);
  },
  LNGMONTH(serials, out) {
    return shortResultColumn('LNGMONTH', 'column_months', serials, out);
  },
  LNGDAY(serials, out) {
    return shortResultColumn('LNGDAY', 'column_days', serials, out);
  },
  /** LNGDATESERIAL over Int16Array columns of years, months and days: Int32Array. */
  LNGDATESERIAL(years, months, days, out) {
    loaded();
    const y = shortColumn(years, 'LNGDATESERIAL', 'years');
    const m = shortColumn(months, 'LNGDATESERIAL', 'months');
    const d = shortColumn(days, 'LNGDATESERIAL', 'days');
    const inputs = [y, m, d];
    const answers = new Answers(out, Int32Array, columnLength('LNGDATESERIAL', inputs), 'LNGDATESERIAL', inputs);
    // The kernel takes three columns: a value for every element is
    // written over its slot.
    return throughWindow(answers, (start, length, at) =>
      wasm.column_serials(y.fill(slots16[0], start, length), m.fill(slots16[1], start, length),
        d.fill(slots16[2], start, length), at, length));
  },
});

function addColumn(functionName, intervalCode, numbers, serials, out) {
  const n = serialColumn(numbers, functionName, 'numbers');
  const s = serialColumn(serials, functionName, 'serials');
  const answers = new Answers(out, Int32Array, columnLength(functionName, [n, s]), functionName, [n, s]);
  if (!n.isColumn) {
    // One number for the column: the kernel that moves by it.
    return throughWindow(answers, (start, length, at) =>
      wasm.column_add(intervalCode, n.value, s.fill(slots32[1], start, length), at, length));
  }
  return throughWindow(answers, (start, length, at) =>
    wasm.column_add_each(intervalCode, n.fill(slots32[0], start, length), s.fill(slots32[1], start, length), at, length));
}

function diffColumn(functionName, intervalCode, serials1, serials2, out) {
  const first = serialColumn(serials1, functionName, 'serials1');
  const second = serialColumn(serials2, functionName, 'serials2');
  const inputs = [first, second];
  const answers = new Answers(out, Int32Array, columnLength(functionName, inputs), functionName, inputs);
  if (!first.isColumn) {
    return throughWindow(answers, (start, length, at) =>
      wasm.column_differences_from(intervalCode, first.value, second.fill(slots32[1], start, length), at, length));
  }
  if (!second.isColumn) {
    return throughWindow(answers, (start, length, at) =>
      wasm.column_differences_to(intervalCode, first.fill(slots32[0], start, length), second.value, at, length));
  }
  return throughWindow(answers, (start, length, at) =>
    wasm.column_differences(intervalCode, first.fill(slots32[0], start, length), second.fill(slots32[1], start, length),
      at, length));
}

// A column of serials, no integer in its place.
function serialsOnly(value, functionName) {
  if (typedArrayTag.call(value) !== 'Int32Array')
    throw new TypeError(`${functionName}: serials must be an Int32Array, not ${describe(value)}`);
  return serialColumn(value, functionName, 'serials');
}

function partColumn(functionName, intervalCode, serials, out) {
  const s = serialsOnly(serials, functionName);
  const answers = new Answers(out, Int32Array, s.length, functionName, [s]);
  return throughWindow(answers, (start, length, at) =>
    wasm.column_parts(intervalCode, s.fill(slots32[0], start, length), at, length));
}

function shortResultColumn(functionName, kernel, serials, out) {
  loaded();
  const s = serialsOnly(serials, functionName);
  const answers = new Answers(out, Int16Array, s.length, functionName, [s]);
  const run = wasm[kernel];
  return throughWindow(answers, (start, length, at) => run(s.fill(slots32[0], start, length), at, length));
}
