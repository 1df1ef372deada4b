import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Key } from 'webdriverio';
import { crumb, rowTitles, storedLists } from './console-page';
import { screenshot, startApp, waitInPage, type App, type Browser } from './harness';

/** What has the focus, in words: the element's class or tag, and its text or name. */
function focused(browser: Browser): Promise<string> {
  return browser.execute(() => {
    const element = document.activeElement as HTMLElement | null;
    if (!element || element === document.body) return 'nothing';
    const name = element.getAttribute('aria-label') ?? (element instanceof HTMLInputElement ? element.placeholder : element.innerText);
    return `${element.className || element.tagName.toLowerCase()}: ${name.replace(/\s+/g, ' ').trim()}`;
  });
}

async function press(browser: Browser, key: string, shift = false) {
  const keys = browser.action('key');
  if (shift) keys.down(Key.Shift);
  keys.down(key).up(key);
  if (shift) keys.up(Key.Shift);
  await keys.perform();
}

/** Presses Tab (or Shift+Tab) until the focus is on what `wanted` accepts; the stops passed on the way. */
async function tabTo(browser: Browser, wanted: (stop: string) => boolean, backwards = false): Promise<string[]> {
  const stops: string[] = [];
  for (let presses = 0; presses < 60; presses++) {
    await press(browser, Key.Tab, backwards);
    const stop = await focused(browser);
    stops.push(stop);
    if (wanted(stop)) return stops;
  }
  throw new Error(`Tab never reached the wanted element; passed ${stops.join(' | ')}`);
}

const viewTitle = () => {
  const main = document.querySelector('[role="main"]')!;
  return document.getElementById(main.getAttribute('aria-labelledby')!)?.textContent ?? null;
};

describe('the console by keyboard alone', () => {
  let app: App;

  beforeAll(async () => {
    app = await startApp();
  });
  afterAll(async () => {
    await app?.close();
  });

  it('finds Mars by typing, opens it, saves it, goes back and opens the saved list', async () => {
    const { browser } = app;
    await waitInPage(browser, 'the boot screen', () => !!document.querySelector('.boot-screen, .shell'));
    await press(browser, Key.Escape);
    await waitInPage(browser, 'the console', () => !!document.querySelector('.shell'));

    // The sidebar in reading order, then the search field: no key jumps there.
    const stops = await tabTo(browser, (stop) => stop.startsWith('input'));
    expect(stops).toEqual([
      'mark: Astrolume, catalog index',
      'nav-item on: 00 Index 505',
      'nav-item: 01 Planets 44',
      'nav-item: 02 Galaxies 9',
      'nav-item: 03 Blackholes 29',
      'nav-item: 04 Moons 208',
      'nav-item: 05 Stars 46',
      'nav-item: 06 Spacecrafts 91',
      'nav-item: 07 Asteroids/Comets 15',
      'nav-item: 08 Clusters 14',
      'nav-item: 09 Other 49',
      'side-link: ☾ Tonight',
      'side-link: ◎ Telescope',
      'side-link: ◇ Astronomy News',
      'side-link: ✦ Recently Added',
      'side-link: ★ Saved Records',
      'side-link: ⟳ Surprise Me',
      'side-link: ◐ Night Vision',
      'credits: Image credits',
      'input: search catalog',
    ]);

    await browser.keys('Mars'.split(''));
    expect(await crumb(browser)).toEqual(['SEARCH', '"Mars"']);
    const toRow = await tabTo(browser, (stop) => stop.startsWith('trow: ALX-0004'));
    expect(toRow.at(-1)).toMatch(/^trow: ALX-0004 Mars /);
    const ring = await browser.execute(() => {
      const style = getComputedStyle(document.activeElement!);
      return `${style.outlineStyle} ${style.outlineWidth} ${style.outlineColor}`;
    });
    expect(ring).toBe('solid 2px rgb(255, 158, 61)');
    await screenshot(browser, 'keyboard-search-row');

    await press(browser, Key.Enter);
    await waitInPage(browser, 'the record of Mars', () => document.querySelector('.det-name')?.textContent === 'Mars');
    expect(await crumb(browser)).toEqual(['RECORD', 'ALX-0004']);
    expect(await browser.execute(viewTitle)).toBe('Mars');
    expect(await focused(browser)).toBe('det-name: Mars');

    expect(await tabTo(browser, (stop) => stop.startsWith('fav-btn'), true)).toEqual(['fav-btn: Save Mars']);
    await press(browser, Key.Space);
    await waitInPage(browser, 'Mars saved', () => document.querySelector('.fav-btn')?.getAttribute('aria-pressed') === 'true');
    expect(await focused(browser)).toBe('fav-btn on: Remove Mars from saved records');
    expect(JSON.parse((await storedLists(browser)).favorites!).map((saved: { id: string }) => saved.id)).toEqual(['mars']);

    expect(await tabTo(browser, (stop) => stop.startsWith('back'), true)).toEqual(['back: ← PLANETS INDEX']);
    await press(browser, Key.Enter);
    await waitInPage(browser, 'the Planets section', () => document.querySelector('.masthead h1')?.textContent === 'Planets');
    expect(await focused(browser)).toBe('h1: Planets');
    expect(await browser.execute(viewTitle)).toBe('Planets');

    await tabTo(browser, (stop) => stop === 'side-link: ★ Saved Records', true);
    await press(browser, Key.Enter);
    await waitInPage(browser, 'the saved list', () => document.querySelector('.masthead h1')?.textContent === 'Saved Records');
    expect(await rowTitles(browser)).toEqual(['ALX-0004 Mars']);
    expect(await focused(browser)).toBe('h1: Saved Records');
    await screenshot(browser, 'keyboard-saved');
  });

  it('shows no focus ring where the pointer clicked', async () => {
    const { browser } = app;
    await (await browser.$$('.nav-item'))[2].click();
    await waitInPage(browser, 'the Galaxies section', () => document.querySelector('.masthead h1')?.textContent === 'Galaxies');
    expect(await focused(browser)).toBe('h1: Galaxies');
    const star = await browser.$('.content .trow .mini-fav');
    await star.click();
    const clicked = await browser.execute(() => {
      const active = document.activeElement!;
      return { saved: active.getAttribute('aria-pressed'), ring: getComputedStyle(active).outlineStyle };
    });
    expect(clicked).toEqual({ saved: 'true', ring: 'none' });
  });
});
