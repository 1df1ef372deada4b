import { startApp, waitFor, waitInPage, type App, type AppOptions, type Browser } from './harness';

/** Starts the program in a 1280 × 840 window and enters the console. */
export async function startConsole(options: AppOptions): Promise<App> {
  const app = await startApp(options);
  await app.browser.setWindowSize(1280, 840);
  await enterConsole(app.browser);
  return app;
}

/** Clicks the boot screen away and waits for the console frame. */
export async function enterConsole(browser: Browser): Promise<void> {
  await waitInPage(browser, 'the boot screen or the console', () => !!document.querySelector('.boot-screen, .shell'));
  const boot = await browser.$('.boot-screen');
  if (await boot.isExisting()) await boot.click();
  await waitInPage(browser, 'the console frame', () => !!document.querySelector('.shell'));
}

/** The breadcrumb as its two parts, read from the document (not as styled). */
export async function crumb(browser: Browser): Promise<[string, string]> {
  const parts = await browser.execute(() => {
    const element = document.querySelector('.crumb')!;
    const first = element.querySelector('b')!.textContent!;
    return [first, element.textContent!.slice(first.length + ' / '.length)];
  });
  return [parts[0], parts[1]];
}

/** The labels of the marked sidebar items. */
export function markedItems(browser: Browser): Promise<string[]> {
  return browser.execute(() => [...document.querySelectorAll('.nav-item.on .lab')].map((label) => label.textContent!));
}

/** Clicks the sidebar item whose label reads `label`. */
export async function clickNavItem(browser: Browser, label: string): Promise<void> {
  const items = await browser.$$('.nav-item');
  for (const item of items) {
    if ((await item.$('.lab').getProperty('textContent')) === label) return item.click();
  }
  throw new Error(`no sidebar item ${label}`);
}

/** Clicks the console link (sidebar) whose text contains `text`. */
export async function clickSideLink(browser: Browser, text: string): Promise<void> {
  const links = await browser.$$('.side-link');
  for (const link of links) {
    if (String(await link.getProperty('textContent')).includes(text)) return link.click();
  }
  throw new Error(`no console link ${text}`);
}

/** The label strips of the content area as "Title: count". */
export function labelStrips(browser: Browser): Promise<string[]> {
  return browser.execute(() =>
    [...document.querySelectorAll('.content .slabel')].map(
      (strip) => `${strip.querySelector('h3')!.textContent}: ${strip.querySelector('.n')!.textContent}`,
    ),
  );
}

/** The masthead paragraph of the content area. */
/** The designations in the first `count` record tables of the content, table by table. */
export function tableDesignations(browser: Browser, count: number): Promise<(string | null)[][]> {
  return browser.execute(
    (count: number) =>
      [...document.querySelectorAll('.content .tbl')].slice(0, count).map((table) =>
        [...table.querySelectorAll('.trow:not(.head) .desig')].map((cell) => cell.textContent),
      ),
    count,
  );
}

export function mastheadLine(browser: Browser): Promise<string> {
  return browser.execute(() => document.querySelector('.content .masthead p')?.textContent ?? '');
}

/** The raw stored lists. */
export function storedLists(browser: Browser): Promise<{ favorites: string | null; recent: string | null }> {
  return browser.execute(() => ({
    favorites: localStorage.getItem('astrolume_favorites'),
    recent: localStorage.getItem('astrolume_recent'),
  }));
}

/** Designation and name of each record row in the content area, e.g. "ALX-0010 Ceres". */
export function rowTitles(browser: Browser, within = '.content'): Promise<string[]> {
  return browser.execute(
    (scope: string) =>
      [...document.querySelectorAll(`${scope} .trow:not(.head)`)].map(
        (row) => `${row.querySelector('.desig')!.textContent} ${row.querySelector('.nm')!.firstChild!.textContent}`,
      ),
    within,
  );
}

/** Replaces the search field's contents by typing `text` with real key events. */
export async function search(browser: Browser, text: string): Promise<void> {
  const field = await browser.$('.cmd input');
  await field.click();
  await browser.execute(() => document.querySelector<HTMLInputElement>('.cmd input')!.select());
  await browser.keys(['Backspace']);
  if (text) await field.addValue(text);
  await browser.waitUntil(
    async () => (await browser.execute(() => document.querySelector<HTMLInputElement>('.cmd input')!.value)) === text,
    { timeout: 5000, timeoutMsg: `the search field never held ${JSON.stringify(text)}` },
  );
}

/** Opens a record by searching for its name and clicking the row that bears it; waits for its page. */
export async function openRecordNamed(browser: Browser, name: string): Promise<void> {
  await search(browser, name);
  await waitInPage(browser, `a row for ${name}`, () => document.querySelectorAll('.content .trow:not(.head)').length > 0);
  const clicked = await browser.execute((wanted: string) => {
    const row = [...document.querySelectorAll<HTMLElement>('.content .trow:not(.head)')].find(
      (candidate) => candidate.querySelector('.nm')?.firstChild?.textContent === wanted,
    );
    row?.click();
    return !!row;
  }, name);
  if (!clicked) throw new Error(`no search row named ${name}`);
  await waitFor(`the record of ${name}`, async () =>
    (await browser.execute(() => document.querySelector('.det-name')?.textContent)) === name ? true : undefined,
  );
}

/** Scrolls the console's column so that the element stands `margin` pixels below its top, just under the top line. */
export function scrollUnderTopLine(browser: Browser, selector: string, margin = 90): Promise<void> {
  return browser.execute(
    (query: string, gap: number) => {
      const main = document.querySelector('.main')!;
      main.scrollTo(0, document.querySelector(query)!.getBoundingClientRect().top + main.scrollTop - gap);
    },
    selector,
    margin,
  );
}
