// The observer's sky as the views show it: tonight at the place, a record's place and
// pass now, and the Tonight list with its filters.
import type { CatalogRecord } from '../catalog/record';
import { instantOf, localDate, localHour } from '../sky/local-time';
import { moonPhase, searchRiseSet } from '../sky/ephemeris';
import { nightAfter, type Night, type Span } from '../sky/night';
import type { Place } from '../sky/place';
import type { PositionSource } from '../sky/position-source';
import { positionSourceOf } from '../sky/positions';
import { seeingFor, type Seeing } from '../sky/seeing';
import { skyPlace, type SkyPlace } from '../sky/sky-place';
import { altitudeTrack, bestTime, reachesWithin, sampleTrack, type BestTime, type SampledTrack } from '../sky/track';
import { isSaved, type RecordSnapshot } from './lists';
import type { NightPart, TonightFilters } from './tonight-filters';

export interface Tonight {
  night: Night;
  /** 00:00 on the place's clocks, between the evening and the morning. */
  midnight: Date;
}

/** Until this hour of the place's clocks, "tonight" is the night still in progress. */
const NIGHT_IN_PROGRESS_UNTIL = 6;

export function siteOf(place: Place) {
  return { latitude: place.latitude, longitude: place.longitude };
}

/** Tonight at the place: the night that began this evening, or before six in the morning the one still under way. */
export function tonightAt(place: Place, now: Date): Tonight {
  const today = localDate(now, place.zone);
  const day = today.day - (localHour(now, place.zone) < NIGHT_IN_PROGRESS_UNTIL ? 1 : 0);
  const startOfDay = instantOf({ ...today, day, hour: 0 }, place.zone);
  return { night: nightAfter(siteOf(place), startOfDay), midnight: instantOf({ ...today, day: day + 1, hour: 0 }, place.zone) };
}

/** The span the Sun is down in the chosen part of the night: until midnight, from it, or all of it. */
export function nightPartSpan(tonight: Tonight, part: NightPart): Span | null {
  const down = tonight.night.sunDown;
  if (!down) return null;
  if (part === 'night') return down;
  const span = part === 'evening' ? { from: down.from, to: minDate(down.to, tonight.midnight) } : { from: maxDate(down.from, tonight.midnight), to: down.to };
  return span.from < span.to ? span : null;
}

export interface MoonTonight {
  /** 0 new, 90 first quarter, 180 full, 270 last quarter; at the middle of the night. */
  phaseAngle: number;
  fractionLit: number;
  /** Moonrise and moonset between the night's two noons, where they fall in it. */
  rise: Date | null;
  set: Date | null;
}

const moonByNight = new Map<string, MoonTonight>();

/** The Moon through tonight at the place; searched for once a night and place. */
export function moonTonight(place: Place, tonight: Tonight): MoonTonight {
  const key = `${place.latitude}|${place.longitude}|${tonight.night.start.getTime()}`;
  let moon = moonByNight.get(key);
  if (!moon) {
    moon = findMoonTonight(place, tonight);
    if (moonByNight.size >= NIGHTS_KEPT) moonByNight.delete(moonByNight.keys().next().value!);
    moonByNight.set(key, moon);
  }
  return moon;
}

function findMoonTonight(place: Place, tonight: Tonight): MoonTonight {
  const { start, end } = tonight.night;
  const days = (end.getTime() - start.getTime()) / 86_400_000;
  const phase = moonPhase(new Date((start.getTime() + end.getTime()) / 2));
  return {
    phaseAngle: phase.angle,
    fractionLit: phase.fractionLit,
    rise: searchRiseSet('Moon', siteOf(place), 'rise', start, days),
    set: searchRiseSet('Moon', siteOf(place), 'set', start, days),
  };
}

export interface TonightRow {
  record: CatalogRecord;
  now: SkyPlace;
  best: BestTime;
  seeing?: Seeing;
}

/**
 * Every record with a position that reaches the minimum altitude in the chosen part
 * of the night (from now on, once it has begun), after the filters, in their order.
 * Each row's place is the one at `at`, the moment the sky chart shows (now unless moved).
 */
export function tonightRows(
  catalog: readonly CatalogRecord[],
  place: Place,
  now: Date,
  tonight: Tonight,
  filters: TonightFilters,
  favorites: readonly RecordSnapshot[],
  at: Date = now,
): TonightRow[] {
  const part = nightPartSpan(tonight, filters.part);
  const ahead = part && part.to > now ? { from: maxDate(part.from, now), to: part.to } : null;
  if (!ahead) return [];
  const site = siteOf(place);
  const nightly = nightlyOf(place, tonight.night);
  const rows: TonightRow[] = [];
  for (const record of catalog) {
    if (filters.sections.length > 0 && !filters.sections.includes(record.category)) continue;
    if (filters.savedOnly && !isSaved(favorites, record)) continue;
    const source = positionSourceOf(record);
    if (!source) continue;
    const { track, best } = nightly(source);
    if (!reachesWithin(track, ahead, filters.minAltitude)) continue;
    const placeNow = skyPlace(source, at, site);
    if (filters.magnitudeLimit !== null && !(placeNow.magnitude! <= filters.magnitudeLimit)) continue;
    const row: TonightRow = { record, now: placeNow, best };
    const seeing = seeingFor(placeNow.magnitude);
    if (seeing) row.seeing = seeing;
    rows.push(row);
  }
  return rows.sort(ORDERS[filters.order]);
}

const bestTimeKey = (row: TonightRow) =>
  row.best.kind === 'best' ? row.best.time.getTime() : row.best.kind === 'low' ? Number.MAX_SAFE_INTEGER - row.best.altitude : Infinity;

const ORDERS: Record<TonightFilters['order'], (a: TonightRow, b: TonightRow) => number> = {
  best: (a, b) => bestTimeKey(a) - bestTimeKey(b) || b.now.horizontal.altitude - a.now.horizontal.altitude,
  altitude: (a, b) => b.now.horizontal.altitude - a.now.horizontal.altitude,
  brightness: (a, b) => (a.now.magnitude ?? Infinity) - (b.now.magnitude ?? Infinity) || b.now.horizontal.altitude - a.now.horizontal.altitude,
};

/**
 * Works out tonight's tracks and best times ahead of the Tonight view, a few records
 * at each step, so that opening the view finds them ready and no step holds the page
 * for long. Each call of the returned function does one step; it returns false once
 * there is nothing left to do.
 */
export function tonightPreparation(catalog: readonly CatalogRecord[], place: Place, now: Date): () => boolean {
  const steps = preparing(catalog, place, now);
  return () => !steps.next().done;
}

const RECORDS_PER_STEP = 16;

function* preparing(catalog: readonly CatalogRecord[], place: Place, now: Date): Generator<void> {
  const tonight = tonightAt(place, now);
  moonTonight(place, tonight);
  yield;
  const nightly = nightlyOf(place, tonight.night);
  let done = 0;
  for (const record of catalog) {
    const source = positionSourceOf(record);
    if (!source) continue;
    nightly(source);
    if (++done % RECORDS_PER_STEP === 0) yield;
  }
}

interface Nightly {
  track: SampledTrack;
  best: BestTime;
}

/**
 * Each record's altitude through the night and its best time, worked out once per
 * place and night; records at one place (a planet's moons) share them.
 */
const nightlyByNight = new Map<string, Map<string, Nightly>>();
const NIGHTS_KEPT = 4;

function nightlyOf(place: Place, night: Night): (source: PositionSource) => Nightly {
  const key = `${place.latitude}|${place.longitude}|${night.start.getTime()}`;
  let kept = nightlyByNight.get(key);
  if (!kept) {
    if (nightlyByNight.size >= NIGHTS_KEPT) nightlyByNight.delete(nightlyByNight.keys().next().value!);
    kept = new Map();
    nightlyByNight.set(key, kept);
  }
  const known = kept;
  const span = { from: night.start, to: night.end };
  return (source) => {
    const id = sourceKey(source);
    let found = known.get(id);
    if (!found) {
      const track = altitudeTrack(source, siteOf(place), span);
      found = { track: sampleTrack(track, span), best: bestTime(track, night.nauticalDark) };
      known.set(id, found);
    }
    return found;
  };
}

/** Sources at the same place of the sky share a key: a planet's moons stand with it. */
function sourceKey(source: PositionSource): string {
  if (source.kind === 'moon' && !source.galilean) return sourceKey(source.parent);
  return JSON.stringify(source);
}

/** The steps of the Tonight view's time control, in minutes. */
export const SKY_STEP_MINUTES = 15;

/**
 * How many steps of the time control lie between now and dawn (sunrise; the night's
 * end when the Sun does not set): none once dawn has passed.
 */
export function skySteps(tonight: Tonight, now: Date): number {
  const dawn = tonight.night.sunDown?.to ?? tonight.night.end;
  return Math.max(0, Math.floor((dawn.getTime() - now.getTime()) / (SKY_STEP_MINUTES * 60_000)));
}

const minDate = (a: Date, b: Date) => (a < b ? a : b);
const maxDate = (a: Date, b: Date) => (a > b ? a : b);
