// The finder chart's geometry: a stereographic projection of the sky around one
// place, which keeps the shapes of star patterns and the angles between stars as the
// eye knows them, turned so that north or the zenith is up. Screen units: x to the
// right, y down, the place at the middle of a square of `size`.
import { RADIANS } from '../angles';
import type { Vec3 } from '../ephemeris';
import type { ChartStars, Figure } from './chart-data';
import { cross, dot, normalized, scaled, sum, tangentAt } from './vectors';

export interface Point {
  x: number;
  y: number;
}

export interface FinderProjection {
  centre: Vec3;
  /** The direction along the sky that the chart shows up, at its centre. */
  up: Vec3;
  size: number;
  /** Screen units per degree of sky at the centre. */
  perDegree: number;
  /** Where a direction falls on the chart, or null beyond the field and its margin. */
  project(direction: Vec3): Point | null;
}

export type Orientation =
  /** As the observer sees the object: the zenith straight up. */
  | { kind: 'zenith'; zenith: Vec3 }
  /** As printed charts are: north up, east to the left. */
  | { kind: 'north' };

const NORTH_POLE: Vec3 = { x: 0, y: 0, z: 1 };

/**
 * The chart of a field `fieldDegrees` wide around `centre`. Places beyond the square's
 * corners are dropped (with a margin, so that a line leaving the field is still drawn to
 * its edge).
 */
export function finderProjection(centre: Vec3, orientation: Orientation, fieldDegrees: number, size: number): FinderProjection {
  const up = upAt(centre, orientation);
  // Seen from inside the sphere, with `up` above, the right hand points to centre × up:
  // west when north is up.
  const right = cross(centre, up);
  const perDegree = size / fieldDegrees;
  const perRadian = perDegree / RADIANS;
  const reach = Math.cos(Math.min(150, fieldDegrees * 0.75 + 10) * RADIANS);
  const middle = size / 2;
  return {
    centre,
    up,
    size,
    perDegree,
    project(direction) {
      const cosine = dot(direction, centre);
      if (cosine < reach) return null;
      // Stereographic: the distance on the chart is 2 tan(d/2) for an angle d from the centre.
      const k = (2 / (1 + cosine)) * perRadian;
      return { x: middle + k * dot(direction, right), y: middle - k * dot(direction, up) };
    },
  };
}

function upAt(centre: Vec3, orientation: Orientation): Vec3 {
  const towards = orientation.kind === 'zenith' ? orientation.zenith : NORTH_POLE;
  const up = tangentAt(centre, towards);
  // At the zenith or the pole itself every direction is "towards" it: take the one to the other pole.
  if (Math.hypot(up.x, up.y, up.z) > 0.5) return up;
  const fallback = tangentAt(centre, orientation.kind === 'zenith' ? NORTH_POLE : { x: 1, y: 0, z: 0 });
  return Math.hypot(fallback.x, fallback.y, fallback.z) > 0.5 ? fallback : tangentAt(centre, { x: 0, y: 1, z: 0 });
}

/** Which way a direction along the sky at the centre points on the chart: an angle from straight up, clockwise, degrees. */
export function screenAngleOf(projection: FinderProjection, direction: Vec3): number {
  const along = tangentAt(projection.centre, direction);
  const right = cross(projection.centre, projection.up);
  return Math.atan2(dot(along, right), dot(along, projection.up)) / RADIANS;
}

export interface ChartStar extends Point {
  magnitude: number;
}

/** The stars down to a magnitude that fall within the square. */
export function starsInField(stars: ChartStars, projection: FinderProjection, faintest: number): ChartStar[] {
  const found: ChartStar[] = [];
  const { directions, magnitudes } = stars;
  for (let i = 0; i < stars.count && magnitudes[i]! <= faintest; i++) {
    const point = projection.project({ x: directions[i * 3]!, y: directions[i * 3 + 1]!, z: directions[i * 3 + 2]! });
    if (point && inSquare(point, projection.size)) found.push({ ...point, magnitude: magnitudes[i]! });
  }
  return found;
}

export type Segment = readonly [number, number, number, number];

export interface FigureOnChart {
  abbr: string;
  name: string;
  lines: Segment[];
  /** Where its name goes, when that is in the field. */
  label?: Point;
}

/** The figures with a line in the field, each line whole: the drawing clips them at the edge. */
export function figuresInField(figures: readonly Figure[], projection: FinderProjection): FigureOnChart[] {
  const found: FigureOnChart[] = [];
  for (const figure of figures) {
    const lines: Segment[] = [];
    for (const [from, to] of figure.lines) {
      const [a, b] = [projection.project(from), projection.project(to)];
      if (a && b && crossesSquare(a, b, projection.size)) lines.push([a.x, a.y, b.x, b.y]);
    }
    if (lines.length === 0) continue;
    const on: FigureOnChart = { abbr: figure.abbr, name: figure.name, lines };
    const label = projection.project(figure.label);
    if (label && inSquare(label, projection.size)) on.label = label;
    found.push(on);
  }
  return found;
}

export const inSquare = (point: Point, size: number) => point.x >= 0 && point.y >= 0 && point.x <= size && point.y <= size;

/** Whether a line may cross the square: not wholly beyond one of its sides. */
function crossesSquare(a: Point, b: Point, size: number): boolean {
  return !((a.x < 0 && b.x < 0) || (a.y < 0 && b.y < 0) || (a.x > size && b.x > size) || (a.y > size && b.y > size));
}

/**
 * The horizon on the chart. Stereographic projection draws every circle of the sky as a
 * circle, so three of the horizon's points give it; it is a straight line when the
 * object stands on the horizon, the one place that maps to infinity lying on it then.
 * The ground is the side the object is on when it is below, the other side when above.
 */
export type HorizonOnChart =
  | { kind: 'circle'; cx: number; cy: number; r: number; groundInside: boolean }
  | { kind: 'line'; from: Point; to: Point; /** A unit step towards the ground. */ groundward: Point };

export function horizonOnChart(projection: FinderProjection, zenith: Vec3): HorizonOnChart | null {
  const { centre, size } = projection;
  const height = dot(centre, zenith);
  let below = tangentAt(zenith, centre);
  if (Math.hypot(below.x, below.y, below.z) < 0.5) below = tangentAt(zenith, projection.up);
  const side = cross(zenith, below);
  const points = [below, side, scaled(side, -1)].map((direction) => projectAnywhere(projection, direction));
  const circle = circleThrough(points[0]!, points[1]!, points[2]!);
  const middle = size / 2;
  if (!circle || circle.r > size * 1e4) {
    const groundPoint = projectAnywhere(projection, normalized(sum(centre, scaled(zenith, -0.01))));
    const [from, to] = [points[1]!, points[2]!];
    const along = { x: to.x - from.x, y: to.y - from.y };
    let normal = normalizedPoint({ x: -along.y, y: along.x });
    if ((groundPoint.x - from.x) * normal.x + (groundPoint.y - from.y) * normal.y < 0) normal = { x: -normal.x, y: -normal.y };
    return { kind: 'line', from, to, groundward: normal };
  }
  if (!circleMeetsSquare(circle, size)) return null;
  const centreInside = Math.hypot(middle - circle.cx, middle - circle.cy) < circle.r;
  return { kind: 'circle', ...circle, groundInside: centreInside === height < 0 };
}

/** The projection without the field's limit: only the point straight behind the centre has no place. */
function projectAnywhere(projection: FinderProjection, direction: Vec3): Point {
  const right = cross(projection.centre, projection.up);
  const k = (2 / Math.max(1e-12, 1 + dot(direction, projection.centre))) * (projection.perDegree / RADIANS);
  return { x: projection.size / 2 + k * dot(direction, right), y: projection.size / 2 - k * dot(direction, projection.up) };
}

function normalizedPoint(point: Point): Point {
  const length = Math.hypot(point.x, point.y);
  return { x: point.x / length, y: point.y / length };
}

export function circleThrough(a: Point, b: Point, c: Point): { cx: number; cy: number; r: number } | null {
  const d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const scale = Math.max(Math.abs(a.x - b.x), Math.abs(a.y - b.y), Math.abs(a.x - c.x), Math.abs(a.y - c.y)) ** 2;
  if (Math.abs(d) < 1e-9 * scale) return null;
  const [a2, b2, c2] = [a.x ** 2 + a.y ** 2, b.x ** 2 + b.y ** 2, c.x ** 2 + c.y ** 2];
  const cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  const cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  return { cx, cy, r: Math.hypot(a.x - cx, a.y - cy) };
}

function circleMeetsSquare(circle: { cx: number; cy: number; r: number }, size: number): boolean {
  const nearest = Math.hypot(circle.cx - clamp(circle.cx, 0, size), circle.cy - clamp(circle.cy, 0, size));
  const farthest = Math.hypot(Math.max(circle.cx, size - circle.cx), Math.max(circle.cy, size - circle.cy));
  return nearest <= circle.r && circle.r <= farthest;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

const SCALE_STEPS = [0.5, 1, 2, 5, 10, 20];

/** A scale bar of a round number of degrees, about a quarter of the field or less. */
export function scaleBar(projection: FinderProjection, fieldDegrees: number): { degrees: number; length: number } {
  const degrees = [...SCALE_STEPS].reverse().find((step) => step <= fieldDegrees / 4) ?? SCALE_STEPS[0]!;
  return { degrees, length: degrees * projection.perDegree };
}
