import type { RecordKey } from '../catalog/record';
import { separation } from '../sky/angles';
import { constellationAt, moonPhase } from '../sky/ephemeris';
import { isUp, passOf, type Pass } from '../sky/pass';
import type { Place } from '../sky/place';
import type { PositionSource } from '../sky/position-source';
import { positionSourceOf } from '../sky/positions';
import { seeingFor, type Seeing } from '../sky/seeing';
import { skyPlace, type SkyPlace } from '../sky/sky-place';
import { altitudeTrack, bestTime, type BestTime } from '../sky/track';
import { siteOf, type Tonight } from './sky-tonight';

/** Everything the "In your sky" panel says about one record. */
export interface RecordSky {
  source: PositionSource;
  now: SkyPlace;
  pass: Pass;
  up: boolean;
  best: BestTime;
  /** The constellation the record stands in, by name. */
  constellation: string;
  seeing?: Seeing;
  moon: MoonNow;
  /** The finder chart's field unless the user switches it: narrow for what the eye cannot find alone. */
  finderField: 'wide' | 'narrow';
}

export interface MoonNow {
  /** 0 new, 90 first quarter, 180 full, 270 last quarter. */
  phaseAngle: number;
  fractionLit: number;
  /** Degrees between the Moon and the record, while both are up. */
  separation?: number;
}

const MOON: PositionSource = { kind: 'body', body: 'Moon' };

/** The record's sky from the place at `now`, or undefined for a record without a position. */
export function recordSky(key: RecordKey, place: Place, now: Date, tonight: Tonight): RecordSky | undefined {
  const source = positionSourceOf(key);
  if (!source) return undefined;
  const site = siteOf(place);
  const placeNow = skyPlace(source, now, site);
  const pass = passOf(source, site, now);
  const track = altitudeTrack(source, site, { from: tonight.night.start, to: tonight.night.end });
  const sky: RecordSky = {
    source,
    now: placeNow,
    pass,
    up: isUp(pass, now),
    best: bestTime(track, tonight.night.nauticalDark),
    constellation: constellationAt(placeNow.j2000).name,
    moon: moonNow(source, placeNow, now, site),
    finderField: finderFieldOf(key, source, placeNow.magnitude),
  };
  const seeing = seeingFor(placeNow.magnitude);
  if (seeing) sky.seeing = seeing;
  return sky;
}

/** Brighter than this, a star is its own guide in a wide field. */
const BRIGHT_STAR = 4;
const DEEP_SKY_SECTIONS = new Set(['galaxies', 'clusters', 'blackholes', 'other']);

/**
 * Deep-sky objects and faint stars get the narrow field: in 30° they are a dot among
 * hundreds; the planets, the Moon, bright stars and constellations the wide one.
 */
function finderFieldOf(key: RecordKey, source: PositionSource, magnitude: number | undefined): 'wide' | 'narrow' {
  if (source.kind === 'constellation' || source.kind === 'body' || source.kind === 'moon') return 'wide';
  if (source.kind === 'fixed' && DEEP_SKY_SECTIONS.has(key.category) && !source.host) return 'narrow';
  return magnitude !== undefined && magnitude < BRIGHT_STAR ? 'wide' : 'narrow';
}

function moonNow(source: PositionSource, record: SkyPlace, now: Date, site: { latitude: number; longitude: number }): MoonNow {
  const phase = moonPhase(now);
  const moon: MoonNow = { phaseAngle: phase.angle, fractionLit: phase.fractionLit };
  const isTheMoon = source.kind === 'body' && source.body === 'Moon';
  if (isTheMoon) return moon;
  const moonPlace = skyPlace(MOON, now, site);
  if (moonPlace.horizontal.altitude > 0 && record.horizontal.altitude > 0) moon.separation = separation(moonPlace.ofDate, record.ofDate);
  return moon;
}
