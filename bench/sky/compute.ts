// What the observer's sky costs to work out, the page and the engine aside: bundled by
// bench/sky-compute.sh and run in JavaScriptCore (the web view's script engine) and in
// Node. Prints medians of each step.
import { shippedCatalog } from '../../page/catalog/assemble';
import { recordSky } from '../../page/model/record-sky';
import { moonTonight, tonightAt, tonightRows } from '../../page/model/sky-tonight';
import { DEFAULT_TONIGHT_FILTERS } from '../../page/model/tonight-filters';
import type { Place } from '../../page/sky/place';
import { positionSourceOf } from '../../page/sky/positions';
import { skyPlace } from '../../page/sky/sky-place';
import { chartDataFrom, type FigureRows, type StarRows } from '../../page/sky/chart/chart-data';
import { figuresOnDome, starsOnDome } from '../../page/sky/chart/dome';
import { figuresInField, finderProjection, horizonOnChart, starsInField } from '../../page/sky/chart/finder';
import { unitVector } from '../../page/sky/chart/vectors';
import { localFrame } from '../../page/sky/ephemeris';
import figureRows from '../../page/sky/data/figures.json';
import starRows from '../../page/sky/data/stars.json';

declare const print: ((text: string) => void) | undefined;
const say = typeof print === 'function' ? print : (text: string) => console.log(text);

const OSLO: Place = { name: 'Oslo', latitude: 59.9127, longitude: 10.7461, zone: 'Europe/Oslo', origin: 'chosen' };
const START = Date.UTC(2026, 11, 16, 18, 0);
const MINUTE = 60_000;
const catalog = shippedCatalog();
const placed = catalog.flatMap((record) => {
  const source = positionSourceOf(record);
  return source ? [source] : [];
});

function timed(run: () => void): number {
  const start = performance.now();
  run();
  return performance.now() - start;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1]!;
}

const report = (what: string, values: number[]) =>
  say(`${what}: median ${median(values).toFixed(2)} ms (min ${Math.min(...values).toFixed(2)}, max ${Math.max(...values).toFixed(2)}, n=${values.length})`);

const site = { latitude: OSLO.latitude, longitude: OSLO.longitude };
const first = timed(() => placed.forEach((source) => skyPlace(source, new Date(START), site)));
say(`positions of all ${placed.length} placed records, first update: ${first.toFixed(2)} ms`);
report(
  'positions of every placed record, per update (each minute a new time)',
  Array.from({ length: 30 }, (_, minute) => timed(() => placed.forEach((source) => skyPlace(source, new Date(START + (minute + 1) * MINUTE), site)))),
);

const now = new Date(START);
say(`tonight at the place (night and twilight searches), first: ${timed(() => tonightAt(OSLO, now)).toFixed(2)} ms`);
const tonight = tonightAt(OSLO, now);
say(`the Moon tonight (rise, set, phase): ${timed(() => moonTonight(OSLO, tonight)).toFixed(2)} ms`);
say(`Tonight list, first (tracks and best times of every record): ${timed(() => tonightRows(catalog, OSLO, now, tonight, DEFAULT_TONIGHT_FILTERS, [])).toFixed(2)} ms`);
report(
  'Tonight list, each later minute',
  Array.from({ length: 20 }, (_, minute) => timed(() => tonightRows(catalog, OSLO, new Date(START + (minute + 1) * MINUTE), tonight, DEFAULT_TONIGHT_FILTERS, []))),
);
report(
  'sky panel of one record (Betelgeuse, Jupiter, the Moon, Io, Ceres), first time each',
  [
    { category: 'stars', id: 'betelgeuse' },
    { category: 'planets', id: 'jupiter' },
    { category: 'moons', id: 'moon' },
    { category: 'moons', id: 'io' },
    { category: 'asteroids', id: 'ceres' },
  ].map((key) => timed(() => recordSky(key, OSLO, now, tonight))),
);

const chartData = chartDataFrom(starRows as unknown as StarRows, figureRows as unknown as FigureRows);
report(
  'star and figure data read into vectors (once, when the chunk arrives)',
  Array.from({ length: 10 }, () => timed(() => chartDataFrom(starRows as unknown as StarRows, figureRows as unknown as FigureRows))),
);
const finderPlaces = placed.slice(0, 60).map((source) => skyPlace(source, now, site).j2000);
report(
  "a finder chart's geometry (30° field, zenith up: stars to 6.5, figures, horizon), per record",
  finderPlaces.map((place) =>
    timed(() => {
      const frame = localFrame(now, site);
      const projection = finderProjection(unitVector(place), { kind: 'zenith', zenith: frame.up }, 30, 480);
      starsInField(chartData.stars, projection, 6.5);
      figuresInField(chartData.figures, projection);
      horizonOnChart(projection, frame.up);
    }),
  ),
);
report(
  "the dome's geometry (stars to 5, figures), per quarter-hour step",
  Array.from({ length: 40 }, (_, step) =>
    timed(() => {
      const frame = localFrame(new Date(START + step * 15 * MINUTE), site);
      const dome = { middle: 300, radius: 262 };
      starsOnDome(chartData.stars, dome, frame, 5);
      figuresOnDome(chartData.figures, dome, frame);
    }),
  ),
);
report(
  "Tonight list's places at a moment of the time control, per quarter-hour step",
  Array.from({ length: 20 }, (_, step) =>
    timed(() => tonightRows(catalog, OSLO, now, tonight, DEFAULT_TONIGHT_FILTERS, [], new Date(START + (step + 1) * 15 * MINUTE))),
  ),
);
