import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import { DEFAULT_TONIGHT_FILTERS, type TonightFilters } from '../../model/tonight-filters';
import type { SkyCharts } from '../../model/state';
import type { Place } from '../../sky/place';
import { actions, observer, shipped, text } from '../fixtures';
import { TonightView } from './index';

const TROMSO: Place = { name: 'Tromsø', latitude: 69.6496, longitude: 18.956, zone: 'Europe/Oslo', origin: 'chosen' };

interface ViewChanges {
  place?: Place;
  now?: Date;
  filters?: Partial<TonightFilters>;
  favorites?: { category: string; id: string }[];
  skyOffsetMinutes?: number;
  skyCharts?: SkyCharts;
}

function view(changes: ViewChanges = {}) {
  return renderToString(
    <TonightView
      catalog={shipped}
      place={changes.place ?? observer.place}
      placeEditor={null}
      now={changes.now ?? observer.now}
      systemZone={observer.systemZone}
      filters={{ ...DEFAULT_TONIGHT_FILTERS, ...changes.filters }}
      favorites={changes.favorites ?? []}
      actions={actions}
      skyOffsetMinutes={changes.skyOffsetMinutes ?? 0}
      skyCharts={changes.skyCharts ?? null}
    />,
  );
}

const almanac = (html: string) =>
  Object.fromEntries([...html.matchAll(/<div class="al-cell"><div class="sk">([^<]*)<\/div><div class="sv">([^<]*)<\/div>/g)].map(([, k, v]) => [k, v]));

describe('the Tonight view', () => {
  it("gives the night's almanac in the place's clock, the place, and a list with its count", () => {
    const html = view();
    expect(text(html)).toEqual(expect.arrayContaining(['Tonight', 'From Oslo · ', 'Change', 'Up Tonight']));
    const cells = almanac(html);
    expect(Object.keys(cells)).toEqual([
      'Sunset', 'Sunrise', 'Civil twilight ends', 'Civil twilight begins', 'Nautical twilight ends', 'Nautical twilight begins',
      'Astronomical twilight ends', 'Astronomical twilight begins', 'Hours of darkness', 'Moon', 'Moonrise', 'Moonset',
    ]);
    // Oslo on 16 December 2026: the Naval Observatory's method gives sunset about 15:12 and sunrise 09:17.
    expect(cells.Sunset).toMatch(/^15:1\d$/);
    expect(cells.Sunrise).toMatch(/^09:1\d$/);
    expect(cells['Hours of darkness']).toMatch(/^1[23] h \d\d min$/);
    const count = Number(/(\d+) RECORDS/.exec(html)![1]);
    expect(count).toBeGreaterThan(100);
    expect(html.match(/class="trow" /g)!.length).toBe(Math.min(count, 32)); // the first window's rows, then more in later tasks
  });

  it('says plainly when the Sun does not rise, and when it does not set', () => {
    const polarNight = view({ place: TROMSO });
    expect(text(polarNight)).toContain('Polar night: the Sun does not rise today; the sky is darkest away from noon.');
    expect(almanac(polarNight)).toMatchObject({ Sunset: 'no sunrise today', Sunrise: 'does not rise' });
    const midnightSun = view({ place: TROMSO, now: new Date('2026-06-20T20:00:00Z') });
    expect(text(midnightSun)).toContain('Midnight sun: the Sun does not set tonight, and the sky never gets dark.');
    expect(almanac(midnightSun)).toMatchObject({ Sunset: 'does not set', Sunrise: 'up all night', 'Hours of darkness': '0 h 00 min' });
    expect(text(midnightSun)).toContain('THE SUN DOES NOT SET TONIGHT');
  });

  it('marks the filters it applies, defines each part of the night, and says when nothing matches', () => {
    const html = view({ filters: { sections: ['moons'], part: 'evening', savedOnly: true } });
    expect(html).toMatch(/<button class="chip on" aria-pressed="true">Moons<\/button>/);
    expect(html).toMatch(/<button class="chip" aria-pressed="false">All<\/button>/);
    expect(text(html)).toEqual(expect.arrayContaining([expect.stringMatching(/^sunset 15:1\d → midnight 00:00$/), expect.stringMatching(/^midnight 00:00 → sunrise 09:1\d$/)]));
    expect(text(html)).toContain('NOTHING MATCHES THESE FILTERS TONIGHT');
    // 02:00 in Oslo: the night is still under way, its evening over.
    expect(text(view({ now: new Date('2026-12-17T01:00:00Z'), filters: { part: 'evening' } }))).toContain('THE EVENING IS OVER');
  });
});
