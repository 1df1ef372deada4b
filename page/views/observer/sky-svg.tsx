// Pieces both sky charts draw. Stars and figure lines go out as a few long paths
// rather than thousands of elements: a chart is drawn again at every step of the
// time control, and the page's diff and the engine's layout cost by the element.
import type { ChartStar, Point, Segment } from '../../sky/chart/finder';

/** A star's radius on the chart: the brightest about 5 units, the faintest drawn under one. */
export function starRadius(magnitude: number): number {
  return Math.max(0.55, Math.min(5.2, 0.55 + (6.6 - magnitude) * 0.58));
}

const short = (value: number) => Math.round(value * 10) / 10;

/** The stars as one path for each size a quarter unit apart. */
export function StarDots({ stars }: { stars: readonly ChartStar[] }) {
  const bySize = new Map<number, string[]>();
  for (const star of stars) {
    const r = Math.round(starRadius(star.magnitude) * 4) / 4;
    let parts = bySize.get(r);
    if (!parts) bySize.set(r, (parts = []));
    parts.push(`M${short(star.x - r)} ${short(star.y)}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`);
  }
  return (
    <g class="chart-stars">
      {[...bySize].map(([r, parts]) => (
        <path key={r} d={parts.join('')} />
      ))}
    </g>
  );
}

export function FigureLines({ lines }: { lines: readonly Segment[] }) {
  const d = lines.map(([x1, y1, x2, y2]) => `M${short(x1)} ${short(y1)}L${short(x2)} ${short(y2)}`).join('');
  return <path class="chart-figures" d={d} />;
}

export function FigureNames({ labels }: { labels: readonly { name: string; at: Point }[] }) {
  return (
    <g class="chart-names" aria-hidden="true">
      {labels.map(({ name, at }) => (
        <text key={name} transform={`translate(${short(at.x)} ${short(at.y)})`} text-anchor="middle">
          {name.toUpperCase()}
        </text>
      ))}
    </g>
  );
}

/**
 * The Moon as it looks: its lit part, bounded by the bright limb (turned towards the
 * Sun, `towardsSun` degrees clockwise from the right) and the terminator's half-ellipse.
 */
export function MoonDisc({ at, radius, fractionLit, towardsSun }: { at: Point; radius: number; fractionLit: number; towardsSun: number }) {
  const r = radius;
  const terminator = Math.abs(2 * fractionLit - 1) * r;
  // The limb's half runs clockwise from the top through the bright side; the terminator
  // comes back bulging towards it for a crescent and away from it past the half.
  const sweep = fractionLit < 0.5 ? 0 : 1;
  const lit = `M0 ${-r}A${r} ${r} 0 0 1 0 ${r}A${short(terminator)} ${r} 0 0 ${sweep} 0 ${-r}Z`;
  return (
    <g class="chart-moon" transform={`translate(${short(at.x)} ${short(at.y)}) rotate(${short(towardsSun)})`}>
      <circle class="moon-dark" r={r} />
      <path class="moon-lit" d={lit} />
    </g>
  );
}

/** A body's name beside it, to its left when it stands near the chart's right edge. */
export function BodyName({ at, width, name }: { at: Point; width: number; name: string }) {
  const left = at.x > width - 90;
  return (
    <text x={short(at.x + (left ? -7 : 7))} y={short(at.y - 7)} text-anchor={left ? 'end' : 'start'}>
      {name.toUpperCase()}
    </text>
  );
}
