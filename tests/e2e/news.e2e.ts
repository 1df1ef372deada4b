import { chmodSync, existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { sampleArticles, samplePicture, startNewsServices, type NewsServices } from './fixtures/news-services';
import { automationBinary, releaseBinary, screenshot, startApp, waitInPage, type App, type Browser } from './harness';

const ERROR_LINE = 'COULD NOT LOAD THE LATEST NEWS. CHECK YOUR INTERNET CONNECTION AND TRY AGAIN.';

/** A stand-in `xdg-open` that writes down what it was asked to open. */
function standInLauncher(): { dir: string; log: string } {
  const dir = mkdtempSync(join(tmpdir(), 'astrolume-launcher-'));
  const log = join(dir, 'opened.log');
  for (const name of ['xdg-open', 'gio']) {
    writeFileSync(join(dir, name), `#!/bin/sh\nprintf '%s\\n' "$*" >> '${log}'\n`);
    chmodSync(join(dir, name), 0o755);
  }
  return { dir, log };
}

/** Clicks the boot screen away, from the page: the video may end it before a WebDriver click lands. */
async function enterConsole(browser: Browser) {
  await browser.execute(() => (document.querySelector('.boot-screen') as HTMLElement | null)?.click());
  await (await browser.$('.shell')).waitForExist();
}

async function openSideLink(browser: Browser, text: string) {
  await (await browser.$(`.side-link*=${text}`)).click();
}

/** What the news view shows below its button, read in one go. */
function newsBody(browser: Browser) {
  return browser.execute(() => {
    const button = document.querySelector<HTMLButtonElement>('.news-actions .btn-amber');
    const status = document.querySelector('.status-line');
    return {
      button: button ? { text: button.textContent, disabled: button.disabled } : null,
      status: status ? { text: status.textContent, error: status.classList.contains('err'), colour: getComputedStyle(status).color } : null,
      picture: document.querySelector<HTMLImageElement>('.apod img')?.getAttribute('src') ?? null,
      pictureTitle: document.querySelector('.apod h2')?.textContent ?? null,
      grid: document.querySelector('.news-grid') !== null,
      titles: [...document.querySelectorAll('.news-card h3')].map((title) => title.textContent),
    };
  });
}

describe('astronomy news against stand-in services', () => {
  let services: NewsServices;
  let launcher: ReturnType<typeof standInLauncher>;
  let app: App;

  beforeAll(async () => {
    services = await startNewsServices();
    launcher = standInLauncher();
    app = await startApp({
      env: {
        ASTROLUME_APOD_BASE: services.base,
        ASTROLUME_NEWS_BASE: services.base,
        PATH: `${launcher.dir}:${process.env.PATH}`,
      },
    });
    await enterConsole(app.browser);
  });
  afterAll(async () => {
    await app?.close();
    await services?.close();
  });

  it('fetches nothing until the news view opens, then shows the uplink line, the picture and the cards', async () => {
    const { browser } = app;
    await browser.pause(500);
    expect(services.requests).toEqual([]);

    services.articles = { json: sampleArticles(services.base, 7), delayMs: 1500 };
    await openSideLink(browser, 'Astronomy News');
    // The trigger runs after the render that shows the view, so the first frame may still be idle.
    await waitInPage(browser, 'the refresh to start', () => document.querySelector('.status-line') !== null);
    const loading = await newsBody(browser);
    expect(loading).toMatchObject({
      button: { text: 'REFRESHING…', disabled: true },
      status: { text: 'ESTABLISHING UPLINK…', error: false },
      picture: null,
      grid: false,
    });
    await screenshot(browser, 'news-loading');

    await waitInPage(browser, 'the cards', () => document.querySelectorAll('.news-card').length === 7);
    const loaded = await newsBody(browser);
    expect(loaded).toMatchObject({
      button: { text: '↻ REFRESH', disabled: false },
      status: null,
      picture: `${services.base}/img/200.svg`,
      pictureTitle: 'The Pillars of Creation',
    });
    expect(loaded.titles[0]).toBe('Headline 1: a probe reaches its orbit');
    expect([...services.requests].sort()).toEqual(['/planetary/apod?api_key=PLAN_ORB', '/v4/articles/?limit=24']);

    const cards = await browser.execute(() =>
      [...document.querySelectorAll('.news-card')].slice(0, 3).map((card) => ({
        image: card.firstElementChild?.tagName,
        meta: [...card.querySelectorAll('.meta > *')].map((part) => part.textContent),
        summary: card.querySelector('p')?.textContent ?? '',
        more: card.querySelector('.more')?.textContent,
      })),
    );
    expect(cards.map((card) => card.image)).toEqual(['IMG', 'IMG', 'DIV']); // the third article has no image
    expect(cards[0].meta[0]).toBe('SpaceNews');
    expect(cards[0].meta[1]).toMatch(/2025/);
    expect(cards[1].summary).toHaveLength(141); // cut at 140, then "…"
    expect(cards[1].summary.endsWith('…')).toBe(true);
    expect(cards[0].more).toBe('READ ↗');
    await screenshot(browser, 'news-loaded');

    await (await browser.$('.nav-item')).click();
    await openSideLink(browser, 'Astronomy News');
    await browser.pause(500);
    expect((await newsBody(browser)).titles).toHaveLength(7);
    expect(services.requests).toHaveLength(2); // loaded news is not fetched again on return
  });

  it('replaces the cards on refresh and keeps the old picture when only the picture fails', async () => {
    const { browser } = app;
    services.picture = 'drop';
    services.articles = { json: sampleArticles(services.base, 4, 'Second') };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the new cards', () => document.querySelector('.news-card h3')?.textContent?.startsWith('Second'));
    const body = await newsBody(browser);
    expect(body.titles).toHaveLength(4);
    expect(body.status).toBeNull();
    expect(body.picture).toBe(`${services.base}/img/200.svg`);
  });

  it('finishes a refresh begun before leaving the view, and shows it on return', async () => {
    const { browser } = app;
    // A dropped connection may be retried by the network layer itself, so the picture answers here.
    services.picture = { json: samplePicture(services.base) };
    const asked = services.requests.length;
    services.articles = { json: sampleArticles(services.base, 5, 'Later'), delayMs: 1200 };
    await (await browser.$('.btn-amber')).click();
    await openSideLink(browser, 'Saved Records');
    await browser.pause(1800);
    await openSideLink(browser, 'Astronomy News');
    await browser.pause(300);
    const body = await newsBody(browser);
    expect(body.titles).toHaveLength(5);
    expect(body.titles[0]).toMatch(/^Later/);
    expect(services.requests).toHaveLength(asked + 2);
  });

  it('shows a failed refresh as one error line in the error colour, also after leaving and coming back', async () => {
    const { browser } = app;
    services.picture = { json: { ...(samplePicture(services.base) as object), title: 'Fresh picture' } };
    services.articles = { status: 503, text: '<html>down</html>' };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the error line', () => document.querySelector('.status-line.err') !== null);
    const failed = await newsBody(browser);
    expect(failed).toMatchObject({
      button: { text: '↻ REFRESH', disabled: false },
      status: { text: ERROR_LINE, error: true, colour: 'rgb(255, 107, 107)' },
      picture: null,
      grid: false,
    });
    await screenshot(browser, 'news-error');

    const asked = services.requests.length;
    await openSideLink(browser, 'Recently Added');
    await openSideLink(browser, 'Astronomy News');
    await browser.pause(500);
    expect((await newsBody(browser)).status).toMatchObject({ text: ERROR_LINE, error: true });
    expect(services.requests).toHaveLength(asked);

    services.articles = { json: sampleArticles(services.base, 2, 'Recovered') };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the recovered cards', () => document.querySelectorAll('.news-card').length === 2);
    expect(await newsBody(browser)).toMatchObject({ status: null, pictureTitle: 'Fresh picture' });
  });

  it('shows an empty grid for no articles and fetches again on the next visit', async () => {
    const { browser } = app;
    services.articles = { json: { results: [] } };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the empty grid', () => document.querySelector('.news-grid')?.childElementCount === 0);
    expect(await newsBody(browser)).toMatchObject({ status: null, grid: true, pictureTitle: 'Fresh picture' });

    const asked = services.requests.length;
    services.articles = { json: sampleArticles(services.base, 1) };
    await (await browser.$('.side-link*=Astronomy News')).click(); // the view already shown, entered again
    await waitInPage(browser, 'the fetched card', () => document.querySelectorAll('.news-card').length === 1);
    expect(services.requests).toHaveLength(asked + 2);
  });

  it('shows markup from the services as text', async () => {
    const { browser } = app;
    const hostile = '<img src=x onerror="window.__injected=1"><b>Bold</b> claim';
    services.picture = { json: { ...(samplePicture(services.base) as object), title: hostile, explanation: '<script>window.__injected=2</script>' } };
    services.articles = {
      json: { results: [{ id: 1, url: 'https://news.example/x', title: hostile, summary: '<i>x</i>', news_site: '<u>s</u>', published_at: 'yesterday' }] },
    };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the hostile card', () => document.querySelectorAll('.news-card').length === 1);
    const shown = await browser.execute(() => ({
      title: document.querySelector('.news-card h3')!.textContent,
      markupInCard: document.querySelector('.news-card .body')!.querySelectorAll('img, b, i, u, script').length,
      pictureTitle: document.querySelector('.apod h2')!.textContent,
      explanation: document.querySelector('.apod p')!.textContent,
      date: document.querySelector('.news-card .meta')!.lastElementChild!.textContent,
      injected: (window as unknown as { __injected?: number }).__injected ?? null,
    }));
    expect(shown).toEqual({
      title: hostile,
      markupInCard: 0,
      pictureTitle: hostile,
      explanation: '<script>window.__injected=2</script>',
      date: '',
      injected: null,
    });
  });

  it('fails a body too large to read, and a deeply nested picture does no harm', async () => {
    const { browser } = app;
    services.picture = { text: '['.repeat(1_500_000) };
    services.articles = { text: JSON.stringify({ results: [], pad: 'x'.repeat(3 * 1024 * 1024) }) };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the error line', () => document.querySelector('.status-line.err') !== null);
    // The console still answers: a click on the button starts the next refresh at once.
    services.picture = { json: samplePicture(services.base) };
    services.articles = { json: sampleArticles(services.base, 3) };
    await (await browser.$('.btn-amber')).click();
    await waitInPage(browser, 'the cards', () => document.querySelectorAll('.news-card').length === 3, 5_000);
  });

  it("opens a card's article in the desktop's launcher", async () => {
    const { browser } = app;
    await (await browser.$('.news-card:nth-child(2)')).click();
    const deadline = Date.now() + 10_000;
    while (!existsSync(launcher.log) && Date.now() < deadline) await browser.pause(200);
    expect(existsSync(launcher.log) ? readFileSync(launcher.log, 'utf8') : '').toContain('https://news.example/articles/2');
  });
});

describe('the stand-in addresses', () => {
  it('reach the page unchanged in the test flavour, whatever they hold', async () => {
    const odd = 'http://127.0.0.1:9/a"b\\c\n</script>\'';
    const app = await startApp({ env: { ASTROLUME_APOD_BASE: odd, ASTROLUME_NEWS_BASE: 'http://127.0.0.1:9' } });
    try {
      const handed = await app.browser.execute(() => (window as unknown as { __ASTROLUME_TEST_SETTINGS__?: unknown }).__ASTROLUME_TEST_SETTINGS__);
      expect(handed).toEqual({ apodBase: odd, newsBase: 'http://127.0.0.1:9' });
    } finally {
      await app.close();
    }
  });

  it('are not read by the release build', () => {
    expect(readFileSync(automationBinary).includes('ASTROLUME_NEWS_BASE')).toBe(true);
    expect(readFileSync(releaseBinary).includes('ASTROLUME_NEWS_BASE')).toBe(false);
  });
});
