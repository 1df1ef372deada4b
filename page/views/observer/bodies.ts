// The Sun, the Moon and the planets where they stand at a moment, for the charts.
import type { Site, SolarSystemBody, Vec3 } from '../../sky/ephemeris';
import { moonPhase } from '../../sky/ephemeris';
import { skyPlace, type SkyPlace } from '../../sky/sky-place';
import type { Point } from '../../sky/chart/finder';
import { normalized, scaled, sum, tangentAt, unitVector } from '../../sky/chart/vectors';

export const CHART_BODIES: readonly SolarSystemBody[] = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune'];

export interface BodyOnChart {
  body: SolarSystemBody;
  place: SkyPlace;
  direction: Vec3;
}

export function bodiesAt(time: Date, site: Site): BodyOnChart[] {
  return CHART_BODIES.map((body) => {
    const place = skyPlace({ kind: 'body', body }, time, site);
    return { body, place, direction: unitVector(place.j2000) };
  });
}

export function moonLit(time: Date): number {
  return moonPhase(time).fractionLit;
}

/**
 * Which way the Sun lies from the Moon on a chart, degrees clockwise from the right: the
 * side its bright limb faces. Taken from a step along the sky, so any projection serves.
 */
export function sunwardOnChart(moon: Vec3, sun: Vec3, at: (direction: Vec3) => Point | null): number {
  const [from, to] = [at(moon), at(normalized(sum(moon, scaled(tangentAt(moon, sun), 0.01))))];
  if (!from || !to) return 0;
  return (Math.atan2(to.y - from.y, to.x - from.x) * 180) / Math.PI;
}
