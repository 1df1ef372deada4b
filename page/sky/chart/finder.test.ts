import { describe, expect, it } from 'vitest';
import { Horizon, Observer } from 'astronomy-engine';
import figureRows from '../data/figures.json';
import starRows from '../data/stars.json';
import { localFrame, ofDateFromJ2000 } from '../ephemeris';
import { chartDataFrom, type FigureRows, type StarRows } from './chart-data';
import { figuresInField, finderProjection, horizonOnChart, scaleBar, starsInField, type FinderProjection, type Orientation, type Point } from './finder';
import { normalized, scaled, sum, unitVector } from './vectors';

const data = chartDataFrom(starRows as unknown as StarRows, figureRows as unknown as FigureRows);
// Bright Star Catalogue places, J2000.
const DUBHE = { ra: 11.0621, dec: 61.7508 };
const MERAK = { ra: 11.0307, dec: 56.3825 };
/** Dubhe to Merak, the pointers to the pole: 5.37° in the published catalogues. */
const POINTERS_SEPARATION = 5.37;
const SIZE = 480;
const OSLO = { latitude: 59.91, longitude: 10.75 };
const EVENING = new Date('2026-12-16T22:00:00Z');

const frame = localFrame(EVENING, OSLO);
const ZENITH: Orientation = { kind: 'zenith', zenith: frame.up };
const NORTH: Orientation = { kind: 'north' };

/** The star of the chart nearest a catalogue place, as the chart draws it. */
function drawn(projection: FinderProjection, place: { ra: number; dec: number }): Point {
  const expected = projection.project(unitVector(place))!;
  const stars = starsInField(data.stars, projection, 6.5);
  return stars.reduce((best, star) => (Math.hypot(star.x - expected.x, star.y - expected.y) < Math.hypot(best.x - expected.x, best.y - expected.y) ? star : best));
}

describe('the finder chart', () => {
  it.each([
    ['centred on Dubhe, north up, 30°', DUBHE, NORTH, 30],
    ['centred on Merak, zenith up, 30°', MERAK, ZENITH, 30],
    ['centred between them, zenith up, 12°', { ra: 11.046, dec: 59.07 }, ZENITH, 12],
    ['centred between them, north up, 7°', { ra: 11.046, dec: 59.07 }, NORTH, 7],
  ])('draws the pointers their published separation apart, %s', (_, centre, orientation, field) => {
    const projection = finderProjection(unitVector(centre), orientation, field, SIZE);
    const [dubhe, merak] = [drawn(projection, DUBHE), drawn(projection, MERAK)];
    const measured = Math.hypot(dubhe.x - merak.x, dubhe.y - merak.y) / projection.perDegree;
    // The catalogue's figure is given to two decimals; one screen unit is the drawing's resolution.
    expect(Math.abs(measured - POINTERS_SEPARATION)).toBeLessThanOrEqual(0.005 + 1 / projection.perDegree);
  });

  it('puts the object at the centre', () => {
    for (const orientation of [NORTH, ZENITH]) {
      const point = finderProjection(unitVector(MERAK), orientation, 5, SIZE).project(unitVector(MERAK))!;
      expect(point.x).toBeCloseTo(SIZE / 2, 6);
      expect(point.y).toBeCloseTo(SIZE / 2, 6);
    }
  });

  it('shows north up and east to the left when it says so', () => {
    const projection = finderProjection(unitVector(DUBHE), NORTH, 60, SIZE);
    const pole = projection.project({ x: 0, y: 0, z: 1 })!;
    expect(pole.x).toBeCloseTo(SIZE / 2, 6);
    expect(pole.y).toBeLessThan(SIZE / 2);
    const east = projection.project(unitVector({ ra: DUBHE.ra + 0.5, dec: DUBHE.dec }))!;
    expect(east.x).toBeLessThan(SIZE / 2);
  });

  it('shows the zenith straight up, and what is higher in the sky above what is lower', () => {
    // Seen from Oslo that evening, by the ephemeris library's own conversion.
    const observer = new Observer(OSLO.latitude, OSLO.longitude, 0);
    const altitudeOf = (place: { ra: number; dec: number }) => {
      const ofDate = ofDateFromJ2000(place, EVENING);
      return Horizon(EVENING, observer, ofDate.ra, ofDate.dec).altitude;
    };
    const projection = finderProjection(unitVector(DUBHE), ZENITH, 60, SIZE);
    const zenith = projection.project(frame.up);
    if (zenith) expect(zenith.x).toBeCloseTo(SIZE / 2, 6);
    const [dubhe, merak] = [drawn(projection, DUBHE), drawn(projection, MERAK)];
    expect(Math.sign(merak.y - dubhe.y)).toBe(Math.sign(altitudeOf(DUBHE) - altitudeOf(MERAK)));
    // A point a degree straight up from the centre, by altitude, is straight above it on the chart.
    const up = normalized(sum(unitVector(DUBHE), scaled(normalized(sum(frame.up, scaled(unitVector(DUBHE), -1))), 0.0175)));
    const above = projection.project(up)!;
    expect(Math.abs(above.x - SIZE / 2)).toBeLessThan(1);
  });

  it('keeps the field to its square and names the figures drawn in it', () => {
    const projection = finderProjection(unitVector(DUBHE), NORTH, 30, SIZE);
    const stars = starsInField(data.stars, projection, 6.5);
    expect(stars.every((star) => star.x >= 0 && star.x <= SIZE && star.y >= 0 && star.y <= SIZE)).toBe(true);
    expect(stars.some((star) => star.magnitude > 6)).toBe(true);
    const names = figuresInField(data.figures, projection).map((figure) => figure.name);
    expect(names).toContain('Ursa Major');
    expect(names).not.toContain('Orion');
  });

  it('picks a round scale bar of about a quarter of the field', () => {
    expect(scaleBar(finderProjection(unitVector(DUBHE), NORTH, 30, SIZE), 30)).toEqual({ degrees: 5, length: 80 });
    expect(scaleBar(finderProjection(unitVector(DUBHE), NORTH, 5, SIZE), 5)).toEqual({ degrees: 1, length: 96 });
  });
});

describe('the horizon on the finder chart', () => {
  // A made-up site whose zenith is the celestial pole: declination is altitude there.
  const poleFrame: Orientation = { kind: 'zenith', zenith: { x: 0, y: 0, z: 1 } };
  const atAltitude = (altitude: number) => unitVector({ ra: 3, dec: altitude });

  it.each([
    ['10° up: the ground below', 10, [SIZE / 2, SIZE - 1], [SIZE / 2, 1]],
    ['4° down: the ground around the centre', -4, [SIZE / 2, SIZE / 2], [SIZE / 2, 1]],
  ])('%s', (_, altitude, groundPoint, skyPoint) => {
    const projection = finderProjection(atAltitude(altitude), poleFrame, 30, SIZE);
    const horizon = horizonOnChart(projection, { x: 0, y: 0, z: 1 })!;
    expect(horizon.kind).toBe('circle');
    if (horizon.kind !== 'circle') return;
    // Where it crosses the vertical through the centre: the altitude's distance below it.
    const crossing = [horizon.cy - horizon.r, horizon.cy + horizon.r].reduce((a, b) => (Math.abs(a - SIZE / 2) < Math.abs(b - SIZE / 2) ? a : b));
    expect(Math.abs(crossing - (SIZE / 2 + altitude * projection.perDegree))).toBeLessThan(1);
    const onGround = ([x, y]: number[]) => (Math.hypot(x! - horizon.cx, y! - horizon.cy) < horizon.r) === horizon.groundInside;
    expect(onGround(groundPoint)).toBe(true);
    expect(onGround(skyPoint)).toBe(false);
  });

  it('is a straight line through the centre for an object on the horizon, and absent far from it', () => {
    const onIt = horizonOnChart(finderProjection(atAltitude(0), poleFrame, 30, SIZE), { x: 0, y: 0, z: 1 })!;
    expect(onIt.kind).toBe('line');
    if (onIt.kind === 'line') expect(onIt.groundward.y).toBeCloseTo(1, 6);
    expect(horizonOnChart(finderProjection(atAltitude(60), poleFrame, 30, SIZE), { x: 0, y: 0, z: 1 })).toBeNull();
  });
});
