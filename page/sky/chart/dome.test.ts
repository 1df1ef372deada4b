import { describe, expect, it } from 'vitest';
import { Horizon, Observer } from 'astronomy-engine';
import { localFrame, ofDateFromJ2000 } from '../ephemeris';
import { domePoint, domePointOf } from './dome';
import { unitVector } from './vectors';

const DOME = { middle: 300, radius: 280 };
const OSLO = { latitude: 59.91, longitude: 10.75 };
const SYDNEY = { latitude: -33.87, longitude: 151.21 };

describe('the dome', () => {
  it.each([
    ['the zenith at the centre', { altitude: 90, azimuth: 123 }, { x: 300, y: 300 }],
    ['north at the top of the rim', { altitude: 0, azimuth: 0 }, { x: 300, y: 20 }],
    ['east on the left', { altitude: 0, azimuth: 90 }, { x: 20, y: 300 }],
    ['south at the bottom', { altitude: 0, azimuth: 180 }, { x: 300, y: 580 }],
    ['west on the right, half way up halfway in', { altitude: 45, azimuth: 270 }, { x: 440, y: 300 }],
  ])('puts %s', (_, horizontal, expected) => {
    const point = domePoint(DOME, horizontal);
    expect(point.x).toBeCloseTo(expected.x, 6);
    expect(point.y).toBeCloseTo(expected.y, 6);
  });

  it.each([
    ['Oslo', OSLO, new Date('2026-12-16T22:00:00Z')],
    ['Sydney', SYDNEY, new Date('2027-03-02T11:30:00Z')],
  ])('places catalogue stars where the ephemeris library sees them, from %s', (_, site, time) => {
    const frame = localFrame(time, site);
    const observer = new Observer(site.latitude, site.longitude, 0);
    const stars = [
      { ra: 6.7525, dec: -16.7161 },
      { ra: 2.5302, dec: 89.2642 },
      { ra: 18.6156, dec: 38.7836 },
      { ra: 14.66, dec: -60.8353 },
    ];
    for (const star of stars) {
      const ofDate = ofDateFromJ2000(star, time);
      const seen = Horizon(time, observer, ofDate.ra, ofDate.dec);
      const expected = domePoint(DOME, { altitude: seen.altitude, azimuth: seen.azimuth });
      const found = domePointOf(DOME, frame, unitVector(star));
      // Within a tenth of a screen unit: 0.03° on this dome.
      expect(Math.hypot(found.x - expected.x, found.y - expected.y)).toBeLessThan(0.1);
      expect(Math.sign(found.up)).toBe(Math.sign(seen.altitude));
    }
  });
});
