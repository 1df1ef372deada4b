// The whole sky from a place, as seen lying on one's back with the head to the north:
// an azimuthal equidistant projection with the zenith at the centre and the horizon
// the rim, north up and east to the left. Altitude rings are evenly spaced, so an
// object's height reads straight off its distance from the rim.
import { RADIANS } from '../angles';
import type { Horizontal, Vec3 } from '../ephemeris';
import type { ChartStars, Figure } from './chart-data';
import type { ChartStar, Point, Segment } from './finder';
import { dot } from './vectors';

export interface LocalFrame {
  east: Vec3;
  north: Vec3;
  up: Vec3;
}

export interface Dome {
  /** The centre's coordinates and the horizon's radius, screen units. */
  middle: number;
  radius: number;
}

/** Where an altitude and azimuth fall on the dome; below the horizon, beyond the rim. */
export function domePoint(dome: Dome, { altitude, azimuth }: Horizontal): Point {
  const r = ((90 - altitude) / 90) * dome.radius;
  return { x: dome.middle - r * Math.sin(azimuth * RADIANS), y: dome.middle - r * Math.cos(azimuth * RADIANS) };
}

/** The same for a J2000 direction, through the site's frame of the moment (no refraction). */
export function domePointOf(dome: Dome, frame: LocalFrame, direction: Vec3): Point & { up: number } {
  const up = dot(direction, frame.up);
  const [east, north] = [dot(direction, frame.east), dot(direction, frame.north)];
  const across = Math.hypot(east, north);
  // The zenith distance over the dome's quarter turn, along the azimuth's direction.
  const r = across === 0 ? 0 : (Math.acos(Math.max(-1, Math.min(1, up))) / (Math.PI / 2)) * dome.radius;
  return across === 0 ? { x: dome.middle, y: dome.middle, up } : { x: dome.middle - (r * east) / across, y: dome.middle - (r * north) / across, up };
}

/** The stars above the horizon down to a magnitude. */
export function starsOnDome(stars: ChartStars, dome: Dome, frame: LocalFrame, faintest: number): ChartStar[] {
  const found: ChartStar[] = [];
  const { directions, magnitudes } = stars;
  for (let i = 0; i < stars.count && magnitudes[i]! <= faintest; i++) {
    const point = domePointOf(dome, frame, { x: directions[i * 3]!, y: directions[i * 3 + 1]!, z: directions[i * 3 + 2]! });
    if (point.up > 0) found.push({ x: point.x, y: point.y, magnitude: magnitudes[i]! });
  }
  return found;
}

export interface FigureOnDome {
  abbr: string;
  name: string;
  lines: Segment[];
  label?: Point;
}

/**
 * Figures with a line above the horizon. A line with one end just below is kept, and the
 * drawing clips it at the rim, so that a rising figure does not lose a limb at once.
 */
export function figuresOnDome(figures: readonly Figure[], dome: Dome, frame: LocalFrame): FigureOnDome[] {
  const found: FigureOnDome[] = [];
  for (const figure of figures) {
    const lines: Segment[] = [];
    for (const [from, to] of figure.lines) {
      const [a, b] = [domePointOf(dome, frame, from), domePointOf(dome, frame, to)];
      if (Math.max(a.up, b.up) > 0 && Math.min(a.up, b.up) > -0.35) lines.push([a.x, a.y, b.x, b.y]);
    }
    if (lines.length === 0) continue;
    const on: FigureOnDome = { abbr: figure.abbr, name: figure.name, lines };
    const label = domePointOf(dome, frame, figure.label);
    // Names low over the horizon would run over the compass letters.
    if (label.up > Math.sin(8 * RADIANS)) on.label = { x: label.x, y: label.y };
    found.push(on);
  }
  return found;
}

export type Twilight = 'day' | 'civil' | 'nautical' | 'astronomical' | 'night';

/** Which part of the day the Sun's altitude makes it. */
export function twilightOf(sunAltitude: number): Twilight {
  if (sunAltitude > -0.833) return 'day';
  if (sunAltitude > -6) return 'civil';
  if (sunAltitude > -12) return 'nautical';
  if (sunAltitude > -18) return 'astronomical';
  return 'night';
}
