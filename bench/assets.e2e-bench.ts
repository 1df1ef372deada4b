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

  // From the arrival of the console's script (loaded after the first frame) to the
  // mark it sets after its first render: its parse, its top level and that render.
  const times: number[] = [];
  for (let start = 0; start < STARTS; start += 1) {
    const app = await startApp();
    try {
      times.push(
        await waitInPage(app.browser, 'the console to be rendered', () => {
          const rendered = performance.getEntriesByName('astrolume:console-rendered')[0];
          // The console's script: the last script to arrive before that mark, other than the document's own.
          const entry = document.querySelector<HTMLScriptElement>('script[type=module]')!.src;
          const chunk = performance
            .getEntriesByType('resource')
            .filter((timing): timing is PerformanceResourceTiming => /\/assets\/index-.*\.js$/.test(timing.name) && timing.name !== entry)
            .filter((timing) => rendered && timing.responseEnd <= rendered.startTime)
            .sort((a, b) => b.responseEnd - a.responseEnd)[0];
          if (!rendered || !chunk) return undefined;
          return rendered.startTime - chunk.responseEnd;
        }),
      );
    } finally {
      await app.close();
    }
  }
  console.log(`parse, run and first render of the console's script: median ${median(times).toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(', ')})`);
  expect(times).toHaveLength(STARTS);
});
