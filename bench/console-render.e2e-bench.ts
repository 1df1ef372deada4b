// What a clock tick and the first search letter cost in the real engine, with the
// search view listing every match of "a" (over 500 rows). Prints medians; the
// targets are under 4 ms of script per clock render and under 50 ms from the
// keystroke to the rendered result.
import { readdirSync, readFileSync } from 'node:fs';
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

/**
 * The web process that shows this app's page, found by the data home it inherited.
 * Other programs may be running beside the bench, so wall-clock times swell with
 * the machine's load; the time the page's thread spent on a processor does not.
 */
function webProcessOf(home: string): number | undefined {
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (!readFileSync(`/proc/${entry}/cmdline`, 'utf8').includes('WebKitWebProcess')) continue;
      if (readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0').includes(`HOME=${home}`)) return Number(entry);
    } catch {
      // The process ended while we looked.
    }
  }
  return undefined;
}

/** Milliseconds the process's main thread (the page's script thread) has run so far. */
function mainThreadCpuMs(pid: number): number {
  return Number(readFileSync(`/proc/${pid}/task/${pid}/schedstat`, 'utf8').split(' ')[0]) / 1e6;
}

interface KeystrokeTimes {
  /** From the key event to the first rows being in the document. */
  script: number;
  /** The same, with style and layout of those rows forced. */
  layout: number;
  /** How many rows the first render built. */
  firstRows: number;
  /** From the key event to every matching row being in the document and laid out. */
  all: number;
  rows: number;
  /** From the key event's own time stamp to its first listener. */
  dispatch: number;
  /** From the input event to the rows being in the document: the console's own work. */
  render: number;
  /** Processor time of the page's thread from before the key to after the result (an upper bound). */
  cpu: number;
}

/** Arms listeners for the next keystroke in the search field and its rendered result. */
async function armKeystrokeProbe(browser: Browser): Promise<void> {
  await browser.execute(() => {
    const input = document.querySelector<HTMLInputElement>('.cmd input')!;
    const content = document.querySelector('.content')!;
    const probe: { keyAt?: number; keyHandledAt?: number; inputAt?: number; first?: number[]; result?: unknown } = {};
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
      const rows = content.querySelectorAll('.trow:not(.head)').length;
      if (probe.keyAt === undefined || rows === 0) return;
      const matches = parseInt(content.querySelector('.masthead p')?.textContent ?? '', 10);
      const script = performance.now() - probe.keyAt;
      content.getBoundingClientRect();
      const layout = performance.now() - probe.keyAt;
      probe.first ??= [script, layout, rows, probe.keyHandledAt! - probe.keyAt, script - (probe.inputAt! - probe.keyAt)];
      if (rows < matches) return;
      observer.disconnect();
      const [firstScript, firstLayout, firstRows, dispatch, render] = probe.first;
      probe.result = { script: firstScript, layout: firstLayout, firstRows, dispatch, render, all: layout, rows };
    });
    observer.observe(content, { childList: true, subtree: true });
  });
}

async function firstLetterTime(browser: Browser, webProcess: number): Promise<KeystrokeTimes> {
  await search(browser, '');
  await browser.pause(400);
  await armKeystrokeProbe(browser);
  const cpuBefore = mainThreadCpuMs(webProcess);
  await browser.keys(['a']);
  const result = await browser.waitUntil(
    () => browser.execute(() => (window as unknown as { keystrokeProbe: { result?: KeystrokeTimes } }).keystrokeProbe.result ?? false),
    { timeout: 5000, interval: 50 },
  );
  return { ...(result as KeystrokeTimes), cpu: mainThreadCpuMs(webProcess) - cpuBefore };
}

it('measures clock renders over a long search result and the first letter of a search', async () => {
  const app = await startApp();
  try {
    const { browser } = app;
    await enterConsole(browser);
    const webProcess = webProcessOf(app.home);
    if (webProcess === undefined) throw new Error('the web process of the bench app was not found');

    const keystrokes: KeystrokeTimes[] = [];
    for (let i = 0; i < KEYSTROKES; i++) keystrokes.push(await firstLetterTime(browser, webProcess));
    expect(keystrokes[0].rows).toBeGreaterThan(500);
    console.log(`-- search "a" lists ${keystrokes[0].rows} rows, the first render builds ${keystrokes[0].firstRows}`);
    console.log(`first letter to first rows in DOM:   ${format(keystrokes.map((k) => k.script))}`);
    console.log(`first letter to first rows laid out: ${format(keystrokes.map((k) => k.layout))}`);
    console.log(`  of which key event delivery:       ${format(keystrokes.map((k) => k.dispatch))}`);
    console.log(`  of which input to first rows:      ${format(keystrokes.map((k) => k.render))}`);
    console.log(`first letter to all rows laid out:   ${format(keystrokes.map((k) => k.all))}`);
    console.log(`page thread processor time until all rows: ${format(keystrokes.map((k) => k.cpu))}`);

    await search(browser, 'a');
    await browser.pause(1500); // let the rows and thumbnails settle
    const cpuBefore = mainThreadCpuMs(webProcess);
    const idleStart = Date.now();
    await browser.pause(TICKS * 1000);
    const idleCpu = (mainThreadCpuMs(webProcess) - cpuBefore) / ((Date.now() - idleStart) / 1000);
    const ticks = await clockRenderTimes(browser, TICKS);
    expect(ticks).toHaveLength(TICKS);
    console.log(`-- clock render while the search lists them, script: ${format(ticks)}`);
    console.log(`   page thread processor time per second, idle but for the clock: ${idleCpu.toFixed(2)} ms`);
  } finally {
    await app.close();
  }
});
