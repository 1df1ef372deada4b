import type { CatalogRecord } from '../../catalog/record';
import type { ConsoleActions } from '../../model/actions';
import type { RecordSky } from '../../model/record-sky';
import { siteOf } from '../../model/sky-tonight';
import type { FinderField, SkyCharts } from '../../model/state';
import { localFrame } from '../../sky/ephemeris';
import type { SkyChartData } from '../../sky/chart/chart-data';
import {
  figuresInField,
  finderProjection,
  horizonOnChart,
  inSquare,
  scaleBar,
  screenAngleOf,
  starsInField,
  type FinderProjection,
  type HorizonOnChart,
  type Point,
} from '../../sky/chart/finder';
import { unitVector } from '../../sky/chart/vectors';
import type { Place } from '../../sky/place';
import { bodiesAt, moonLit, sunwardOnChart } from './bodies';
import { BodyName, FigureLines, FigureNames, MoonDisc, StarDots } from './sky-svg';
import './charts.css';

const SIZE = 480;
const FIELD_DEGREES: Record<FinderField, number> = { wide: 30, narrow: 5 };
const FAINTEST = 6.5;
/** The Moon's apparent radius, degrees. */
const MOON_RADIUS = 0.26;

interface FinderChartProps {
  record: CatalogRecord;
  sky: RecordSky;
  place: Place;
  now: Date;
  charts: SkyCharts;
  /** The field the user chose for this record, or null for the record's own. */
  field: FinderField | null;
  actions: Pick<ConsoleActions, 'setFinderField'>;
}

/** A chart of the stars around the record, to find it by: under the "In your sky" panel. */
export function FinderChart({ record, sky, place, now, charts, field, actions }: FinderChartProps) {
  const chosen = field ?? sky.finderField;
  return (
    <section class="finder" aria-labelledby="finder-title">
      <div class="spec-title sky-title">
        <h2 id="finder-title">Finder Chart</h2>
        <div class="finder-fields" role="group" aria-label="Field of the chart">
          {(['wide', 'narrow'] as const).map((option) => (
            <button key={option} class={chosen === option ? 'chip on' : 'chip'} aria-pressed={chosen === option} onClick={() => actions.setFinderField(option)}>
              {`${FIELD_DEGREES[option]}° field`}
            </button>
          ))}
        </div>
      </div>
      {charts && 'stars' in charts ? (
        <FinderDrawing record={record} sky={sky} place={place} now={now} data={charts} fieldDegrees={FIELD_DEGREES[chosen]} />
      ) : (
        <p class="chart-wait">{charts && 'failed' in charts ? charts.failed : 'Loading the star chart'}</p>
      )}
    </section>
  );
}

interface DrawingProps {
  record: CatalogRecord;
  sky: RecordSky;
  place: Place;
  now: Date;
  data: SkyChartData;
  fieldDegrees: number;
}

function FinderDrawing({ record, sky, place, now, data, fieldDegrees }: DrawingProps) {
  const site = siteOf(place);
  const frame = localFrame(now, site);
  const centre = unitVector(sky.now.j2000);
  const zenithUp = sky.now.horizontal.altitude > 0;
  const projection = finderProjection(centre, zenithUp ? { kind: 'zenith', zenith: frame.up } : { kind: 'north' }, fieldDegrees, SIZE);
  const stars = starsInField(data.stars, projection, FAINTEST);
  const figures = figuresInField(data.figures, projection);
  // A constellation's own chart is centred on its figure: its name goes under the reticle, not over it.
  const labels = figures.flatMap((figure) => {
    if (!figure.label) return [];
    const nearCentre = Math.hypot(figure.label.x - SIZE / 2, figure.label.y - SIZE / 2) < 26;
    return [{ name: figure.name, at: nearCentre ? { x: SIZE / 2, y: SIZE / 2 + 40 } : figure.label }];
  });
  const horizon = horizonOnChart(projection, frame.up);
  const everyBody = bodiesAt(now, site);
  const bodies = everyBody.flatMap((body) => {
    const at = projection.project(body.direction);
    return at && inSquare(at, SIZE) ? [{ ...body, at }] : [];
  });
  const sun = everyBody[0]!.direction;
  const bar = scaleBar(projection, fieldDegrees);
  const orientation = zenithUp ? 'Zenith up, as seen from here now' : 'North up, east to the left';
  const bodyNames = bodies.map((body) => (body.body === 'Moon' || body.body === 'Sun' ? `the ${body.body}` : body.body));
  const description = [
    `${fieldDegrees}° of sky around ${record.name}, marked at the centre, in ${sky.constellation}.`,
    `${orientation}${zenithUp ? '' : ` (${record.name} is below the horizon)`}.`,
    `${stars.length} stars to magnitude ${FAINTEST}${figures.length > 0 ? `; the figures of ${listText(figures.map((figure) => figure.name))}` : ''}.`,
    bodyNames.length > 0 ? `In the field: ${listText(bodyNames)}.` : '',
    horizon ? 'The horizon crosses the field; the ground is shaded.' : '',
    `The scale bar is ${bar.degrees}°.`,
  ]
    .filter(Boolean)
    .join(' ');
  return (
    <div class="finder-body">
      <svg class="sky-chart finder-chart" viewBox={`0 0 ${SIZE} ${SIZE}`} role="img" aria-labelledby="finder-svg-title finder-svg-desc">
        <title id="finder-svg-title">{`Finder chart of ${record.name}`}</title>
        <desc id="finder-svg-desc">{description}</desc>
        <defs>
          <clipPath id="finder-clip">
            <rect width={SIZE} height={SIZE} />
          </clipPath>
        </defs>
        <rect class="chart-sky" width={SIZE} height={SIZE} />
        <g clip-path="url(#finder-clip)">
          <FigureLines lines={figures.flatMap((figure) => figure.lines)} />
          <StarDots stars={stars} />
          <FigureNames labels={labels} />
          {bodies.map((body) =>
            body.body === 'Moon' ? (
              <MoonDisc
                key={body.body}
                at={body.at}
                radius={Math.max(5, MOON_RADIUS * projection.perDegree)}
                fractionLit={moonLit(now)}
                towardsSun={sunwardOnChart(body.direction, sun, projection.project)}
              />
            ) : (
              <g key={body.body} class={body.body === 'Sun' ? 'chart-body chart-sun' : 'chart-body'}>
                <circle cx={body.at.x} cy={body.at.y} r={body.body === 'Sun' ? Math.max(5, MOON_RADIUS * projection.perDegree) : 3.5} />
                <BodyName at={body.at} width={SIZE} name={body.body} />
              </g>
            ),
          )}
          {horizon && <Ground horizon={horizon} />}
        </g>
        <Reticle />
        <ScaleBar length={bar.length} degrees={bar.degrees} />
        <Compass projection={projection} zenithUp={zenithUp} />
        <rect class="chart-frame" width={SIZE} height={SIZE} />
      </svg>
      <div class="finder-notes">
        <p class="finder-orientation">{orientation}</p>
        <p>{`${fieldDegrees}° field · scale bar ${bar.degrees}°`}</p>
        <p>{`Stars of the Bright Star Catalogue, which ends at magnitude ${FAINTEST}: fainter stars in the field are not drawn.`}</p>
        {bodyNames.length > 0 && <p>{`In the field: ${listText(bodyNames)}`}</p>}
        {!zenithUp && <p>{`${record.name} is below the horizon now.`}</p>}
      </div>
    </div>
  );
}

function listText(names: readonly string[]): string {
  return names.length < 2 ? (names[0] ?? '') : `${names.slice(0, -1).join(', ')} and ${names[names.length - 1]}`;
}

/** The ground below the horizon, shaded: inside or outside the horizon's circle, or one side of its line. */
function Ground({ horizon }: { horizon: HorizonOnChart }) {
  if (horizon.kind === 'line') {
    const { from, to, groundward } = horizon;
    const far = SIZE * 10;
    const along = { x: to.x - from.x, y: to.y - from.y };
    const length = Math.hypot(along.x, along.y);
    const unit = { x: along.x / length, y: along.y / length };
    const a = { x: from.x - unit.x * far, y: from.y - unit.y * far };
    const b = { x: from.x + unit.x * far, y: from.y + unit.y * far };
    const shift = (p: Point) => `${p.x + groundward.x * far} ${p.y + groundward.y * far}`;
    return (
      <g class="chart-ground">
        <path class="ground-fill" d={`M${a.x} ${a.y}L${b.x} ${b.y}L${shift(b)}L${shift(a)}Z`} />
        <line class="horizon-line" x1={a.x} y1={a.y} x2={b.x} y2={b.y} />
      </g>
    );
  }
  const { cx, cy, r, groundInside } = horizon;
  const circle = `M${cx - r} ${cy}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
  const beyond = `M${-SIZE} ${-SIZE}H${2 * SIZE}V${2 * SIZE}H${-SIZE}Z`;
  return (
    <g class="chart-ground">
      <path class="ground-fill" fill-rule="evenodd" d={groundInside ? circle : `${beyond}${circle}`} />
      <circle class="horizon-line" cx={cx} cy={cy} r={r} />
    </g>
  );
}

function Reticle() {
  const m = SIZE / 2;
  return (
    <g class="chart-reticle" aria-hidden="true">
      <circle cx={m} cy={m} r={11} />
      <path d={`M${m} ${m - 22}V${m - 14}M${m} ${m + 14}V${m + 22}M${m - 22} ${m}H${m - 14}M${m + 14} ${m}H${m + 22}`} />
    </g>
  );
}

function ScaleBar({ length, degrees }: { length: number; degrees: number }) {
  const [x, y] = [18, SIZE - 20];
  return (
    <g class="chart-scale" aria-hidden="true">
      <path d={`M${x} ${y - 5}V${y + 5}M${x} ${y}H${x + length}M${x + length} ${y - 5}V${y + 5}`} />
      <text x={x + length / 2} y={y - 9} text-anchor="middle">{`${degrees}°`}</text>
    </g>
  );
}

/** Arrows to north and east, and to the zenith when it is up: which way the chart is turned. */
function Compass({ projection, zenithUp }: { projection: FinderProjection; zenithUp: boolean }) {
  const origin = { x: SIZE - 46, y: 46 };
  const arrow = (angle: number, length: number) => {
    const radians = (angle * Math.PI) / 180;
    return { x: origin.x + Math.sin(radians) * length, y: origin.y - Math.cos(radians) * length };
  };
  const north = screenAngleOf(projection, { x: 0, y: 0, z: 1 });
  const east = north - 90;
  const ends: [string, Point][] = [
    ['N', arrow(north, 26)],
    ['E', arrow(east, 26)],
  ];
  return (
    <g class="chart-compass" aria-hidden="true">
      {ends.map(([letter, end]) => (
        <g key={letter}>
          <line x1={origin.x} y1={origin.y} x2={end.x} y2={end.y} />
          <text x={origin.x + (end.x - origin.x) * 1.45} y={origin.y + (end.y - origin.y) * 1.45 + 4} text-anchor="middle">
            {letter}
          </text>
        </g>
      ))}
      {zenithUp && (
        <text class="chart-zenith" x={18} y={26}>
          ZENITH UP
        </text>
      )}
    </g>
  );
}
