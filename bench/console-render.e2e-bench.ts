// What a clock tick and the first search letter cost in the real engine, with the
// search view listing every match of "a" (over 500 rows). Prints medians; the
// targets are under 4 ms of script per clock render and under 50 ms from the
// keystroke to the rendered result.
import { expect, it } from 'vitest';
import { startApp, type Browser } from '../tests/e2e/harness';
import { enterConsole, search } from '../tests/e2e/console-page';

const TICKS = 8;
const KEYSTROKES = 10;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const format = (values: number[]) => `median ${median(values).toFixed(2)} ms (min ${Math.min(...values).toFixed(2)}, max ${Math.max(...values).toFixed(2)}, n=${values.length})`;

/**
 * Script time of each clock render. A message loop keeps the script thread busy
 * with tiny tasks; the clock's task falls between two of them, and the render
 * ends when the clock text changes (a mutation observer sees it right after the
 * render's microtask). The gap from the last loop task to that moment is the
 * tick's timer callback plus its render.
 */
async function clockRenderTimes(browser: Browser, ticks: number): Promise<number[]> {
  return browser.executeAsync((wanted: number, done: (times: number[]) => void) => {
    const clock = document.querySelector('.side-foot b')!;
    const channel = new MessageChannel();
    let lastTask = performance.now();
    let running = true;
    channel.port1.onmessage = () => {
      lastTask = performance.now();
      if (running) channel.port2.postMessage(0);
    };
    const times: number[] = [];
    const observer = new MutationObserver(() => {
      times.push(performance.now() - lastTask);
      if (times.length === wanted) {
        running = false;
        observer.disconnect();
        done(times);
      }
    });
    observer.observe(clock, { characterData: true, childList: true, subtree: true });
    channel.port2.postMessage(0);
  }, ticks);
}

interface KeystrokeTimes {
  /** From the key event to the rows being in the document. */
  script: number;
  /** The same, with style and layout of the new rows forced. */
  layout: number;
  rows: number;
  /** From the key event's own time stamp to its first listener. */
  dispatch: number;
  /** From the input event to the rows being in the document: the console's own work. */
  render: number;
}

/** Arms listeners for the next keystroke in the search field and its rendered result. */
async function armKeystrokeProbe(browser: Browser): Promise<void> {
  await browser.execute(() => {
    const input = document.querySelector<HTMLInputElement>('.cmd input')!;
    const content = document.querySelector('.content')!;
    const probe: { keyAt?: number; keyHandledAt?: number; inputAt?: number; result?: unknown } = {};
    (window as unknown as { keystrokeProbe: typeof probe }).keystrokeProbe = probe;
    input.addEventListener(
      'keydown',
      (event) => {
        probe.keyAt = event.timeStamp;
        probe.keyHandledAt = performance.now();
      },
      { capture: true, once: true },
    );
    input.addEventListener('input', () => (probe.inputAt = performance.now()), { capture: true, once: true });
    const observer = new MutationObserver(() => {
      const rows = content.querySelectorAll('.trow').length;
      if (probe.keyAt === undefined || rows < 2) return;
      const script = performance.now() - probe.keyAt;
      content.getBoundingClientRect();
      document.body.offsetHeight;
      const layout = performance.now() - probe.keyAt;
      observer.disconnect();
      probe.result = {
        script,
        layout,
        rows: rows - 1,
        dispatch: probe.keyHandledAt! - probe.keyAt,
        render: script - (probe.inputAt! - probe.keyAt),
      };
    });
    observer.observe(content, { childList: true, subtree: true });
  });
}

/** Style rules injected for comparison only, to show where the layout time goes. */
const VARIANTS: [name: string, css: string][] = [
  ['as shipped', ''],
  ['rows off screen skipped (content-visibility)', '.trow { content-visibility: auto; contain-intrinsic-size: auto 60px; }'],
  ['no entry animation', '.boot > * { animation: none !important; }'],
];

async function useVariant(browser: Browser, css: string): Promise<void> {
  await browser.execute((rules: string) => {
    let sheet = document.getElementById('bench-variant');
    if (!sheet) {
      sheet = document.createElement('style');
      sheet.id = 'bench-variant';
      document.head.appendChild(sheet);
    }
    sheet.textContent = rules;
  }, css);
}

async function firstLetterTime(browser: Browser): Promise<KeystrokeTimes> {
  await search(browser, '');
  await browser.pause(400);
  await armKeystrokeProbe(browser);
  await browser.keys(['a']);
  const result = await browser.waitUntil(
    () => browser.execute(() => (window as unknown as { keystrokeProbe: { result?: KeystrokeTimes } }).keystrokeProbe.result ?? false),
    { timeout: 5000 },
  );
  return result as KeystrokeTimes;
}

it('measures clock renders over a long search result and the first letter of a search', async () => {
  const app = await startApp();
  try {
    const { browser } = app;
    await enterConsole(browser);

    // Variants take turns, so a change in the machine's load touches all alike.
    const times = VARIANTS.map((): KeystrokeTimes[] => []);
    for (let round = 0; round < KEYSTROKES; round++) {
      for (const [index, [, css]] of VARIANTS.entries()) {
        await useVariant(browser, css);
        times[index].push(await firstLetterTime(browser));
      }
    }
    for (const [index, [name]] of VARIANTS.entries()) {
      const keystrokes = times[index];
      expect(keystrokes[0].rows).toBeGreaterThan(500);
      console.log(`-- ${name}: search "a" lists ${keystrokes[0].rows} rows`);
      console.log(`first letter to rows in DOM:   ${format(keystrokes.map((k) => k.script))}`);
      console.log(`first letter to rows laid out: ${format(keystrokes.map((k) => k.layout))}`);
      console.log(`  of which key event delivery: ${format(keystrokes.map((k) => k.dispatch))}`);
      console.log(`  of which input to rows:      ${format(keystrokes.map((k) => k.render))}`);
    }

    await useVariant(browser, '');
    await search(browser, 'a');
    await browser.pause(1500); // let the rows and thumbnails settle
    const ticks = await clockRenderTimes(browser, TICKS);
    expect(ticks).toHaveLength(TICKS);
    console.log(`-- clock render while the search lists them, script: ${format(ticks)}`);
  } finally {
    await app.close();
  }
});
