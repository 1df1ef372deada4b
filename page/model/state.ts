import type { SkyChartData } from '../sky/chart/chart-data';
import type { Place } from '../sky/place';
import { placeFromZone } from '../sky/zone-place';
import { initialNewsState, type NewsState } from './news';
import { pushRecent, type RecordSnapshot } from './lists';
import type { PlaceEditor } from './place-editor';
import { initialTelescope, type TelescopeState } from './telescope';
import type { TelescopeSettings } from './telescope-settings';
import { DEFAULT_TONIGHT_FILTERS, type TonightFilters } from './tonight-filters';

/** Which view the content area shows, with what that view needs to find its subject. */
export type Route =
  | { name: 'home' }
  // A section, by its id.
  | { name: 'category'; id: string }
  // A record, by its key: its section's id and its own.
  | { name: 'detail'; category: string; id: string }
  | { name: 'search' }
  | { name: 'favorites' }
  | { name: 'added' }
  | { name: 'credits' }
  | { name: 'news' }
  | { name: 'tonight' }
  | { name: 'telescope' };

export type Phase = 'loading' | 'app';

/** Everything the console shows is derived from this, the catalogue and the time. */
export interface ConsoleState {
  phase: Phase;
  /** The view the user last navigated to; a search only overlays it. */
  route: Route;
  /** The search field's contents exactly as typed. */
  searchText: string;
  clockText: string;
  favorites: RecordSnapshot[];
  recent: RecordSnapshot[];
  news: NewsState;
  /** Night vision: the console in deep red on black. */
  night: boolean;
  /** Where the sky is seen from. */
  place: Place;
  /** The place being changed, while the user changes it. */
  placeEditor: PlaceEditor | null;
  tonightFilters: TonightFilters;
  /** The sky charts' stars and figures: null until asked for, then loaded or failed. */
  skyCharts: SkyCharts;
  /** The finder chart's field as the user switched it on the record shown; null for the record's own. */
  finderField: FinderField | null;
  /** How far ahead of now the Tonight view shows the sky, in minutes. */
  skyOffsetMinutes: number;
  telescope: TelescopeState;
}

export type SkyCharts = SkyChartData | { loading: true } | { failed: string } | null;

/** A finder chart about 30° wide, or about 5° for deep-sky objects and faint stars. */
export type FinderField = 'wide' | 'narrow';

export interface SavedLists {
  favorites: RecordSnapshot[];
  recent: RecordSnapshot[];
  /** The stored night-vision choice; off when absent. */
  night?: boolean;
  /** The stored or guessed place; Greenwich when absent. */
  place?: Place;
  tonightFilters?: TonightFilters;
  /** The stored telescope server and mount; the defaults when absent. */
  telescope?: TelescopeSettings;
}

export const HOME: Route = { name: 'home' };

export function initialState(lists: SavedLists, now: Date): ConsoleState {
  return {
    phase: 'loading',
    route: HOME,
    searchText: '',
    clockText: missionClockText(now),
    favorites: lists.favorites,
    recent: lists.recent,
    news: initialNewsState,
    night: lists.night ?? false,
    place: lists.place ?? placeFromZone(undefined),
    placeEditor: null,
    tonightFilters: lists.tonightFilters ?? DEFAULT_TONIGHT_FILTERS,
    skyCharts: null,
    finderField: null,
    skyOffsetMinutes: 0,
    telescope: initialTelescope(lists.telescope),
  };
}

/** "HH:MM:SSZ" in UTC: the time part of the ISO timestamp without its fraction. */
export function missionClockText(now: Date): string {
  return `${now.toISOString().slice(11, 19)}Z`;
}

/** A search text counts once it holds more than white space. */
export function isSearching(searchText: string): boolean {
  return searchText.trim() !== '';
}

const SEARCH: Route = { name: 'search' };

/** The route that picks the view: a search while one is typed, else the stored route. */
export function effectiveRoute(state: Pick<ConsoleState, 'route' | 'searchText'>): Route {
  return isSearching(state.searchText) ? SEARCH : state.route;
}

/** Always a fresh descriptor, so that navigating to the view already shown still counts as a move. */
export function navigate(state: ConsoleState, route: Route): ConsoleState {
  return { ...state, searchText: '', route: { ...route }, placeEditor: null, finderField: null, skyOffsetMinutes: 0 };
}

export function openRecord(state: ConsoleState, record: RecordSnapshot): ConsoleState {
  return {
    ...state,
    recent: pushRecent(state.recent, record),
    searchText: '',
    placeEditor: null,
    finderField: null,
    // A snapshot stored by an older console may lack its key; such a route finds no record.
    route: { name: 'detail', category: record.category ?? '', id: record.id ?? '' },
  };
}

export function setSearchText(state: ConsoleState, searchText: string): ConsoleState {
  return state.searchText === searchText ? state : { ...state, searchText };
}

/** The boot phase ends once; later calls leave the state as it is. */
export function enterApp(state: ConsoleState): ConsoleState {
  return state.phase === 'app' ? state : { ...state, phase: 'app' };
}

export function tickClock(state: ConsoleState, now: Date): ConsoleState {
  const clockText = missionClockText(now);
  return state.clockText === clockText ? state : { ...state, clockText };
}
