import { readFileSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startApp, waitInPage, webProcessIds, type App, type Browser } from './harness';
import { clickSideLink, enterConsole, rowTitles } from './console-page';

/**
 * Thousands of saves, unsaves and record openings driven through the page's own
 * controls (the search field, each row's star, each row), in a seeded random
 * order, then both lists compared with what the list rules predict.
 */

// ASTROLUME_SOAK_OPERATIONS runs a shorter or longer session by hand.
const OPERATIONS = Number(process.env.ASTROLUME_SOAK_OPERATIONS ?? 10_000);
const BATCH = 500;
const SEED = 0x5eed_1e57;
const RECENT_LIMIT = 12;
// Small searches, so each step renders a short table: both Ceres records (same id,
// two sections), the Mars records and the comets, more than the recent list holds.
const QUERIES = ['ceres', 'mars', 'comet'];
// The web process may grow while caches fill; after the warm-up it should stay
// put. The margin covers the garbage collector's timing: the heap is measured
// wherever a collection happened to leave it, even after an idle pause.
const MEMORY_GROWTH_ALLOWED = 0.15;
const IDLE_BEFORE_MEASURING_MS = 15000;

type Kind = 'toggle' | 'open';
interface Operation {
  query: string;
  row: number;
  /** The designation the row must show, so a step that hits another row fails. */
  desig: string;
  kind: Kind;
}

/** mulberry32: a small seeded generator, so a failing run can be repeated exactly. */
function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The list rules, written out apart from the page's code: records named by designation. */
class ListModel {
  favorites: string[] = [];
  recent: string[] = [];

  apply({ desig, kind }: Operation): void {
    if (kind === 'toggle') {
      this.favorites = this.favorites.includes(desig)
        ? this.favorites.filter((entry) => entry !== desig)
        : [desig, ...this.favorites];
    } else {
      this.recent = [desig, ...this.recent.filter((entry) => entry !== desig)].slice(0, RECENT_LIMIT);
    }
  }
}

/** Proportional set size, in kB, of the web processes started for this program's HOME. */
function webProcessPss(home: string): number {
  const pids = webProcessIds(home);
  if (pids.length === 0) throw new Error(`no web process found for HOME=${home}`);
  let total = 0;
  for (const pid of pids) {
    try {
      total += Number(/^Pss:\s+(\d+) kB$/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // The process ended between listing and reading.
    }
  }
  return total;
}

/** Runs the operations in the page, each step through the control a user would use. */
function runInPage(browser: Browser, operations: Operation[]): Promise<string | null> {
  return browser.execute(async (steps: Operation[]) => {
    // The console renders in a microtask after each change, so two awaited
    // microtasks see its result. A timer now and then lets the engine paint and
    // run its clock; a timer after every step would cost 4 ms of clamping each.
    const settle = async () => {
      await Promise.resolve();
      await Promise.resolve();
    };
    for (const [index, step] of steps.entries()) {
      if (index % 25 === 0) await new Promise((wake) => setTimeout(wake, 0));
      const field = document.querySelector<HTMLInputElement>('.cmd input')!;
      if (field.value !== step.query) {
        field.value = step.query;
        field.dispatchEvent(new Event('input', { bubbles: true }));
        await settle();
      }
      const row = document.querySelectorAll<HTMLElement>('.content .trow:not(.head)')[step.row];
      const shown = row?.querySelector('.desig')?.textContent;
      if (shown !== step.desig) return `step ${index}: row ${step.row} of "${step.query}" shows ${shown}, not ${step.desig}`;
      (step.kind === 'toggle' ? row.querySelector<HTMLElement>('.mini-fav')! : row).click();
      await settle();
    }
    return null;
  }, operations);
}

describe('a long session of saving, unsaving and opening', () => {
  let app: App;
  let browser: Browser;

  beforeAll(async () => {
    app = await startApp();
    browser = app.browser;
    await enterConsole(browser);
    await browser.setTimeout({ script: 300_000 });
  });
  afterAll(async () => {
    await app?.close();
  });

  it('leaves both lists as the rules predict, shown and stored, with the web process no larger', async () => {
    const rows: Record<string, string[]> = {};
    for (const query of QUERIES) {
      await browser.execute((text: string) => {
        const field = document.querySelector<HTMLInputElement>('.cmd input')!;
        field.value = text;
        field.dispatchEvent(new Event('input', { bubbles: true }));
      }, query);
      rows[query] = (await rowTitles(browser)).map((title) => title.slice(0, 8));
    }
    expect(rows.ceres).toHaveLength(3);
    expect(new Set(Object.values(rows).flat()).size).toBeGreaterThan(RECENT_LIMIT);

    const random = seededRandom(SEED);
    const operations: Operation[] = Array.from({ length: OPERATIONS }, () => {
      const query = QUERIES[Math.floor(random() * QUERIES.length)];
      const row = Math.floor(random() * rows[query].length);
      return { query, row, desig: rows[query][row], kind: random() < 0.5 ? 'toggle' : 'open' };
    });
    const model = new ListModel();
    // The least over some idle seconds, in which the engine's collector and
    // scavenger run, so that both figures are taken in the same state. They give
    // memory back in steps, the last one seen 7 to 14 s into the pause (a single
    // sample after 5 s caught one figure before its step and one after).
    const settledPss = async () => {
      const seen: number[] = [];
      for (let waited = 0; waited < IDLE_BEFORE_MEASURING_MS; waited += 500) {
        await browser.pause(500);
        seen.push(webProcessPss(app.home));
      }
      return Math.min(...seen);
    };

    let warmedUp = 0;
    const began = Date.now();
    for (let start = 0; start < OPERATIONS; start += BATCH) {
      const batch = operations.slice(start, start + BATCH);
      expect(await runInPage(browser, batch)).toBeNull();
      batch.forEach((operation) => model.apply(operation));
      // The first half warms up: measured runs showed the web process growing by
      // about a fifth over the first 5,000 steps (engine caches and heap sizing)
      // and then holding within a few per cent. A leak in the page would keep
      // growing through the second half, which is what is compared.
      if (!warmedUp && start + batch.length >= OPERATIONS / 2) warmedUp = await settledPss();
      console.log(`${start + batch.length} operations after ${Math.round((Date.now() - began) / 1000)} s, PSS ${webProcessPss(app.home)} kB`);
    }
    const after = await settledPss();

    // Both kinds of change were made many times, and the lists are not trivially empty.
    expect(model.favorites.length).toBeGreaterThan(0);
    expect(model.recent).toHaveLength(RECENT_LIMIT);

    const stored = await waitInPage(browser, 'the stored lists to settle', () => {
      const read = (key: string) => (JSON.parse(localStorage.getItem(key) ?? '[]') as { desig: string }[]).map((s) => s.desig);
      return { favorites: read('astrolume_favorites'), recent: read('astrolume_recent') };
    });
    expect(stored).toEqual({ favorites: model.favorites, recent: model.recent });

    await clickSideLink(browser, 'Saved Records');
    expect((await rowTitles(browser)).map((title) => title.slice(0, 8))).toEqual(model.favorites);
    await browser.$('.mark').click();
    const recentShown = await browser.execute(() => {
      const strip = [...document.querySelectorAll('.content .slabel')].find((s) => s.querySelector('h3')?.textContent === 'Recently Viewed');
      const table = strip?.nextElementSibling;
      return table ? [...table.querySelectorAll('.trow:not(.head) .desig')].map((cell) => cell.textContent) : [];
    });
    expect(recentShown).toEqual(model.recent);

    console.log(`web process PSS after warm-up ${warmedUp} kB, after ${OPERATIONS} operations ${after} kB`);
    expect(after).toBeLessThanOrEqual(warmedUp * (1 + MEMORY_GROWTH_ALLOWED));
  }, 1_200_000);
});
