// The page script's weight and the time the engine takes to parse and run it,
// over several starts of the program, with the sizes of what ships:
//   ASTROLUME_BUILD_DIR=build xvfb-run -a -s "-screen 0 1920x1200x24" \
//     npx vitest run --config bench/assets.config.ts
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { resolve } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { expect, it } from 'vitest';
import { releaseBinary, repoRoot, startApp, waitInPage } from '../tests/e2e/harness';

const STARTS = 5;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

it('weighs the page script and times its parse and run', async () => {
  const assets = resolve(repoRoot, 'dist/assets');
  const scripts = readdirSync(assets).filter((name) => name.endsWith('.js'));
  const main = scripts.map((name) => resolve(assets, name)).sort((a, b) => statSync(b).size - statSync(a).size)[0];
  const raw = readFileSync(main);
  const packed = brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
  console.log(`executable ${(statSync(releaseBinary).size / 1048576).toFixed(1)} MiB; page script ${(raw.length / 1024).toFixed(0)} KiB raw, ${(packed.length / 1024).toFixed(0)} KiB Brotli`);

  // From the end of the document's load event to the mark the console sets after its
  // first render: the two frames the entry waits, the console's script read from the
  // store, its parse, its top level and that render. The engine keeps no resource
  // timing for the application's own scheme, so the script's arrival is not seen.
  const times: number[] = [];
  for (let start = 0; start < STARTS; start += 1) {
    const app = await startApp();
    try {
      times.push(
        await waitInPage(app.browser, 'the console to be rendered', () => {
          const rendered = performance.getEntriesByName('astrolume:console-rendered')[0];
          const load = performance.getEntriesByType('navigation')[0] as PerformanceNavigationTiming | undefined;
          if (!rendered || !load?.loadEventEnd) return undefined;
          return rendered.startTime - load.loadEventEnd;
        }),
      );
    } finally {
      await app.close();
    }
  }
  console.log(`document loaded → console's first render (fetch, parse, run, render): median ${median(times).toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(', ')})`);
  expect(times).toHaveLength(STARTS);
});
