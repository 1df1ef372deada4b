import { describe, expect, it } from 'vitest';
import { skyPlace } from '../sky/sky-place';
import { confirmationsFor, mergedCautions, pointingCautions, type PointingCaution } from './pointing-safety';

// 18 December 2026: the Sun stands near 17h 45m, −23.4°.
const NOW = new Date('2026-12-18T04:00:00Z');
const SUN = skyPlace({ kind: 'body', body: 'Sun' }, NOW, { latitude: 0, longitude: 0 }).j2000;
/** A place `degrees` north of the Sun along its hour circle. */
const fromSun = (degrees: number) => ({ ra: SUN.ra, dec: SUN.dec + degrees });

describe('the cautions before pointing', () => {
  it.each([
    ['the Sun itself', fromSun(0), 30, [['sun', /^This is the Sun\. .*blinds anyone at the eyepiece in an instant/]]],
    ['a target 8° from the Sun', fromSun(8), 30, [['sun', /^This target is 8° from the Sun\. .*blinds anyone at the eyepiece.*damage the camera and optics/]]],
    ['a target 14.9° from the Sun', fromSun(14.9), 30, [['sun', /14° from the Sun/]]],
    ['a target 15.1° from the Sun', fromSun(15.1), 30, []],
    ['a target below the horizon', fromSun(60), -12, [['horizon', /^This target is 12° below the horizon\. .*into the ground/]]],
    ['a target just below the horizon', fromSun(60), -0.2, [['horizon', /0\.2° below the horizon/]]],
    ['the Sun at night', fromSun(0), -40, [['sun', /^This is the Sun/], ['horizon', /40° below/]]],
  ] as const)('%s', (_, j2000, altitude, expected) => {
    const cautions = pointingCautions({ name: 'target', j2000, altitude }, SUN);
    expect(cautions.map((caution) => caution.kind)).toEqual(expected.map(([kind]) => kind));
    cautions.forEach((caution, index) => expect(caution.message).toMatch(expected[index]![1]));
  });

  it('measures the distance on the sphere, not in right ascension alone', () => {
    // Near the pole, hours of right ascension are few degrees apart.
    const sun = { ra: 0, dec: 80 };
    expect(pointingCautions({ name: 'near the pole', j2000: { ra: 6, dec: 85 }, altitude: 30 }, sun).map((c) => c.kind)).toEqual(['sun']);
    expect(pointingCautions({ name: 'far', j2000: { ra: 12, dec: 80 }, altitude: 30 }, sun)).toEqual([]);
  });

  it('confirms each kind once, and keeps the page’s wording where both the page and the host saw a caution', () => {
    const page: PointingCaution[] = [{ kind: 'sun', degrees: 3, message: 'page' }];
    const host: PointingCaution[] = [
      { kind: 'sun', degrees: 3.01, message: 'host sun' },
      { kind: 'horizon', degrees: -0.1, message: 'host horizon' },
    ];
    const merged = mergedCautions(page, host);
    expect(merged.map((caution) => caution.message).sort()).toEqual(['host horizon', 'page']);
    expect(confirmationsFor([...merged, ...merged]).sort()).toEqual(['horizon', 'sun']);
  });
});
