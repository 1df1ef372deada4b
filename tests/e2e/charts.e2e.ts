// The sky charts in the real program: the finder chart under a record's sky panel with
// the object at its centre and turned as it says, its field switched; the dome above the
// Tonight list with the list's records marked in its order, named on focus, opened by a
// click or Enter, and moved by the time control; both red in night vision. What it reads
// holds at any hour: where a check depends on what is up, it reads the panel's own words.
import { Key } from 'webdriverio';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { clickSideLink, openRecordNamed as openRecord, scrollUnderTopLine, startConsole } from './console-page';
import { screenshot, waitInPage, type App, type Browser } from './harness';
import { paint } from './pixels';

const OSLO = { TZ: 'Europe/Oslo' };
const MIDDLE = 240; // the finder chart's square is 480 units

/** What the finder chart says and draws at its centre. */
async function finder(browser: Browser) {
  await waitInPage(browser, 'the finder chart', () => document.querySelector('.finder-chart desc') !== null);
  return browser.execute((middle: number) => {
    const chart = document.querySelector('.finder-chart')!;
    // Each star is a circle of two arcs starting at its left edge: "M x-r y a r r …".
    const stars = [...chart.querySelectorAll('.chart-stars path')].flatMap((path) =>
      [...path.getAttribute('d')!.matchAll(/M([-\d.]+) ([-\d.]+)a([\d.]+)/g)].map(([, x, y, r]) => ({ x: Number(x) + Number(r), y: Number(y) })),
    );
    const bodies = [...chart.querySelectorAll('.chart-body')].map((body) => ({
      name: body.querySelector('text')!.textContent!,
      x: Number(body.querySelector('circle')!.getAttribute('cx')),
      y: Number(body.querySelector('circle')!.getAttribute('cy')),
    }));
    const moon = chart.querySelector('.chart-moon')?.getAttribute('transform') ?? null;
    const nearest = (points: { x: number; y: number }[]) => Math.min(Infinity, ...points.map((p) => Math.hypot(p.x - middle, p.y - middle)));
    return {
      description: chart.querySelector('desc')!.textContent!,
      orientation: document.querySelector('.finder-orientation')!.textContent!,
      status: document.querySelector('.sky-status')!.textContent!,
      starAtCentre: nearest(stars),
      bodies,
      moon,
      reticle: chart.querySelector('.chart-reticle circle')!.getAttribute('cx'),
      scale: chart.querySelector('.chart-scale text')!.textContent!,
      pressed: [...document.querySelectorAll('.finder-fields button[aria-pressed="true"]')].map((button) => button.textContent),
    };
  }, MIDDLE);
}

const scrollTo = (browser: Browser, selector: string) => scrollUnderTopLine(browser, selector, 70);

describe('the finder chart', () => {
  let app: App;
  beforeAll(async () => {
    app = await startConsole({ env: OSLO });
  });
  afterAll(async () => {
    await app?.close();
  });

  it.each([
    ['Sirius', 'star', '30° field'],
    ['Andromeda Galaxy', 'galaxy', '5° field'],
    ['Jupiter', 'planet', '30° field'],
    ['Io', 'moon', '30° field'],
    ['Moon', 'the Moon', '30° field'],
  ])('centres %s (a %s) in its field, turned as the chart says', async (name, kind, field) => {
    const { browser } = app;
    await openRecord(browser, name);
    const chart = await finder(browser);
    expect(chart.pressed).toEqual([field]);
    expect(chart.description).toMatch(new RegExp(`^${parseInt(field, 10)}° of sky around ${name}, marked at the centre`));
    expect(chart.reticle).toBe(String(MIDDLE));
    // Zenith up while it is up, as the panel's status says; north up otherwise.
    const up = chart.status.startsWith('Up now') || chart.status.startsWith('Always above');
    expect(chart.orientation).toBe(up ? 'Zenith up, as seen from here now' : 'North up, east to the left');
    // What the chart draws at its centre is the object itself, placed by its own route:
    // the star from the catalogue's stars, the planet from the ephemeris's list of bodies.
    if (kind === 'star') expect(chart.starAtCentre).toBeLessThan(0.5);
    if (kind === 'planet' || kind === 'moon') {
      const jupiter = chart.bodies.find((body) => body.name === 'JUPITER')!;
      // Io is never more than 6′ from Jupiter: 1.5 units in a 30° field.
      expect(Math.hypot(jupiter.x - MIDDLE, jupiter.y - MIDDLE)).toBeLessThan(kind === 'moon' ? 1.6 : 0.2);
    }
    if (kind === 'the Moon') expect(chart.moon).toMatch(new RegExp(`^translate\\(${MIDDLE} ${MIDDLE}\\)`));
    if (name === 'Andromeda Galaxy') {
      await scrollTo(browser, '.finder');
      await screenshot(browser, 'finder-chart-galaxy');
    }
  });

  it('switches between the wide and the narrow field', async () => {
    const { browser } = app;
    await openRecord(browser, 'Sirius');
    await (await browser.$('button=5° field')).click();
    await waitInPage(browser, 'the narrow field', () => document.querySelector('.finder-chart desc')?.textContent?.startsWith('5° of sky'));
    const narrow = await finder(browser);
    expect(narrow.pressed).toEqual(['5° field']);
    expect(narrow.scale).toBe('1°');
    expect(narrow.starAtCentre).toBeLessThan(0.5);
    await (await browser.$('button=30° field')).click();
    await waitInPage(browser, 'the wide field', () => document.querySelector('.finder-chart desc')?.textContent?.startsWith('30° of sky'));
    expect((await finder(browser)).scale).toBe('5°');
    await openRecord(browser, 'Orion');
    await scrollTo(browser, '.finder');
    await screenshot(browser, 'finder-chart');
  });
});

interface Mark {
  name: string;
  x: number;
  y: number;
}

const marks = (browser: Browser): Promise<Mark[]> =>
  browser.execute(() =>
    [...document.querySelectorAll<SVGGElement>('.dome-mark')].map((mark) => {
      const { e: x, f: y } = mark.transform.baseVal.consolidate()!.matrix;
      return { name: mark.querySelector('.mark-name')!.textContent!, x, y };
    }),
  );

/** The Tonight list's record names in order, once all its rows are built. */
async function listNames(browser: Browser): Promise<string[]> {
  await waitInPage(browser, 'the whole list', () => {
    const count = Number(document.querySelector('.slabel .n')?.textContent?.split(' ')[0]);
    return document.querySelectorAll('.tonight-tbl .trow:not(.head)').length === count;
  });
  return browser.execute(() => [...document.querySelectorAll('.tonight-tbl .trow:not(.head)')].map((row) => row.querySelector('.nm')!.firstChild!.textContent!));
}

const skyTime = (browser: Browser) => browser.execute(() => document.querySelector('.tc-label output')?.textContent ?? '');

describe("tonight's sky", () => {
  let app: App;
  beforeAll(async () => {
    app = await startConsole({ env: OSLO });
    await clickSideLink(app.browser, 'Tonight');
    await waitInPage(app.browser, 'the dome', () => document.querySelector('.dome-chart .dome-marks') !== null);
  });
  afterAll(async () => {
    await app?.close();
  });

  it('marks the records of the list in its order, names a mark on focus, and opens one with Enter', async () => {
    const { browser } = app;
    const names = await listNames(browser);
    const marked = (await marks(browser)).map((mark) => mark.name);
    expect(marked.length).toBeGreaterThan(0);
    // The list's order, those below the horizon at the moment left out.
    expect(marked).toEqual(names.filter((name) => marked.includes(name)));
    await scrollTo(browser, '.dome');
    await screenshot(browser, 'dome');

    await browser.execute(() => document.getElementById('view-title')!.focus());
    const focusedMark = () =>
      browser.execute(() => {
        const mark = document.activeElement?.closest('.dome-mark');
        return mark ? { name: mark.querySelector('.mark-name')!.textContent!, shown: getComputedStyle(mark.querySelector('.mark-name')!).display !== 'none' } : null;
      });
    for (let presses = 0; presses < 80 && !(await focusedMark()); presses++) await browser.keys([Key.Tab]);
    expect(await focusedMark()).toEqual({ name: marked[0], shown: true });
    if (marked.length > 1) {
      await browser.keys([Key.Tab]);
      expect(await focusedMark()).toEqual({ name: marked[1], shown: true });
    }
    const opened = (await focusedMark())!.name;
    await browser.keys([Key.Enter]);
    await waitInPage(browser, `the record opened from its mark`, () => document.querySelector('.det-name')?.textContent);
    expect(await browser.execute(() => document.querySelector('.det-name')!.textContent)).toBe(opened);
    await clickSideLink(browser, 'Tonight');
    await waitInPage(browser, 'the dome again', () => document.querySelector('.dome-chart .dome-marks') !== null);
  });

  it('moves the marks and the list\'s places with the time control, by keys and by dragging, and comes back to now', async () => {
    const { browser } = app;
    const before = await marks(browser);
    const nowCells = () => browser.execute(() => [...document.querySelectorAll('.tonight-tbl .trow:not(.head)')].slice(0, 5).map((row) => row.querySelectorAll('.num')[0]!.textContent));
    const cellsBefore = await nowCells();
    const timeBefore = await skyTime(browser);
    await scrollTo(browser, '.dome');
    await browser.execute(() => (document.getElementById('sky-time') as HTMLInputElement).focus());
    for (let press = 0; press < 4; press++) {
      await browser.keys([Key.ArrowRight]);
      await browser.pause(100);
    }
    await waitInPage(browser, 'an hour ahead', () => document.querySelector('.tc-label small')?.textContent === 'in 1 h 00 min');
    const shown = await skyTime(browser);
    await waitInPage(browser, "the list's column at the chart's time", () => document.querySelectorAll('.tonight-tbl .trow.head div')[3]!.textContent!.startsWith('At '));
    const header = await browser.execute(() => document.querySelectorAll('.tonight-tbl .trow.head div')[3]!.textContent);
    expect(header).toBe(`At ${shown}`);
    expect(await skyTime(browser)).not.toBe(timeBefore);
    const after = await marks(browser);
    // In an hour the sky turns 15°: every mark still up has moved, the list's places with it.
    const moved = after.filter((mark) => before.some((old) => old.name === mark.name && Math.hypot(old.x - mark.x, old.y - mark.y) > 2));
    expect(moved.length).toBeGreaterThan(0);
    expect(await nowCells()).not.toEqual(cellsBefore);

    await (await browser.$('button.chip=Now')).click();
    await waitInPage(browser, 'back to now', () => document.querySelector('.tc-label small')?.textContent === 'now');
    // Back where they were, give or take the minute that may have passed: the sky turns 0.25° in it.
    const back = await marks(browser);
    expect(back.map((mark) => mark.name)).toEqual(before.map((mark) => mark.name));
    expect(Math.max(...back.map((mark, i) => Math.hypot(mark.x - before[i]!.x, mark.y - before[i]!.y)))).toBeLessThan(1.5);
    await waitInPage(browser, "the list's column at now", () => document.querySelectorAll('.tonight-tbl .trow.head div')[3]!.textContent === 'Now');

    // Dragging the thumb a third of the way along.
    const input = await browser.$('#sky-time');
    const { width } = await input.getSize();
    await scrollTo(browser, '.time-control');
    await input.dragAndDrop({ x: Math.round(width / 3), y: 0 });
    await waitInPage(browser, 'the sky moved by dragging', () => (document.getElementById('sky-time') as HTMLInputElement).valueAsNumber > 0);
    expect(await marks(browser)).not.toEqual(before);
    await (await browser.$('button.chip=Now')).click();
  });

  it('opens a planet\'s record with a click on its mark', async () => {
    const { browser } = app;
    await (await browser.$('.chip=Planets')).click();
    const planets = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune'];
    const steps = await browser.execute(() => Number((document.getElementById('sky-time') as HTMLInputElement).max));
    let found: string | undefined;
    // A planet that is up now, or later in the night.
    for (let step = 0; step <= steps && !found; step += 4) {
      await browser.execute((value: number) => {
        const input = document.getElementById('sky-time') as HTMLInputElement;
        input.value = String(value);
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }, step);
      await browser.pause(100);
      found = (await marks(browser)).map((mark) => mark.name).find((name) => planets.includes(name));
    }
    expect(found, 'a planet up before dawn').toBeDefined();
    await scrollTo(browser, '.dome');
    await (await browser.$(`.dome-mark[aria-label^="${found}, "] .mark-hit`)).click();
    await waitInPage(browser, `the record of ${found}`, () => document.querySelector('.det-name')?.textContent);
    expect(await browser.execute(() => document.querySelector('.det-name')!.textContent)).toBe(found);
    await clickSideLink(browser, 'Tonight');
    await (await browser.$('.chip=All')).click();
  });

  it('paints both charts without a green or blue pixel in night vision', async () => {
    const { browser } = app;
    await clickSideLink(browser, 'Night Vision');
    await waitInPage(browser, 'night vision', () => document.documentElement.classList.contains('night'));
    await clickSideLink(browser, 'Tonight');
    await waitInPage(browser, 'the dome', () => document.querySelector('.dome-chart .dome-marks') !== null);
    await scrollTo(browser, '.dome');
    await browser.pause(1000); // the thumbnails below
    expect((await paint(browser, [])).notRed).toBe(0);
    await screenshot(browser, 'dome-night');
    await openRecord(browser, 'Orion');
    await waitInPage(browser, 'the finder chart', () => document.querySelector('.finder-chart desc') !== null);
    await scrollTo(browser, '.finder');
    await browser.pause(800);
    expect((await paint(browser, [])).notRed).toBe(0);
    await screenshot(browser, 'finder-chart-night');
  });
});
