import { describe, expect, it, vi } from 'vitest';
import { shippedCatalog } from '../catalog/assemble';
import { consoleActions } from './actions';
import {
  effectiveRoute,
  enterApp,
  initialState,
  missionClockText,
  navigate,
  openRecord,
  setSearchText,
  tickClock,
  type ConsoleState,
  type Route,
} from './state';

const start = (): ConsoleState => initialState({ favorites: [], recent: [] }, new Date('2026-03-01T09:05:03.250Z'));
const sirius = { id: 'siriusb', name: 'Sirius B', description: 'd', category: 'stars', subLabel: 'Giant Stars', desig: 'ALX-0075' };

describe('the mission clock', () => {
  it.each([
    ['2026-03-01T09:05:03.999Z', '09:05:03Z'],
    ['2026-03-01T21:40:00.000Z', '21:40:00Z'],
    ['2026-03-01T00:00:00.000Z', '00:00:00Z'],
  ])('reads %s as %s', (iso, text) => {
    expect(missionClockText(new Date(iso))).toBe(text);
  });

  it('is set when the state is created and replaced at each tick', () => {
    const state = start();
    expect(state.clockText).toBe('09:05:03Z');
    expect(tickClock(state, new Date('2026-03-01T09:05:04Z')).clockText).toBe('09:05:04Z');
  });
});

describe('the starting state', () => {
  it('boots at home with an empty search and the lists it was given', () => {
    const favorites = [{ id: 'io', category: 'moons' }];
    const state = initialState({ favorites, recent: [] }, new Date());
    expect(state).toMatchObject({ phase: 'loading', route: { name: 'home' }, searchText: '', favorites });
    expect(state.news).toEqual({ articles: [], picture: null, loading: false, error: null });
  });

  it('starts in night vision only when the stored choice says so', () => {
    expect(start().night).toBe(false);
    expect(initialState({ favorites: [], recent: [], night: true }, new Date()).night).toBe(true);
  });
});

describe('the effective route', () => {
  const onRecord = { ...start(), route: { name: 'detail', category: 'stars', id: 'siriusb' } as Route };

  it.each([
    ['', 'detail'],
    ['   ', 'detail'],
    ['\t\u00a0\u2028\ufeff', 'detail'],
    ['a', 'search'],
    ['  mars ', 'search'],
  ])('with search text %j is %s', (searchText, name) => {
    expect(effectiveRoute({ ...onRecord, searchText }).name).toBe(name);
  });

  it('leaves the stored route alone while a search is shown', () => {
    const typed = setSearchText(onRecord, 'x');
    expect(typed.route).toBe(onRecord.route);
    expect(effectiveRoute(setSearchText(typed, '')).name).toBe('detail');
  });

  it('keeps the search text exactly as typed', () => {
    expect(setSearchText(start(), '  mars ').searchText).toBe('  mars ');
  });
});

describe('navigation', () => {
  it('empties the search and stores a fresh descriptor, even for the route already shown', () => {
    const searching = setSearchText(start(), 'saturn');
    const moved = navigate(searching, { name: 'home' });
    expect(moved.searchText).toBe('');
    expect(moved.route).toEqual({ name: 'home' });
    expect(moved.route).not.toBe(searching.route);
  });

  it('opening a record pushes it onto recent, empties the search and routes by its key', () => {
    const state = openRecord(setSearchText(start(), 'sirius'), sirius);
    expect(state.searchText).toBe('');
    expect(state.route).toEqual({ name: 'detail', category: 'stars', id: 'siriusb' });
    expect(state.recent.map((entry) => entry.id)).toEqual(['siriusb']);
  });
});

describe('the boot phase', () => {
  it('ends once and never returns', () => {
    const app = enterApp(start());
    expect(app.phase).toBe('app');
    expect(enterApp(app)).toBe(app);
  });
});

describe('the console actions', () => {
  /** A state holder that applies each change at once, as the page's does. */
  function holder() {
    let state = start();
    const actions = consoleActions((change) => (state = change(state)), { random: () => 0.999999 });
    return { actions, current: () => state };
  }

  it('switch night vision on and off, leaving the route and the search alone', () => {
    const { actions, current } = holder();
    actions.setSearchText('mars');
    actions.toggleNight();
    expect(current()).toMatchObject({ night: true, searchText: 'mars', route: { name: 'home' } });
    actions.toggleNight();
    expect(current().night).toBe(false);
  });

  it('apply changes issued in quick succession in order, each on the latest list', () => {
    const { actions, current } = holder();
    const a = { ...sirius, id: 'a' };
    const b = { ...sirius, id: 'b' };
    actions.toggleSaved(a);
    actions.toggleSaved(b);
    actions.toggleSaved(a);
    expect(current().favorites.map((entry) => entry.id)).toEqual(['b']);
  });

  it('surprise opens the record the random number lands on', () => {
    const { actions, current } = holder();
    actions.setSearchText('mars');
    actions.surprise();
    expect(current().searchText).toBe('');
    const last = shippedCatalog().at(-1)!;
    expect(current().route).toEqual({ name: 'detail', category: last.category, id: last.id });
    expect(current().recent[0].id).toBe(last.id);
  });

  it('change the place by typed coordinates, refusing a bad entry with its reason and changing nothing', () => {
    const { actions, current } = holder();
    const before = current().place;
    actions.editPlace();
    actions.setTypedPlace('95 N, 10 E');
    actions.applyTypedPlace();
    expect(current().place).toBe(before);
    expect(current().placeEditor?.message).toMatch(/latitude/i);
    actions.setTypedPlace('69.65 N, 18.96 E');
    expect(current().placeEditor?.message).toBeNull();
    actions.applyTypedPlace();
    expect(current().placeEditor).toBeNull();
    expect(current().place).toEqual({ name: '69.65° N, 18.96° E', latitude: 69.65, longitude: 18.96, zone: before.zone, origin: 'chosen' });
  });

  it('close the place editor on leaving the view, and merge each filter change into the Tonight filters', () => {
    const { actions, current } = holder();
    actions.editPlace();
    actions.navigate({ name: 'tonight' });
    expect(current().placeEditor).toBeNull();
    actions.changeTonightFilters({ minAltitude: 30 });
    actions.changeTonightFilters({ sections: ['moons'] });
    expect(current().tonightFilters).toMatchObject({ minAltitude: 30, sections: ['moons'], part: 'night' });
  });

  it("load the charts' stars and figures once, and forget the field and the sky's time on leaving the view", async () => {
    const { actions, current } = holder();
    actions.loadSkyCharts();
    expect(current().skyCharts).toEqual({ loading: true });
    await vi.waitFor(() => expect(current().skyCharts).toHaveProperty('stars'));
    const loaded = current().skyCharts;
    actions.loadSkyCharts();
    expect(current().skyCharts).toBe(loaded);

    actions.openRecord(sirius);
    actions.setFinderField('narrow');
    actions.navigate({ name: 'tonight' });
    actions.setSkyOffset(45);
    expect(current()).toMatchObject({ finderField: null, skyOffsetMinutes: 45 });
    actions.openRecord(sirius);
    expect(current().finderField).toBeNull();
    actions.navigate({ name: 'tonight' });
    expect(current().skyOffsetMinutes).toBe(0);
  });
});
