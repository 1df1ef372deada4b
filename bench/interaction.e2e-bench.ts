// A user's walk through the whole console in the real engine: every section from
// the sidebar, every one of its records opened from the section's tables and left
// with the back button, then first letters and narrowing letters in the search
// field, then saving and unsaving rows of the 208-row Moons table.
//
// Each step is timed from the click or key event (seen in the page, capture phase)
// to the new view in the document with its style and layout computed. A timer
// loop records the longest time the page's thread was held over the whole walk. A step whose
// view is not there after STALL_MS counts as a stall; the walk notes it and goes on.
import { expect, it } from 'vitest';
import { startApp, type Browser } from '../tests/e2e/harness';
import { enterConsole } from '../tests/e2e/console-page';

const STALL_MS = 20_000;
/** WALK_RECORDS=n opens only the first n records of each section, for a quick look. */
const RECORDS_PER_SECTION = Number(process.env.WALK_RECORDS ?? Infinity);
const SEARCH_FIRST = ['a', 'e', 'o', 's', 'm', 'c', 'p', 'n', 't', 'r'];
const SEARCH_WORDS = ['nebula', 'saturn', 'cluster', 'voyager', 'galaxy', 'comet', 'pulsar', 'mars'];
const SAVE_ROWS = [0, 20, 50, 100, 150, 207];

const KINDS = ['section', 'record', 'back', 'first letter', 'narrowing letter', 'save'] as const;
type Kind = (typeof KINDS)[number];

interface Step {
  kind: Kind;
  ms: number;
  what: string;
}

/**
 * Installed once: a 10 ms timer loop that records how late each tick comes. On
 * this software path the engine services animation frames only when it renders,
 * so frames cannot be counted from the page; a late tick is the time the page's
 * thread was held (script, style, layout or painting, which all run there), the
 * same time a frame would have waited.
 */
function installWalker(browser: Browser) {
  return browser.execute(() => {
    const w = ((window as any).__walk = {
      maxGap: 0,
      gapsOver250: 0,
      gapsOver100: 0,
      ticks: 0,
      result: undefined as unknown,
      step: 'entering the console',
      longHolds: [] as string[],
      over100Steps: [] as string[],
    });
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      const gap = now - last;
      w.ticks += 1;
      if (gap > w.maxGap) w.maxGap = gap;
      if (gap > 250) {
        w.gapsOver250 += 1;
        w.longHolds.push(`${gap.toFixed(0)} ms at ${w.step}`);
      }
      if (gap > 100) {
        w.gapsOver100 += 1;
        w.over100Steps.push(w.step);
      }
      last = now;
      setTimeout(tick, 10);
    };
    setTimeout(tick, 10);
  });
}

/**
 * Arms the watcher: the next `event` (click or keydown, capture phase) starts the
 * clock; it stops when `condition` first holds in the document, after forcing the
 * style and layout of the new content. Conditions: ['crumb', first, second,
 * selector?] and ['saved', rowIndex, on].
 */
function arm(browser: Browser, step: string, event: string, condition: (string | number | boolean)[]) {
  return browser.execute(
    (stepName: string, eventName: string, cond: (string | number | boolean)[]) => {
      const w = (window as any).__walk;
      w.result = undefined;
      w.step = stepName;
      let start: number | undefined;
      const holds = () => {
        if (cond[0] === 'crumb') {
          const crumb = document.querySelector('.crumb');
          const first = crumb?.querySelector('b')?.textContent ?? '';
          const text = (crumb?.textContent ?? '').toLowerCase();
          return first === cond[1] && text.endsWith(String(cond[2]).toLowerCase()) && (!cond[3] || !!document.querySelector(String(cond[3])));
        }
        const row = document.querySelectorAll('.content .trow:not(.head)')[Number(cond[1])];
        return !!row && row.querySelector('.mini-fav')!.classList.contains('on') === cond[2];
      };
      const check = () => {
        if (start === undefined || !holds()) return;
        observer.disconnect();
        void document.querySelector('.content')?.getBoundingClientRect().height;
        w.result = performance.now() - start;
      };
      const observer = new MutationObserver(check);
      observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
      window.addEventListener(eventName, () => (start ??= performance.now()), { capture: true, once: true });
    },
    step,
    event,
    condition,
  );
}

/** Waits for the armed step; undefined after STALL_MS. */
async function outcome(browser: Browser): Promise<number | undefined> {
  const deadline = Date.now() + STALL_MS;
  for (;;) {
    const value = await browser.execute(() => (window as any).__walk.result as number | undefined);
    if (value !== undefined && value !== null) return value;
    if (Date.now() > deadline) return undefined;
    await browser.pause(5);
  }
}

/** Marks row `index` of the content's tables once it is built and returns it. */
async function row(browser: Browser, index: number) {
  await browser.waitUntil(
    () =>
      browser.execute((i: number) => {
        document.querySelector('[data-walk]')?.removeAttribute('data-walk');
        const found = document.querySelectorAll('.content .trow:not(.head)')[i];
        found?.setAttribute('data-walk', '');
        return !!found;
      }, index),
    { timeout: STALL_MS },
  );
  return browser.$('[data-walk]');
}

/**
 * Scrolls `element` to the middle of the main column, as a user scrolls to what
 * they are about to click, and lets a frame draw it; the page's thread held by the
 * scroll counts as "scroll". The main column keeps its offset when one view replaces
 * another, so a record opened far down a long section shows its back button above
 * the view; WebDriver would scroll it only to the top edge, under the sticky top
 * line, and retry the intercepted click seconds later. Rows far down a long table
 * are drawn only once near the window.
 */
async function inView(browser: Browser, found: PromiseLike<WebdriverIO.Element> | WebdriverIO.Element) {
  const element = await found;
  await browser.executeAsync((target, done) => {
    (window as any).__walk.step = 'scroll';
    (target as unknown as HTMLElement).scrollIntoView({ block: 'center' });
    let drawn = false;
    const finish = () => {
      if (!drawn) (drawn = true), done(undefined);
    };
    requestAnimationFrame(() => setTimeout(finish, 0));
    setTimeout(finish, 100);
  }, element);
  return element;
}

function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

it('walks the whole console', async () => {
  const app = await startApp();
  const browser = app.browser;
  const steps: Step[] = [];
  const stalls: string[] = [];
  let opened = 0;
  let expected = 0;

  async function measure(kind: Kind, what: string, event: string, condition: (string | number | boolean)[], act: () => Promise<unknown>) {
    if (process.env.WALK_TRACE) console.log(`step ${kind} ${what}`);
    await arm(browser, `${kind} ${what}`, event, condition);
    await act();
    const ms = await outcome(browser);
    if (ms === undefined) {
      stalls.push(`${kind} ${what} after ${opened} openings`);
      console.log(`STALL: ${kind} ${what} after ${opened} openings`);
      await browser.waitUntil(async () => (await outcome(browser)) !== undefined, { timeout: 120_000 }).catch(() => undefined);
    } else steps.push({ kind, ms, what });
  }

  try {
    await browser.setTimeout({ script: 60_000 });
    await enterConsole(browser);
    await installWalker(browser);
    const sections = await browser.execute(() =>
      [...document.querySelectorAll('.nav-item')].slice(1).map((item) => item.querySelector('.lab')!.textContent!),
    );
    for (const [position, section] of sections.entries()) {
      const item = (await browser.$$('.nav-item'))[position + 1];
      const crumb: string[] = ['crumb', 'CATALOG', section.toUpperCase(), '.content .tbl'];
      await measure('section', section, 'click', crumb, () => item.click());
      const count = await browser.execute(() => document.querySelector('.content .masthead p')!.textContent!.match(/(\d+) records/)![1]);
      const wanted = Math.min(Number(count), RECORDS_PER_SECTION);
      expected += wanted;
      for (let i = 0; i < wanted; i += 1) {
        const target = await inView(browser, row(browser, i));
        const desig = String(await target.$('.desig').getProperty('textContent'));
        await measure('record', desig, 'click', ['crumb', 'RECORD', desig, '.content .back'], () => target.click());
        opened += 1;
        if (opened % 50 === 0) console.log(`${opened} records opened`);
        const back = await inView(browser, browser.$('.content .back'));
        await measure('back', `${section} after ${desig}`, 'click', crumb, () => back.click());
      }
    }

    const field = await browser.$('.cmd input');
    for (const letter of SEARCH_FIRST) {
      await field.click();
      await measure('first letter', letter, 'keydown', ['crumb', 'SEARCH', `"${letter}"`, '.content .tbl'], () => browser.keys(letter));
      await browser.keys('Backspace');
    }
    for (const word of SEARCH_WORDS) {
      await field.click();
      await browser.keys(word[0]);
      for (let n = 2; n <= word.length; n += 1) {
        const typed = word.slice(0, n);
        await measure('narrowing letter', typed, 'keydown', ['crumb', 'SEARCH', `"${typed}"`], () => browser.keys(word[n - 1]));
      }
      await browser.execute(() => document.querySelector<HTMLInputElement>('.cmd input')!.select());
      await browser.keys('Backspace');
    }

    const moons = (await browser.$$('.nav-item'))[sections.indexOf('Moons') + 1];
    await moons.click();
    for (const on of [true, false]) {
      for (const index of SAVE_ROWS) {
        const star = await inView(browser, (await row(browser, index)).$('.mini-fav'));
        await measure('save', `row ${index}`, 'click', ['saved', index, on], () => star.click());
      }
    }

    const frames = await browser.execute(() => {
      const w = (window as any).__walk;
      return { maxGap: w.maxGap, over250: w.gapsOver250, over100: w.gapsOver100, frames: w.ticks, longHolds: w.longHolds as string[], over100Steps: w.over100Steps as string[] };
    });
    console.log(`records opened: ${opened}`);
    console.log('| step | n | p50 ms | p95 ms | max ms |\n|---|---|---|---|---|');
    for (const kind of KINDS) {
      const times = steps.filter((step) => step.kind === kind).map((step) => step.ms);
      if (!times.length) continue;
      const slowest = steps.filter((step) => step.kind === kind).sort((a, b) => b.ms - a.ms)[0];
      console.log(`| ${kind} | ${times.length} | ${percentile(times, 50).toFixed(0)} | ${percentile(times, 95).toFixed(0)} | ${Math.max(...times).toFixed(0)} (${slowest.what}) |`);
    }
    console.log(`longest hold of the page's thread ${frames.maxGap.toFixed(0)} ms; over 100 ms: ${frames.over100}, over 250 ms: ${frames.over250}, of ${frames.frames} ticks`);
    const holdsByKind = new Map<string, number>();
    for (const step of frames.over100Steps) {
      const kind = [...KINDS, 'scroll'].find((k) => step.startsWith(k)) ?? step;
      holdsByKind.set(kind, (holdsByKind.get(kind) ?? 0) + 1);
    }
    console.log(`holds over 100 ms by the step last armed: ${[...holdsByKind].map(([kind, n]) => `${kind} ${n}`).join(', ')}`);
    if (frames.longHolds.length) console.log(`holds over 250 ms (during the step last armed): ${frames.longHolds.join('; ')}`);
    console.log(`stalls (> ${STALL_MS / 1000} s): ${stalls.length ? stalls.join('; ') : 'none'}`);
    expect(opened).toBe(expected);
  } finally {
    await app.close();
  }
});
