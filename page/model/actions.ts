import { shippedCatalog } from '../catalog/assemble';
import type { Place } from '../sky/place';
import { placeFromZone } from '../sky/zone-place';
import { loadCityList } from './city-list';
import { toggleSaved, type RecordSnapshot } from './lists';
import { refreshNews, type NewsState } from './news';
import { systemZone } from './place';
import { NEW_PLACE_EDITOR, typedPlace, type PlaceEditor } from './place-editor';
import { surprisePick } from './queries';
import * as transitions from './state';
import type { ConsoleState, FinderField, Route } from './state';
import { loadSkyChartData } from './sky-chart-data';
import { telescopeActions, type TelescopeActions, type TelescopeCommands } from './telescope-actions';
import type { TelescopeStorage } from './telescope-settings';
import type { TonightFilters } from './tonight-filters';

/** Applies one change to the console state, computed from its value at that moment. */
export type ConsoleUpdate = (change: (state: ConsoleState) => ConsoleState) => void;

/** Everything the frame and the views may do; the console state changes only through these. */
export interface ConsoleActions {
  navigate(route: Route): void;
  openRecord(record: RecordSnapshot): void;
  toggleSaved(record: RecordSnapshot): void;
  setSearchText(text: string): void;
  /** Opens a record picked at random from the whole catalogue. */
  surprise(): void;
  enterApp(): void;
  refreshNews(): void;
  /** Switches night vision on or off. */
  toggleNight(): void;
  /** Opens the place editor, loading the city list the first time. */
  editPlace(): void;
  closePlaceEditor(): void;
  setPlaceQuery(text: string): void;
  setTypedPlace(text: string): void;
  /** Takes the typed coordinates, or says what is wrong with them. */
  applyTypedPlace(): void;
  choosePlace(place: Place): void;
  /** Forgets the chosen place and goes back to the guess from the time zone. */
  useGuessedPlace(): void;
  changeTonightFilters(change: Partial<TonightFilters>): void;
  /** Loads the sky charts' stars and figures, once. */
  loadSkyCharts(): void;
  setFinderField(field: FinderField): void;
  /** Shows the Tonight view's sky that many minutes from now; 0 is now. */
  setSkyOffset(minutes: number): void;
  telescope: TelescopeActions;
}

/** The console's ties to the host and the page's storage. */
export interface ConsoleServices {
  random?: () => number;
  telescope?: TelescopeCommands;
  storage?: () => TelescopeStorage | undefined;
}

const refuse = () => Promise.reject(new Error('The telescope is not available here'));
/** Where the page runs without its host (the views' tests), every telescope command is refused. */
const NO_TELESCOPE: TelescopeCommands = { connect: refuse, disconnect: refuse, selectDevice: refuse, point: refuse, sync: refuse, abort: refuse };

export function consoleActions(update: ConsoleUpdate, services: ConsoleServices = {}): ConsoleActions {
  const random = services.random ?? Math.random;
  const updateNews = (change: (news: NewsState) => NewsState) =>
    update((state) => ({ ...state, news: change(state.news) }));
  const openRecord = (record: RecordSnapshot) => update((state) => transitions.openRecord(state, record));
  // The editor may have been closed while the city list loaded; then there is nothing to update.
  const updateEditor = (change: (editor: PlaceEditor) => PlaceEditor) =>
    update((state) => (state.placeEditor ? { ...state, placeEditor: change(state.placeEditor) } : state));
  return {
    navigate: (route) => update((state) => transitions.navigate(state, route)),
    openRecord,
    toggleSaved: (record) => update((state) => ({ ...state, favorites: toggleSaved(state.favorites, record) })),
    setSearchText: (text) => update((state) => transitions.setSearchText(state, text)),
    surprise: () => {
      const record = surprisePick(shippedCatalog(), random);
      if (record) openRecord(record);
    },
    enterApp: () => update(transitions.enterApp),
    refreshNews: () => void refreshNews(updateNews),
    toggleNight: () => update((state) => ({ ...state, night: !state.night })),
    editPlace: () => {
      update((state) => ({ ...state, placeEditor: state.placeEditor ?? NEW_PLACE_EDITOR }));
      loadCityList().then(
        (cities) => updateEditor((editor) => ({ ...editor, cities })),
        (error: Error) => updateEditor((editor) => ({ ...editor, cities: { failed: error.message } })),
      );
    },
    closePlaceEditor: () => update((state) => ({ ...state, placeEditor: null })),
    setPlaceQuery: (query) => updateEditor((editor) => ({ ...editor, query })),
    setTypedPlace: (typed) => updateEditor((editor) => ({ ...editor, typed, message: null })),
    applyTypedPlace: () =>
      update((state) => {
        if (!state.placeEditor) return state;
        const found = typedPlace(state.placeEditor, state.place);
        return 'place' in found ? { ...state, place: found.place, placeEditor: null } : { ...state, placeEditor: found.editor };
      }),
    choosePlace: (place) => update((state) => ({ ...state, place, placeEditor: null })),
    useGuessedPlace: () => update((state) => ({ ...state, place: placeFromZone(systemZone()), placeEditor: null })),
    changeTonightFilters: (change) => update((state) => ({ ...state, tonightFilters: { ...state.tonightFilters, ...change } })),
    loadSkyCharts: () => {
      update((state) => (state.skyCharts === null || 'failed' in state.skyCharts ? { ...state, skyCharts: { loading: true } } : state));
      // The load is shared: a second call while it runs, or after, only sets the same data again.
      loadSkyChartData().then(
        (data) => update((state) => ({ ...state, skyCharts: data })),
        (error: Error) => update((state) => ({ ...state, skyCharts: { failed: error.message } })),
      );
    },
    setFinderField: (finderField) => update((state) => ({ ...state, finderField })),
    setSkyOffset: (minutes) => update((state) => (state.skyOffsetMinutes === minutes ? state : { ...state, skyOffsetMinutes: minutes })),
    telescope: telescopeActions(
      (change) =>
        update((state) => {
          const telescope = change(state.telescope);
          return telescope === state.telescope ? state : { ...state, telescope };
        }),
      services.telescope ?? NO_TELESCOPE,
      services.storage ?? (() => undefined),
    ),
  };
}
