import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import { NEW_PLACE_EDITOR } from '../../model/place-editor';
import { actions, find, observer, text } from '../fixtures';
import { SkyPanel } from './sky-panel';

const panel = (category: string, id: string, changes: Partial<typeof observer> = {}) =>
  renderToString(<SkyPanel record={find(category, id)} actions={actions} {...observer} {...changes} />);

/** The panel's rows as label → value. */
const rows = (html: string) =>
  Object.fromEntries(
    [...html.matchAll(/<div class="sk">([^<]*)<\/div><div class="sv">([^<]*)<\/div>/g)].map(([, label, value]) => [label!.replace(/&#39;/g, "'"), value]),
  );

describe('the "In your sky" panel', () => {
  it('is left out for a record without a place on the sky', () => {
    expect(panel('spacecrafts', 'voyager1')).toBe('');
    expect(panel('planets', 'earth')).toBe('');
  });

  it("says where a star stands from the place, in the place's clock", () => {
    // 18:00 UTC on 16 December is 19:00 in Oslo: Betelgeuse has risen in the east-north-east.
    const html = panel('stars', 'betelgeuse');
    expect(text(html)).toEqual(expect.arrayContaining(['In Your Sky', 'From Oslo · ', 'Change']));
    expect(html).toMatch(/<p class="sky-status up">Up now · \d+° high in the E(NE)?<\/p>/);
    const found = rows(html);
    expect(found.Rises).toMatch(/^1[67]:\d\d in the ENE$/);
    expect(found.Highest).toMatch(/^0[01]:\d\d at 3[78]°$/);
    expect(found["Tonight's best"]).toBe(found.Highest);
    expect(found.Constellation).toBe('Orion');
    expect(found.Brightness).toMatch(/^mag 0\.\d · the naked eye$/);
    expect(found['RA / Dec (J2000)']).toBe('05h 55m 10s · +07° 24′ 25″');
    expect(html).not.toContain('sky-zone'); // Oslo's zone is the system's
  });

  it('says which zone its times are in when it is not the system\'s', () => {
    expect(text(panel('stars', 'betelgeuse', { systemZone: 'America/New_York' }))).toContain('Times are in Europe/Oslo (UTC+1).');
  });

  it('warns on the Sun, and gives a moon its planet and a small body its elements', () => {
    const sun = panel('stars', 'sun');
    expect(text(sun).some((line) => line.startsWith('Never look at the Sun through binoculars'))).toBe(true);
    expect(rows(sun)).not.toHaveProperty("Tonight's best");
    expect(rows(panel('moons', 'io')).Where).toMatch(/^Beside Jupiter, \d+(\.\d)?′ [a-z-]+$/);
    expect(rows(panel('moons', 'titan')).Where).toBe('Beside Saturn');
    expect(rows(panel('asteroids', 'ceres')).Orbit).toMatch(/^Elements for 1 Jan 2027, carried from those for .+ \(stellarium-data ssystem_minor\.ini \[.+\]\)$/);
  });

  it('tells a star that never rises, and one never setting, from the place', () => {
    expect(panel('stars', 'canopus')).toContain('<p class="sky-status">Never rises from here</p>');
    expect(rows(panel('stars', 'canopus'))["Tonight's best"]).toBe('Not well placed tonight (below the horizon while the sky is dark)');
    // Sirius culminates at 13° from Oslo.
    expect(rows(panel('stars', 'sirius'))["Tonight's best"]).toBe('Not well placed tonight (at most 13° while the sky is dark)');
    expect(panel('stars', 'polaris')).toContain('<p class="sky-status up">Always above the horizon from here</p>');
    expect(rows(panel('stars', 'canopus'))).not.toHaveProperty('Rises');
  });

  it('opens the place editor under its title while the place is changed', () => {
    const html = panel('stars', 'polaris', { placeEditor: NEW_PLACE_EDITOR });
    expect(html).toContain('aria-expanded="true"');
    expect(html).toContain('aria-label="Change the place the sky is seen from"');
    expect(text(html)).toContain('Loading the city list…');
  });
});
