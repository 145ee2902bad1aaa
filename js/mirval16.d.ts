// mirval16.d.ts - the types of mirval16.js.

/** The serial of 9999-12-31, the last day of the range. */
export declare const MAXSERIAL: 2958465;
/** The serial of 29279-01-23, the last one that LONGTODATE converts. */
export declare const LASTSERIAL: 9999999;

/** The interval codes of LNGDATEADD2, LNGDATEDIFF2 and LNGDATEPART2. */
export declare const Interval: Readonly<{
  YEAR: 1;
  MONTH: 2;
  DAY: 3;
  WEEKDAY: 4;
  DAYOFYEAR: 5;
  WEEK: 6;
  QUARTER: 7;
}>;
export type IntervalCode = (typeof Interval)[keyof typeof Interval];

/**
 * An interval name of the table that every host shares
 * (hosts/interval_names.h; a test checks this list against it): the
 * library's strings yyyy, q, m, ww, d, w, y ("y" is the day of year, "w"
 * the weekday), then the long names and their plurals.
 */
export type IntervalName =
  | 'yyyy' | 'q' | 'm' | 'ww' | 'd' | 'w' | 'y'
  | 'year' | 'years' | 'quarter' | 'quarters' | 'month' | 'months' | 'week' | 'weeks'
  | 'day' | 'days' | 'weekday' | 'weekdays' | 'dayofyear' | 'daysofyear';

/**
 * What an interval argument may be: a literal is checked here, a name of
 * the table in any case ('month', 'MONTH', 'dayOfYear'), so that a
 * misspelt one ('yr') is a type error; a value typed string is taken and
 * checked when called (a RangeError for a text that names no interval).
 */
export type IntervalText<T extends string> = string extends T ? T : Lowercase<T> extends IntervalName ? T : IntervalName;

/** Every interval name of the shared table, in lower case, with its code. */
export declare function intervalNames(): Record<IntervalName, IntervalCode>;

/** A date record: LONGTODATE's answer, DATETOLONG's argument (weekday is not read). */
export interface DateRecord {
  year: number;
  month: number;
  day: number;
  weekday?: number;
}

/** LNGMDYPARTS's answer; flag is -1 when the serial could NOT be split, 0 when it was. */
export interface MdyParts {
  month: number;
  day: number;
  year: number;
  flag: -1 | 0;
}

/** Where mirval16.wasm comes from; by default the file beside mirval16.js. */
export type WasmSource = URL | string | Response | BufferSource | WebAssembly.Module;

/** Loads the module; every other function may be called once it has resolved. */
export declare function init(source?: WasmSource | (() => WasmSource | Promise<WasmSource>)): Promise<void>;
/** The library's version, once init() has run. */
export declare function libraryVersion(): string;
/** The bytes of the module's memory, fixed once init() has run: columns run through a window of it. */
export declare function memoryBytes(): number;

export declare function LIBMAIN(): 1;
export declare function DATETOLONG(record: DateRecord): number;
export declare function LONGTODATE(serial: number): Required<DateRecord>;
export declare function LNGDATEADD<T extends string>(interval: IntervalText<T>, number: number, serial: number): number;
export declare function LNGDATEADD2(code: IntervalCode, number: number, serial: number): number;
export declare function LNGDATEDIFF<T extends string>(interval: IntervalText<T>, serial1: number, serial2: number): number;
export declare function LNGDATEDIFF2(code: IntervalCode, serial1: number, serial2: number): number;
export declare function LNGDATEPART<T extends string>(interval: IntervalText<T>, serial: number): number;
export declare function LNGDATEPART2(code: IntervalCode, serial: number): number;
export declare function LNGDATESERIAL(year: number, month: number, day: number): number;
export declare function LNGMDYPARTS(serial: number): MdyParts;
export declare function LNGYEAR(serial: number): number;
export declare function LNGMONTH(serial: number): number;
export declare function LNGDAY(serial: number): number;

/** The serial of date's UTC day, 0 for a day outside 1899-12-31 .. 29279-01-23; an invalid Date is a RangeError. */
export declare function serialOfDate(date: Date): number;
/** The Date of serial at 00:00 UTC, null outside 1 .. 9999999. */
export declare function dateOfSerial(serial: number): Date | null;
/** The serial of a 'YYYY-MM-DD' text, 0 outside the range; a RangeError for a text that is no such date. */
export declare function serialOfText(text: string): number;
/** The 'YYYY-MM-DD' text of serial, null outside 1 .. 9999999. */
export declare function textOfSerial(serial: number): string | null;

/** A column argument: a typed array, or one integer for every element. */
type Serials = Int32Array | number;
type Shorts = Int16Array | number;

/**
 * The column forms: one call into the module for whole arrays.  Each
 * returns a new array, or, given out (a live array of the answer's type
 * and the columns' length), fills out and returns it.  out may be the
 * very array of an input of its type, never one that overlaps it
 * otherwise.
 */
export declare const columns: Readonly<{
  LNGDATEADD<T extends string>(interval: IntervalText<T>, numbers: Serials, serials: Serials, out?: Int32Array): Int32Array;
  LNGDATEADD2(code: IntervalCode, numbers: Serials, serials: Serials, out?: Int32Array): Int32Array;
  LNGDATEDIFF<T extends string>(interval: IntervalText<T>, serials1: Serials, serials2: Serials, out?: Int32Array): Int32Array;
  LNGDATEDIFF2(code: IntervalCode, serials1: Serials, serials2: Serials, out?: Int32Array): Int32Array;
  LNGDATEPART<T extends string>(interval: IntervalText<T>, serials: Int32Array, out?: Int32Array): Int32Array;
  LNGDATEPART2(code: IntervalCode, serials: Int32Array, out?: Int32Array): Int32Array;
  LNGYEAR(serials: Int32Array, out?: Int16Array): Int16Array;
  LNGMONTH(serials: Int32Array, out?: Int16Array): Int16Array;
  LNGDAY(serials: Int32Array, out?: Int16Array): Int16Array;
  LNGDATESERIAL(years: Shorts, months: Shorts, days: Shorts, out?: Int32Array): Int32Array;
}>;
