/** What the views' tests share: stand-in actions, a record builder, a markup reader and the shipped catalogue. */
import { vi } from 'vitest';
import { shippedCatalog } from '../catalog/assemble';
import type { CatalogRecord } from '../catalog/record';
import type { ConsoleActions } from '../model/actions';
import type { ObserverProps } from './observer/props';
import { initialTelescope, type TelescopeReport, type TelescopeState } from '../model/telescope';

export const actions: ConsoleActions = {
  navigate: vi.fn(),
  openRecord: vi.fn(),
  toggleSaved: vi.fn(),
  setSearchText: vi.fn(),
  surprise: vi.fn(),
  enterApp: vi.fn(),
  refreshNews: vi.fn(),
  toggleNight: vi.fn(),
  editPlace: vi.fn(),
  closePlaceEditor: vi.fn(),
  setPlaceQuery: vi.fn(),
  setTypedPlace: vi.fn(),
  applyTypedPlace: vi.fn(),
  choosePlace: vi.fn(),
  useGuessedPlace: vi.fn(),
  changeTonightFilters: vi.fn(),
  loadSkyCharts: vi.fn(),
  setFinderField: vi.fn(),
  setSkyOffset: vi.fn(),
  telescope: {
    setTypedServer: vi.fn(),
    connect: vi.fn(),
    disconnect: vi.fn(),
    selectDevice: vi.fn(),
    point: vi.fn(),
    confirmPointing: vi.fn(),
    cancelPointing: vi.fn(),
    sync: vi.fn(),
    abort: vi.fn(),
    receiveReport: vi.fn(),
  },
};

/** Oslo as the user chose it, seen at 18:00 UTC on 16 December 2026, with the clocks of the same zone. */
export const observer: ObserverProps = {
  place: { name: 'Oslo', latitude: 59.9127, longitude: 10.7461, zone: 'Europe/Oslo', origin: 'chosen' },
  placeEditor: null,
  now: new Date('2026-12-16T18:00:00Z'),
  systemZone: 'Europe/Oslo',
  skyCharts: null,
};

export const record = (fields: Partial<CatalogRecord> & { id: string }): CatalogRecord => ({
  name: fields.id,
  description: `${fields.id} tagline`,
  wikiContent: '',
  category: 'planets',
  subLabel: 'Gas Giants',
  desig: 'ALX-0001',
  ...fields,
});

/** The visible text of some markup, tags dropped and entities decoded. */
export const text = (html: string) =>
  html
    .replace(/<[^>]+>/g, '\u0001')
    .replace(/&quot;/g, '"')
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&amp;/g, '&')
    .split('\u0001')
    .filter(Boolean);

export const shipped = shippedCatalog();
export const find = (category: string, id: string) => shipped.find((r) => r.category === category && r.id === id)!;

/** A telescope connected to the simulator's mount, idle and tracking near Sirius, with `changes` to its report. */
export const connectedTelescope = (changes: Partial<TelescopeReport> = {}, state: Partial<TelescopeState> = {}): TelescopeState => ({
  ...initialTelescope(),
  ...state,
  report: {
    version: 3,
    connection: 'connected',
    server: { host: 'localhost', port: 7624 },
    devices: ['Telescope Simulator'],
    device: 'Telescope Simulator',
    deviceConnection: 'connected',
    mount: 'idle',
    tracking: true,
    position: { ra: 6.7725, dec: -16.7442 },
    target: null,
    message: null,
    error: null,
    ...changes,
  },
});
