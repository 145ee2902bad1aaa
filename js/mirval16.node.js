// mirval16.node.js - the package's entry in Node (its "node" condition):
// everything of mirval16.js, with an init() that reads mirval16.wasm from
// the folder of this file, where Node's fetch() takes no file: URL.
//
//     import { init, LNGDATEADD } from 'mirval16';
//     await init();
//
// Bundled for Node (esbuild --platform=node), the module is read from
// beside the bundle: copy mirval16.wasm there.
import { readFile } from 'node:fs/promises';

import { init as initFrom } from './mirval16.js';

export * from './mirval16.js';

/**
 * Loads the module, as mirval16.js's init(); a file: URL (the default, the
 * file beside this one) or a text naming a file is read from the disk.
 */
export function init(source) {
  return initFrom(() => fromDisk(source ?? new URL('./mirval16.wasm', import.meta.url)));
}

async function fromDisk(source) {
  const url = typeof source === 'string' ? new URL(source, import.meta.url) : source;
  return url instanceof URL && url.protocol === 'file:' ? readFile(url) : source;
}
