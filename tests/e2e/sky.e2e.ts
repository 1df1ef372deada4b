// The observer's sky in the real program: the place guessed from the time zone and
// changed by city or typed coordinates, each record's "In your sky" panel, and the
// Tonight view with its filters; kept across a restart, usable by keyboard, red in
// night vision. What it reads holds at any hour and season: Polaris never sets from
// Oslo, Canopus never rises there, and the Moon is either up or not.
import { Key } from 'webdriverio';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { clickSideLink, crumb, enterConsole, openRecordNamed as openRecord, scrollUnderTopLine, startConsole } from './console-page';
import { screenshot, startApp, waitFor, waitInPage, type App, type Browser } from './harness';
import { paint } from './pixels';

const OSLO = { TZ: 'Europe/Oslo' };


/** Waits for the record view of `name`. */
function titled(browser: Browser, name: string): Promise<true> {
  return waitFor(`the record of ${name}`, async () =>
    (await browser.execute(() => document.querySelector('.det-name')?.textContent)) === name ? true : undefined,
  );
}

/** The panel as text: its title line, status and "Label: value" rows; null when the record has none. */
async function skyPanel(browser: Browser) {
  const found = await browser.execute(() => {
    const panel = document.querySelector('.sky-panel');
    if (!panel) return null;
    return {
      place: panel.querySelector('.place-line')!.textContent!,
      status: panel.querySelector('.sky-status')!.textContent!,
      rows: [...panel.querySelectorAll('.srow')].map((row) => [row.querySelector('.sk')!.textContent!, row.querySelector('.sv')!.textContent!]),
      zone: panel.querySelector('.sky-zone')?.textContent ?? null,
    };
  });
  return found && { ...found, rows: Object.fromEntries(found.rows) as Record<string, string> };
}

const storedPlace = (browser: Browser) => browser.execute(() => localStorage.getItem('astrolume_place'));

describe("the record's sky from the user's place", () => {
  let app: App;
  beforeAll(async () => {
    app = await startConsole({ env: OSLO });
  });
  afterAll(async () => {
    await app?.close();
  });

  it('guesses Oslo from the time zone, and tells a circumpolar star, one that never rises and a moon beside its planet', async () => {
    const { browser } = app;
    await openRecord(browser, 'Polaris');
    const polaris = (await skyPanel(browser))!;
    expect(polaris.place).toBe('From near Oslo (guessed from your time zone) · Change');
    expect(polaris.status).toBe('Always above the horizon from here');
    expect(polaris.rows).toMatchObject({ Constellation: 'Ursa Minor' });
    expect(polaris.rows['RA / Dec (J2000)']).toMatch(/^02h 3\dm \d\ds · \+89° 1\d′ \d\d″$/);
    expect(polaris.rows.Highest).toMatch(/^\d\d:\d\d at (59|60|61)°$/);
    expect(polaris.zone).toBeNull(); // the place's zone is the system's
    await screenshot(browser, 'sky-polaris');

    await openRecord(browser, 'Canopus');
    expect((await skyPanel(browser))!.status).toBe('Never rises from here');

    await openRecord(browser, 'Sirius');
    const sirius = (await skyPanel(browser))!;
    expect(sirius.status).toMatch(/^(Up now · \d+° high in the S?S?[EW]?|Below the horizon · rises \d\d:\d\d in the (SE|SSE|ESE))$/);
    expect(sirius.rows.Rises).toMatch(/^\d\d:\d\d in the (SE|SSE|ESE)$/);
    expect(sirius.rows.Sets).toMatch(/^\d\d:\d\d in the (SW|SSW|WSW)$/);
    expect(sirius.rows.Brightness).toBe('mag −1.5 · the naked eye');

    await openRecord(browser, 'Io');
    const io = (await skyPanel(browser))!;
    expect(io.rows.Where).toMatch(/^Beside Jupiter, \d+(\.\d)?′ (east|west|north-east|north-west|south-east|south-west|north|south)$/);

    await openRecord(browser, 'Jupiter');
    expect((await skyPanel(browser))!.rows.Brightness).toMatch(/^mag −[12]\.\d · the naked eye$/);
    await scrollUnderTopLine(browser, '.sky-panel');
    await screenshot(browser, 'record-sky');
  });

  it('shows no sky panel for a spacecraft, and warns before anything else on the Sun', async () => {
    const { browser } = app;
    await openRecord(browser, 'Voyager 1');
    expect(await skyPanel(browser)).toBeNull();
    await openRecord(browser, 'Sun');
    expect(await browser.execute(() => document.querySelector('.sky-warning')?.textContent)).toMatch(/^Never look at the Sun through binoculars/);
  });

  it('changes the place by city, refuses bad coordinates without changing it, and takes good ones', async () => {
    const { browser } = app;
    await openRecord(browser, 'Polaris');
    await (await browser.$('.place-change')).click();
    await waitInPage(browser, 'the city list', () => !document.querySelector('.pe-note'));
    expect(await browser.execute(() => document.activeElement === document.querySelector('.pe-field input'))).toBe(true);
    await browser.keys('sydney'.split(''));
    await waitInPage(browser, 'Sydney offered', () => document.querySelector('.pe-city')?.firstChild?.textContent === 'Sydney');
    await (await browser.$('.pe-city')).click();
    await waitInPage(browser, 'the place changed', () => document.querySelector('.place-line')?.textContent === 'From Sydney · Change');
    const fromSydney = (await skyPanel(browser))!;
    expect(fromSydney.status).toBe('Never rises from here');
    expect(fromSydney.zone).toMatch(/^Times are in Australia\/Sydney \(UTC\+1[01]\)\.$/);
    expect(JSON.parse((await storedPlace(browser))!)).toMatchObject({ name: 'Sydney', zone: 'Australia/Sydney' });

    await (await browser.$('.place-change')).click();
    const typed = await browser.$('.pe-typed input');
    await typed.setValue('95 N, 10 E');
    await (await browser.$('.pe-typed button')).click();
    const message = await waitInPage(browser, 'the refusal', () => document.querySelector('.pe-message[role=alert]')?.textContent);
    expect(message).toMatch(/latitude/i);
    expect(await browser.execute(() => document.querySelector('.place-line')?.textContent)).toBe('From Sydney · Change');
    await typed.setValue('69.65 N, 18.96 E');
    await browser.keys([Key.Enter]);
    await waitInPage(browser, 'the typed place', () => !document.querySelector('.place-editor'));
    expect((await skyPanel(browser))!.place).toBe('From 69.65° N, 18.96° E · Change');
    await screenshot(browser, 'sky-typed-place');
  });

  it('keeps the chosen place across a restart, and falls back to the guess when the stored one is unreadable', async () => {
    const home = app.home;
    await app.close();
    app = await startApp({ home, env: OSLO });
    let browser = app.browser;
    await enterConsole(browser);
    await openRecord(browser, 'Polaris');
    expect((await skyPanel(browser))!.place).toBe('From 69.65° N, 18.96° E · Change');

    await browser.execute(() => localStorage.setItem('astrolume_place', '{"name":"Nowhere","latitude":123'));
    await app.close();
    app = await startApp({ home, env: OSLO });
    browser = app.browser;
    await enterConsole(browser);
    await openRecord(browser, 'Polaris');
    expect((await skyPanel(browser))!.place).toBe('From near Oslo (guessed from your time zone) · Change');
    expect(await browser.execute(() => localStorage.getItem('astrolume_place_unreadable'))).toBe('{"name":"Nowhere","latitude":123');
    expect(await storedPlace(browser)).toBeNull();
  });
});

/** The Tonight list as "name|section" per row. */
const tonightRows = (browser: Browser) =>
  browser.execute(() =>
    [...document.querySelectorAll('.tonight-tbl .trow:not(.head)')].map(
      (row) => `${row.querySelector('.nm')!.firstChild!.textContent}|${row.querySelector('.cls')!.textContent}`,
    ),
  );

/** Waits until the Tonight list has finished building its rows, then reads them. */
async function settledRows(browser: Browser): Promise<string[]> {
  await waitInPage(browser, 'the whole list', () => {
    const count = Number(document.querySelector('.slabel .n')?.textContent?.split(' ')[0]);
    const shown = document.querySelectorAll('.tonight-tbl .trow:not(.head)').length;
    return count === shown || (count === 0 && !!document.querySelector('.content .empty'));
  });
  return tonightRows(browser);
}

describe('the Tonight view', () => {
  let app: App;
  beforeAll(async () => {
    app = await startConsole({ env: OSLO });
  });
  afterAll(async () => {
    await app?.close();
  });

  it('gives the almanac and lists what is up tonight, filtered and ordered, and opens a record from it', async () => {
    const { browser } = app;
    await clickSideLink(browser, 'Tonight');
    expect(await crumb(browser)).toEqual(['SKY', 'TONIGHT']);
    // Pairs, not an object: the driver does not keep an object's member order.
    const cells = await browser.execute(() =>
      [...document.querySelectorAll('.al-cell')].map((cell) => [cell.querySelector('.sk')!.textContent!, cell.querySelector('.sv')!.textContent!]),
    );
    const almanac = Object.fromEntries(cells);
    expect(cells.map(([label]) => label)).toEqual([
      'Sunset', 'Sunrise', 'Civil twilight ends', 'Civil twilight begins', 'Nautical twilight ends', 'Nautical twilight begins',
      'Astronomical twilight ends', 'Astronomical twilight begins', 'Hours of darkness', 'Moon', 'Moonrise', 'Moonset',
    ]);
    expect(almanac.Sunset).toMatch(/^\d\d:\d\d$/);
    expect(almanac.Moon).toMatch(/^(New Moon|Waxing crescent|First quarter|Waxing gibbous|Full Moon|Waning gibbous|Last quarter|Waning crescent), \d+% lit$/);

    const all = await settledRows(browser);
    expect(all).toContain('Polaris|Stars'); // at 60° all night from Oslo
    expect(all).not.toContain('Canopus|Stars');
    expect(all.some((row) => row.endsWith('|Spacecrafts'))).toBe(false);
    await screenshot(browser, 'tonight');
    await scrollUnderTopLine(browser, '.slabel');
    await screenshot(browser, 'tonight-list');
    await browser.execute(() => document.querySelector('.main')!.scrollTo(0, 0));

    await (await browser.$('.chip=Moons')).click();
    const moons = await settledRows(browser);
    expect(moons.length).toBeGreaterThan(0);
    expect(moons.every((row) => row.endsWith('|Moons'))).toBe(true);
    await (await browser.$('.chip=Stars')).click();
    const moonsAndStars = await settledRows(browser);
    expect(moonsAndStars).toContain('Polaris|Stars');
    expect(moonsAndStars.every((row) => /\|(Moons|Stars)$/.test(row))).toBe(true);

    // Polaris stands about 60° high from Oslo: a lowest altitude of 60° keeps or drops it by a hair, 45° keeps it.
    await (await browser.$('.tf-select select')).selectByAttribute('value', '45');
    expect(await settledRows(browser)).toContain('Polaris|Stars');
    await (await browser.$('.tf-check input')).click();
    expect(await settledRows(browser)).toEqual([]);
    expect(await browser.execute(() => document.querySelector('.content .empty')?.textContent)).toBe('NOTHING MATCHES THESE FILTERS TONIGHT');
    await (await browser.$('.tf-check input')).click();

    // The filters are stored after the view that shows them is painted, the sky chart with it.
    await waitInPage(browser, 'the filters stored', () => JSON.parse(localStorage.getItem('astrolume_tonight') ?? '{}').savedOnly === false);
    const stored = JSON.parse((await browser.execute(() => localStorage.getItem('astrolume_tonight')))!);
    expect(stored).toMatchObject({ sections: ['moons', 'stars'], minAltitude: 45, savedOnly: false });

    await browser.execute(() => {
      const row = [...document.querySelectorAll<HTMLElement>('.tonight-tbl .trow:not(.head)')].find((r) => r.querySelector('.nm')!.firstChild!.textContent === 'Polaris');
      row!.click();
    });
    await waitInPage(browser, 'the record of Polaris', () => document.querySelector('.det-name')?.textContent === 'Polaris');
  });

  it('keeps its filters across a restart', async () => {
    const home = app.home;
    await app.close();
    app = await startApp({ home, env: OSLO });
    const { browser } = app;
    await enterConsole(browser);
    await clickSideLink(browser, 'Tonight');
    await settledRows(browser);
    const filters = await browser.execute(() => ({
      pressed: [...document.querySelectorAll('.chip[aria-pressed=true]')].map((chip) => chip.textContent),
      altitude: document.querySelector<HTMLSelectElement>('.tf-select select')!.value,
    }));
    expect(filters).toEqual({ pressed: ['Moons', 'Stars'], altitude: '45' });
  });

  it('is reached and used by keyboard alone: the link, the place editor, a filter and a row', async () => {
    const { browser } = app;
    await browser.execute(() => document.querySelector<HTMLElement>('.mark')!.focus());
    const tabUntil = async (matches: () => boolean, what: string) => {
      for (let step = 0; step < 80; step++) {
        await browser.keys([Key.Tab]);
        if (await browser.execute(matches)) return;
      }
      throw new Error(`Tab never reached ${what}`);
    };
    await tabUntil(() => document.activeElement?.textContent?.includes('Tonight') === true && document.activeElement.classList.contains('side-link'), 'the Tonight link');
    await browser.keys([Key.Enter]);
    await waitInPage(browser, 'the Tonight view focused', () => document.activeElement?.id === 'view-title' && document.activeElement.textContent === 'Tonight');
    await tabUntil(() => document.activeElement?.classList.contains('place-change') === true, 'Change');
    await browser.keys([Key.Enter]);
    await waitInPage(browser, 'the city field focused', () => document.activeElement === document.querySelector('.pe-field input'));
    await browser.keys('tromso'.split(''));
    await waitInPage(browser, 'Tromsø offered', () => document.querySelector('.pe-city')?.firstChild?.textContent === 'Tromsø');
    await browser.keys([Key.Tab]);
    expect(await browser.execute(() => document.activeElement?.classList.contains('pe-city'))).toBe(true);
    await browser.keys([Key.Enter]);
    await waitInPage(browser, 'the place changed', () => document.querySelector('.place-line')?.textContent === 'From Tromsø · Change');
    expect(await browser.execute(() => document.activeElement?.classList.contains('place-change'))).toBe(true);

    await tabUntil(() => document.activeElement?.textContent === 'All' && document.activeElement.classList.contains('chip'), 'the All chip');
    await browser.keys([Key.Space]);
    await waitInPage(browser, 'every section', () => document.querySelector('.chip.on')?.textContent === 'All');
    await settledRows(browser);
    await tabUntil(() => document.activeElement?.classList.contains('trow') === true, 'the first row');
    const name = await browser.execute(() => document.activeElement!.querySelector('.nm')!.firstChild!.textContent);
    await browser.keys([Key.Enter]);
    await titled(browser, name!);
  });
});

describe('the observer views in night vision', () => {
  let app: App;
  beforeAll(async () => {
    app = await startConsole({ env: OSLO });
  });
  afterAll(async () => {
    await app?.close();
  });

  it('paint the sky panel, the place editor and the Tonight view without a green or blue pixel', async () => {
    const { browser } = app;
    await clickSideLink(browser, 'Night Vision');
    await waitInPage(browser, 'night vision', () => document.documentElement.classList.contains('night'));
    await openRecord(browser, 'Betelgeuse');
    await scrollUnderTopLine(browser, '.sky-panel');
    await browser.pause(800);
    expect((await paint(browser, [])).notRed).toBe(0);
    await screenshot(browser, 'sky-panel-night');
    await (await browser.$('.place-change')).click();
    await browser.keys('berlin'.split(''));
    await waitInPage(browser, 'Berlin offered', () => document.querySelector('.pe-city')?.firstChild?.textContent === 'Berlin');
    await browser.pause(500);
    expect((await paint(browser, [])).notRed).toBe(0);
    await browser.keys([Key.Escape]);
    await clickSideLink(browser, 'Tonight');
    await settledRows(browser);
    await browser.pause(1000); // the thumbnails
    expect((await paint(browser, [])).notRed).toBe(0);
    await screenshot(browser, 'tonight-night');
  });
});
