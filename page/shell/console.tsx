// The theme first: every later rule of the one bundled style sheet builds on it.
import './theme.css';
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import { shippedCatalog } from '../catalog/assemble';
import { consoleActions } from '../model/actions';
import { FAVORITES_KEY, loadList, pageStorage, RECENT_KEY, writeList, type LoadedList, type RecordSnapshot } from '../model/lists';
import { shouldAutoRefresh } from '../model/news';
import { NIGHT_CLASS, readNight, writeNight } from '../model/night';
import { forgetPlace, readPlace, systemZone, writePlace } from '../model/place';
import { tonightPreparation } from '../model/sky-tonight';
import { readTonightFilters, writeTonightFilters } from '../model/tonight-filters';
import { deviceToSelect } from '../model/telescope';
import { readTelescopeSettings } from '../model/telescope-settings';
import { hostTelescope } from '../bridge/telescope';
import { SECTIONS } from '../catalog/sections';
import { utcDateText } from '../model/queries';
import { effectiveRoute, initialState, tickClock, type ConsoleState } from '../model/state';
import { VIEW_TITLE_ID } from '../views/common/activation';
import { TelescopeContext } from '../views/observer/telescope';
import { BootScreen } from './boot-screen';
import { Frame } from './frame';
import { Content } from './content';

const CLOCK_PERIOD_MS = 1000;
const MINUTE_MS = 60_000;
/** Between two steps of working out tonight's sky: the page stays free for input and paint. */
const PREPARATION_PAUSE_MS = 20;

interface StartingLists {
  favorites: LoadedList;
  recent: LoadedList;
}

function startingLists(): StartingLists {
  const storage = pageStorage();
  return { favorites: loadList(storage, FAVORITES_KEY), recent: loadList(storage, RECENT_KEY) };
}

/** Writes the list, unless it is still the one read at start over a text that had to stay in place. */
function storeList(key: string, list: RecordSnapshot[], loaded: LoadedList): void {
  if (loaded.keepStored && list === loaded.list) return;
  writeList(pageStorage(), key, list);
}

/**
 * Stores a value each time it changes, but not the value the console started with:
 * that one came from storage or stands in for something unreadable there.
 */
function useStoreOnChange<T>(value: T, store: (value: T) => void): void {
  const started = useRef(false);
  useEffect(() => {
    if (started.current) store(value);
    started.current = true;
  }, [value]);
}

/** The page's single state holder: every change renders the console again from it. */
export function Console() {
  const [lists] = useState(startingLists);
  const [zone] = useState(systemZone);
  const [state, setState] = useState(() =>
    initialState(
      {
        favorites: lists.favorites.list,
        recent: lists.recent.list,
        night: readNight(pageStorage()),
        place: readPlace(pageStorage(), zone),
        tonightFilters: readTonightFilters(pageStorage(), SECTIONS.map((section) => section.id)),
        telescope: readTelescopeSettings(pageStorage()),
      },
      new Date(),
    ),
  );
  const actions = useMemo(() => consoleActions(setState, { telescope: hostTelescope, storage: pageStorage }), []);

  useEffect(() => {
    document.title = 'Astrolume';
    const timer = setInterval(() => setState((current) => tickClock(current, new Date())), CLOCK_PERIOD_MS);
    return () => clearInterval(timer);
  }, []);

  // Written as soon as the render that shows the change is committed, in the same
  // task as the click that made it. A plain effect waits for the next frame (or a
  // 35 ms timer), and a window closed before then never stored the last change.
  useLayoutEffect(() => storeList(FAVORITES_KEY, state.favorites, lists.favorites), [state.favorites]);
  useLayoutEffect(() => storeList(RECENT_KEY, state.recent, lists.recent), [state.recent]);

  // The page document already set the class from storage before the first paint; this
  // keeps it in step with the toggle.
  useLayoutEffect(() => {
    document.documentElement.classList.toggle(NIGHT_CLASS, state.night);
  }, [state.night]);
  useEffect(() => writeNight(pageStorage(), state.night), [state.night]);
  // Only a place the user chose is kept; going back to the guess forgets it.
  useStoreOnChange(state.place, (place) => (place.origin === 'chosen' ? writePlace(pageStorage(), place) : forgetPlace(pageStorage())));
  useStoreOnChange(state.tonightFilters, (filters) => writeTonightFilters(pageStorage(), filters));

  // Tonight's sky is worked out in the background once the console shows, and again for
  // a new place, a step at a time between the page's other work.
  useEffect(() => {
    if (state.phase !== 'app') return;
    const step = tonightPreparation(shippedCatalog(), state.place, new Date());
    let timer = setTimeout(function next() {
      if (step()) timer = setTimeout(next, PREPARATION_PAUSE_MS);
    }, PREPARATION_PAUSE_MS);
    return () => clearTimeout(timer);
  }, [state.phase, state.place]);

  // The charts' stars and figures are a chunk of their own, fetched when a view that
  // draws a chart is first shown.
  const charted = state.route.name === 'detail' || state.route.name === 'tonight';
  useEffect(() => {
    if (charted && (state.skyCharts === null || 'failed' in state.skyCharts)) actions.loadSkyCharts();
  }, [charted]);
  // The host's watch answers when the telescope's state changes; it contacts no server
  // by itself, so it runs from the start and reports a connection the user makes later.
  useEffect(() => hostTelescope.watch(actions.telescope.receiveReport), []);
  // Once connected, the mount chosen last time (or the only one offered) is selected.
  const autoDevice = deviceToSelect(state.telescope);
  useEffect(() => {
    if (autoDevice) actions.telescope.selectDevice(autoDevice);
  }, [autoDevice]);

  // Every navigation sets a new route descriptor, even to the view already shown,
  // so this runs after each one and never after a search edit.
  useEffect(() => {
    if (shouldAutoRefresh(state.route, state.news)) actions.refreshNews();
  }, [state.route]);

  // A screen reader and the next Tab start from the new view's title, as soon as it is in
  // the document. The column keeps its scroll position, as on every change of route.
  useLayoutEffect(() => {
    document.getElementById(VIEW_TITLE_ID)?.focus({ preventScroll: true });
  }, [state.route]);

  if (state.phase === 'loading') return <BootScreen onDone={actions.enterApp} />;
  // The catalogue is first assembled here, after the boot phase.
  const catalog = shippedCatalog();
  const route = effectiveRoute(state);
  return (
    <TelescopeContext.Provider value={state.telescope}>
      <Frame state={state} route={route} catalog={catalog} actions={actions}>
        <Content
          route={route}
          searchText={route.name === 'search' ? state.searchText : ''}
          favorites={state.favorites}
          recent={state.recent}
          news={state.news}
          today={utcDateText(new Date())}
          catalog={catalog}
          actions={actions}
          place={state.place}
          placeEditor={state.placeEditor}
          tonightFilters={state.tonightFilters}
          minute={Math.floor(Date.now() / MINUTE_MS) * MINUTE_MS}
          systemZone={zone}
          skyCharts={state.skyCharts}
          finderField={state.finderField}
          skyOffsetMinutes={state.skyOffsetMinutes}
        />
      </Frame>
    </TelescopeContext.Provider>
  );
}
