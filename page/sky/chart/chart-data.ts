// The stars and constellation figures the charts draw, read once into unit vectors.
import type { Vec3 } from '../ephemeris';
import { normalized, unitVector } from './vectors';

/** As the extract writes them: `[ra hours, dec degrees, V]`, brightest first. */
export type StarRows = readonly (readonly [number, number, number])[];

/** As the extract writes them: each line `[ra1, dec1, ra2, dec2]`, hours and degrees. */
export type FigureRows = readonly { abbr: string; name: string; lines: readonly (readonly [number, number, number, number])[] }[];

export interface ChartStars {
  /** x, y, z of each star's direction, three numbers a star. */
  directions: Float64Array;
  magnitudes: Float64Array;
  count: number;
}

export interface Figure {
  abbr: string;
  name: string;
  /** Each line's two ends. */
  lines: readonly (readonly [Vec3, Vec3])[];
  /** Where the name is written: the mean direction of the figure's stars. */
  label: Vec3;
}

export interface SkyChartData {
  stars: ChartStars;
  figures: readonly Figure[];
}

export function chartDataFrom(stars: StarRows, figures: FigureRows): SkyChartData {
  const directions = new Float64Array(stars.length * 3);
  const magnitudes = new Float64Array(stars.length);
  stars.forEach(([ra, dec, magnitude], index) => {
    const direction = unitVector({ ra, dec });
    directions.set([direction.x, direction.y, direction.z], index * 3);
    magnitudes[index] = magnitude;
  });
  return { stars: { directions, magnitudes, count: stars.length }, figures: figures.map(figureOf) };
}

function figureOf(row: FigureRows[number]): Figure {
  const lines = row.lines.map(([ra1, dec1, ra2, dec2]) => [unitVector({ ra: ra1, dec: dec1 }), unitVector({ ra: ra2, dec: dec2 })] as const);
  // Each star once, however many lines meet at it, so that a busy knot does not pull the name.
  const stars = new Map<string, Vec3>();
  row.lines.forEach(([ra1, dec1, ra2, dec2], index) => {
    stars.set(`${ra1},${dec1}`, lines[index]![0]);
    stars.set(`${ra2},${dec2}`, lines[index]![1]);
  });
  let total: Vec3 = { x: 0, y: 0, z: 0 };
  for (const star of stars.values()) total = { x: total.x + star.x, y: total.y + star.y, z: total.z + star.z };
  return { abbr: row.abbr, name: row.name, lines, label: normalized(total) };
}
