import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startNewsServices, type NewsServices } from './fixtures/news-services';
import { newHome, screenshot, startApp, waitInPage, type App, type Browser } from './harness';

/** Clicks the boot screen away, unless the loading video already ended it. */
async function enterConsole(browser: Browser) {
  // Clicked from the page: the video may end the boot screen between a lookup and a WebDriver click.
  await browser.execute(() => (document.querySelector('.boot-screen') as HTMLElement | null)?.click());
  await (await browser.$('.shell')).waitForExist();
}

/** Opens the section at `position` (1 to 9) from the sidebar. */
async function openSection(browser: Browser, position: number) {
  await (await browser.$$('.nav-item'))[position].click();
  await (await browser.$('.tbl')).waitForExist();
}

/** Shows a view from its top, once its rows have slid in and its pictures had time to load. */
async function settle(browser: Browser) {
  await browser.execute(() => {
    document.querySelector('.main')!.scrollTop = 0;
  });
  await browser.pause(900);
}

/** The inner size the page sees, which is what the style's window-width rules test. */
async function resize(browser: Browser, width: number, height: number): Promise<number[]> {
  await browser.setWindowSize(width, height);
  return waitInPage(browser, `a ${width} px wide page`, () => (innerWidth > 0 ? [innerWidth, innerHeight] : false));
}

describe('the console style in the real application', () => {
  let services: NewsServices;
  let app: App;

  beforeAll(async () => {
    services = await startNewsServices();
    app = await startApp({ env: { ASTROLUME_APOD_BASE: services.base, ASTROLUME_NEWS_BASE: services.base } });
    // The loading video, two seconds in, if it plays here at all.
    const playing = await waitInPage(app.browser, 'the loading video', () => (document.querySelector('.boot-screen video') as HTMLVideoElement | null)?.currentTime! > 2, 8_000).catch(() => false);
    if (playing) await screenshot(app.browser, 'view-boot-1280x840');
    await enterConsole(app.browser);
  });
  afterAll(async () => {
    await app?.close();
    await services?.close();
  });

  it('defines the theme on the root, dark scheme included, with the two families declared in the sheet itself', async () => {
    const theme = await app.browser.execute(() => {
      const root = getComputedStyle(document.documentElement);
      const names = ['--bg', '--panel', '--panel-2', '--line', '--line-bright', '--ink', '--ink-dim', '--ink-faint', '--amber', '--amber-dim', '--danger', '--sans', '--mono'];
      const sheet = [...document.styleSheets].find((candidate) => candidate.href?.includes('/assets/'))!;
      const rules = [...sheet.cssRules];
      const faces = rules.filter((rule): rule is CSSFontFaceRule => rule instanceof CSSFontFaceRule);
      return {
        variables: Object.fromEntries(names.map((name) => [name, root.getPropertyValue(name).trim()])),
        scheme: root.colorScheme,
        imports: rules.filter((rule) => rule instanceof CSSImportRule).length,
        faces: [...new Set(faces.map((face) => `${face.style.getPropertyValue('font-family')} ${face.style.getPropertyValue('font-weight')} ${face.style.getPropertyValue('font-display')}`))],
        facesFirst: rules.findIndex((rule) => !(rule instanceof CSSFontFaceRule)) === faces.length,
      };
    });
    expect(theme.variables).toEqual({
      '--bg': '#0a0c0f',
      '--panel': '#0e1116',
      '--panel-2': '#12161c',
      '--line': '#1f2530',
      '--line-bright': '#2c3542',
      '--ink': '#e6ebf1',
      '--ink-dim': '#9aa6b4',
      '--ink-faint': '#5f6b7a',
      '--amber': '#ff9e3d',
      '--amber-dim': '#c9822f',
      '--danger': '#ff6b6b',
      '--sans': '"IBM Plex Sans", system-ui, sans-serif',
      '--mono': '"IBM Plex Mono", ui-monospace, monospace',
    });
    expect(theme.scheme).toBe('dark');
    expect(theme.imports).toBe(0);
    expect(theme.faces).toEqual([
      ...['400', '500', '600'].map((weight) => `"IBM Plex Mono" ${weight} swap`),
      ...['400', '500', '600', '700'].map((weight) => `"IBM Plex Sans" ${weight} swap`),
    ]);
    expect(theme.facesFirst).toBe(true);
  });

  it('lays the grid and the vignette under the shell', async () => {
    const layers = await app.browser.execute(() => {
      const body = getComputedStyle(document.body);
      const vignette = getComputedStyle(document.body, '::before');
      const shell = getComputedStyle(document.querySelector('.shell')!);
      return {
        grid: [body.backgroundImage, body.backgroundSize, body.backgroundPosition, body.overflow],
        vignette: [vignette.position, vignette.zIndex, vignette.pointerEvents, vignette.backgroundImage],
        shell: [shell.position, shell.zIndex],
      };
    });
    expect(layers).toEqual({
      grid: [
        'linear-gradient(rgb(31, 37, 48) 1px, rgba(0, 0, 0, 0) 1px), linear-gradient(to right, rgb(31, 37, 48) 1px, rgba(0, 0, 0, 0) 1px)',
        '64px 64px, 64px 64px',
        '-1px -1px, -1px -1px',
        'hidden',
      ],
      vignette: ['fixed', '0', 'none', 'radial-gradient(120% 90% at 50% 0%, rgba(10, 12, 15, 0.5), rgb(10, 12, 15) 70%)'],
      shell: ['relative', '1'],
    });
  });

  it('gives the shell its two columns and keeps the top line on top while the content scrolls', async () => {
    const { browser } = app;
    await openSection(browser, 4); // the moons: one long table
    await waitInPage(browser, 'all 208 moons', () => document.querySelectorAll('.content .trow:not(.head)').length === 208 || undefined);
    const frame = await browser.execute(() => {
      const main = document.querySelector('.main')!;
      main.scrollTop = 3000;
      const topline = document.querySelector('.topline')!;
      return {
        columns: getComputedStyle(document.querySelector('.shell')!).gridTemplateColumns,
        scrolled: main.scrollTop,
        toplineTop: topline.getBoundingClientRect().top,
        toplineStyle: [getComputedStyle(topline).position, getComputedStyle(topline).zIndex, getComputedStyle(topline).backdropFilter],
        scrollbar: (main as HTMLElement).offsetWidth - main.clientWidth,
      };
    });
    expect(frame).toEqual({
      columns: '268px 1012px',
      scrolled: 3000,
      toplineTop: 0,
      toplineStyle: ['sticky', '10', 'blur(4px)'],
      scrollbar: 12,
    });
    await browser.pause(300);
    await screenshot(browser, 'scrolled-under-topline-1280x840');
  });

  it('starts the seventh and later rows of a table 0.14 s late, all sliding in from the left', async () => {
    const timing = await app.browser.execute(() =>
      [...document.querySelector('.tbl')!.children].slice(0, 10).map((row) => {
        const style = getComputedStyle(row);
        return `${style.animationName} ${style.animationDuration} ${style.animationFillMode} ${style.animationDelay}`;
      }),
    );
    expect(timing).toEqual(
      ['0s', '0.02s', '0.04s', '0.06s', '0.08s', '0.1s', '0.12s', '0.14s', '0.14s', '0.14s'].map((delay) => `boot 0.45s both ${delay}`),
    );
  });

  it('keeps the header row on --panel-2 under the pointer, while a record row lights up', async () => {
    const { browser } = app;
    await settle(browser);
    const background = () => browser.execute(() => [...document.querySelectorAll('.trow')].slice(0, 2).map((row) => getComputedStyle(row).backgroundColor));
    await (await browser.$('.trow.head')).moveTo();
    await browser.pause(300);
    expect((await background())[0]).toBe('rgb(18, 22, 28)');
    await (await browser.$('.trow:not(.head)')).moveTo();
    await browser.pause(300);
    expect((await background())[1]).toBe('rgb(14, 17, 22)');
  });

  it('cuts a description too long for its column with an ellipsis, on one line', async () => {
    const cut = await app.browser.execute(() => {
      const small = document.querySelector<HTMLElement>('.trow:not(.head) .nm small')!;
      const kept = small.textContent;
      small.textContent = 'A description far longer than any name column is wide, '.repeat(8);
      const seen = [small.scrollWidth > small.clientWidth, small.getBoundingClientRect().height < 20, getComputedStyle(small).textOverflow];
      small.textContent = kept;
      return seen;
    });
    expect(cut).toEqual([true, true, 'ellipsis']);
  });

  it('hides the sidebar at 900 px and brings it back, 268 px wide, at 901 px', async () => {
    const { browser } = app;
    expect(await resize(browser, 900, 640)).toEqual([900, 640]);
    const narrow = await browser.execute(() => ({
      side: getComputedStyle(document.querySelector('.side')!).display,
      columns: getComputedStyle(document.querySelector('.shell')!).gridTemplateColumns,
      row: getComputedStyle(document.querySelector('.trow:not(.head)')!).gridTemplateColumns.replace(/^64px \d+(\.\d+)?px 84px$/, '64px 1fr 84px'),
      thumb: getComputedStyle(document.querySelector('.trow .thumb')!).display,
    }));
    expect(narrow).toEqual({ side: 'none', columns: '900px', row: '64px 1fr 84px', thumb: 'none' });

    expect(await resize(browser, 901, 640)).toEqual([901, 640]);
    const wide = await browser.execute(() => {
      const side = document.querySelector<HTMLElement>('.side')!;
      // 640 px is too short for the whole sidebar: it scrolls, with its narrower bar beside the right rule.
      return [getComputedStyle(side).display, side.getBoundingClientRect().width, side.offsetWidth - side.clientWidth - 1];
    });
    expect(wide).toEqual(['flex', 268, 8]);
    await screenshot(browser, 'view-frame-901x640'); // both scrollbars: the sidebar no longer fits either
    await resize(browser, 1280, 840);
  });

  it('screenshots every view at 1280 × 840 and the index and record views at 900 × 640', async () => {
    const { browser } = app;
    const shoot = async (name: string) => {
      await settle(browser);
      await screenshot(browser, `view-${name}`);
    };
    await (await browser.$('.mark')).click();
    await shoot('index-1280x840');
    await browser.execute(() => {
      document.querySelector('.main')!.scrollTop = 700;
    });
    await browser.pause(300);
    await screenshot(browser, 'view-index-lower-1280x840');

    await openSection(browser, 1);
    await settle(browser);
    for (const star of (await browser.$$('.trow .mini-fav')).slice(0, 3)) await star.click();
    await shoot('section-1280x840');
    await (await browser.$('.trow:not(.head)')).click();
    await (await browser.$('.det-name')).waitForExist();
    await shoot('record-1280x840');
    await browser.execute(() => {
      document.querySelector('.main')!.scrollTop = 600;
    });
    await browser.pause(300);
    await screenshot(browser, 'view-record-lower-1280x840');

    await (await browser.$('.cmd input')).setValue('nebula');
    await shoot('search-1280x840');
    await (await browser.$('.cmd input')).setValue('zzzz');
    await shoot('search-empty-1280x840');
    await (await browser.$('.side-link*=Saved Records')).click();
    await shoot('saved-1280x840');
    await (await browser.$('.side-link*=Recently Added')).click();
    await shoot('added-1280x840');
    await (await browser.$('.credits')).click();
    await shoot('credits-1280x840');
    await (await browser.$('.side-link*=Astronomy News')).click();
    await waitInPage(browser, 'the cards', () => document.querySelectorAll('.news-card').length > 0);
    await shoot('news-1280x840');
    await browser.execute(() => {
      document.querySelector('.main')!.scrollTop = 820;
    });
    await browser.pause(300);
    await screenshot(browser, 'view-news-cards-1280x840');

    await resize(browser, 900, 640);
    // The sidebar is hidden now: its items are reached through the page.
    await browser.execute(() => (document.querySelector('.mark') as HTMLElement).click());
    await shoot('index-900x640');
    await browser.execute(() => (document.querySelector('.catcell') as HTMLElement).click());
    await (await browser.$('.tbl')).waitForExist();
    await shoot('section-900x640');
    await browser.execute(() => (document.querySelector('.trow:not(.head)') as HTMLElement).click());
    await (await browser.$('.det-name')).waitForExist();
    await shoot('record-900x640');
    await resize(browser, 1280, 840);
  });
});

describe('reduced motion', () => {
  it('shows rows at once when the desktop turns animations off', async () => {
    const home = newHome();
    mkdirSync(join(home, 'config', 'gtk-3.0'), { recursive: true });
    writeFileSync(join(home, 'config', 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
    const app = await startApp({ home });
    try {
      await enterConsole(app.browser);
      await openSection(app.browser, 1);
      const seen = await app.browser.execute(() => ({
        reduced: matchMedia('(prefers-reduced-motion: reduce)').matches,
        animations: [...new Set([...document.querySelectorAll('.tbl > *')].map((row) => getComputedStyle(row).animationName))],
      }));
      expect(seen).toEqual({ reduced: true, animations: ['none'] });
    } finally {
      await app.close();
    }
  });
});
